// The first-start slides' layout: each slide a window over the fully dimmed main menu, with a
// picture of the game's own parts, a few words and its button; the last one the agreement.
#include <string>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/screen/coin_bonus_animation.h"
#include "menus/first_tutorial.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Object;
using engine::Vec2;

namespace {

// Half the height is 820, so offsets from a slide's centre run from 820 at the top to -820 at the
// bottom.
constexpr Vec2 SLIDE_SIZE{1240, 1640};
// Where the main menu's coin counter sits, canvas units from the screen's centre.
constexpr Vec2 COIN_COUNTER{-440, 1155};

struct Slide {
    const char* title;
    const char* text;
    // Fill from the left and leave unused slots null: Pictures counts the filled ones and then
    // reads that many from the start.
    const char* pictures[3];  // track-component sprites side by side
};

// Makes the part that the game slides and the agreement share: a modal window with a title and a
// text. The caller chooses textY, because the game slides need room for pictures above the text
// and the agreement needs room for two link buttons below it. The window itself is returned, so
// further parts can be added to it.
Object* SlideWindow(engine::World& world, Object* root, const std::string& name,
                    const std::string& title, const std::string& text, float textY) {
    engine::ui::Image* window = kit::Modal(world, name, root, SLIDE_SIZE, 0.88f);
    Object* w = &window->object();
    // The title's centre is at 820 - 140 = 680. At 170 high it ends at 595, just above the picture
    // area, whose top is at 580.
    kit::Text(world, "Title", w, {SLIDE_SIZE.x - 120, 170}, title, 86, kit::Look::Title,
              {0, SLIDE_SIZE.y * 0.5f - 140});
    kit::Text(world, "Text", w, {SLIDE_SIZE.x - 180, 520}, text, 62, kit::Look::OnPanel,
              {0, textY}, engine::ui::TextAnchor::MiddleCenter, true);
    return w;
}

void Pictures(engine::World& world, Object* window, const Slide& slide) {
    engine::ui::Image* inset =
        kit::Panel(world, "PictureArea", window, {SLIDE_SIZE.x - 160, 560}, "UI.Panel.Inset");
    inset->rectTransform().SetAnchoredPosition({0, 300});
    int count = 0;
    for (const char* p : slide.pictures) count += p ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        engine::ui::Image* picture = kit::Picture(world, "Picture", &inset->object(), {300, 300},
                                                  slide.pictures[i],
                                                  themes::Theme::ATLAS_TRACK_COMPONENTS);
        picture->SetPreserveAspect(true);
        // Centres the row for whatever count there is. Three pictures stand at -340, 0 and 340,
        // two at -170 and 170; the step of 340 leaves 40 between pictures 300 wide.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 340.0f;
        picture->rectTransform().SetAnchoredPosition({x, 0});
    }
}

}  // namespace

// Creates the canvas with the FirstTutorial component on it, then the slides, the agreement and
// the bonus windows beneath it. The order in which windows join objectsToShow is the order the
// player sees. No slide is hidden here: FirstTutorial::Start picks the first one or switches the
// whole canvas off.
FirstTutorial* BuildFirstTutorial(engine::World& world, MainMenu* mainMenu) {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "FirstTutorial", "Modals", 10);
    Object* root = &canvas->object();
    auto* tutorial = root->AddComponent<FirstTutorial>();
    tutorial->mainMenu = mainMenu;

    const Slide slides[] = {
        {"Welcome to Gizmodrome",
         "Every level is a marble machine with a few pieces missing. Finish the machine and "
         "the marbles do the rest.",
         {"Ball.Yellow", "Cup.Yellow", "Ball.Red"}},
        {"Place the pieces",
         "Drag switches and redirectors from the tray onto the rings on the track. Tap a "
         "placed switch to turn it the other way.",
         {"Switch.TwoSided", "Attachment", "Redirector"}},
        {"Press Go",
         "Get every marble into a cup of its colour in one run. Use as few pieces as you can: "
         "the fewest earn three stars.",
         {"Cup.Yellow", "Jewel.1", "Cup.Red"}},
    };
    kit::ButtonStyle style;
    style.fontSize = 72;
    // -820 + 150 = -670, shared by Next and Agree so that the button stays in place from slide to
    // slide.
    const float buttonY = -SLIDE_SIZE.y * 0.5f + 150;
    for (const Slide& slide : slides) {
        // The list grows by one per pass, so the names come out as Slide1, Slide2 and Slide3.
        const std::string name = "Slide" + std::to_string(tutorial->objectsToShow.size() + 1);
        Object* window = SlideWindow(world, root, name, slide.title, slide.text, -190);
        Pictures(world, window, slide);
        kit::WindowButton(world, "Next", window, {0, buttonY}, "Next", style,
                          [tutorial] { tutorial->ShowNextObject(); });
        // The window's parent is stored, not the window, so that ShowOnly switches everything the
        // modal put around the window as well.
        tutorial->objectsToShow.push_back(window->parent());
    }

    // The agreement.
    const bool links = FirstTutorial::LinksAvailable();
    std::string terms =
        "Gizmodrome keeps your progress on this computer. Please read the terms of service and "
        "the privacy policy, and agree to them to play.";
    if (!links) terms += "\n\n(The links are not set up on this computer.)";
    // The text is 520 high around 260, so it ends at the window's centre. The links below it span
    // -70 to -250 and -290 to -470, clear of the Agree button at -670.
    Object* window = SlideWindow(world, root, "Agreement", "Before you play", terms, 260);
    kit::ButtonStyle linkStyle;
    linkStyle.sprite = "UI.Button.Wide";
    linkStyle.fontSize = 66;
    engine::ui::Button* tos =
        kit::MakeButton(world, "TermsOfService", window, {900, 180}, "Terms of service",
                        linkStyle, [tutorial] { tutorial->OpenTermsOfServiceURL(); });
    tos->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -160});
    engine::ui::Button* privacy =
        kit::MakeButton(world, "PrivacyPolicy", window, {900, 180}, "Privacy policy", linkStyle,
                        [tutorial] { tutorial->OpenPrivacyPolicyURL(); });
    privacy->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -380});
    // Without an address the two links stay visible but cannot be pressed, and the added sentence
    // tells the player why. Agree does not depend on them.
    tos->SetInteractable(links);
    privacy->SetInteractable(links);
    engine::ui::Button* agree = kit::WindowButton(world, "Agree", window, {0, buttonY}, "Agree",
                                                  style, [tutorial] { tutorial->AgreeToTerms(); });
    tutorial->Agree = &agree->object();
    // Must be the last entry: ShowNextObject stops at the end of the list, and this window has an
    // Agree button in place of Next.
    tutorial->objectsToShow.push_back(window->parent());

    // The welcome bonus: coins flying to the counter, then thanks.
    tutorial->coinBonusAnimation = level::BuildCoinBonusAnimation(world, root, COIN_COUNTER);
    // Not added to objectsToShow, since it is no step of the slides: CoinRewardCallback opens it
    // and CloseThanks hides it.
    engine::ui::Image* thanks = kit::Modal(world, "ThanksForInstalling", root, {1160, 900});
    Object* t = &thanks->object();
    kit::Text(world, "Title", t, {1040, 170}, "Thanks for installing!", 90, kit::Look::Title,
              {0, 300});
    // The 100 is written out in the text, so a change to FIRST_OPEN_BONUS needs a change here too.
    kit::Text(world, "Text", t, {1000, 340},
              "Here are 100 coins to start with. Spend them on a new theme, or on a minigame.",
              62, kit::Look::OnPanel, {0, 40}, engine::ui::TextAnchor::MiddleCenter, true);
    kit::WindowButton(world, "OK", t, {0, -310}, "Thanks!", style,
                      [tutorial] { tutorial->CloseThanks(); });
    tutorial->thanksForInstalling = t->parent();
    // Hidden here as well as in Start, so it is already out of sight before the component starts.
    tutorial->thanksForInstalling->SetActive(false);
    return tutorial;
}

}  // namespace menus
