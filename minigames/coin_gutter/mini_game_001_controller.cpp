/*
 * Turns level events into calls on the rules and turns their answers into coins, missiles and
 * label text. Between runs OnUpdate reads the keys that slide and launch the marble; during a run
 * it watches for a stall. A run is stopped by a missile, by leaving the screen or by a stall, and
 * OnStopRun then either finishes the game or prepares the next drop. Coins carry their identity as
 * a meta id, which CoinCollected uses to tell board, gutter and big coins apart. Weak references
 * track the board coins, the big coin and the missiles.
 */
#include "minigames/coin_gutter/mini_game_001_controller.h"

#include <algorithm>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/halted_object.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/halted_object_selector.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/minigame_input.h"
#include "minigames/hub/missile.h"
#include "minigames/hub/spinning_coin.h"

namespace minigames::coin_gutter {

using app::GlobalState;
using engine::Object;
using engine::Vec2;
using R = CoinGutterRules;

// Needs state_, so nothing can be created before OnStartUp has set it.
engine::World& MiniGame001Controller::world() const {
    return state_->world();
}

// The marble is the first halted object of the level, so the scene must add it ahead of any other.
level::HaltedObject* MiniGame001Controller::Marble() const {
    if (!state_ || state_->haltedObjects.empty()) return nullptr;
    return state_->haltedObjects.front().get();
}

// Slot -1, which PartnerOf answers for a slot without a partner, gives null here, as does a slot
// whose coin is gone.
level::ExtraRun* MiniGame001Controller::CoinInSlot(int slot) const {
    if (slot < 0 || slot >= R::NUM_SLOTS) return nullptr;
    return coins_[static_cast<std::size_t>(slot)].get();
}

Missile* MiniGame001Controller::MissileOnSide(int side) const {
    return side == R::LEFT_GUTTER ? leftMissile_.get() : rightMissile_.get();
}

void MiniGame001Controller::OnStartUp() {
    state_ = GetLevelState();
    if (!state_) return;
    rules_.Start(state_->runtime().random());
    coinTimer_ = COIN_INTERVAL;
    allowCreatingCoins_ = true;
    ended_ = false;
    jewelsCollected_ = 0;
    if (coinPrefab) {
        // One coin placed away from the board serves as the clock that later coins are handed to
        // spin with. It has to exist before the first InstantiateCoin and is held by a plain
        // pointer, so it must outlive their creation.
        if (Object* clock = coinPrefab(world(), {-10.0f, 10.0f})) coinSynchronizer_ = MakeSpinningCoin(*clock, nullptr);
    }
    UpdateNumberOfBalls();
    InstantiateMissile(R::LEFT_GUTTER);
    InstantiateMissile(R::RIGHT_GUTTER);
}

void MiniGame001Controller::OnSecondFrame() {
    SelectPegboardBall();
}

void MiniGame001Controller::UpdateNumberOfBalls() {
    if (!state_) return;
    if (engine::ui::Label* label = FindMarblesLabel(world())) label->SetText(MarblesRemainingText(rules_.ballsRemaining()));
}

void MiniGame001Controller::SelectPegboardBall() {
    level::HaltedObjectSelector* selector = state_ && state_->levelUI ? state_->levelUI->haltedObjectSelector : nullptr;
    if (selector && Marble()) selector->SelectObject(Marble());
}

void MiniGame001Controller::MoveBallSlightly(float dx) {
    level::HaltedObject* marble = Marble();
    // Marble() answers null without a state, so state_ can be used once a marble is found.
    if (!marble || state_->IsRunning()) return;
    Vec2 p = marble->transform().position().xy();
    float x = p.x + dx;
    if (marble->useStartXConstraints) x = std::clamp(x, marble->startXConstraints.x, marble->startXConstraints.y);
    marble->transform().SetPosition({x, p.y, 0.0f});
    // The start position moves along with the marble, and the handle follows below; otherwise they
    // would still refer to the place before the slide.
    marble->SetCurrentPositionAsStartPosition();
    level::HaltedObjectSelector* selector = state_->levelUI ? state_->levelUI->haltedObjectSelector : nullptr;
    if (selector) selector->MoveHandle();
}

void MiniGame001Controller::OnStartRun() {
    level::HaltedObjectSelector* selector = state_->levelUI ? state_->levelUI->haltedObjectSelector : nullptr;
    if (selector) selector->DeselectObject();
    // A small push sideways, so no two drops from one place are alike.
    if (level::HaltedObject* marble = Marble(); marble && marble->body)
        marble->body->AddForce({state_->runtime().random().Range(-2.0f, 2.0f), 0.0f});
}

void MiniGame001Controller::OffScreenReached(Object& /*obj*/) {
    if (state_ && state_->IsRunning()) state_->StopRunning();
}

void MiniGame001Controller::OnMissileCollision(Object& missile, Object& /*otherObject*/) {
    // The rules test which side of zero the missile is on, so the centre is subtracted; the scale
    // is left out because it does not change the sign.
    int side = rules_.MissileHit(missile.transform().position().x - boardCentre.x);
    (side == R::LEFT_GUTTER ? leftMissile_ : rightMissile_) = {};
    // After the third hit the count is -1, which is not shown; the label stays at the text for 0.
    if (rules_.ballsRemaining() >= 0) UpdateNumberOfBalls();
    // This comes after MissileHit, so that OnStopRun sees the lost life and starts the count of
    // the missile's wait.
    state_->StopRunning();
}

void MiniGame001Controller::OnStopRun() {
    bool left = false, right = false;
    if (!rules_.RunEnded(left, right)) {
        if (level::HaltedObject* marble = Marble()) marble->object().SetActive(false);
        // Completion is reported once, even if another run end arrives after the game is over.
        if (!ended_) {
            ended_ = true;
            state_->SetMinigameComplete();
        }
        return;
    }
    // Creation stops once the queue and gutters have nothing to make. Pairs staged and gutters
    // emptied after that wait for this line.
    allowCreatingCoins_ = true;
    SelectPegboardBall();
    if (left) InstantiateMissile(R::LEFT_GUTTER);
    if (right) InstantiateMissile(R::RIGHT_GUTTER);
}

void MiniGame001Controller::OnUpdate() {
    GlobalState* g = GlobalState::instance;
    if (!state_ || state_->IsLevelComplete() || (g && g->IsGameCurrentlyPaused())) return;
    const engine::Runtime& runtime = state_->runtime();
    float dt = runtime.time().deltaTime();
    if (!state_->IsRunning() && !ended_) {
        // Both directions held cancel out to 0, and the marble stays put.
        float dir = (MinigameInput::RightHeld(runtime) ? 1.0f : 0.0f) - (MinigameInput::LeftHeld(runtime) ? 1.0f : 0.0f);
        if (dir != 0.0f) MoveBallSlightly(dir * KEY_SLIDE_SPEED * dt);
        if (MinigameInput::LaunchPressed(runtime)) state_->Run();
    }
    // Checked ahead of the coin timer, whose early return would otherwise skip frames of the stall
    // count.
    WatchForStall(dt);
    if (coinTimer_ > 0.0f) {
        // The frame in which the timer runs out still returns, so a coin appears on the next
        // update at the earliest. The opening ten board and ten gutter coins thus take at least
        // 1.2 seconds.
        coinTimer_ -= dt;
        return;
    }
    if (!allowCreatingCoins_) return;
    CoinGutterRules::Creation next;
    if (rules_.NextCreation(next)) {
        InstantiateCoin(next);
        coinTimer_ = COIN_INTERVAL;
    } else {
        allowCreatingCoins_ = false;
    }
}

void MiniGame001Controller::WatchForStall(float dt) {
    level::HaltedObject* marble = Marble();
    if (!state_->IsRunning() || !marble || !marble->body) {
        stallTimer_ = 0.0f;
        return;
    }
    engine::Vec2 v = marble->body->velocity();
    // Squared speeds are compared, which needs no root: the limit is 0.0025, so a velocity of
    // (0.03, 0.03) gives 0.0018 and counts as still. A single faster frame sets the timer back to
    // zero.
    stallTimer_ = v.x * v.x + v.y * v.y < STALL_SPEED * STALL_SPEED ? stallTimer_ + dt : 0.0f;
    if (stallTimer_ > STALL_SECONDS) {
        stallTimer_ = 0.0f;
        state_->StopRunning();
    }
}

void MiniGame001Controller::InstantiateCoin(const CoinGutterRules::Creation& c) {
    if (!coinPrefab) return;
    // Gutter identities are negative, so the sign picks the formula. The left gutter's k = 2 lies
    // at (-0.418, -0.879) on the board, about (-1.09, -2.29) in the world at scale 2.6 around the
    // origin.
    Vec2 at = c.id >= 0 ? R::SlotPosition(c.id) : R::GutterCoinPosition(c.id, c.gutterIndex);
    Object* o = coinPrefab(world(), ToWorld(at));
    if (!o) return;
    MakeSpinningCoin(*o, coinSynchronizer_);
    if (auto* coin = o->GetComponent<level::ExtraRun>()) {
        coin->SetMetaId(c.id);
        // Board coins are remembered by slot because completing a pair must also remove the
        // partner; a gutter coin is removed through the reference CoinCollected receives.
        if (c.id >= 0) coins_[static_cast<std::size_t>(c.id)] = coin->Ref<level::ExtraRun>();
    }
    PlayPopSoundEffect(o->transform());
}

void MiniGame001Controller::InstantiateMissile(int side) {
    if (!missilePrefab) return;
    Vec2 at = ToWorld(side == R::LEFT_GUTTER ? missilePosition1 : missilePosition2);
    Object* o = missilePrefab(world(), at);
    Missile* m = o ? o->GetComponent<Missile>() : nullptr;
    if (!m) return;
    o->transform().SetLocalScale({missileScale, missileScale, missileScale});
    m->EnableSprites();  // no leader: it stays where it is, shown at once
    (side == R::LEFT_GUTTER ? leftMissile_ : rightMissile_) = m->Ref<Missile>();
}

void MiniGame001Controller::InstantiateBigCoin() {
    // One big coin at a time: while the last is still tracked, the call does nothing.
    if (!coinPrefab || bigCoin_.get()) return;
    Object* o = coinPrefab(world(), ToWorld(bigCoinPosition));
    if (!o) return;
    o->transform().SetLocalScale({bigCoinScale, bigCoinScale, bigCoinScale});
    MakeSpinningCoin(*o, coinSynchronizer_);
    if (auto* coin = o->GetComponent<level::ExtraRun>()) {
        coin->SetMetaId(R::BIG_COIN);
        bigCoin_ = coin->Ref<level::ExtraRun>();
    }
    level::PlaySoundEffect("matchComplete", 1.0f, 1.0f, 0.0f);
}

// The object stays for another second, while its caller has already dropped the tracked reference.
// A new coin can therefore take the slot before the old one is gone.
void MiniGame001Controller::DestroyLater(level::ExtraRun& coin) {
    coin.Invoke(1.0f, [&coin] { coin.object().Destroy(); });
}

void MiniGame001Controller::CoinCollected(level::ExtraRun& extraRun) {
    int id = extraRun.GetMetaId();
    if (id >= 0) {
        int partner = -1;
        // Fetched before the slots are cleared below, since the partner's object could not be
        // found through coins_ afterwards.
        level::ExtraRun* other = CoinInSlot(R::PartnerOf(id));
        // False for the first coin of a pair, which is then left in place and tracked until its
        // partner is collected.
        if (rules_.CollectBoardCoin(id, state_->runtime().random(), partner)) {
            coins_[static_cast<std::size_t>(id)] = {};
            coins_[static_cast<std::size_t>(partner)] = {};
            DestroyLater(extraRun);
            if (other) DestroyLater(*other);
        }
    } else if (id == R::BIG_COIN) {
        state_->AddToCoinsEarned(9);
        // The jewels can be collected again from here on, so the next big coin has to wait until
        // this one is taken.
        for (auto& ref : state_->jewels) {
            if (level::Jewel* j = ref.get()) j->ResetCollectable();
        }
        if (coinBonusPrefab) coinBonusPrefab(world(), extraRun.transform().position().xy());
        bigCoin_ = {};
        DestroyLater(extraRun);
    } else {
        rules_.CollectGutterCoin(id);
        DestroyLater(extraRun);
    }
}

void MiniGame001Controller::JewelCollected() {
    // With three jewels, the first two calls return here; the third resets the count for the next
    // round and brings out the big coin.
    if (++jewelsCollected_ < static_cast<int>(state_->jewels.size())) return;
    jewelsCollected_ = 0;
    InstantiateBigCoin();
}

}  // namespace minigames::coin_gutter
