/*
 * Builds level tiles and lays them out as a grid. A tile's badges are created switched off and
 * their pointers handed to its LevelButtonDecorator, which decides from the saved progress which
 * of them show. The scene name is looked up while building, so a tap only passes a ready name to
 * the menu. The tile builder sets the size and the grid builder then sets the place, so a tile
 * built alone still has to be placed by its caller.
 */
#include "menus/level_button.h"

#include <string>

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/level_button_decorator.h"
#include "menus/main_menu.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Vec2;

namespace {

// Built on first use and then shared, so a grid of thirty tiles does not construct thirty
// catalogues.
const app::SceneCatalogue& Catalogue() {
    static const app::SceneCatalogue catalogue;
    return catalogue;
}

engine::ui::Image* Badge(engine::World& world, engine::Object* parent, const char* name,
                         const char* sprite, float size, Vec2 position) {
    engine::ui::Image* image = kit::Picture(world, name, parent, {size, size}, sprite);
    image->rectTransform().SetAnchoredPosition(position);
    // Hidden until the decorator says otherwise; when there is no GlobalState to ask, the badge
    // simply stays hidden.
    image->SetEnabled(false);
    return image;
}

}  // namespace

engine::ui::Button* BuildLevelButton(engine::World& world, engine::Object* parent, int levelNum,
                                     MainMenu* menu) {
    // A number without a scene gives an empty name, which the tap handler checks for, so such a
    // tile still appears but does nothing.
    const std::string scene = Catalogue().GetLevelNameFromLevelNum(levelNum).value_or("");
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Level";
    style.hasDisabled = false;
    style.sliced = false;
    style.fontSize = 96;
    style.look = kit::Look::OnPanel;
    // Captions restart in each group of thirty: level 30 gives 29 % 30 + 1 = 30, level 31 gives 30
    // % 30 + 1 = 1.
    const int shown = (levelNum - 1) % 30 + 1;
    engine::ui::Button* button = kit::MakeButton(world, "Level " + std::to_string(levelNum), parent,
                                                 {LEVEL_BUTTON_SIZE, LEVEL_BUTTON_SIZE},
                                                 std::to_string(shown), style, [menu, scene] {
                                                     if (menu && !scene.empty())
                                                         menu->LoadScene(scene);
                                                 });
    engine::Object* o = &button->object();
    const float s = LEVEL_BUTTON_SIZE;
    if (engine::Object* text = o->Find("Text")) {
        // The number sits a little high: the stars take the tile's lower edge.
        text->GetComponent<engine::ui::RectTransform>()->Stretch(0, s * 0.12f, 0, 0);
    }
    auto* decorator = o->AddComponent<LevelButtonDecorator>();
    // The decorator needs the overall number, not the caption: progress is stored per level 1 to
    // 90.
    decorator->persistentStateLevelNum = levelNum;
    decorator->doneMark = Badge(world, o, "Done", "UI.Level.Done", 88, {s * 0.40f, s * 0.40f});
    engine::ui::Image** empty[3] = {&decorator->emptyStar1, &decorator->emptyStar2,
                                    &decorator->emptyStar3};
    engine::ui::Image** filled[3] = {&decorator->filledStar1, &decorator->filledStar2,
                                     &decorator->filledStar3};
    for (int k = 0; k < 3; ++k) {
        // A shallow arc along the bottom edge, the middle star a little lower.
        Vec2 at{(static_cast<float>(k) - 1.0f) * s * 0.27f, -s * (k == 1 ? 0.44f : 0.40f)};
        *empty[k] = Badge(world, o, "EmptyStar", "UI.Level.Star.Empty", 70, at);
        *filled[k] = Badge(world, o, "Star", "UI.Level.Star", 70, at);
    }
    decorator->uiLock = Badge(world, o, "Lock", "UI.Level.Lock", 88, {s * 0.40f, s * 0.40f});
    return button;
}

float BuildLevelGrid(engine::World& world, engine::Object* parent, int firstLevel, float top,
                     MainMenu* menu) {
    for (int i = 0; i < 30; ++i) {
        const int column = i % LEVEL_GRID_COLUMNS, row = i / LEVEL_GRID_COLUMNS;
        engine::ui::Button* button = BuildLevelButton(world, parent, firstLevel + i, menu);
        const float x =
            (static_cast<float>(column) - (LEVEL_GRID_COLUMNS - 1) * 0.5f) * LEVEL_GRID_PITCH_X;
        // Tiles are placed by their centres, hence the half pitch: with top 30, row 0 lies at -165
        // and row 1 at -435.
        const float y =
            -(top + LEVEL_GRID_PITCH_Y * 0.5f + static_cast<float>(row) * LEVEL_GRID_PITCH_Y);
        kit::Place(*button, {0.5f, 1}, {0.5f, 0.5f}, {x, y},
                   {LEVEL_BUTTON_SIZE, LEVEL_BUTTON_SIZE});
    }
    // Five rows of 270 make 1350; `top` is not included.
    return static_cast<float>(LEVEL_GRID_ROWS) * LEVEL_GRID_PITCH_Y;
}

}  // namespace menus
