/*
 * Runs the maze chase as a cycle of phases: waiting for a first touch, playing, destroyed, and
 * reset. OnUpdate handles the phases and timers, while OnFixedUpdate moves the missile through the
 * corridors towards the marble. Collisions and collected pieces arrive as callbacks that change
 * the phase or the counts. OnStartUp has to run first, since it sets the level state, the maze and
 * the solver that the other methods use.
 */
#include "minigames/maze_chase/mini_game_004_controller.h"

#include <algorithm>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/missile.h"
#include "minigames/hub/spinning_coin.h"
#include "minigames/maze_chase/maze.h"
#include "minigames/maze_chase/maze_layout.h"
#include "minigames/maze_chase/maze_physics_ball.h"

namespace minigames::maze_chase {

using app::GlobalState;
using engine::Object;
using engine::Vec2;
using L = MazeLayout;

namespace {
float Lerp(float a, float b, float t) {
    // The share can leave [0, 1]: a count of 1 lowered by 2 gives a negative one, and a speed-up
    // can leave 29 frames of a new 28. Clamping stops the missile from overshooting.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
}  // namespace

engine::World& MiniGame004Controller::world() const {
    return state_->world();
}

std::unique_ptr<MazeSolver> MiniGame004Controller::SetupMazeSolver() {
    auto solver = std::make_unique<MazeSolver>(L::MAZE_WIDTH, L::MAZE_HEIGHT);
    for (int x = 0; x < L::MAZE_WIDTH; ++x) {
        for (int y = 0; y < L::MAZE_HEIGHT; ++y) {
            // Nodes are all created before any are linked, because a link needs both ends to
            // exist.
            if (L::CellIsWhiteSpace(x, y)) solver->AddNode(std::make_unique<MazeNode>(x, y));
        }
    }
    // North is -1 because cell rows grow downwards.
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};  // west, east, north, south
    for (int x = 0; x < L::MAZE_WIDTH; ++x) {
        for (int y = 0; y < L::MAZE_HEIGHT; ++y) {
            MazeNode* node = solver->GetNode(x, y);
            if (!node) continue;
            for (int k = 0; k < 4; ++k) {
                // GetNode answers null for walls and for cells outside the grid, so borders need
                // no special case.
                if (MazeNode* n = solver->GetNode(x + dx[k], y + dy[k])) node->AddNeighbor(n);
            }
        }
    }
    return solver;
}

bool MiniGame004Controller::NextMissileCell(MazeSolver& solver, int ballX, int ballY, int targetX, int targetY,
                                            int& nextX, int& nextY) {
    MazeNode* start = solver.GetNode(ballX, ballY);
    MazeNode* stop = solver.GetNode(targetX, targetY);
    if (!start || !stop) return false;
    // Solved from the marble outwards, so the missile's predecessor is its next step. From (15,
    // 13) with the marble higher up, that is (15, 12).
    solver.Solve(*start, *stop);
    // The start has no predecessor, so this is the case of marble and missile sharing a cell. The
    // outputs are left untouched.
    if (!stop->previousNode) return false;
    nextX = stop->previousNode->GetX();
    nextY = stop->previousNode->GetY();
    return true;
}

void MiniGame004Controller::OnStartUp() {
    state_ = GetLevelState();
    if (!state_) return;
    solver_ = SetupMazeSolver();
    ballsRemaining_ = NUMBER_OF_BALLS;
    playPhase_ = PHASE_WAITING;
    destroyedTimer_ = 0.0f;
    resetCountdown_ = 0;
    bigCoinInPlay_ = ended_ = false;
    mazeObject_ = mazePrefab ? mazePrefab(world(), nullptr, {}) : nullptr;
    if (!mazeObject_) return;
    if (Maze* m = mazeObject_->GetComponent<Maze>()) {
        // Lets the maze ask AllowRotation; without the link it would turn in every phase.
        m->levelController = this;
        maze_ = m->Ref<Maze>();
    }
    // The clock every coin turns with, far outside the maze.
    if (coinPrefab) {
        if (Object* clock = coinPrefab(world(), nullptr, {-10.0f, 10.0f})) coinClock_ = MakeSpinningCoin(*clock, nullptr);
    }
    maxCoins_ = 0;
    isFirstReset_ = true;
    for (int x = 0; x < L::MAZE_WIDTH; ++x) {
        for (int y = 0; y < L::MAZE_HEIGHT; ++y) {
            Vec2 at = L::GetWorldCoordinates(x, y);
            std::uint8_t cell = L::At(x, y);
            if (cell == L::JEWEL && jewelPrefab) {
                // Jewels are made once and kept in the level state, so ResetBoard can restore them
                // instead of building new ones.
                if (Object* o = jewelPrefab(world(), mazeObject_, at))
                    if (auto* j = o->GetComponent<level::Jewel>()) state_->jewels.push_back(j->Ref<level::Jewel>());
            } else if (cell == L::COIN) {
                // Coins are just counted here; ResetBoard creates them, at the start and at each
                // refill.
                ++maxCoins_;
            } else if (cell == L::WALL && mazeCellPrefab) {
                mazeCellPrefab(world(), mazeObject_, at);
            }
        }
    }
    // Needs the finished coin count and jewel list from the loop above.
    ResetBoard();
    InstantiateBall();
    InstantiateMissile();
    GlobalState::SetHiFrameRate();
}

// Refills the board. It makes a coin in every coin cell without looking for one already there, so
// it is meant for a board with no ordinary coins left.
void MiniGame004Controller::ResetBoard() {
    coinsInPlay_ = maxCoins_;
    jewelsInPlay_ = static_cast<int>(state_->jewels.size());
    for (int x = 0; x < L::MAZE_WIDTH; ++x) {
        for (int y = 0; y < L::MAZE_HEIGHT; ++y) {
            if (L::At(x, y) != L::COIN || !coinPrefab) continue;
            if (Object* o = coinPrefab(world(), mazeObject_, L::GetWorldCoordinates(x, y))) {
                // Id 0 marks an ordinary coin and 1 the big one; CoinCollected tells them apart by
                // it.
                if (auto* c = o->GetComponent<level::ExtraRun>()) c->SetMetaId(0);
                MakeSpinningCoin(*o, coinClock_);
            }
        }
    }
    for (auto& ref : state_->jewels) {
        if (level::Jewel* j = ref.get(); j && j->IsCollected()) j->ResetCollectable();
    }
    // The first fill is part of the setup and stays silent.
    if (!isFirstReset_) level::PlaySoundEffect("pop", 1.0f, 1.0f, 0.0f);
    isFirstReset_ = false;
}

void MiniGame004Controller::UpdateNumberOfBalls() {
    if (engine::ui::Label* label = FindMarblesLabel(world())) label->SetText(MarblesRemainingText(ballsRemaining_));
}

void MiniGame004Controller::InstantiateBall() {
    // Taken off at launch, so the number shown is the marbles still to come, without the one in
    // play.
    --ballsRemaining_;
    UpdateNumberOfBalls();
    Object* o = mazeBallPrefab ? mazeBallPrefab(world(), mazeObject_, ballStartPosition) : nullptr;
    MazePhysicsBall* b = o ? o->GetComponent<MazePhysicsBall>() : nullptr;
    ball_ = b ? b->Ref<MazePhysicsBall>() : engine::WeakRef<MazePhysicsBall>();
}

void MiniGame004Controller::InstantiateMissile() {
    targetX_ = 15;
    targetY_ = 13;
    Vec2 at = L::GetWorldCoordinates(targetX_, targetY_);
    Object* o = missilePrefab ? missilePrefab(world(), mazeObject_, at) : nullptr;
    Missile* m = o ? o->GetComponent<Missile>() : nullptr;
    missile_ = m ? m->Ref<Missile>() : engine::WeakRef<Missile>();
    if (m) m->EnableSprites();
    missileDirection_ = L::NORTH;
    missileFramesPerCell_ = MISSILE_START_FRAMES_PER_CELL;
    // A count of zero makes the first playing step look for a route at once.
    missileCurrentFrames_ = 0;
    missileRotationFrom_ = missileRotationTo_ = 0.0f;
    missileRotating_ = false;
    // Both ends start on the same cell, so the first move begins where the missile stands.
    missilePositionFrom_ = missilePositionTo_ = at;
    missileSpeedTimer_ = MISSILE_SECONDS_PER_SPEEDUP;
}

bool MiniGame004Controller::AllowRotation() const {
    GlobalState* g = GlobalState::instance;
    if (!state_ || state_->IsLevelComplete() || (g && g->IsGameCurrentlyPaused())) return false;
    // Waiting has to allow turning too, since the first turn is what starts play.
    return playPhase_ == PHASE_WAITING || playPhase_ == PHASE_PLAYING;
}

void MiniGame004Controller::OnUpdate() {
    GlobalState* g = GlobalState::instance;
    // Leaving here while paused also freezes the speed-up and respawn timers.
    if (!state_ || state_->IsLevelComplete() || (g && g->IsGameCurrentlyPaused())) return;
    float dt = state_->runtime().time().deltaTime();
    switch (playPhase_) {
        case PHASE_WAITING:
            if (Maze* m = maze_.get(); m && m->DidFirstTouch()) playPhase_ = PHASE_PLAYING;
            break;
        case PHASE_PLAYING:
            missileSpeedTimer_ -= dt;
            if (missileSpeedTimer_ < 0.0f) {
                missileSpeedTimer_ = MISSILE_SECONDS_PER_SPEEDUP;
                // Fewer frames per cell means a faster missile; the lower bound stops the count
                // from reaching zero, by which the shares are divided.
                missileFramesPerCell_ = std::max(missileFramesPerCell_ - 2, MISSILE_MIN_FRAMES_PER_CELL);
            }
            break;
        case PHASE_DESTROYED:
            destroyedTimer_ -= dt;
            if (destroyedTimer_ < 0.0f) {
                resetCountdown_ = 2;
                // Requested before the new pieces are made, because the marble's start is a world
                // point and the maze rights itself in a physics step.
                if (Maze* m = maze_.get()) m->ResetMaze();
                playPhase_ = PHASE_RESET;
            }
            break;
        case PHASE_RESET:
            // Tested before the decrement: the first update sees 2 and waits, the second sees 1
            // and creates the pieces.
            if (resetCountdown_-- == 1) {
                InstantiateMissile();
                InstantiateBall();
                playPhase_ = PHASE_WAITING;
            }
            break;
        default:
            break;
    }
}

// Directions are numbered anticlockwise, so one up is a left turn of 90 degrees. East (3) to north
// (0) gives -3 and is a left turn as well. The angle is not wrapped, so the blend takes the short
// way round instead of spinning back through 360.
void MiniGame004Controller::UpdateMissileRotation(int newDirection) {
    missileRotationFrom_ = missileRotationTo_;
    int d = newDirection - missileDirection_;
    if (d == 1 || d == -3) missileRotationTo_ += 90.0f;
    else if (d == -1 || d == 3) missileRotationTo_ -= 90.0f;
    else if (d == 2) missileRotationTo_ += 180.0f;
    else if (d == -2) missileRotationTo_ -= 180.0f;
    missileDirection_ = newDirection;
    missileRotating_ = true;
}

void MiniGame004Controller::OnFixedUpdate() {
    if (!state_ || playPhase_ != PHASE_PLAYING) return;
    Missile* missile = missile_.get();
    MazePhysicsBall* ball = ball_.get();
    if (!missile || missile->HasCollided()) return;
    // The missile chooses a route only at a cell boundary, so it cannot leave the corridors
    // halfway.
    if (missileCurrentFrames_ < 1) {
        if (ball) {
            Vec2 p = ball->LocalPosition();
            int nx = 0, ny = 0;
            if (NextMissileCell(*solver_, L::GetCellX(p.x), L::GetCellY(p.y), targetX_, targetY_, nx, ny)) {
                // The next cell is a direct neighbour, so just one axis differs. The target still
                // holds the old cell here and must be overwritten after these tests.
                if (nx < targetX_ && missileDirection_ != L::WEST) UpdateMissileRotation(L::WEST);
                else if (nx > targetX_ && missileDirection_ != L::EAST) UpdateMissileRotation(L::EAST);
                else if (ny < targetY_ && missileDirection_ != L::NORTH) UpdateMissileRotation(L::NORTH);
                else if (ny > targetY_ && missileDirection_ != L::SOUTH) UpdateMissileRotation(L::SOUTH);
                targetX_ = nx;
                targetY_ = ny;
                missilePositionFrom_ = missilePositionTo_;
                missilePositionTo_ = L::GetWorldCoordinates(nx, ny);
            }
        }
        // Reloaded even without a route, which spaces out the next search by a cell's worth of
        // steps.
        missileCurrentFrames_ = missileFramesPerCell_;
    }
    float share = static_cast<float>(missileCurrentFrames_) / static_cast<float>(missileFramesPerCell_);
    if (!missileRotating_) {
        --missileCurrentFrames_;
        share = static_cast<float>(missileCurrentFrames_) / static_cast<float>(missileFramesPerCell_);
        // The share is what remains of the move, hence the reversed ends: with 20 frames per cell,
        // 15 left gives 0.75, a quarter of the way.
        Vec2 p{Lerp(missilePositionTo_.x, missilePositionFrom_.x, share),
               Lerp(missilePositionTo_.y, missilePositionFrom_.y, share)};
        missile->transform().SetLocalPosition({p.x, p.y, 0.0f});
    } else {
        // A turn uses two frames per step and so takes half as long as a cell. The missile stands
        // still meanwhile.
        missileCurrentFrames_ -= 2;
        share = static_cast<float>(missileCurrentFrames_) / static_cast<float>(missileFramesPerCell_);
        missile->transform().SetLocalEulerAngles({0.0f, 0.0f, Lerp(missileRotationTo_, missileRotationFrom_, share)});
        if (missileCurrentFrames_ <= 0) {
            missileRotating_ = false;
            // Refilled so that the move into the new cell starts with its full count after the
            // turn.
            missileCurrentFrames_ = missileFramesPerCell_;
        }
    }
}

void MiniGame004Controller::CoinCollected(level::ExtraRun& extraRun) {
    if (extraRun.GetMetaId() == 1) {
        state_->AddToCoinsEarned(9);
        // The big coin is not part of coinsInPlay_, so collecting it cannot trigger a refill.
        bigCoinInPlay_ = false;
    } else {
        if (--coinsInPlay_ <= 0) ResetBoard();
    }
    // The coin's object stays for another second, and the call is scheduled on the coin that it
    // destroys.
    extraRun.Invoke(1.0f, [&extraRun] { extraRun.object().Destroy(); });
}

void MiniGame004Controller::JewelCollected() {
    if (--jewelsInPlay_ > 0) return;
    // One big coin at a time: if the last one still waits in the centre, clearing the jewels again
    // plays the sound without adding another.
    if (!bigCoinInPlay_ && coinPrefab) {
        if (Object* o = coinPrefab(world(), mazeObject_, {0.0f, 0.0f})) {
            o->transform().SetLocalScale({bigCoinScale, bigCoinScale, bigCoinScale});
            MakeSpinningCoin(*o, coinClock_);
            if (auto* c = o->GetComponent<level::ExtraRun>()) c->SetMetaId(1);
            bigCoinInPlay_ = true;
        }
    }
    level::PlaySoundEffect("matchComplete", 1.0f, 1.0f, 0.0f);
}

void MiniGame004Controller::OnMissileCollision(Object& /*missile*/, Object& otherObject) {
    // Both references are dropped at once, so the steering code finds nothing to move until the
    // next pair is made.
    missile_ = {};
    if (MazePhysicsBall* b = otherObject.GetComponent<MazePhysicsBall>()) b->object().Destroy();
    ball_ = {};
    playPhase_ = PHASE_DESTROYED;
    // Zero means the marble just lost was the last, as it was taken off the count at launch.
    // ended_ keeps a repeated hit from completing the game twice.
    if (ballsRemaining_ <= 0) {
        if (!ended_) {
            ended_ = true;
            state_->SetMinigameComplete();
            GlobalState::SetLoFrameRate();
        }
    } else {
        // Gives two seconds before the maze is righted and the next marble comes.
        destroyedTimer_ = 2.0f;
    }
}

}  // namespace minigames::maze_chase
