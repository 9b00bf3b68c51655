/*
 * Runs the rounds of minigame 2. OnStartUp prepares the state, the marble and the jewels, and the
 * first missile follows on the second frame; from then on OnUpdate reads the keys, counts down the
 * reset and lays coins one by one. A strike hides the controls, and ResetStrike brings them back
 * with a fresh marble once resetTimer_ runs out, which a missile hit or SetResetTimer starts.
 * Round progress and the marble count live in rules_. The marble and missiles are held by weak
 * references, so they are checked before use.
 */
#include "minigames/marble_strike/mini_game_002_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/minigame_input.h"
#include "minigames/hub/missile.h"
#include "minigames/hub/spinning_coin.h"
#include "minigames/marble_strike/marble_strike_sliders.h"
#include "minigames/marble_strike/missile_carrier_track.h"
#include "minigames/marble_strike/strike_ball.h"

namespace minigames::marble_strike {

using app::GlobalState;
using engine::Object;
using engine::Vec2;
using R = MarbleStrikeRules;

namespace {
// Missile slot -> carrier and height above it.
constexpr int MISSILE_CARRIER[R::NUM_MISSILES] = {0, 1, 0};
// Slots stack in steps of 0.76. Slots 0 and 2 share a carrier and so travel together, 1.52 apart.
constexpr float MISSILE_OFFSET_Y[R::NUM_MISSILES] = {0.785f, 1.545f, 2.305f};
}  // namespace

// Needs the state found by OnStartUp; state_ is not checked here.
engine::World& MiniGame002Controller::world() const {
    return state_->world();
}

// Null means an empty slot, a missile that is gone or a number out of range.
Missile* MiniGame002Controller::MissileInSlot(int slot) const {
    return slot >= 0 && slot < R::NUM_MISSILES ? missiles_[static_cast<std::size_t>(slot)].get() : nullptr;
}

void MiniGame002Controller::OnStartUp() {
    state_ = GetLevelState();
    if (!state_) return;
    resetTimer_ = strikeAngle_ = 0.0f;
    coinCreationTimer_ = COIN_INTERVAL;
    jewelsCollected_ = 0;
    ended_ = false;
    if (coinPrefab) {
        // This extra coin sits far outside the field and serves as the clock for the spin. What
        // MakeSpinningCoin answers is passed in again for each field coin; the clock itself has
        // none to follow, hence the null.
        if (Object* clock = coinPrefab(world(), {-10.0f, 10.0f})) coinSynchronizer_ = MakeSpinningCoin(*clock, nullptr);
    }
    NewBall();
    ResetJewels(rules_.Start(state_->runtime().random()));
    GlobalState::SetHiFrameRate();
    // Comes after rules_.Start, so the label shows the count of the game now beginning.
    UpdateNumberOfBalls();
}

void MiniGame002Controller::OnSecondFrame() {
    if (!MissileInSlot(0)) CreateMissile(0);
}

void MiniGame002Controller::UpdateNumberOfBalls() {
    if (engine::ui::Label* label = FindMarblesLabel(world())) label->SetText(MarblesRemainingText(rules_.ballsRemaining()));
}

// Replaces the marble, destroying one that still exists. The reference is emptied first, so when
// the template is missing or yields no StrikeBall, currentBall_ stays empty and Strike does
// nothing.
void MiniGame002Controller::NewBall() {
    if (StrikeBall* old = currentBall_.get()) old->object().Destroy();
    currentBall_ = {};
    Object* o = strikeBallPrefab ? strikeBallPrefab(world(), strikeBallStartPosition) : nullptr;
    if (StrikeBall* b = o ? o->GetComponent<StrikeBall>() : nullptr) {
        b->levelController = this;
        currentBall_ = b->Ref<StrikeBall>();
    }
}

// Takes one cell for each pair and puts jewels 2 * pair and 2 * pair + 1 in it, on the left and
// right halves: pair 1 moves jewels 2 and 3. A negative cell leaves its pair where it is.
// Collected jewels are restored first, which is why the count can restart at 0.
void MiniGame002Controller::ResetJewels(const std::array<int, R::JEWEL_PAIRS>& cells) {
    jewelsCollected_ = 0;
    auto& jewels = state_->jewels;
    for (auto& ref : jewels) {
        if (level::Jewel* j = ref.get(); j && j->IsCollected()) j->ResetCollectable();
    }
    for (int pair = 0; pair < R::JEWEL_PAIRS; ++pair) {
        int cell = cells[static_cast<std::size_t>(pair)];
        if (cell < 0) continue;
        for (int side = 0; side < 2; ++side) {
            std::size_t k = static_cast<std::size_t>(2 * pair + side);
            level::Jewel* j = k < jewels.size() ? jewels[k].get() : nullptr;
            Vec2 at = R::GetPositionFromIndex(cell, side == 0);
            if (j) j->transform().SetPosition({at.x, at.y, 0.0f});
        }
    }
}

// The slot must be a valid index. The missile is built at the very spot its leader offset
// describes, so following the carrier does not begin with a jump. Its meta id stores the slot, by
// which OnMissileCollision later finds the entry to clear.
void MiniGame002Controller::CreateMissile(int slot) {
    auto* carrier = carriers[static_cast<std::size_t>(MISSILE_CARRIER[slot])];
    if (!missilePrefab || !carrier) return;
    Object* o = missilePrefab(world(), carrier->transform().position().xy() + Vec2{0.0f, MISSILE_OFFSET_Y[slot]});
    Missile* m = o ? o->GetComponent<Missile>() : nullptr;
    if (!m) return;
    m->SetMetaId(slot);
    m->SetLeader(&carrier->transform(), {0.0f, MISSILE_OFFSET_Y[slot]});
    missiles_[static_cast<std::size_t>(slot)] = m->Ref<Missile>();
}

// Keeps radians for the sine and cosine in Strike. The guide gets the negated degrees, because a
// positive rotation about z turns to the left while a positive aim leans right.
void MiniGame002Controller::StrikeAngleChanged(float degrees) {
    strikeAngle_ = degrees * std::numbers::pi_v<float> / 180.0f;
    if (strikeGuide) strikeGuide->transform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
}

void MiniGame002Controller::HideThemePreviewButton() {
    auto* screen = state_ ? dynamic_cast<level::LevelUI*>(state_->levelUI) : nullptr;
    if (screen && screen->themeButton && screen->themeButton->object().activeSelf())
        screen->themeButton->object().SetActive(false);
}

// The strength slider speaks for all the controls, as HideControls and ResetStrike switch them
// together.
bool MiniGame002Controller::ControlsShown() const {
    return forceSlider_ && forceSlider_->interactable();
}

void MiniGame002Controller::HideControls() {
    if (strikeGuide) strikeGuide->SetActive(false);
    if (directionSlider_) directionSlider_->SetInteractable(false);
    if (forceSlider_) forceSlider_->SetInteractable(false);
}

void MiniGame002Controller::Strike(float relativeForce, float maxForce) {
    GlobalState* g = GlobalState::instance;
    StrikeBall* ball = currentBall_.get();
    if ((g && g->IsGameCurrentlyPaused()) || !ball || ball->IsStrikeInProgress() || !ControlsShown()) return;
    // The angle is measured from straight up, so sine gives x and cosine gives y: 0 degrees is (0,
    // 1) and 30 degrees about (0.5, 0.87). The length is 1, so the force alone sets the impulse.
    Vec2 direction{std::sin(strikeAngle_), std::cos(strikeAngle_)};
    ball->Strike(direction * (relativeForce * maxForce));
    // The argument grows from 0.43 for the weakest slider strike, 0.05, to 1.0 for a full one.
    ball->PlayHitSoundEffect(0.4f + 0.6f * relativeForce);
    HideControls();
}

// Prepares the next strike. A cleared round first moves on to the next one; the new marble and the
// controls follow in either case.
void MiniGame002Controller::ResetStrike() {
    if (rules_.IsRoundCleared()) {
        std::array<bool, R::NUM_MISSILES> present{};
        for (int i = 0; i < R::NUM_MISSILES; ++i) present[static_cast<std::size_t>(i)] = MissileInSlot(i) != nullptr;
        std::array<int, R::JEWEL_PAIRS> jewels{};
        // The rules learn which slots are still filled and answer which to create. The call also
        // fills jewels and settles the carrier speed, so it must precede the steps below.
        std::array<bool, R::NUM_MISSILES> back = rules_.StartNextRound(state_->runtime().random(), jewels, present);
        for (int i = 0; i < R::NUM_MISSILES; ++i)
            if (back[static_cast<std::size_t>(i)]) CreateMissile(i);
        for (MissileCarrierTrack* c : carriers)
            if (c) c->SetSpeed(rules_.carrierSpeed());
        ResetJewels(jewels);
    }
    NewBall();
    if (strikeGuide) strikeGuide->SetActive(true);
    if (directionSlider_) directionSlider_->SetInteractable(true);
    if (forceSlider_) forceSlider_->SetInteractable(true);
}

void MiniGame002Controller::OnUpdate() {
    GlobalState* g = GlobalState::instance;
    if (!state_ || state_->IsLevelComplete() || (g && g->IsGameCurrentlyPaused())) return;
    const engine::Runtime& runtime = state_->runtime();
    float dt = runtime.time().deltaTime();
    // The keyboard and pad: the arrows turn the aim, Space held charges the strength.
    if (ControlsShown()) {
        // Both arrows held together cancel out and leave the aim alone.
        float turn = (MinigameInput::RightHeld(runtime) ? 1.0f : 0.0f) - (MinigameInput::LeftHeld(runtime) ? 1.0f : 0.0f);
        if (turn != 0.0f && directionSlider_)
            directionSlider_->SetValue(directionSlider_->value() + turn * KEY_TURN_SPEED * dt);
        if (MinigameInput::LaunchHeld(runtime) && forceSlider_)
            forceSlider_->SetValue(std::min(1.0f, forceSlider_->value() + dt / KEY_CHARGE_SECONDS));
        if (MinigameInput::LaunchReleased(runtime) && forceControl_) forceControl_->Release();
    }
    if (resetTimer_ > 0.0f) {
        resetTimer_ -= dt;
        // Runs once for each countdown, since a timer at or below 0 no longer passes the outer
        // test.
        if (resetTimer_ <= 0.0f) ResetStrike();
    }
    if (coinCreationTimer_ > 0.0f) {
        coinCreationTimer_ -= dt;
        // The frame that uses up the timer still returns here, and the coin comes on the next one.
        // At 60 frames a second, four frames use up the 0.06 seconds and the fifth lays a coin.
        return;
    }
    int cell = 0;
    bool left = true;
    // With no coin to lay the timer stays run out, so the rules are asked again on each following
    // frame.
    if (!rules_.NextCoin(cell, left)) return;
    Vec2 at = R::GetPositionFromIndex(cell, left);
    if (Object* o = coinPrefab ? coinPrefab(world(), at) : nullptr) {
        o->transform().SetLocalScale({coinScale, coinScale, 1.0f});
        MakeSpinningCoin(*o, coinSynchronizer_);
        PlayPopSoundEffect(o->transform());
    }
    coinCreationTimer_ = COIN_INTERVAL;
}

void MiniGame002Controller::CoinCollected(level::ExtraRun& extraRun) {
    rules_.CoinCollected();
    // The rules count the coin at once, but its object stays for another second. The delayed call
    // is scheduled on the same coin it refers to.
    extraRun.Invoke(1.0f, [&extraRun] { extraRun.object().Destroy(); });
}

// Nothing happens until the count reaches the number of jewels, the sixth when there are six.
// Emptying the references then makes the slots read as free when the next round begins.
void MiniGame002Controller::JewelCollected() {
    if (++jewelsCollected_ < static_cast<int>(state_->jewels.size())) return;
    for (auto& ref : missiles_) {
        if (Missile* m = ref.get()) m->Explode();
        ref = {};
    }
}

void MiniGame002Controller::OnMissileCollision(Object& missile, Object& otherObject) {
    if (Missile* m = missile.GetComponent<Missile>()) {
        int slot = m->GetMetaId();
        if (slot >= 0 && slot < R::NUM_MISSILES) missiles_[static_cast<std::size_t>(slot)] = {};
    }
    if (StrikeBall* b = otherObject.GetComponent<StrikeBall>()) {
        b->OnMissileCollision();
        b->object().Destroy();
    }
    currentBall_ = {};
    // A false answer ends the game, and ended_ keeps the completion from being reported twice.
    // Otherwise the label is refreshed and ResetStrike follows a second later.
    if (!rules_.MarbleLost()) {
        if (!ended_) {
            ended_ = true;
            HideControls();
            state_->SetMinigameComplete();
            GlobalState::SetLoFrameRate();
        }
        return;
    }
    UpdateNumberOfBalls();
    resetTimer_ = 1.0f;
}

}  // namespace minigames::marble_strike
