#include "level/tutorials/piece_demo.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/ball.h"
#include "level/parts/part_factory.h"
#include "level/parts/one_sided_switch.h"
#include "level/parts/redirector.h"
#include "level/parts/track_component.h"
#include "level/parts/two_sided_switch.h"

namespace level {

using engine::Object;
using engine::Vec2;

void PieceDemo::StartNextBall() {
    if (balls.empty()) return;
    if (nextBall < 0 || nextBall >= static_cast<int>(balls.size())) nextBall = 0;
    Ball* ball = balls[static_cast<std::size_t>(nextBall)];
    if (Object* holder = ball->object().parent()) holder->SetActive(true);
    ball->ResetPosition();
    ball->Go();
    runningBall_ = nextBall;
    runningTime_ = 0.0f;
    nextBall = (nextBall + 1) % static_cast<int>(balls.size());
}

void PieceDemo::BallReachedEnd(Ball& ball) {
    if (Object* holder = ball.object().parent()) holder->SetActive(false);
    StartNextBall();
}

void PieceDemo::MoveToDemoLayers(Object& root) {
    root.SetLayer(LAYER_DEMO);
    for (Object* child : root.children()) MoveToDemoLayers(*child);
    for (auto* sprite : root.GetComponents<engine::render::SpriteRenderer>()) {
        sprite->SetSortingLayerName("Modals");
        sprite->SetSortingOrder(sprite->sortingOrder() + ORDER_OFFSET);
    }
}

void PieceDemo::IsolateDemoLayer(engine::World& world) {
    auto* physics = world.runtime().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return;
    for (int layer = 0; layer < engine::physics::LAYER_COUNT; ++layer) {
        physics->SetLayerCollision(LAYER_DEMO, layer, layer == LAYER_DEMO);
    }
}

bool PieceDemo::PartsStarted() const {
    if (trackComponent && !trackComponent->HasStarted()) return false;
    for (Ball* ball : balls) {
        if (!ball->HasStarted()) return false;
    }
    return true;
}

void PieceDemo::FirstFrame() {
    started = true;
    if (trackComponent) {
        trackComponent->SetCurrentPositionAsStartPosition();
        trackComponent->Go();
    }
    for (Ball* ball : balls) {
        ball->SetCurrentPositionAsStartPosition();
        if (Object* holder = ball->object().parent()) holder->SetActive(false);
    }
    StartNextBall();
}

void PieceDemo::Update() {
    if (!built_) {
        // The track goes under the slot once the window has popped up (the slot's rectangle
        // holds still from one frame to the next) and the level camera has framed the level.
        Vec2 centre = transform().position().xy();
        auto* camera = engine::render::Camera::Main(world());
        if (slot && camera) {
            engine::Rect rect = slot->ScreenRect();
            const bool settled = rect.width > 0.0f && rect.width == lastSlotWidth_;
            lastSlotWidth_ = rect.width;
            if (!settled) return;
            centre = camera->ScreenToWorldPoint(rect.center());
        }
        built_ = true;
        transform().SetPosition({centre.x, centre.y, 0.0f});
        if (buildTrack) {
            engine::World::ConstructionScope scope(world());
            buildTrack(*this, centre);
            MoveToDemoLayers(object());
        }
        return;
    }
    if (!started) {
        if (PartsStarted()) FirstFrame();
        return;
    }
    runningTime_ += world().runtime().time().deltaTime();
    if (runningBall_ >= 0 && runningTime_ > BALL_TIME_LIMIT) {
        BallReachedEnd(*balls[static_cast<std::size_t>(runningBall_)]);
    }
}

void PieceDemoTrigger::OnTriggerEnter(engine::physics::Collider& other) {
    if (!pieceDemo) return;
    Object* o = &other.object();
    Ball* ball = o->GetComponent<Ball>();
    if (!ball && other.attachedRigidbody()) ball = other.attachedRigidbody()->object().GetComponent<Ball>();
    if (ball) pieceDemo->BallReachedEnd(*ball);
}

namespace {

// World units, from the track's centre: about 1.8 across and 1.2 high, what a tutorial
// window's picture area shows of the level camera's view.
constexpr float HALF_WIDTH = 0.85f;

TrackComponent* BuildPiece(engine::World& world, Object* parent, const std::string& piece,
                           Vec2 at) {
    if (piece == "Switch.OneSided") return parts::BuildOneSidedSwitch(world, parent, at, false);
    if (piece == "Redirector") return parts::BuildRedirector(world, parent, at, false);
    return parts::BuildTwoSidedSwitch(world, parent, at, false);
}

}  // namespace

PieceDemo* BuildPieceDemo(engine::World& world, engine::ui::RectTransform* slot,
                          const std::string& piece, bool turned) {
    PieceDemo::IsolateDemoLayer(world);
    Object* root = world.CreateObject("PieceDemo");
    auto* demo = root->AddComponent<PieceDemo>();
    demo->slot = slot;
    demo->buildTrack = [piece, turned](PieceDemo& d, Vec2 c) {
        engine::World& w = d.world();
        Object* o = &d.object();
        // The marbles drop from the upper left onto the piece; the redirector takes them
        // from further out, along its arc.
        const bool redirector = piece == "Redirector";
        const Vec2 pieceAt = c + Vec2{0.0f, 0.12f};
        d.trackComponent = BuildPiece(w, o, piece, pieceAt);
        if (turned) d.trackComponent->SetAutoCycle(1);
        // Just beside the hub of a switch, on the side it points to: the marble goes the way
        // the switch points (dropped on the hub itself it could go either way).
        const float dropX = redirector ? -0.2f : (turned ? -0.05f : 0.05f);
        for (int i = 0; i < 3; ++i) {
            Object* holder = w.CreateObject("BallHolder", o);
            const char* colour = i == 1 ? "Red" : "Yellow";
            d.balls.push_back(parts::BuildBall(w, holder, c + Vec2{dropX, 0.55f}, colour));
        }
        // The floor falls to the right, into the trigger; walls keep everything in the picture.
        parts::BuildPlank(w, o, c + Vec2{-HALF_WIDTH, -0.22f}, c + Vec2{0.5f, -0.42f});
        parts::BuildPlank(w, o, c + Vec2{-HALF_WIDTH, -0.5f}, c + Vec2{-HALF_WIDTH, 0.3f});
        parts::BuildPlank(w, o, c + Vec2{HALF_WIDTH, -0.62f}, c + Vec2{HALF_WIDTH, 0.3f});
        parts::BuildPlank(w, o, c + Vec2{0.45f, -0.62f}, c + Vec2{HALF_WIDTH, -0.62f});
        Object* end = w.CreateObject("PieceDemoTrigger", o);
        end->transform().SetPosition({c.x + 0.67f, c.y - 0.5f, 0.0f});
        auto* box = end->AddComponent<engine::physics::BoxCollider>();
        box->SetSize({0.3f, 0.2f});
        box->SetTrigger(true);
        end->AddComponent<PieceDemoTrigger>()->pieceDemo = &d;
    };
    return demo;
}

}  // namespace level
