/*
 * Runs the pinball table from the level state's hooks. OnStartUp resets the counters and serves
 * the first marble; OnUpdate then polls the flippers, steps the jewel-and-coin cycle and steps the
 * card match. OffScreenReached chooses between carrying on, a new serve and the end of the game.
 * They share ballsInPlay_, which serves and card matches raise and drained marbles lower.
 * OnStartUp must have set state_ before the other hooks do any work, since most helpers use it
 * unchecked.
 */
#include "minigames/pinball/mini_game_008_controller.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/minigame_input.h"
#include "minigames/hub/spinning_coin.h"
#include "minigames/pinball/minigame_008_tutorial.h"
#include "minigames/pinball/pinball_card.h"
#include "minigames/pinball/pinball_grabber.h"

namespace minigames::pinball {

using app::GlobalState;
using engine::Object;
using engine::Vec2;

const std::array<Vec2, 6>& MiniGame008Controller::CoinLayout() {
    static const std::array<Vec2, 6> layout = {
        Vec2{-0.688f, -0.24f}, Vec2{-0.399f, -0.74f}, Vec2{-0.11f, -0.24f},
        Vec2{-0.11f, -1.24f},  Vec2{0.179f, -0.74f},  Vec2{0.468f, -0.24f}};
    return layout;
}

engine::World& MiniGame008Controller::world() const {
    return state_->world();
}

void MiniGame008Controller::OnAwake() {
    // Cards come in through SetCard, so they are cleared here and not in OnStartUp, which would
    // drop those registered in between.
    cards_ = {};
}

void MiniGame008Controller::OnStartUp() {
    state_ = GetLevelState();
    if (!state_) return;
    ballsRemaining_ = NUMBER_OF_BALLS;
    ballsInPlay_ = 0;
    leftPaddleDown_ = rightPaddleDown_ = false;
    cardMatchInProgress_ = false;
    cardMatchResponsePhases_ = {};
    phaseTimer_ = 0.0f;
    jewelPhase_ = JEWEL_PHASE_COLLECTING_JEWELS;
    jewelPhaseTimer_ = 0.0f;
    coins_.clear();
    nextIndex_ = 0;
    ended_ = false;
    GlobalState::SetHiFrameRate();
    // Comes last because it changes the counters reset above: 3 remaining and 0 in play become 2
    // and 1.
    CreateNewBall();
}

void MiniGame008Controller::UpdateNumberOfBalls() {
    if (engine::ui::Label* label = FindMarblesLabel(world())) label->SetText(MarblesRemainingText(ballsRemaining_));
}

void MiniGame008Controller::CreateNewBall() {
    if (chromePinballPrefab) chromePinballPrefab(world(), ballStartPosition);
    // ballsRemaining_ counts the marbles still to be served, without the one now on the table.
    --ballsRemaining_;
    ++ballsInPlay_;
    UpdateNumberOfBalls();
}

// A value of 1 gives the yellow marble and any other value the red one. ballsInPlay_ is left alone
// because CardFlipped has already counted this marble.
void MiniGame008Controller::CreateExtraBall(int value) {
    const Template& prefab = value == 1 ? yellowPinballPrefab : redPinballPrefab;
    if (prefab) prefab(world(), extraBallStartPosition);
}

void MiniGame008Controller::OffScreenReached(Object& obj) {
    // A marble reported again after its Destroy must not lower the count a second time.
    if (obj.isDestroyed()) return;
    --ballsInPlay_;
    // Only the last marble on the table leads to a serve or the end. With a chrome and an extra
    // marble out, the first drain takes the count from 2 to 1 and nothing more happens; the second
    // takes it to 0.
    if (ballsInPlay_ <= 0) {
        if (ballsRemaining_ <= 0) {
            // ended_ keeps the completion from being announced twice.
            if (!state_->IsLevelComplete() && !ended_) {
                ended_ = true;
                state_->SetMinigameComplete();
                GlobalState::SetLoFrameRate();
            }
        } else {
            CreateNewBall();
        }
    }
    obj.Destroy();
    level::PlaySoundEffect("ballFall", 1.0f, RandomPitch(state_->runtime()), 0.0f);
}

void MiniGame008Controller::OnUpdate() {
    if (!state_) return;
    UpdateInputs();
    HandleJewelUpdates();
    HandleCardUpdates();
}

// ---- flippers ---------------------------------------------------------------------------

Vec2 MiniGame008Controller::WorldOf(const engine::input::Touch& touch) const {
    engine::render::Camera* camera = state_->GetMainCamera();
    // Without a camera every touch maps to x = 0, which is right of LEFT_SIDE_X (-0.115) and so
    // counts as the right side.
    return camera ? camera->ScreenToWorldPoint(touch.position) : Vec2{};
}

bool MiniGame008Controller::TouchOverLeftSide(const engine::input::Touch& touch) const {
    return WorldOf(touch).x < LEFT_SIDE_X;
}

bool MiniGame008Controller::TouchOverBottom(const engine::input::Touch& touch) const {
    // Screen pixels, y up: the lower half of the screen.
    return touch.position.y < static_cast<float>(engine::platform::CurrentScreen().height) * 0.5f;
}

bool MiniGame008Controller::TouchOverLeftStartArea(const engine::input::Touch& touch) const {
    return TouchOverLeftSide(touch) && TouchOverBottom(touch) && !MinigameInput::OverUI(state_->runtime(), touch);
}

bool MiniGame008Controller::TouchOverRightStartArea(const engine::input::Touch& touch) const {
    PinballGrabber* grabber = grabber_.get();
    // Touches in the grabber's start area are left to the grabber, so pressing there does not also
    // work the right flipper.
    if (grabber && grabber->TouchStartAreaContains(WorldOf(touch))) return false;
    return !TouchOverLeftSide(touch) && TouchOverBottom(touch) && !MinigameInput::OverUI(state_->runtime(), touch);
}

void MiniGame008Controller::UpdateInputs() {
    if (state_->IsLevelComplete()) {
        // Returning here lets both flippers drop without a release sound once the level is
        // complete.
        leftPaddleDown_ = rightPaddleDown_ = false;
        return;
    }
    // Last frame's states are kept before they are overwritten; the sounds below depend on the
    // change between the two.
    bool wasLeft = leftPaddleDown_, wasRight = rightPaddleDown_;
    engine::Runtime& runtime = state_->runtime();
    const auto& touches = MinigameInput::Touches(runtime);
    // The touch flags are set and cleared by single events and otherwise persist between frames.
    // With no touches left both are dropped, which also covers a finger that pressed on one side
    // and lifted on the other.
    if (touches.empty()) touchLeft_ = touchRight_ = false;
    for (const engine::input::Touch& touch : touches) {
        if (touch.phase == engine::input::TouchPhase::Began) {
            if (TouchOverLeftStartArea(touch)) {
                touchLeft_ = true;
            } else if (TouchOverRightStartArea(touch)) {
                touchRight_ = true;
            }
        } else if (touch.ended()) {
            (TouchOverLeftSide(touch) ? touchLeft_ : touchRight_) = false;
        }
    }
    // Touch and keys are combined, so a flipper stays up until both have let go.
    leftPaddleDown_ = touchLeft_ || MinigameInput::LeftHeld(runtime);
    rightPaddleDown_ = touchRight_ || MinigameInput::RightHeld(runtime);

    GlobalState* g = GlobalState::instance;
    // A pause silences the sounds and the tutorial call, but the flipper states above have already
    // been updated.
    if (g && g->IsGameCurrentlyPaused()) return;
    // A release in this frame raises the volume for both sides: letting go of the left while
    // pressing the right plays both sounds at 1.0, while a press alone plays at 0.8.
    bool anyUp = (wasLeft && !leftPaddleDown_) || (wasRight && !rightPaddleDown_);
    float volume = anyUp ? 1.0f : 0.8f;
    auto sound = [&](bool was, bool now, float pan) {
        if (!was && now) {
            level::PlaySoundEffect("pinballPaddlePush", volume, 1.0f, pan);
            if (Minigame008Tutorial* tutorial = tutorial_.get()) tutorial->PaddlePushed();
        } else if (was && !now) {
            level::PlaySoundEffect("pinballPaddleRelease", volume, 1.0f, pan);
        }
    };
    sound(wasLeft, leftPaddleDown_, -0.3f);
    sound(wasRight, rightPaddleDown_, 0.3f);
}

// ---- jewels and coins -------------------------------------------------------------------

bool MiniGame008Controller::AllJewelsCollected() const {
    // A jewel whose reference has died counts as collected, and so does an empty list.
    for (const auto& ref : state_->jewels) {
        if (const level::Jewel* j = ref.get(); j && !j->IsCollected()) return false;
    }
    return true;
}

bool MiniGame008Controller::AllCoinsCollected() const {
    for (const auto& ref : coins_) {
        if (const level::ExtraRun* c = ref.get(); c && !c->IsCollected()) return false;
    }
    return true;
}

// Does at most one step of the cycle each time the timer runs out, so coins and jewels pop in one
// after another. The frame that brings the timer to zero or below still returns; the step comes on
// the next one. At a steady 60 frames per second, 0.06 s is used up in four frames and the fifth
// does the work.
void MiniGame008Controller::HandleJewelUpdates() {
    if (jewelPhaseTimer_ > 0.0f) {
        jewelPhaseTimer_ -= state_->runtime().time().deltaTime();
        return;
    }
    jewelPhaseTimer_ = PHASE_STEP;
    switch (jewelPhase_) {
        case JEWEL_PHASE_COLLECTING_JEWELS:
            if (AllJewelsCollected()) {
                nextIndex_ = 0;
                coins_.clear();
                jewelPhase_ = JEWEL_PHASE_CREATING_COINS;
            }
            break;
        case JEWEL_PHASE_CREATING_COINS:
            if (nextIndex_ < static_cast<int>(CoinLayout().size())) {
                // The index moves on here, so the checks below see 1 for the first coin. Six coins
                // take six steps, and a seventh finds the layout used up and changes the phase.
                Vec2 at = CoinLayout()[static_cast<std::size_t>(nextIndex_++)];
                Object* o = coinPrefab ? coinPrefab(world(), at) : nullptr;
                if (o) {
                    o->transform().SetLocalScale({coinScale, coinScale, coinScale});
                    // The cycle's first coin is the clock the later ones turn with.
                    auto* flipBook = MakeSpinningCoin(*o, nextIndex_ == 1 ? nullptr : coinClock_);
                    if (nextIndex_ == 1) coinClock_ = flipBook;
                    if (auto* coin = o->GetComponent<level::ExtraRun>()) coins_.push_back(coin->Ref<level::ExtraRun>());
                    PlayPopSoundEffect(o->transform());
                }
            } else {
                jewelPhase_ = JEWEL_PHASE_COLLECTING_COINS;
            }
            break;
        case JEWEL_PHASE_COLLECTING_COINS:
            // Collected coins stay in the list until the jewels are back, so this polls their
            // state and not the size of the list.
            if (AllCoinsCollected()) {
                nextIndex_ = 0;
                jewelPhase_ = JEWEL_PHASE_RESETTING_JEWELS;
            }
            break;
        case JEWEL_PHASE_RESETTING_JEWELS:
            if (nextIndex_ < static_cast<int>(state_->jewels.size())) {
                // A dead reference still uses up its step, because the index advances either way.
                if (level::Jewel* j = state_->jewels[static_cast<std::size_t>(nextIndex_)].get()) {
                    j->ResetCollectable();
                    PlayPopSoundEffect(j->transform());
                }
                ++nextIndex_;
            } else {
                // The coins are destroyed only after the last jewel has been reset, and the list
                // is emptied before the next cycle can fill it.
                for (auto it = coins_.rbegin(); it != coins_.rend(); ++it) {
                    if (level::ExtraRun* c = it->get()) c->object().Destroy();
                }
                coins_.clear();
                jewelPhase_ = JEWEL_PHASE_COLLECTING_JEWELS;
            }
            break;
        default:
            break;
    }
}

// ---- cards --------------------------------------------------------------------------------

void MiniGame008Controller::SetCard(int index, PinballCard* card) {
    // An index outside 0 to 2 is ignored. A null card empties its slot, which halts all matching
    // until the slot is filled again.
    if (index >= 0 && index < 3) cards_[static_cast<std::size_t>(index)] = card ? card->Ref<PinballCard>() : engine::WeakRef<PinballCard>();
}

// Callers check this before using the cards without null tests of their own.
bool MiniGame008Controller::CardsAreAvailable() const {
    for (const auto& ref : cards_) {
        if (!ref) return false;
    }
    return true;
}

bool MiniGame008Controller::AnyCardTransitioning() const {
    for (const auto& ref : cards_) {
        if (const PinballCard* c = ref.get(); c && c->IsTransitioning()) return true;
    }
    return false;
}

void MiniGame008Controller::CardFlipped(int /*index*/) {
    if (!CardsAreAvailable()) return;
    int v = cards_[0]->GetValue();
    // 0 is the value cards are given after a match, so three zeros do not count. Values 2, 2, 2
    // start a match with matchedValue_ 2; 1, 2, 2 do nothing.
    if (v == 0 || cards_[1]->GetValue() != v || cards_[2]->GetValue() != v) return;
    cardMatchResponsePhases_ = {};
    cardMatchInProgress_ = true;
    matchedValue_ = v;
    // The extra marble counts from now on, so a draining marble does not bring a new serve.
    ++ballsInPlay_;
}

// Plays out a match over several frames. It waits for the cards to stop moving, shows the
// particles and starts a 0.5 s wait, then releases the marble and turns the cards back to 0. The
// match ends when that last transition is over.
void MiniGame008Controller::HandleCardUpdates() {
    if (!cardMatchInProgress_ || !CardsAreAvailable()) return;
    if (!cardMatchResponsePhases_[0]) {
        if (AnyCardTransitioning()) return;
        for (const auto& ref : cards_) ref->PlayParticles(matchedValue_);
        level::PlaySoundEffect("matchComplete", 1.0f, 1.0f, 0.0f);
        phaseTimer_ = 0.5f;
        cardMatchResponsePhases_[0] = true;
    } else if (!cardMatchResponsePhases_[1]) {
        phaseTimer_ -= state_->runtime().time().deltaTime();
        if (phaseTimer_ >= 0.0f) return;
        // Uses the value saved by CardFlipped, as the loop below wipes the cards' own values.
        CreateExtraBall(matchedValue_);
        for (const auto& ref : cards_) {
            ref->SetValue(0);
            ref->StartTransition();
        }
        cardMatchResponsePhases_[1] = true;
    } else if (!AnyCardTransitioning()) {
        cardMatchInProgress_ = false;
    }
}

// ---- registration -----------------------------------------------------------------------

void MiniGame008Controller::SetPinballGrabber(PinballGrabber* grabber) {
    // Held weakly, so a destroyed grabber reads as null and the right start area then has no
    // exception.
    grabber_ = grabber ? grabber->Ref<PinballGrabber>() : engine::WeakRef<PinballGrabber>();
}

void MiniGame008Controller::SetMinigame008Tutorial(Minigame008Tutorial* tutorial) {
    tutorial_ = tutorial ? tutorial->Ref<Minigame008Tutorial>() : engine::WeakRef<Minigame008Tutorial>();
}

void MiniGame008Controller::PinballExitedStartArea() {
    if (Minigame008Tutorial* tutorial = tutorial_.get()) tutorial->PinballExitedStartArea();
}

}  // namespace minigames::pinball
