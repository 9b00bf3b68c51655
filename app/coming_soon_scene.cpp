/*
 * Builds a placeholder screen: a themed window with a heading, a text and one button back to the
 * main menu. Two entry points word it, one for a scene name left in ComingSoonTarget and one for a
 * level that was refused with a reason. Both turn the scene name into menu words and hand the text
 * to the shared screen builder. That builder fills the world with its camera, music and widgets,
 * and attaches theme followers for the sprites and text gradients.
 */
#include "app/coming_soon_scene.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "app/scene_music.h"
#include "app/application_object.h"
#include "audio/music_manager.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"

namespace app {

namespace {

using engine::Vec2;
using engine::render::Color;
using themes::Theme;

// Shows the named theme sprite on the image and keeps it following the theme.
void Themed(engine::ui::Image* image, int atlas, const char* sprite) {
    auto* follower = image->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
}

// Exactly one of the two kinds is set, so a label follows either the title gradients or the text
// gradients, picked by number.
void Look(engine::ui::Label* label, bool title, int number) {
    auto* look = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    look->isTitle = title;
    look->isText = !title;
    look->gradientNumber = number;
}

// What the player asked for, in the words of the menus: "Level 11", "Minigame 4".
std::string DisplayName(const std::string& sceneName) {
    SceneCatalogue catalogue;
    // A result of 0 counts as "not a level" and lets the search go on to the minigames.
    if (int level = catalogue.GetLevelNumFromLevelName(sceneName)) return "Level " + std::to_string(level);
    for (int game = 1; game <= SceneCatalogue::NUM_MINIGAMES; ++game) {
        if (catalogue.GetMiniGameNameFromMiniGameNum(game) == sceneName) return "Minigame " + std::to_string(game);
    }
    // Also the answer for an empty name, as when no target has been set.
    return "This part of the workshop";
}

}  // namespace

// The target has to be set before this runs, because the name is read once and built into the
// text.
void BuildComingSoonScene(engine::World& world) {
    BuildComingSoonScreen(world, "Coming soon",
                          DisplayName(ComingSoonTarget()) + "\nis still on the workbench.\nIt will roll in soon!");
}

void BuildRefusedLevelScene(engine::World& world, const std::string& sceneName,
                            const std::string& reason) {
    // The text below is made from the parameter; this assignment keeps the shared target in step
    // with the scene that was refused.
    ComingSoonTarget() = sceneName;
    BuildComingSoonScreen(world, "Not loaded", DisplayName(sceneName) + "\ncould not be loaded:\n" + reason);
}

// The body type depends on the text's length in bytes, line breaks included: 90 bytes are set at
// 64, 91 bytes at 44.
void BuildComingSoonScreen(engine::World& world, const std::string& heading, const std::string& text) {
    namespace ui = engine::ui;
    AddApplicationObject(world);

    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<engine::render::Camera>()->SetBackgroundColor(Color::FromHex("#1c1410"));

    cameraObject->AddComponent<SceneMusic>()->song = audio::MusicManager::SONG_MENU;

    ui::Canvas* canvas = ui::CreateCanvas(world, "Canvas", "UI.1");
    engine::Object* root = &canvas->object();

    ui::Image* backdrop = ui::CreateImage(world, "Backdrop", root, {1440, 2560}, Color::White());
    backdrop->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Themed(backdrop, Theme::ATLAS_TRACK_OTHER, "Background.Menu");

    ui::Image* window = ui::CreateImage(world, "Window", root, {1200, 1100}, Color::White());
    window->SetSlicedBySprite();
    Themed(window, Theme::ATLAS_UI, "UI.Window");
    engine::Object* w = &window->object();

    ui::Label* title = ui::CreateLabel(world, "Title", w, {1000, 200}, heading, 120);
    title->rectTransform().SetAnchoredPosition({0, 370});
    title->SetAlignment(ui::TextAnchor::MiddleCenter);
    Look(title, true, 1);

    // A long refusal (a level file's field message) gets a smaller type to fit the window.
    ui::Label* body = ui::CreateLabel(world, "Body", w, {1000, 420}, text, text.size() > 90 ? 44.0f : 64.0f);
    body->rectTransform().SetAnchoredPosition({0, 40});
    body->SetAlignment(ui::TextAnchor::MiddleCenter);
    Look(body, false, 1);

    ui::Button* back = ui::CreateButton(world, "Back", w, {760, 200}, "Main menu");
    back->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -360});
    if (auto* image = back->object().GetComponent<ui::Image>()) {
        image->SetSlicedBySprite();
        Themed(image, Theme::ATLAS_UI, "UI.Button.Wide");
    }
    // Inside this block the name text means the button's label and hides the body string of the
    // same name.
    if (auto* text = back->object().GetComponentInChildren<ui::Label>()) {
        text->SetFontSize(72);
        text->SetColor(Color::White());  // the theme's gradient shades it
        Look(text, false, 2);
    }
    // The handler captures nothing, so it holds no pointer to the world or widgets that the scene
    // change replaces.
    back->onClick.AddListener([] { GlobalState::LoadScene(scenes::MAIN_MENU); });
}

}  // namespace app
