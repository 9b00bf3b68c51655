/*
 * Runs the game from the level's hooks: OnStartUp resets the counters and makes the coin clock and
 * carriers, and OnUpdate then performs one creation step at a time while marbles remain. Refilling
 * takes two stages: ResetGrid reserves cells and raises unhideJewels_, and CreationStep works off
 * those reservations before the jewels get theirs. Missiles, their timers, carriers and offsets
 * are parallel arrays indexed by slot 0 or 1. Marble, paddle, missiles and carriers are held
 * weakly, since their objects can be destroyed while the controller lives on.
 */
#include "minigames/breakout/mini_game_003_controller.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/breakout/breakout_ball.h"
#include "minigames/breakout/brick.h"
#include "minigames/breakout/paddle.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/missile.h"
#include "minigames/hub/spinning_coin.h"

namespace minigames::breakout {

using app::GlobalState;
using engine::Object;
using engine::Vec2;

// Needs state_, so it may be called only after OnStartUp has found a level state.
engine::World& MiniGame003Controller::world() const {
    return state_->world();
}

void MiniGame003Controller::OnStartUp() {
    state_ = GetLevelState();
    if (!state_) return;
    ballsRemaining_ = STARTING_NUMBER_OF_BALLS;
    ballsInPlay_ = jewelsCollected_ = 0;
    grid_.Clear();
    // The clock every coin of the grid turns with, far outside the view.
    if (coinPrefab) {
        if (Object* sync = coinPrefab(world(), {-10.0f, 10.0f})) {
            coinSynchronizer_ = sync->Ref();
            // No leader is passed, as this coin is the one the others follow; CreateCoin hands
            // coinClock_ to each new coin.
            coinClock_ = MakeSpinningCoin(*sync, nullptr);
        }
    }
    spawnTimer_ = 0.0f;
    unhideJewels_ = firstReset_ = ended_ = false;
    if (blocksMissileContainerPrefab) {
        for (int i = 0; i < 2; ++i) {
            if (Object* c = blocksMissileContainerPrefab(world(), i == 0 ? 0.0f : 0.5f))
                carriers_[static_cast<std::size_t>(i)] = c->Ref();
        }
    }
    missiles_ = {};
    // The timers run only while a marble is in play, so slot 0 is due after 25 s of play and slot
    // 1 after 50 s.
    missileTimers_ = {MISSILE_TIMER, 2.0f * MISSILE_TIMER};
    FindPaddle();
    UpdateNumberOfBalls();
}

void MiniGame003Controller::FindPaddle() {
    Object* o = world().FindWithTag(Paddle::TAG);
    Paddle* p = o ? o->GetComponent<Paddle>() : nullptr;
    paddle_ = p ? p->Ref<Paddle>() : engine::WeakRef<Paddle>();
}

void MiniGame003Controller::OnSecondFrame() {
    // The paddle answers the player's finger and keys from now on.
    if (Paddle* p = paddle_.get()) p->controllable = true;
}

void MiniGame003Controller::UpdateNumberOfBalls() {
    if (engine::ui::Label* label = state_ ? FindMarblesLabel(world()) : nullptr)
        label->SetText(MarblesRemainingText(ballsRemaining_));
}

int MiniGame003Controller::RandomCell() {
    return state_->runtime().random().Range(0, BreakoutGrid::CELLS);
}

void MiniGame003Controller::OnUpdate() {
    if (!state_ || state_->IsLevelComplete()) return;
    // Marbles in reserve are enough to keep building, so the first grid fills in before the first
    // drop.
    if (ballsRemaining_ > 0 || ballsInPlay_ > 0) {
        if (spawnTimer_ > 0.0f) {
            spawnTimer_ -= state_->runtime().time().deltaTime();
        } else {
            CreationStep();
            // The timer is checked before it is reduced: at 60 frames a second 0.06 takes four
            // frames to drop below zero and the fifth creates, about 0.083 s per item.
            spawnTimer_ = SPAWN_STEP;
        }
    } else if (!ended_) {
        // Latched so that completion is reported once.
        ended_ = true;
        state_->SetMinigameComplete();
        GlobalState::SetLoFrameRate();
        if (Paddle* p = paddle_.get()) {
            p->controllable = false;
            p->object().SetActive(false);
        }
    }
    if (ballsInPlay_ > 0) {
        for (float& timer : missileTimers_) {
            // Below zero means due; the countdown stops just past -1 because nothing needs a lower
            // value.
            if (timer >= -1.0f) timer -= state_->runtime().time().deltaTime();
        }
    }
}

// Does at most one thing per call, in order of priority: a reserved brick or coin, then the
// jewels, then the very first grid. Later grids come from BallCrossedThreshold.
void MiniGame003Controller::CreationStep() {
    int index = 0, phase = 0;
    bool brick = false;
    if (grid_.NextCreation(index, phase, brick)) {
        brick ? CreateBrick(index, phase) : CreateCoin(index, phase);
    } else if (unhideJewels_) {
        unhideJewels_ = false;
        PlaceJewels();
    } else if (!firstReset_) {
        firstReset_ = true;
        ResetGrid();
    }
}

void MiniGame003Controller::PlaceJewels() {
    const auto& jewels = state_->jewels;
    // Stepping by pairs leaves out a last jewel without a partner.
    for (std::size_t j = 0; j + 1 < jewels.size(); j += 2) {
        int cell = grid_.GetRandomAvailableIndex([this] { return RandomCell(); });
        // A negative index means no cell was available, so this pair is not placed.
        if (cell < 0) continue;
        grid_.Book(cell);
        for (int side = 0; side < 2; ++side) {
            level::Jewel* jewel = jewels[j + static_cast<std::size_t>(side)].get();
            if (!jewel) continue;
            Vec2 p = BreakoutGrid::ItemPosition(cell, side) + JEWEL_OFFSET;
            jewel->transform().SetPosition({p.x, p.y, 0.0f});
            if (jewel->IsCollected()) jewel->ResetCollectable();
        }
    }
}

void MiniGame003Controller::ResetGrid() {
    grid_.Clear();
    for (auto& ref : state_->jewels) {
        if (level::Jewel* jewel = ref.get(); jewel && !jewel->IsCollected()) jewel->Hide();
    }
    // Counted per grid: invincibility takes all the jewels again after a reset.
    jewelsCollected_ = 0;
    unhideJewels_ = true;
    // The fixed cells are reserved before the random draws, so the draws pick from what is left.
    // In total 3 + 4 brick and 3 + 5 coin reservations are requested.
    for (int x = 0; x < 3; ++x) grid_.ReserveBrick(x, 0);
    for (int x = 0; x < 3; ++x) grid_.ReserveCoin(x, 5);
    for (int i = 0; i < 4; ++i) grid_.ReserveBrickAt(grid_.GetRandomAvailableIndex([this] { return RandomCell(); }));
    for (int i = 0; i < 5; ++i) grid_.ReserveCoinAt(grid_.GetRandomAvailableIndex([this] { return RandomCell(); }));
}

void MiniGame003Controller::CreateBrick(int index, int phase) {
    if (!brickPrefab) return;
    Object* o = brickPrefab(world(), BreakoutGrid::ItemPosition(index, phase));
    if (!o) return;
    if (Brick* brick = o->GetComponent<Brick>()) brick->levelController = this;
    PlayPopSoundEffect(o->transform());
}

void MiniGame003Controller::CreateCoin(int index, int phase) {
    if (!coinPrefab) return;
    Object* o = coinPrefab(world(), BreakoutGrid::ItemPosition(index, phase));
    if (!o) return;
    o->transform().SetLocalScale({coinScale, coinScale, coinScale});
    // coinClock_ is a raw pointer to a component on the synchronizer, so the weak reference is
    // tested before it is used.
    MakeSpinningCoin(*o, coinSynchronizer_ ? coinClock_ : nullptr);
    PlayPopSoundEffect(o->transform());
}

void MiniGame003Controller::PutBallInPlay() {
    Paddle* p = paddle_.get();
    // paddle_ is filled only once state_ is set, so this test also covers a start-up that found no
    // level state, and world() can be used below.
    if (!breakoutBallPrefab || !p || ballsRemaining_ <= 0 || ballsInPlay_ > 0) return;
    Vec2 at = p->transform().position().xy() + Vec2{0.0f, 0.25f};
    Object* o = breakoutBallPrefab(world(), at);
    BreakoutBall* ball = o ? o->GetComponent<BreakoutBall>() : nullptr;
    if (!ball) return;
    ball->levelController = this;
    currentBall_ = ball->Ref<BreakoutBall>();
    // Counted only after the marble exists, so a template that yields nothing costs the player no
    // marble.
    --ballsRemaining_;
    ++ballsInPlay_;
    UpdateNumberOfBalls();
    GlobalState::SetHiFrameRate();
    if (GlobalState* g = GlobalState::instance) g->SetScreenBeingWatchedByUser();
}

// Only forgets the marble; destroying its object is left to the caller. ballsRemaining_ was
// already reduced at the drop, so if it is 0 the next OnUpdate ends the game.
void MiniGame003Controller::RemoveBallFromPlay() {
    currentBall_ = {};
    ballsInPlay_ = 0;
    GlobalState::SetLoFrameRate();
    if (GlobalState* g = GlobalState::instance) g->SetScreenWaitingForUserInput();
}

void MiniGame003Controller::OffScreenReached(Object& obj) {
    BreakoutBall* ball = obj.GetComponent<BreakoutBall>();
    // The null test comes first because with no current marble a null ball would compare equal.
    if (!ball || ball != currentBall_.get()) return;
    RemoveBallFromPlay();
    obj.Destroy();
    level::PlaySoundEffect("ballFall", 1.0f, RandomPitch(state_->runtime()), 0.0f);
}

void MiniGame003Controller::CoinCollected(level::ExtraRun& extraRun) {
    // The count falls at once while the object stays another second, so a lingering coin does not
    // hold back the next grid.
    grid_.CoinGone();
    extraRun.Invoke(1.0f, [&extraRun] { extraRun.object().Destroy(); });
}

void MiniGame003Controller::BrickBroken() {
    grid_.BrickGone();
}

void MiniGame003Controller::JewelCollected() {
    ++jewelsCollected_;
    BreakoutBall* ball = currentBall_.get();
    if (jewelsCollected_ >= static_cast<int>(state_->jewels.size()) && ballsInPlay_ > 0 && ball)
        ball->SetInvincible();
}

void MiniGame003Controller::BallCrossedThreshold() {
    // Jewels are not counted, so uncollected ones do not delay a new grid.
    if (grid_.bricksInPlay() <= 0 && grid_.coinsInPlay() <= 0) ResetGrid();
    for (std::size_t i = 0; i < 2; ++i) {
        // A slot is filled only when it is empty and its timer is below zero, so a due missile
        // waits for the marble's next crossing.
        if (missiles_[i] || missileTimers_[i] >= 0.0f || !missilePrefab) continue;
        // Made where it will ride, so its first move is no sweep across the field.
        Object* carrier = carriers_[i].get();
        // With a carrier at height 0.86, slot 0 rides at 0.86 and slot 1 at 0.86 - 2.18 = -1.32.
        Vec2 at = (carrier ? carrier->transform().position().xy() : Vec2{0.0f, 5.0f}) + missileLeaderOffsets[i];
        Object* o = missilePrefab(world(), at);
        Missile* m = o ? o->GetComponent<Missile>() : nullptr;
        if (!m) continue;
        m->SetLeader(carrier ? &carrier->transform() : nullptr, missileLeaderOffsets[i]);
        // The slot number travels with the missile so that MissileExploded can free the right
        // entry.
        m->SetMetaId(static_cast<int>(i));
        missiles_[i] = m->Ref<Missile>();
    }
}

void MiniGame003Controller::MissileExploded(Missile& missile, bool removeBallFromPlay) {
    int slot = missile.GetMetaId();
    if (slot >= 0 && slot < 2) {
        missiles_[static_cast<std::size_t>(slot)] = {};
        // Both slots restart at 25 s, though slot 1 began with 50.
        missileTimers_[static_cast<std::size_t>(slot)] = MISSILE_TIMER;
    }
    if (removeBallFromPlay) RemoveBallFromPlay();
}

void MiniGame003Controller::OnMissileCollision(Object& missile, Object& otherObject) {
    BreakoutBall* ball = otherObject.GetComponent<BreakoutBall>();
    Missile* m = missile.GetComponent<Missile>();
    // A marble already taken out of play no longer matches and is ignored.
    if (ball && m && ball == currentBall_.get()) ball->MissileHit(*m);
}

}  // namespace minigames::breakout
