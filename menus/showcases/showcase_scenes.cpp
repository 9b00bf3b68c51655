// The three showcase screens: a menu frame without a way back (a showcase leads on), a panel of
// content and the buttons of its component.
#include "menus/showcases/showcase_scenes.h"

#include <functional>
#include <string>

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_frame.h"
#include "menus/showcases/showcase.h"
#include "menus/showcases/showcase_music.h"
#include "menus/showcases/showcase_rating.h"
#include "menus/theme_manager/theme_preview.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float PANEL_WIDTH = 1300.0f;

MenuFrame ShowcaseFrame(engine::World& world, const std::string& title) {
    MenuFrameOptions options;
    MenuFrame frame = BuildMenuFrame(world, options);
    AddBarTitle(world, frame, title);
    return frame;
}

kit::ButtonStyle Style(const char* sprite, float fontSize = 70.0f) {
    kit::ButtonStyle style;
    style.sprite = sprite;
    style.fontSize = fontSize;
    return style;
}

// `at` places the middle of the button's top edge, counted from the middle of the parent's top
// edge, so y is negative going down: a button 190 high at -470 ends at -660.
engine::ui::Button* Button(engine::World& world, const std::string& name, Object* parent, Vec2 at,
                           Vec2 size, const std::string& caption, const char* sprite,
                           std::function<void()> onClick) {
    engine::ui::Button* b = kit::MakeButton(world, name, parent, size, caption, Style(sprite),
                                            std::move(onClick));
    kit::Place(*b, {0.5f, 1}, {0.5f, 1}, at, size);
    return b;
}

// Same placing as Button with x fixed at 0, so the line is centred in its parent. Long sentences
// need `wrap`, which is off by default.
engine::ui::Label* Line(engine::World& world, const std::string& name, Object* parent, float y,
                        Vec2 size, const std::string& text, float font, kit::Look look,
                        bool wrap = false) {
    engine::ui::Label* l = kit::Text(world, name, parent, size, text, font, look, {},
                                     engine::ui::TextAnchor::MiddleCenter, wrap);
    kit::Place(l->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, y}, size);
    return l;
}

// Hangs the panel 90 below the top of the content area. The builders place their items by distance
// from the panel's top, so `height` has to reach past the lowest of them.
engine::ui::Image* ContentPanel(engine::World& world, const MenuFrame& frame, float height) {
    engine::ui::Image* panel =
        kit::Panel(world, "Panel", &frame.contentSpacer->object(), {PANEL_WIDTH, height}, "UI.Panel");
    kit::Place(panel->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -90}, {PANEL_WIDTH, height});
    return panel;
}

// A window over a dim layer of its own canvas, hidden until shown; answers the layer.
Object* Window(engine::World& world, const char* name, Object* root, Vec2 size, Object** window) {
    // Modal answers the inner window, whose parent is the dim layer. The layer is what gets shown
    // and hidden, as switching it off takes the window with it; callers add their texts and
    // buttons to the window.
    engine::ui::Image* w = kit::Modal(world, name, root, size, 0.6f);
    Object* shade = w->object().parent();
    auto* layer = shade->AddComponent<engine::ui::Canvas>();
    // A layer of its own lifts the window over the rest of the screen; order 10 keeps it under the
    // low-battery window, which uses 20.
    layer->SetSortingLayerName("Modals");
    layer->SetSortingOrder(10);
    shade->SetActive(false);
    *window = &w->object();
    return shade;
}

}  // namespace

// The texts for the theme's name, description and price are built empty, and Showcase::Start fills
// them in. The component is added early because the button callbacks capture its pointer.
void BuildThemeShowcaseScene(engine::World& world) {
    MenuFrame frame = ShowcaseFrame(world, "New theme");
    auto* showcase = frame.root->AddComponent<Showcase>();
    Object* panel = &ContentPanel(world, frame, 1700)->object();

    showcase->productTitle = Line(world, "ProductTitle", panel, -70, {1200, 160}, "", 100, kit::Look::Title);
    engine::ui::Image* icon = kit::Picture(world, "ProductIcon", panel, {560, 560}, "UI.Icon.Theme");
    kit::Place(icon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -260}, {560, 560});
    showcase->productIcon = icon;
    // Gets the theme number from the same call that Showcase::Start uses, so picture and texts
    // describe one theme. Without an application object the number keeps its default.
    auto* preview = panel->AddComponent<ThemePreview>();
    preview->icon = icon;
    if (app::GlobalState* g = app::GlobalState::instance) preview->themeNumber = g->GetThemeToShowcase();
    showcase->productDescription =
        Line(world, "ProductDescription", panel, -860, {1120, 260}, "", 60, kit::Look::OnPanel, true);

    // The price on a coin pill, then the ways on.
    engine::ui::Image* coin = kit::Picture(world, "Coin", panel, {130, 130}, "UI.Coin.Big");
    // Coin and price share the middle line at -1190. The coin is 130 wide around x -150 and ends
    // at -85; the price starts at -60 and is left-aligned, so longer numbers grow away from the
    // coin.
    kit::Place(coin->rectTransform(), {0.5f, 1}, {0.5f, 0.5f}, {-150, -1190}, {130, 130});
    showcase->coinsPriceText = kit::Text(world, "Price", panel, {400, 130}, "", 90, kit::Look::OnPanel,
                                         {}, engine::ui::TextAnchor::MiddleLeft);
    kit::Place(showcase->coinsPriceText->rectTransform(), {0.5f, 1}, {0, 0.5f}, {-60, -1190}, {400, 130});
    Button(world, "Unlock", panel, {0, -1320}, {900, 190}, "Unlock with coins", "UI.Button.Wide",
           [showcase] { showcase->InitiateCoinPurchase(); });
    // Ends at -1680 in a panel 1700 high, so anything added below needs a taller panel.
    Button(world, "NoThanks", panel, {0, -1530}, {700, 150}, "No thanks", "UI.Button.Medium",
           [showcase] { showcase->NoThanksClicked(); });

    Object* window = nullptr;
    showcase->notEnoughCoins = Window(world, "NotEnoughCoins", frame.root, {1100, 900}, &window);
    // Positions in this window count from its middle, unlike those given to Button and Line: 280
    // is near the top of the 900-high window and -310 near its bottom.
    kit::Text(world, "Title", window, {960, 170}, "Not enough coins", 96, kit::Look::Title, {0, 280});
    showcase->coinsRequiredText = kit::Text(world, "Required", window, {900, 120}, "", 80,
                                            kit::Look::OnPanel, {60, 110});
    kit::Picture(world, "Coin", window, {120, 120}, "UI.Coin.Big")->rectTransform().SetAnchoredPosition({-200, 110});
    kit::Text(world, "Text", window, {900, 200}, "Complete levels and play minigames to earn more coins.",
              56, kit::Look::OnPanel, {0, -80}, engine::ui::TextAnchor::MiddleCenter, true);
    kit::WindowButton(world, "OK", window, {0, -310}, "OK", Style("UI.Button.Medium", 68),
                      [showcase] { showcase->CloseNotEnoughCoinsWindow(); });

    // From here on `window` points to the second window. Showcase keeps both parts: spendCoins is
    // the layer it opens and closes, spendCoinsWindow the inner part it hides after an unlock.
    showcase->spendCoins = Window(world, "SpendCoins", frame.root, {1100, 900}, &window);
    showcase->spendCoinsWindow = window;
    kit::Text(world, "Title", window, {960, 170}, "Unlock this theme?", 90, kit::Look::Title, {0, 280});
    showcase->spendCoinsProductTitle =
        kit::Text(world, "Product", window, {960, 130}, "", 80, kit::Look::OnPanel, {0, 120});
    kit::Picture(world, "Coin", window, {120, 120}, "UI.Coin.Big")->rectTransform().SetAnchoredPosition({-150, -40});
    showcase->spendCoinsPrice = kit::Text(world, "Price", window, {400, 120}, "", 80, kit::Look::OnPanel,
                                          {110, -40}, engine::ui::TextAnchor::MiddleLeft);
    kit::WindowButton(world, "Cancel", window, {-240, -310}, "Cancel", Style("UI.Button.Medium", 68),
                      [showcase] { showcase->CloseSpendCoinsWindow(); });
    kit::WindowButton(world, "Unlock", window, {240, -310}, "Unlock", Style("UI.Button.Medium", 68),
                      [showcase] { showcase->SpendCoinsAndUnlock(); });

    // Takes every touch once the screen is on its way out.
    engine::ui::Image* blocker = kit::Panel(world, "Blocker", frame.root, {}, "UI.Panel");
    blocker->rectTransform().Stretch(0, 0, 0, 0);
    // Fully transparent, so the player does not see it, while the raycast target below still
    // catches touches. It stays inactive until Showcase::Leave, or it would swallow presses meant
    // for the buttons.
    blocker->SetColor(engine::render::Color{0, 0, 0, 0});
    blocker->SetRaycastTarget(true);
    blocker->object().SetActive(false);
    showcase->blocker = &blocker->object();
}

// The four stages lie over one another in a single panel. They are all still active when this
// returns; ShowcaseRating::Start hides all but the question.
void BuildRatingShowcaseScene(engine::World& world) {
    MenuFrame frame = ShowcaseFrame(world, "Enjoying Gizmodrome?");
    auto* rating = frame.root->AddComponent<ShowcaseRating>();
    Object* panel = &ContentPanel(world, frame, 1300)->object();

    // Zero margins stretch a group over the whole panel, so offsets inside it count from the
    // panel's top, just as for items placed directly in the panel.
    auto group = [&](const char* name) {
        engine::ui::RectTransform* rect = engine::ui::CreateUiObject(world, name, panel);
        rect->Stretch(0, 0, 0, 0);
        return &rect->object();
    };
    rating->beforeRating = group("BeforeRating");
    Line(world, "Question", rating->beforeRating, -120, {1150, 300},
         "Do you like building marble machines with us?", 76, kit::Look::OnPanel, true);
    // The three answers pass 10, 5 and 1. Just the 10 leads to the store question; the others show
    // the same thanks and differ in the number given to analytics.
    Button(world, "Love", rating->beforeRating, {0, -470}, {900, 190}, "Yes, I love it!",
           "UI.Button.Wide", [rating] { rating->ApplyRating(ShowcaseRating::TOP_RATING); });
    Button(world, "Okay", rating->beforeRating, {0, -700}, {900, 190}, "It is all right",
           "UI.Button.Wide", [rating] { rating->ApplyRating(5); });
    Button(world, "NotReally", rating->beforeRating, {0, -930}, {900, 190}, "Not really",
           "UI.Button.Wide", [rating] { rating->ApplyRating(1); });

    rating->afterGoodRating = group("AfterGoodRating");
    Line(world, "Thanks", rating->afterGoodRating, -120, {1150, 200}, "Thank you!", 100, kit::Look::Title);
    engine::ui::Label* ask = Line(world, "PlayStoreAsk", rating->afterGoodRating, -380, {1150, 300},
                                  "Would you rate the game in the store? It helps other players find it.",
                                  64, kit::Look::OnPanel, true);
    rating->playStoreAskText = &ask->object();
    // Occupies the same spot as the line before it, so only one of the two may be visible: Start
    // hides this one and ApplyRating shows the other.
    engine::ui::Label* appStore = Line(world, "AppStoreAsk", rating->afterGoodRating, -380, {1150, 300},
                                       "Would you rate the game in the App Store?", 64, kit::Look::OnPanel, true);
    rating->appStoreAskText = &appStore->object();
    engine::ui::Button* store = Button(world, "Rate", rating->afterGoodRating, {0, -720}, {900, 190},
                                       "Rate it", "UI.Button.Wide", [rating] { rating->OpenAppStore(); });
    // Without an application object or a listing address there is no store page to open, so the
    // button is disabled; "Not now" still leads on.
    bool storeListed = app::GlobalState::instance &&
                       !app::GlobalState::instance->settings().storeListingAddress.empty();
    store->SetInteractable(storeListed);
    Button(world, "Later", rating->afterGoodRating, {0, -950}, {700, 150}, "Not now", "UI.Button.Medium",
           [rating] { rating->ExitShowcase(); });

    rating->afterBadRating = group("AfterBadRating");
    Line(world, "Thanks", rating->afterBadRating, -120, {1150, 200}, "Thanks for telling us", 90,
         kit::Look::Title);
    Line(world, "Text", rating->afterBadRating, -380, {1150, 300},
         "We read every answer and keep making the machines better.", 64, kit::Look::OnPanel, true);
    Button(world, "Continue", rating->afterBadRating, {0, -800}, {900, 190}, "Continue", "UI.Button.Wide",
           [rating] { rating->ExitShowcase(); });

    // Reached through the Rate button, after OpenAppStore has hidden the group that holds it.
    // Continue is the way out of this stage.
    rating->afterAppStore = group("AfterAppStore");
    Line(world, "Thanks", rating->afterAppStore, -200, {1150, 300}, "Thank you for rating the game!", 80,
         kit::Look::Title, true);
    Button(world, "Continue", rating->afterAppStore, {0, -800}, {900, 190}, "Continue", "UI.Button.Wide",
           [rating] { rating->ExitShowcase(); });
}

void BuildMusicShowcaseScene(engine::World& world) {
    MenuFrame frame = ShowcaseFrame(world, "The soundtrack");
    auto* music = frame.root->AddComponent<ShowcaseMusic>();
    Object* panel = &ContentPanel(world, frame, 1650)->object();
    Line(world, "Text", panel, -100, {1150, 300},
         "Every theme plays its own music. Listen to the whole soundtrack anywhere.", 64,
         kit::Look::OnPanel, true);
    // Links need both an application object and a web address. If either is lacking, the four
    // buttons keep their places but are disabled, and Continue still works.
    bool links = app::GlobalState::instance && !app::GlobalState::instance->settings().webBaseAddress.empty();
    // Each name serves as object name and caption alike, and the loop below makes one button per
    // entry, so a further service takes one more entry and 220 more of the panel's height.
    const std::pair<const char*, std::function<void()>> services[] = {
        {"Spotify", [music] { music->OpenSpotifyAlbum(); }},
        {"Apple Music", [music] { music->OpenAppleMusicAlbum(); }},
        {"Amazon Music", [music] { music->OpenAmazonMusicAlbum(); }},
        {"YouTube", [music] { music->OpenYouTubeAlbum(); }}};
    // Buttons 180 high in steps of 220 leave gaps of 40, with tops at -420, -640, -860 and -1080.
    // The loop ends with y at -1300, so Continue runs from -1340 to -1490, within the panel's
    // 1650.
    float y = -420;
    for (const auto& [name, open] : services) {
        Button(world, name, panel, {0, y}, {900, 180}, name, "UI.Button.Wide", open)->SetInteractable(links);
        y -= 220;
    }
    Button(world, "Continue", panel, {0, y - 40}, {700, 150}, "Continue", "UI.Button.Medium",
           [music] { music->ExitShowcase(); });
}

// The showcases' counterpart to RegisterMenuScenes: a scene can be loaded by one of these names
// only after this has run.
void RegisterShowcaseScenes(engine::SceneManager& scenes) {
    scenes.Register(app::scenes::THEME_SHOWCASE, BuildThemeShowcaseScene);
    scenes.Register(app::scenes::RATING_SHOWCASE, BuildRatingShowcaseScene);
    scenes.Register(app::scenes::MUSIC_SHOWCASE, BuildMusicShowcaseScene);
}

}  // namespace menus
