/*
 * Turns a level number and its list of new part kinds into tutorial canvases. Levels 1, 2, 11 and
 * 21 have windows written by hand; any other level gets one table-driven window for each new kind
 * the table knows. Each tutorial is a component on its own canvas object, added before its windows
 * because their button callbacks capture the component's pointer. The windows and hints come back
 * as plain objects, and the builder stores them in the component's fields, through which the
 * tutorial later shows and hides them.
 */
#include "level/tutorials/tutorial_builder.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "level/tutorials/level_tutorial.h"
#include "level/tutorials/piece_demo.h"
#include "level/tutorials/tutorial_one_cup_001.h"
#include "level/tutorials/tutorial_window.h"

namespace level {

using engine::Object;

// The table is built on the first call and lives until the program ends, so references and
// pointers to its rows stay valid. A row reads kind, bit, title, text, picture. The bits must
// differ from each other and from the bits other tutorials use, such as bit 1 of level 1, or
// finishing one tutorial would mark another as done. Kind and picture are separate names:
// "Switch.TwoSided.Fixed" is matched as a kind but shows the sprite "Switch.TwoSided".
const std::vector<NewKindTutorial>& NewKindTutorials() {
    static const std::vector<NewKindTutorial> table = {
        {"Redirector", 3, "The redirector",
         "A curved rail that never tips. A marble that lands on it follows the arc and leaves "
         "at the far end: use it to bridge a gap or turn a marble round.",
         "Redirector"},
        {"Button", 4, "Buttons",
         "A marble of the button's colour that rolls over it presses it, and the part of the "
         "same colour starts to move. Send a marble over the button first.",
         "MarbleButton.Yellow"},
        {"Platform", 6, "Moving platforms",
         "A platform slides along its track once the button of its colour is pressed. Time "
         "your marble to land on it when it arrives.",
         "Platform.Yellow"},
        {"Trap", 8, "Trap doors",
         "A trap door holds a marble until its button is pressed, then swings open and lets "
         "it fall. Watch which way it opens.",
         "Trap"},
        {"Plus", 9, "Spinners",
         "A spinner turns all the time. A marble that falls into it is carried round and "
         "thrown out on the far side.",
         "Plus.1"},
        {"Switch.OneSided", 11, "The weighted switch",
         "This switch springs back after every marble: its weight always pulls it to the same "
         "side. Tap it to choose that side.",
         "Switch.OneSided"},
        {"SpawnBall", 13, "The hopper",
         "After Go the hopper drops its marbles one after another. The route you build must "
         "work for every one of them.",
         "Spawner"},
        {"Step", 17, "Steps",
         "A step rises and falls by itself. A marble rolling over it is lifted or dropped, "
         "depending on when it arrives.",
         "Step"},
        {"Switch.TwoSided.Fixed", 20, "Built-in switches",
         "Some switches belong to the machine: you cannot move them, but every marble still "
         "flips them. Think about the order the marbles arrive in.",
         "Switch.TwoSided"},
        {"TwoCups", 21, "Two colours",
         "Each cup takes only marbles of its own colour. Get every yellow marble into a yellow "
         "cup and every red one into a red cup in the same run.",
         "Cup.Red"},
        {"Jewel", 22, "Jewels",
         "Roll a marble through every jewel of the level, in the same run in which the cups "
         "are filled.",
         "Jewel.1"},
    };
    return table;
}

// A linear search by exact, case-sensitive text, so "Switch.TwoSided" does not find the row
// "Switch.TwoSided.Fixed". The pointer returned leads into the static table and must not be freed.
const NewKindTutorial* FindNewKindTutorial(const std::string& kind) {
    for (const NewKindTutorial& entry : NewKindTutorials()) {
        if (kind == entry.kind) return &entry;
    }
    return nullptr;
}

namespace {

// A canvas holding one tutorial; the tutorial's component sits on the canvas object.
Object* TutorialRoot(engine::World& world, const std::string& name, int order) {
    engine::ui::Canvas* canvas = BuildTutorialCanvas(world);
    canvas->object().SetName(name);
    // The order is an offset on the canvas's own order: BuildTutorialCanvas asks for 5, so an
    // offset of 20 puts this tutorial at 25.
    canvas->SetSortingOrder(canvas->sortingOrder() + order);
    return &canvas->object();
}

// Needs a window built with a picture area, because the demonstration is placed under that
// rectangle. The tutorial keeps only a reference, through which it can reach the demonstration
// later; the demonstration is not part of the window's own object tree.
void ShowDemo(engine::World& world, LevelTutorial& tutorial, const TutorialWindow& window,
              const std::string& piece, bool turned = false) {
    tutorial.pieceDemo =
        BuildPieceDemo(world, window.pictureArea, piece, turned)->Ref<PieceDemo>();
}

// Builds a one-window tutorial whose button calls the component's CloseModal1. T must derive from
// LevelTutorial even when no demonstration is wanted, since the ShowDemo call is compiled for
// every T and only skipped at run time. An empty `demoPiece` means no demonstration; otherwise
// `text.demoArea` should be set so there is a frame to hold it.
template <class T>
T* BlockingTutorial(engine::World& world, const std::string& name, int order,
                    const TutorialWindowText& text, const std::string& demoPiece,
                    bool turned = false) {
    Object* root = TutorialRoot(world, name, order);
    auto* tutorial = root->AddComponent<T>();
    TutorialWindow window =
        BuildTutorialWindow(world, root, "Modal1", text, [tutorial] { tutorial->CloseModal1(); });
    // The shade is the window's parent, so hiding the shade takes the window off the screen with
    // it.
    tutorial->UIBlocker = window.shade;
    tutorial->Modal1 = window.window;
    if (!demoPiece.empty()) ShowDemo(world, *tutorial, window, demoPiece, turned);
    return tutorial;
}

// Wires level 1's introduction and its three hints to one component. The hints are visible as
// built and stay so until the component's Start hides them, so all the pointers have to be stored
// before the scene starts.
void BuildLevelOne(engine::World& world, const LevelTutorialSetup& setup) {
    Object* root = TutorialRoot(world, "TutorialOneCup001", 0);
    auto* tutorial = root->AddComponent<TutorialOneCup001>();
    // Replaces the component's default of true; the flip and run hints compare the placed switch
    // with this side.
    tutorial->solvingSideLeft = setup.solvingSideLeft;
    TutorialWindowText intro;
    intro.title = "Welcome to the workshop";
    intro.text =
        "Guide the marble into the cup. A switch sends every marble that lands on it the way "
        "it points. Drag one onto the track, then press Go.";
    intro.button = "Let's go";
    intro.demoArea = true;
    TutorialWindow window = BuildTutorialWindow(world, root, "Modal1a", intro,
                                                [tutorial] { tutorial->CloseModal1a(); });
    tutorial->UIBlocker = window.shade;
    tutorial->Modal1a = window.window;
    tutorial->pieceDemo =
        BuildPieceDemo(world, window.pictureArea, "Switch.TwoSided")->Ref<PieceDemo>();
    // The hints sit in the middle of the screen, clear of the header, the bottom bar and the
    // track around the attachment point.
    tutorial->Modal2 = BuildHint(world, root, "Modal2",
                                 "Drag the switch from the tray onto the ring on the track.",
                                 "UI.Icon.Next", 0.0f, 430);
    // This hint and the next use the same place as the first, which works because Follow turns on
    // at most one of the three at a time.
    tutorial->Modal3 = BuildHint(world, root, "Modal3",
                                 "Tap the round arrow beside the switch to point it the other way.",
                                 "UI.Icon.Retry", 0.0f, 430);
    tutorial->Modal4 = BuildHint(world, root, "Modal4",
                                 "The switch points the right way. Press Go and watch!",
                                 "UI.Icon.Play", 0.0f, 430);
}

}  // namespace

// The levels with a case of their own return from inside the switch, so `newKinds` is ignored
// there; a new kind first met on such a level gets no window from this function.
int BuildLevelTutorials(engine::World& world, const LevelTutorialSetup& setup) {
    switch (setup.levelNum) {
        case 1:
            BuildLevelOne(world, setup);
            return 1;
        case 2: {
            TutorialWindowText text;
            text.title = "Flip the switch";
            text.text =
                "A switch sends every marble the way it points. Before Go, tap a placed switch, "
                "then the round arrow beside it, to point it the other way.";
            text.demoArea = true;
            // The demonstration's switch is turned once from its first start position, to go with
            // a text about pointing a switch the other way.
            BlockingTutorial<TutorialOneCup002>(world, "TutorialOneCup002", 0, text,
                                                "Switch.TwoSided", true);
            return 1;
        }
        // Built step by step instead of through BlockingTutorial because it has two windows on one
        // canvas, and the first one needs a second button that leads to the other.
        case 11: {
            Object* root = TutorialRoot(world, "TutorialOneCup011", 0);
            auto* tutorial = root->AddComponent<TutorialOneCup011>();
            TutorialWindowText spare;
            spare.title = "More pieces than needed";
            spare.text =
                "From here on the tray holds more than the machine needs. Any solution earns a "
                "star; solve it with the fewest pieces for all three.";
            spare.demoArea = true;
            spare.secondButton = "Coins?";
            TutorialWindow first = BuildTutorialWindow(
                world, root, "Modal1", spare, [tutorial] { tutorial->CloseModal1(); },
                [tutorial] { tutorial->ShowModal2(); });
            TutorialWindowText coins;
            coins.title = "Coins";
            coins.text =
                "A marble that rolls through a coin collects it for you. Spend coins on new "
                "themes, and on the minigames.";
            coins.picture = "Coin";
            TutorialWindow second = BuildTutorialWindow(world, root, "Modal2", coins,
                                                        [tutorial] { tutorial->CloseModal2(); });
            // Windows are visible as built, so without this both would show at once. The "Coins?"
            // button of the first window calls ShowModal2 to bring this one up.
            second.shade->SetActive(false);
            tutorial->UIBlocker = first.shade;
            tutorial->Modal1 = first.window;
            // Modal2 holds the shade, not the window as Modal1 does: UIBlocker already refers to
            // the first window's shade, so the second window's shade has to be switched together
            // with its window through this one field.
            tutorial->Modal2 = second.shade;
            ShowDemo(world, *tutorial, first, "Switch.TwoSided");
            return 1;
        }
        case 21: {
            TutorialWindowText text;
            text.title = "Every kind of piece";
            text.text =
                "Switches, weighted switches and redirectors, all in one tray. Find the job "
                "each one does here, and leave the spares in the tray.";
            text.demoArea = true;
            BlockingTutorial<TutorialOneCup021>(world, "TutorialOneCup021", 0, text,
                                                "Switch.OneSided");
            return 1;
        }
        default:
            break;
    }
    // Serves both as the result and as the stacking step. With three known kinds the offsets are
    // 20, 19 and 18, which on the canvas order of 5 gives 25, 24 and 23, so closing the top window
    // uncovers the next.
    int built = 0;
    for (const std::string& kind : setup.newKinds) {
        const NewKindTutorial* entry = FindNewKindTutorial(kind);
        // A kind without a row is skipped before `built` grows, so it neither counts in the result
        // nor leaves a gap in the stacking order.
        if (!entry) continue;
        TutorialWindowText text;
        text.title = entry->title;
        text.text = entry->text;
        // The picture name alone is enough to give the window its picture area; `demoArea` stays
        // false, and the empty piece name passed below builds no demonstration.
        text.picture = entry->picture;
        // Several new kinds in one level: their windows stack, the first on top.
        auto* tutorial = BlockingTutorial<TutorialSimpleBlockingModal>(
            world, std::string("Tutorial.") + entry->kind, 20 - built, text, "");
        // All these windows share one component class, so the bit is what tells their saved
        // progress apart. It has to be set before the component starts and looks at whether the
        // tutorial was done.
        tutorial->flagBitNum = entry->bit;
        ++built;
    }
    return built;
}

}  // namespace level
