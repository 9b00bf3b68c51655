#include "level/file/level_scene_builder.h"

#include <cstdio>
#include <map>

#include "app/application_object.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/attachment.h"
#include "level/parts/ball.h"
#include "level/parts/button_trigger.h"
#include "level/parts/halted_object.h"
#include "level/parts/jewel.h"
#include "level/rules/level_state.h"
#include "level/parts/one_sided_switch.h"
#include "level/parts/part_factory.h"
#include "level/screen/level_ui.h"
#include "level/parts/platform.h"
#include "level/parts/plus.h"
#include "level/screen/level_camera.h"
#include "presentation/low_battery_notification_trigger.h"
#include "level/screen/piece_touches.h"
#include "level/screen/pointer.h"
#include "level/parts/redirector.h"
#include "level/parts/step.h"
#include "level/parts/trap.h"
#include "level/parts/tuning.h"
#include "level/parts/two_sided_switch.h"
#include "level/file/tutorial_kinds.h"
#include "level/tutorials/tutorial_builder.h"
#include "themes/scale_background_for_theme.h"
#include "themes/themed_picture.h"
#include "themes/theme.h"

namespace level {

using engine::Object;
using engine::Vec2;

engine::physics::PhysicsWorld& EnsureLevelPhysics(engine::Runtime& runtime) {
    auto* physics = runtime.GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) {
        engine::physics::PhysicsWorld::Settings settings;
        settings.gravity = tuning::GRAVITY;
        settings.velocityIterations = tuning::VELOCITY_ITERATIONS;
        settings.positionIterations = tuning::POSITION_ITERATIONS;
        settings.bounceThreshold = tuning::BOUNCE_THRESHOLD;
        physics = &runtime.AddSystem(std::make_unique<engine::physics::PhysicsWorld>(settings));
    } else {
        physics->SetGravity(tuning::GRAVITY);
        physics->SetIterations(tuning::VELOCITY_ITERATIONS, tuning::POSITION_ITERATIONS);
    }
    // Attachment points are found by queries only: they touch nothing.
    for (int layer = 0; layer < engine::physics::LAYER_COUNT; ++layer) {
        physics->SetLayerCollision(tuning::LAYER_ATTACHMENT, layer, false);
    }
    return *physics;
}

namespace {

// What the level state is given about the machine: its halted objects, buttons and jewels.
struct MachineLists {
    std::vector<HaltedObject*> haltedObjects;
    std::vector<engine::WeakRef<ButtonTrigger>> buttons;
    std::vector<engine::WeakRef<Jewel>> jewels;
    void AddHaltedObject(HaltedObject* h) { haltedObjects.push_back(h); }
};

void BuildPart(engine::World& world, Object* machine, const PartSpec& p, MachineLists& state) {
    const std::string& type = p.type;
    if (type == "Plank") {
        parts::BuildPlank(world, machine, p.from, p.to);
    } else if (type == "Peg") {
        parts::BuildPeg(world, machine, p.position);
    } else if (type == "Cup") {
        parts::BuildCup(world, machine, p.position, p.color);
    } else if (type == "Ball") {
        state.AddHaltedObject(parts::BuildBall(world, machine, p.position, p.color));
    } else if (type == "Button") {
        state.buttons.push_back(parts::BuildButton(world, machine, p.position, p.rotation, p.color)
                                    ->Ref<ButtonTrigger>());
    } else if (type == "Platform") {
        Platform* platform = parts::BuildPlatform(world, machine, p.position, p.color);
        platform->totalMovementX = p.totalMovementX;
        platform->frameMovementX = p.frameMovementX;
        platform->moveRight = p.moveRight;
        state.AddHaltedObject(platform);
    } else if (type == "Trap") {
        state.AddHaltedObject(
            parts::BuildTrap(world, machine, p.position, p.rotation, p.opensLeft));
    } else if (type == "Step") {
        Step* step = parts::BuildStep(world, machine, p.position);
        step->startUpwards = p.startUpwards;
        step->height = p.height;
        step->secondsPerCycle = p.secondsPerCycle;
    } else if (type == "Plus") {
        parts::BuildPlus(world, machine, p.position, p.spinClockwise, p.secondsPerRotation);
    } else if (type == "Jewel") {
        state.jewels.push_back(parts::BuildJewel(world, machine, p.position)->Ref<Jewel>());
    } else if (type == "Coin") {
        parts::BuildCoin(world, machine, p.position);
    } else if (type == "SpawnBall") {
        parts::BuildSpawner(world, machine, p.position,
                            {p.count, p.secondsPerBall, p.color, p.alternate});
    } else if (type == "Switch.TwoSided" || type == "Switch.OneSided") {
        TwoSidedSwitch* piece = type == "Switch.TwoSided"
                                    ? parts::BuildTwoSidedSwitch(world, machine, p.position, false)
                                    : parts::BuildOneSidedSwitch(world, machine, p.position, false);
        // Turned once it has started, like a restored piece.
        if (p.pointedLeft) piece->SetAutoCycle(1);
        state.AddHaltedObject(piece);
    } else if (type == "Redirector") {
        state.AddHaltedObject(parts::BuildRedirector(world, machine, p.position, false));
    }
}

void BuildBackdrop(engine::World& world, const LevelFile& file) {
    Object* backdrop = world.CreateObject("Backdrop");
    backdrop->transform().SetPosition({file.minimumAreaCenter.x, file.minimumAreaCenter.y, 0.0f});
    Object* tiles = themes::AddThemedPicture(*backdrop, themes::Theme::ATLAS_TRACK_OTHER, "Background.Level",
                                   {1, 1}, -100);
    // Enough to fill a following camera's widest view and any window shape around the area.
    Vec2 size{file.minimumAreaSize.x * 3.0f + 4.0f, file.minimumAreaSize.y * 3.0f + 4.0f};
    tiles->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(size);
    // Each theme draws its tiles at its own grain: larger tiles over the same area.
    tiles->AddComponent<themes::ScaleBackgroundForTheme>()->isLevel = true;
}

// The header names a puzzle level as every menu does ("One Cup: 3"); any other scene built
// from a level record (a minigame) keeps its own title.
std::string HeaderTitle(const LevelFile& file) {
    app::SceneCatalogue catalogue;
    if (catalogue.GetLevelNumFromLevelName(file.scene) == file.levelNum && file.levelNum != 0)
        return app::SceneCatalogue::LevelDisplayName(file.levelNum);
    return file.title.empty() ? file.scene : file.title;
}

}  // namespace

LevelState* BuildLevelScene(engine::World& world, const LevelFile& file,
                            const LevelSceneOptions& options,
                            const LevelTutorialOptions& tutorials) {
    engine::World::ConstructionScope scope(world);
    EnsureLevelPhysics(world.runtime());
    if (options.withApplicationObject) app::AddApplicationObject(world);

    Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    cameraObject->transform().SetPosition(
        {file.minimumAreaCenter.x, file.minimumAreaCenter.y, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->SetBackgroundColor(engine::render::Color::FromHex("#2b2118"));
    BuildBackdrop(world, file);

    Object* area = world.CreateObject("MinimumArea");
    area->transform().SetPosition({file.minimumAreaCenter.x, file.minimumAreaCenter.y, 0.0f});
    area->transform().SetLocalScale({file.minimumAreaSize.x, file.minimumAreaSize.y, 1.0f});

    Object* stateObject = world.CreateObject("LevelState");
    Object* machine = world.CreateObject("Machine");
    Object* attachments = world.CreateObject("Attachments");
    MachineLists lists;
    for (const PartSpec& part : file.parts) BuildPart(world, machine, part, lists);
    for (Vec2 point : file.attachments) parts::BuildAttachment(world, attachments, point);
    // Marbles that leave the machine fall into the region below it.
    Vec2 below{file.minimumAreaCenter.x,
               file.minimumAreaCenter.y - file.minimumAreaSize.y * 0.5f - 2.0f};
    parts::BuildOffScreen(world, machine, below, {file.minimumAreaSize.x + 8.0f, 2.0f});
    const std::string header = HeaderTitle(file);
    // The banner names the level's idea; a scene whose header already says its name has none.
    const std::string banner = header == file.title ? std::string() : file.title;
    LevelUI* screen = options.withScreen ? BuildLevelUI(world, file, header, banner) : nullptr;
    if (screen && file.showPointer) {
        // The hand that follows the finger (recordings, tutorials); the level state shows it.
        Object* hand = world.CreateObject("Pointer");
        themes::AddThemedPicture(*hand, themes::Theme::ATLAS_TRACK_OTHER, "Pointer", {1, 1},
                       parts::ORDER_BALL + 10);
        screen->pointer = hand->AddComponent<Pointer>();
    }

    // The level state comes last, so the screen's controls update before it in every frame
    // (the countdown shows the full run time in the frame Go was pressed).
    LevelState* state = stateObject->AddComponent<LevelState>();
    // Beside it, after it in every frame: the camera it frames the level with and the touches
    // on placed pieces (which see a run that ended this frame as ended).
    state->view = stateObject->AddComponent<LevelCamera>();
    auto* touches = stateObject->AddComponent<PieceTouches>();
    if (screen) screen->pieceTouches = touches;
    // The low-battery window may come up while the machine stands, never during a run.
    stateObject->AddComponent<presentation::LowBatteryNotificationTrigger>()->checkIfLevelIsRunning = true;
    for (HaltedObject* h : lists.haltedObjects) state->AddHaltedObject(h);
    state->buttons = std::move(lists.buttons);
    state->jewels = std::move(lists.jewels);
    if (screen) screen->AttachTo(*state);
    state->persistentStateLevelNum = file.levelNum;
    static_cast<LevelConfig&>(*state) = file;
    state->minimumArea = area;
    if (screen && tutorials.build) {
        BuildLevelTutorials(world, {file.levelNum, SolutionPointsLeft(file), tutorials.newKinds});
    }

    return state;
}

int PlaceSolution(LevelState& levelState, const LevelFile& file) {
    return PlacePieces(levelState, file.solution);
}

int PlacePieces(LevelState& levelState, const std::vector<SolutionPiece>& pieces) {
    engine::World& world = levelState.world();
    Object* attachments = world.FindByName("Attachments");
    if (!attachments) return 0;
    int placed = 0;
    for (const SolutionPiece& entry : pieces) {
        Object* point = attachments->GetChild(static_cast<std::size_t>(entry.attachment));
        auto* attachment = point ? point->GetComponent<Attachment>() : nullptr;
        if (!attachment || attachment->IsOcccupied()) continue;
        if (levelState.GetInventory().GetInventoryCount(entry.piece) < 1) continue;
        TrackComponent* piece =
            levelState.CreatePiece(entry.piece, point->transform().position().xy());
        if (!piece) continue;
        piece->BindToAttachment(attachment);
        if (entry.cycles > 0) piece->SetAutoCycle(entry.cycles);
        ++placed;
    }
    return placed;
}

LevelFilesRead ReadLevelFiles(const std::filesystem::path& folder) {
    LevelFilesRead read;
    for (const auto& path : ListLevelFiles(folder)) {
        std::string error;
        if (auto file = LoadLevelFile(path, &error)) {
            read.files.push_back(std::move(*file));
        } else {
            read.refused.push_back({path, std::move(error)});
        }
    }
    return read;
}

int RegisterLevelScenes(engine::SceneManager& scenes, const std::filesystem::path& folder,
                        const RefusedLevelScene& refused) {
    return RegisterLevelScenes(scenes, ReadLevelFiles(folder), refused);
}

int RegisterLevelScenes(engine::SceneManager& scenes, LevelFilesRead read, const RefusedLevelScene& refused) {
    for (const LevelFilesRead::Refused& bad : read.refused) {
        const std::string& error = bad.error;
        std::fprintf(stderr, "gizmodrome: level refused: %s\n", error.c_str());
        // A file named for a level of the catalogue shows why on the level's own screen;
        // any other name (a menu's, say) is never registered.
        const std::string scene = bad.path.stem().string();
        if (refused && app::SceneCatalogue().GetLevelNumFromLevelName(scene) != 0 && !scenes.Has(scene)) {
            const std::string reason = error.substr(error.find(": ") == std::string::npos
                                                        ? 0
                                                        : error.find(": ") + 2);
            scenes.Register(scene, [scene, reason, refused](engine::World& world) {
                refused(world, scene, reason);
            });
        }
    }
    std::vector<LevelFile>& files = read.files;
    // A part kind is taught in the level that shows it first.
    std::map<int, std::vector<std::string>> firsts = FirstAppearances(files);
    for (const LevelFile& file : files) {
        scenes.Register(file.scene, [level = file, kinds = firsts[file.levelNum]](
                                        engine::World& world) {
            BuildLevelScene(world, level, {}, {true, kinds});
        });
    }
    return static_cast<int>(files.size());
}

}  // namespace level
