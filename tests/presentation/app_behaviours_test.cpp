// Behaviours that work through the application object: the back key, the bottom safe area,
// the placeholder screen's links and music, medals and the full-screen grading.
#include <gtest/gtest.h>

#include "engine/input/input.h"

#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"
#include "engine/audio/mixer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/rect_transform.h"
#include "presentation/anchor_to_bottom_safe_area.h"
#include "presentation/android_back_button_handler.h"
#include "presentation/medal_display.h"
#include "presentation/post_processing_effect.h"
#include "presentation/under_construction.h"
#include "tests/app/app_fixture.h"
#include "tests/audio/players_fixture.h"

namespace presentation::test {
namespace {

// The application object with both players over a mixer without a device.
class WithApplication : public app::test::AppFixture {
protected:
    // The slots are filled and the context pointed at them before any player exists, because
    // EstablishWithPlayers hands this context to both players. Each clip carries its slot's name.
    void SetUp() override {
        AppFixture::SetUp();
        for (std::size_t i = 0; i < audio::ThemeSounds::SLOT_COUNT; ++i) {
            sounds.SetSlot(
                i, audio::test::MakeClip(2.0, std::string(audio::ThemeSounds::SLOT_NAMES[i])));
        }
        context.sounds = &sounds;
        input = &runtime->AddSystem(std::make_unique<engine::input::Input>());
    }
    // The current screen is shared by the whole process and the safe area test writes its size and
    // insets, so it goes back to a default one here. Otherwise the next test would inherit that
    // margin.
    void TearDown() override {
        engine::platform::CurrentScreen() = engine::platform::Screen{};
        AppFixture::TearDown();
    }
    // Call this before Clicks or any use of music and effects, which stay null until then. The
    // settings go into the config ahead of Establish, and the players are then added to the
    // GlobalState's own object and registered in it by hand. The last argument gives the effects
    // player four voices.
    app::GlobalState& EstablishWithPlayers(const app::Settings& settings = {}) {
        config.settings = settings;
        app::GlobalState& g = Establish();
        music = g.object().AddComponent<audio::MusicManager>(context, mixer);
        effects = g.object().AddComponent<audio::SoundEffectsManager>(context, mixer, 4);
        g.musicManager = music;
        g.soundEffectsManager = effects;
        return g;
    }
    // Counts the voices playing the click at this moment, not the clicks made so far: one that has
    // ended no longer counts, and the result can't exceed the number of voices. Read it soon after
    // the action under test.
    int Clicks() const {
        int n = 0;
        for (const auto& slot : effects->audioSourceSlots)
            n += slot.clip() == sounds.uiButtonClick && slot.isPlaying();
        return n;
    }
    // The back key goes down before the next frame and stays held for `frames` frames.
    void PressBackFor(int frames) {
        input->KeyDown(engine::input::Key::Back);
        runtime->StepFrames(frames);
        input->KeyUp(engine::input::Key::Back);
    }

    // Owned by the runtime as one of its systems; this is only a pointer for pressing keys.
    engine::input::Input* input = nullptr;

    engine::audio::Mixer mixer{48000, 16};
    audio::test::FakeContext context;
    audio::ThemeSounds sounds;
    audio::MusicManager* music = nullptr;
    audio::SoundEffectsManager* effects = nullptr;
};

TEST_F(WithApplication, BackKeyClicksAndLoadsTheConfiguredScene) {
    app::GlobalState& g = EstablishWithPlayers();
    // An empty scene is enough, since only the name of the active scene is checked afterwards.
    runtime->scenes().Register("Target", [](engine::World&) {});
    auto* handler = runtime->world().CreateObject("Back")->AddComponent<AndroidBackButtonHandler>();
    handler->sceneToLoad = "Target";
    runtime->StepFrames(2);
    EXPECT_EQ(Clicks(), 0);  // nothing without the key
    // Closed gate (a window over the screen): the key is not answered.
    g.EnableRespondingToAndroidBackButton(false);
    PressBackFor(1);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_NE(runtime->scenes().activeSceneName(), "Target");
    g.EnableRespondingToAndroidBackButton(true);
    PressBackFor(1);
    // One more frame with the key released, so the requested scene is active when checked. The
    // click is still counted after the switch, so the effects player has to outlive the old scene.
    runtime->StepFrames(1);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(runtime->scenes().activeSceneName(), "Target");
}

TEST_F(WithApplication, BackKeyWithoutASceneIsNotAnswered) {
    EstablishWithPlayers();
    // Taken after the application is set up, so only loads caused by the key can change the
    // number.
    const long loads = runtime->scenes().loadCount();
    runtime->world().CreateObject("Back")->AddComponent<AndroidBackButtonHandler>();
    PressBackFor(2);
    EXPECT_EQ(runtime->scenes().loadCount(), loads);
    EXPECT_EQ(Clicks(), 0);
}

TEST(AnchorRule, MarginInCanvasUnits) {
    struct Case {
        float margin, width, height, units;
    };
    // The expected values follow from a 1440 x 2560 canvas: the margin is divided by the mean of
    // width / 1440 and height / 2560. On 1080 x 1920 both are 0.75, so 60 becomes 80. On 1440 x
    // 1280 they are 1 and 0.5, mean 0.75, so 90 becomes 120. A screen without a size has to give 0
    // instead of a division by zero.
    const Case cases[] = {
        {0, 720, 1280, 0},
        {48, 720, 1280, 96},
        {60, 1080, 1920, 80},
        {30, 1440, 2560, 30},
        // A wider screen than 9:16 averages both axes.
        {90, 1440, 1280, 120},
        {10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AnchorToBottomSafeArea::MarginInCanvasUnits(c.margin, c.width, c.height),
                        c.units)
            << c.margin << " on " << c.width << " x " << c.height;
    }
}

TEST_F(WithApplication, BottomBarRisesClearOfTheSafeArea) {
    engine::platform::Screen& screen = engine::platform::CurrentScreen();
    screen.width = 1080;
    screen.height = 1920;
    // The area starts 60 pixels above the bottom edge and reaches the top (60 + 1860 = 1920). At a
    // scale of 0.75 that makes a lift of 80 canvas units.
    screen.safeArea = {0, 60, 1080, 1860};
    app::GlobalState& g = EstablishWithPlayers();
    g.RefreshSafeArea();
    engine::Object* bar = runtime->world().CreateObject("BottomBar");
    auto* rect = bar->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition({5, 150});
    // With no rectangle named, the component moves the one on its own object: 150 + 80 = 230, with
    // x left alone.
    bar->AddComponent<AnchorToBottomSafeArea>();
    // Another bar lifts a rectangle it is told about.
    engine::Object* other = runtime->world().CreateObject("Other");
    auto* otherRect = other->AddComponent<engine::ui::RectTransform>();
    runtime->world()
        .CreateObject("Lifter")
        ->AddComponent<AnchorToBottomSafeArea>()
        ->rectTransformToAnchor = otherRect;
    // Three frames rather than one show that the lift isn't repeated: added on every frame, it
    // would leave the bar at 390 instead of 230.
    runtime->StepFrames(3);  // once, when the scene starts
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 230.0f);
    EXPECT_FLOAT_EQ(otherRect->anchoredPosition().y, 80.0f);
}

TEST_F(WithApplication, PlaceholderScreenSilencesTheMusicAndOpensLinksWhenItCan) {
    app::Settings settings;
    settings.webBaseAddress = "https://gizmodrome.test";
    EstablishWithPlayers(settings);
    music->PlayMenuMusic();
    runtime->StepFrames(1);
    // An ASSERT, because the later check for silence would prove nothing if the menu song had
    // never started.
    ASSERT_EQ(music->currentSong(), audio::MusicManager::SONG_MENU);
    auto* screen = runtime->world().CreateObject("Placeholder")->AddComponent<UnderConstruction>();
    runtime->StepFrames(1);
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_NONE);
    EXPECT_TRUE(UnderConstruction::LinksAvailable());
    EXPECT_TRUE(screen->OpenFeedbackURL());
    EXPECT_TRUE(screen->OpenYouTubeURL());
    EXPECT_TRUE(screen->OpenTwitterURL());
    EXPECT_TRUE(screen->OpenFacebookURL());
    EXPECT_TRUE(screen->OpenInstagramURL());
    // The whole list is compared, so each link must open exactly once, in the order called, with
    // its path joined to the base address.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://gizmodrome.test/links/gizmodrome-feedback/",
                                        "https://gizmodrome.test/links/youtube/",
                                        "https://gizmodrome.test/links/twitter/",
                                        "https://gizmodrome.test/links/facebook/",
                                        "https://gizmodrome.test/links/instagram/"}));
    EXPECT_EQ(Clicks(), 4);  // a pool of four voices: every link clicked
}

// The settings stay at their defaults here, so no base address is configured. A refused link must
// also leave the list of opened addresses empty, not just return false.
TEST_F(WithApplication, PlaceholderLinksAnswerFalseWithoutAWebAddress) {
    EstablishWithPlayers();
    auto* screen = runtime->world().CreateObject("Placeholder")->AddComponent<UnderConstruction>();
    EXPECT_FALSE(UnderConstruction::LinksAvailable());
    EXPECT_FALSE(screen->OpenFeedbackURL());
    EXPECT_FALSE(screen->OpenInstagramURL());
    EXPECT_TRUE(opened.empty());
}

TEST_F(WithApplication, MedalsShowOnlyUnderTheMedalRule) {
    app::GlobalState& g = EstablishWithPlayers();
    engine::Object* holder = runtime->world().CreateObject("Medal");
    auto* display = holder->AddComponent<MedalDisplay>();
    engine::Object* parts[3];
    const char* names[3] = {"Bronze", "Silver", "Gold"};
    // The medals start hidden, so the first check holds in either group: if the rule forbids
    // medals, nothing may switch one on.
    for (int i = 0; i < 3; ++i) {
        parts[i] = runtime->world().CreateObject(names[i], holder);
        parts[i]->SetActive(false);
    }
    display->bronze = parts[0]->Ref();
    display->silver = parts[1]->Ref();
    display->gold = parts[2]->Ref();
    // Joins the names of all active medals, so two at once would read "BronzeSilver" and match no
    // expected value.
    auto shown = [&] {
        std::string out;
        for (auto* p : parts) out += p->activeSelf() ? p->name() : "";
        return out;
    };
    // Whatever this save's group, ShowMedal obeys the rule...
    display->ShowMedal(app::MEDAL_GOLD);
    EXPECT_EQ(shown(), g.ShowMedals() ? "Gold" : "");
    // ... and the display itself shows one medal or none.
    const std::pair<int, const char*> cases[] = {{0, ""},     {1, "Bronze"}, {2, "Silver"},
                                                 {3, "Gold"}, {7, ""},       {-1, ""}};
    // The cases share one display and their order matters: Silver after Bronze shows that the
    // earlier medal is hidden, and 7 right after Gold shows that an unknown number clears the
    // display instead of leaving it as it was.
    for (auto [medal, expected] : cases) {
        display->ShowMedalNow(medal);
        EXPECT_EQ(shown(), expected) << medal;
    }
}

TEST(PostProcessing, GradesTheWholeGameAreaOverEverything) {
    engine::Runtime runtime;
    auto* render = &runtime.AddSystem(std::make_unique<engine::render::RenderSystem>(
        std::make_unique<engine::render::NullDevice>(720, 1280)));
    auto* effect = runtime.world().CreateObject("Grade")->AddComponent<PostProcessingEffect>();
    effect->postProcessingMaterial.color = engine::render::Color(0.1f, 0.0f, 0.3f, 0.25f);
    effect->postProcessingMaterial.blend = engine::render::BlendMode::Additive;
    runtime.StepFrames(1);
    const auto& items = render->lastDrawList().items();
    ASSERT_FALSE(items.empty());
    const auto& last = items.back();  // sorted: drawn last
    // Sorting layers are numbered by their place in the list of names, so the last index is the
    // frontmost layer.
    const int front = static_cast<int>(render->sortingLayers().Names().size()) - 1;
    EXPECT_EQ(last.sortingLayer, front);
    EXPECT_EQ(last.orderInLayer, PostProcessingEffect::ORDER_IN_LAYER);
    EXPECT_EQ(last.blend, engine::render::BlendMode::Additive);
    // The bounds start inside out, so the first vertex replaces all four. The box around the
    // vertices must then equal the 720 x 1280 device exactly.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& v : last.vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
        EXPECT_EQ(v.color, effect->postProcessingMaterial.color);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(minY, 0.0f);
    EXPECT_EQ(maxX, 720.0f);
    EXPECT_EQ(maxY, 1280.0f);
    // A clear material adds nothing.
    effect->postProcessingMaterial.color.a = 0.0f;
    // Taken before the next frame replaces the draw list. Exactly one item fewer means the effect
    // had been a single item and the rest of the frame is still drawn.
    const std::size_t before = render->lastDrawList().size();
    runtime.StepFrames(1);
    EXPECT_EQ(render->lastDrawList().size(), before - 1);
}

}  // namespace
}  // namespace presentation::test
