// The hub in its scenes: the minigame menu's token count, high scores, medals and refusals;
// the token spin's steps, landing and load; the missile's single explosion and its turning light.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/application_object.h"
#include "app/scene_catalogue.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/hub/hub_scenes.h"
#include "minigames/hub/minigame_menu.h"
#include "minigames/hub/minigame_token_spin.h"
#include "minigames/hub/missile.h"
#include "menus/menu_scenes.h"
#include "minigames/minigame_scenes.h"
#include "minigames/pinball/pinball_parts.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/rotating_sprite.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using engine::Vec2;

class Hub : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        RegisterMinigameScenes(runtime->scenes());
    }
    template <class T>
    T* Find() {
        for (engine::Object* o : runtime->world().roots()) {
            if (T* t = o->GetComponentInChildren<T>(true)) return t;
        }
        return nullptr;
    }
    void Open(const char* scene) {
        runtime->scenes().LoadSceneAsync(scene);
        Frames(3);
    }
    // The spin, opened from the hub with one token to spend.
    MinigameTokenSpin* OpenSpinWithAToken() {
        Open(app::scenes::MINIGAME_MENU);
        Store().IncrementMinigameTokens();
        Open(app::scenes::MINIGAME_TOKEN_SPIN);
        return Find<MinigameTokenSpin>();
    }
};

TEST_F(Hub, TheMenuShowsTokensWithSeparatorsAndHidesUnscoredGames) {
    Open(app::scenes::MINIGAME_MENU);
    Store().SetMinigameHiScore(3, 1250);
    for (int i = 0; i < 1024; ++i) Store().IncrementMinigameTokens();
    Open(app::scenes::MINIGAME_MENU);
    auto* menu = Find<MinigameMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->numMinigameTokens->text(), "x 1,024");
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(menu->CanPlayMinigame(n)) << n;
    EXPECT_FALSE(menu->CanPlayMinigame(0));
    EXPECT_FALSE(menu->CanPlayMinigame(9));
    int shown = 0;
    for (engine::Object* o : runtime->world().roots()) {
        for (auto* label : o->GetComponentsInChildren<MiniGameHiScore>(true)) {
            bool visible = label->text->object().activeSelf();
            EXPECT_EQ(visible, label->miniGameNum == 3) << label->miniGameNum;
            if (visible) {
                EXPECT_EQ(label->text->text(), "Hi Score: 1,250");
                ++shown;
            }
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(Hub, AMinigameOutsideOneToEightOnlyPlaysTheRefusal) {
    Open(app::scenes::MINIGAME_MENU);
    auto* menu = Find<MinigameMenu>();
    level::SoundLog::Clear();
    menu->LoadMiniGame(9);
    Frames(2);
    EXPECT_EQ(runtime->scenes().activeSceneName(), app::scenes::MINIGAME_MENU);
    EXPECT_EQ(level::SoundLog::Count("matchReset"), 1);
    menu->LoadMiniGame(3);
    Frames(2);
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MiniGame.003");
}

TEST_F(Hub, UsingATokenWithoutOneReopensTheWindowAndChangesNothing) {
    Open(app::scenes::MINIGAME_MENU);
    auto* menu = Find<MinigameMenu>();
    level::SoundLog::Clear();
    menu->UseMinigameToken();
    Frames(2);
    EXPECT_TRUE(menu->tokenRequiredModal->activeSelf());
    EXPECT_EQ(level::SoundLog::Count("matchReset"), 1);
    EXPECT_FALSE(Global().IsMinigameTokenWorkflowActive());
    EXPECT_EQ(runtime->scenes().activeSceneName(), app::scenes::MINIGAME_MENU);
    // With a token: the workflow leads back to the menu, and the spin takes the token.
    Store().IncrementMinigameTokens();
    menu->UseMinigameToken();
    Frames(3);
    EXPECT_EQ(runtime->scenes().activeSceneName(), app::scenes::MINIGAME_TOKEN_SPIN);
    EXPECT_EQ(Global().GetNextSceneAfterMinigameTokenWorkflow(), app::scenes::MINIGAME_MENU);
    EXPECT_EQ(Global().GetMinigameTokenUsedFromLevel(), -1);
    EXPECT_EQ(Store().GetNumMinigameTokens(), 0u);
}

TEST_F(Hub, TheSpinStepsToTheDrawnIconAndLoadsItTwoSecondsAfterLanding) {
    auto* spin = OpenSpinWithAToken();
    ASSERT_NE(spin, nullptr);
    int n = spin->minigameToPlay();
    EXPECT_EQ(spin->totalSwaps(), n + 39);
    EXPECT_EQ(runtime->time().targetFrameRate(), 60);
    double start = runtime->time().time();
    ASSERT_TRUE(StepUntil([&] { return spin->minigameSelected(); }, 8.0f));
    double landed = runtime->time().time() - start;
    EXPECT_GT(landed, 6.0);
    EXPECT_LT(landed, 6.8);
    EXPECT_EQ(spin->currentIndex(), n - 1);
    int active = 0;
    for (std::size_t i = 0; i < spin->icons.size(); ++i) {
        if (spin->icons[i]->activeSelf()) {
            ++active;
            EXPECT_EQ(static_cast<int>(i), n - 1);
        }
    }
    EXPECT_EQ(active, 1);
    EXPECT_FALSE(spin->loadedMinigame());
    Frames(110);
    EXPECT_FALSE(spin->loadedMinigame());
    // Two seconds after landing the drawn minigame's scene replaces the spin (whose objects
    // are gone from then on: only the scene manager is asked).
    std::string drawn = Global().GetMiniGameNameFromMiniGameNum(n);
    ASSERT_TRUE(StepUntil([&] {
        const std::string& now = runtime->scenes().activeSceneName();
        return now == drawn || now == app::COMING_SOON_SCENE;
    }, 0.5f));
}

TEST_F(Hub, TheSpinLoadsItsMinigameOnceWhenLandingAndTimeOutBothAsk) {
    auto* spin = OpenSpinWithAToken();
    ASSERT_NE(spin, nullptr);
    // Both requests in one frame, before the scene can change.
    spin->LoadMinigame();
    spin->LoadMinigame();
    EXPECT_EQ(spin->loadRequests(), 2);
    EXPECT_TRUE(spin->loadedMinigame());
    EXPECT_EQ(runtime->time().targetFrameRate(), 30);
}

TEST_F(Hub, AMissileTouchedByTwoMarblesInOneStepExplodesOnce) {
    Open(app::scenes::MINIGAME_MENU);  // an application object for the sounds
    engine::World& world = runtime->world();
    engine::Object* missileObject = breakout::parts::BuildMissile(world, nullptr, {0.0f, 0.0f});
    Frames(1);
    auto* missile = missileObject->GetComponent<Missile>();
    ASSERT_NE(missile, nullptr);
    EXPECT_FALSE(missile->SpritesEnabled());
    engine::Object* leader = world.CreateObject("Leader");
    leader->transform().SetPosition({0.3f, 0.4f, 0.0f});
    missile->SetLeader(&leader->transform(), {0.0f, -0.1f});
    Frames(1);
    EXPECT_TRUE(missile->SpritesEnabled());
    EXPECT_NEAR(missile->GetNewPosition().x, 0.3f, 1e-5f);
    EXPECT_NEAR(missile->GetNewPosition().y, 0.3f, 1e-5f);
    level::SoundLog::Clear();
    for (float dx : {-0.05f, 0.05f}) {
        engine::Object* m = pinball::parts::BuildPinball(world, nullptr, {0.3f + dx, 0.3f}, "Ball.Chrome", nullptr);
        m->GetComponent<engine::physics::Rigidbody>()->SetGravityScale(0.0f);
    }
    Frames(3);
    EXPECT_TRUE(missile->HasCollided());
    EXPECT_EQ(level::SoundLog::Count("explosion"), 1);
    EXPECT_FALSE(missile->Explode());
    Frames(70);
    EXPECT_EQ(world.FindByName("Missile"), nullptr);  // gone a second later
}

// The light on a missile: hidden until it first rides its leader, then the quarter its turn
// falls in drawn opaque with the next fading in, and gone with the explosion.
TEST_F(Hub, AMissilesShadeTurnsByQuartersWhileItsBodyShows) {
    Open(app::scenes::MINIGAME_MENU);
    engine::World& world = runtime->world();
    engine::Object* missileObject = breakout::parts::BuildMissile(world, nullptr, {0.0f, 0.0f});
    Frames(1);
    auto* missile = missileObject->GetComponent<Missile>();
    ASSERT_NE(missile, nullptr);
    presentation::RotatingSprite* shade = missile->rotatingSprite;
    ASSERT_NE(shade, nullptr);
    auto shown = [shade] {
        std::vector<bool> out;
        for (auto* r : {shade->sprite1, shade->sprite2, shade->sprite3, shade->sprite4})
            out.push_back(r && r->isActiveAndEnabled());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    engine::Object* leader = world.CreateObject("Leader");
    leader->transform().SetRotation(135.0f);  // the second quarter, half way through
    missile->SetLeader(&leader->transform(), {0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    EXPECT_NEAR(shade->sprite3->color().a, 0.5f, 0.02f);
    EXPECT_TRUE(missile->Explode());
    Frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Hub, TheMainMenusMinigamesButtonOpensTheHubAndItsBackKeyLeadsHome) {
    menus::RegisterMenuScenes(runtime->scenes());
    EstablishApplication();
    Store().SetFirstTutorialCompleted();  // a returning player: no first-start slides
    Store().SetHasAnsweredFirstStartAgreement();
    Open(app::scenes::MAIN_MENU);
    engine::Object* button = runtime->world().FindByName("Minigames");
    ASSERT_NE(button, nullptr);
    Vec2 at = Centre(*button);
    input->FingerDown(0, at);
    Frames(1);
    input->FingerUp(0, at);
    ASSERT_TRUE(StepUntil([&] { return runtime->scenes().activeSceneName() == app::scenes::MINIGAME_MENU; }, 2.0f));
    Frames(3);
    Press(engine::input::Key::Escape);
    ASSERT_TRUE(StepUntil([&] { return runtime->scenes().activeSceneName() == app::scenes::MAIN_MENU; }, 2.0f));
}

TEST_F(Hub, TheSpinTitleCountsItsDotsEveryHalfSecond) {
    Open(app::scenes::MINIGAME_TOKEN_SPIN);
    auto* spin = Find<MinigameTokenSpin>();
    ASSERT_NE(spin, nullptr);
    ASSERT_EQ(runtime->time().targetFrameRate(), 60);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(spin->title->text());
        Frames(30);  // half a second at the spin's frame rate
    }
    const std::vector<std::string> expected = {"Selecting.", "Selecting..", "Selecting...", "Selecting", "Selecting."};
    EXPECT_EQ(seen, expected);
}

// The cards' pictures rock on one loop, each card at a different point of it, so the menu
// never rocks in step; the rocking keeps going.
TEST_F(Hub, TheCardsPicturesRockOutOfStep) {
    Open(app::scenes::MINIGAME_MENU);
    std::vector<engine::Object*> pictures;
    for (const MinigameInfo& info : MINIGAMES) {
        engine::Object* picture = runtime->world().FindByName(std::string("Icon.") + info.name);
        ASSERT_NE(picture, nullptr) << info.name;
        pictures.push_back(picture);
    }
    auto angles = [&] {
        std::vector<float> out;
        for (engine::Object* p : pictures) out.push_back(p->transform().localEulerAngles().z);
        return out;
    };
    auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    // Where each picture is in its rock and which way it is going: no two alike.
    const std::vector<float> before = angles();
    Frames(1);
    const std::vector<float> next = angles();
    std::set<std::pair<int, bool>> poses;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_LE(std::abs(signedAngle(before[i])), 4.01f);
        poses.insert({static_cast<int>(std::lround(signedAngle(before[i]) * 10.0f)),
                      signedAngle(next[i]) > signedAngle(before[i])});
    }
    EXPECT_EQ(poses.size(), pictures.size());
    Frames(20);
    const std::vector<float> after = angles();
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
}

// When the spin lands, stars glint round the chosen game (turned anew every frame) beside the
// loading ring, and they have gone again before the game loads.
TEST_F(Hub, TheLandingTwinklesAndTheTwinkleIsGoneBeforeTheGameLoads) {
    auto* spin = OpenSpinWithAToken();
    ASSERT_NE(spin, nullptr);
    engine::Object* sparkles = spin->sparkles.get();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(sparkles->activeSelf());
    EXPECT_FALSE(spin->loadingIcon->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return spin->minigameSelected(); }, 8.0f));
    Frames(1);
    EXPECT_TRUE(spin->loadingIcon->activeSelf());
    ASSERT_TRUE(sparkles->activeSelf());
    ASSERT_FALSE(sparkles->children().empty());
    engine::Object* star = sparkles->children().front();
    std::set<int> angles;
    for (int i = 0; i < 10; ++i) {
        angles.insert(static_cast<int>(star->transform().localEulerAngles().z));
        Frames(1);
    }
    EXPECT_GE(angles.size(), 8u);
    ASSERT_TRUE(StepUntil([&] { return !spin->sparkles; }, 1.9f));
    EXPECT_FALSE(spin->loadedMinigame());
}

}  // namespace
}  // namespace minigames::test
