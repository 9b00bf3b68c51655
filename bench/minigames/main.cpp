// Frame cost of the minigames, headless with the null renderer: each game built fresh
// and played for a simulated minute at its high frame rate under a steady pattern of input
// (the paddle swept to and fro with the marble dropped again whenever it is lost; the
// maze tilted both ways; the flippers worked and the plunger pulled). Prints the mean and the worst frame; judges
// nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/render/engine_services.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/card_match/card_match_scene.h"
#include "minigames/coin_gutter/coin_gutter_scene.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/marble_strike/marble_strike_scene.h"
#include "minigames/maze_chase/maze_scene.h"
#include "minigames/pinball/pinball_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::input::Key;

// A run that could not be set up leaves all three at zero, so a row with 0 frames means that the
// game was not played.
struct Figures {
    double meanMs = 0.0, worstMs = 0.0;
    long frames = 0;
};

// Where every game finds its content and keeps its save.
app::AppConfig Config() {
    app::AppConfig config;
    // The macro has to be a string literal, since it is joined to "/content" by writing the two
    // side by side.
    config.contentFolder = GIZMO_BENCH_SOURCE_DIR "/content";
    // All six games share this folder and nothing here empties it, so a save written by one run is
    // not cleared before the next.
    config.dataFolder = "/tmp/gizmodrome-bench-minigames";
    return config;
}

// Builds one game in a runtime of its own, then alternates drive and a timed frame. drive gets the
// frame number, counted from 0 after the warm-up, and works out from it alone which keys change,
// so the input is the same on each run.
Figures Play(const std::function<void(engine::World&)>& build, const std::function<void(engine::input::Input&, long)>& drive) {
    // Static, so that it outlives each runtime that is handed its address. The object is const and
    // the cast below only satisfies Provide's signature: nothing may write through that pointer.
    static const app::AppConfig config = Config();
    auto runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{true, 1, -1});
    runtime->services().Provide<app::AppConfig>(const_cast<app::AppConfig*>(&config));
    engine::render::EngineServicesOptions services;
    services.device = engine::render::EngineServicesOptions::Device::Null;
    services.drawEveryFrame = false;
    auto installed = engine::render::InstallEngineServices(*runtime, services);
    // There would be no input to drive without the services; the zero figures are returned before
    // the mean is divided by the frame count.
    if (!installed) return {};
    build(runtime->world());
    // These frames are not timed, so the work of starting a scene does not end up as its worst
    // frame.
    runtime->StepFrames(3);
    app::GlobalState::LockFrameRate(60);
    Figures f;
    double total = 0.0;
    // 3600 frames at the rate of 60 locked above make the simulated minute; changing one without
    // the other changes the length of play.
    for (long frame = 0; frame < 3600; ++frame) {
        // Keys go in before the clock starts: the frame that reacts to them is timed, the making
        // of them is not.
        drive(*installed->input, frame);
        auto start = Clock::now();
        runtime->StepFrames(1);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        f.worstMs = std::max(f.worstMs, ms);
        ++f.frames;
    }
    f.meanMs = total / static_cast<double>(f.frames);
    return f;
}

}  // namespace

// The games are played one after another and the table is printed only when the last has finished.
int main() {
    Figures breakout = Play([](engine::World& w) { minigames::breakout::BuildBreakoutScene(w); },
                            [](engine::input::Input& input, long frame) {
                                // Space goes down for a single frame every 120 frames, which is
                                // every two seconds, whether or not a marble is in play.
                                if (frame % 120 == 0) input.KeyDown(Key::Space);
                                if (frame % 120 == 1) input.KeyUp(Key::Space);
                                bool right = (frame / 40) % 2 == 0;
                                // The direction turns every 40 frames, and the old key is let go
                                // before the new one is pressed so that both are never held
                                // together. At frame 40, 40 / 40 is odd, so Right goes up and Left
                                // goes down.
                                if (frame % 40 == 0) {
                                    input.KeyUp(right ? Key::Left : Key::Right);
                                    input.KeyDown(right ? Key::Right : Key::Left);
                                }
                            });
    Figures pinball = Play([](engine::World& w) { minigames::pinball::BuildPinballScene(w); },
                           [](engine::input::Input& input, long frame) {
                               long phase = frame % 300;
                               // Space is held from phase 10 to phase 50, 40 frames out of each
                               // 300, so the plunger is pulled once every five seconds.
                               if (phase == 10) input.KeyDown(Key::Space);
                               if (phase == 50) input.KeyUp(Key::Space);
                               // The flippers take turns, each held for 8 frames. Left goes down
                               // at frame 0 and up at 8, Right goes down at 25 and up at 33; the
                               // remainder by 50 picks the same key for the press and its release.
                               if (frame % 25 == 0) input.KeyDown(frame % 50 == 0 ? Key::Left : Key::Right);
                               if (frame % 25 == 8) input.KeyUp(frame % 50 == 8 ? Key::Left : Key::Right);
                           });
    Figures maze = Play([](engine::World& w) { minigames::maze_chase::BuildMazeScene(w); },
                        [](engine::input::Input& input, long frame) {
                            // Each tilt is held for the first 45 frames of its 90. Press and
                            // release fall within the same 90, so frame / 90 names the same key
                            // for both: Right goes down at 90 and up at 135.
                            if (frame % 90 == 0) input.KeyDown((frame / 90) % 2 == 0 ? Key::Left : Key::Right);
                            if (frame % 90 == 45) input.KeyUp((frame / 90) % 2 == 0 ? Key::Left : Key::Right);
                        });
    // The coin gutter: the marble slid to and fro and dropped every few seconds; the card
    // match: the highlight walked along the board turning a card every half second.
    Figures gutter = Play([](engine::World& w) { minigames::coin_gutter::BuildCoinGutterScene(w); },
                          [](engine::input::Input& input, long frame) {
                              // In each 200 frames the marble slides for 20, and Space follows at
                              // 30, ten frames after the arrow was let go. The side changes with
                              // the next 200.
                              if (frame % 200 == 0) input.KeyDown((frame / 200) % 2 == 0 ? Key::Left : Key::Right);
                              if (frame % 200 == 20) input.KeyUp((frame / 200) % 2 == 0 ? Key::Left : Key::Right);
                              if (frame % 200 == 30) input.KeyDown(Key::Space);
                              if (frame % 200 == 31) input.KeyUp(Key::Space);
                          });
    Figures cards = Play([](engine::World& w) { minigames::card_match::BuildCardMatchScene(w); },
                         [](engine::input::Input& input, long frame) {
                             // Of every seven moves the first is Down and the other six are Right:
                             // Down at frames 0 and 210, Right at 30 to 180. Space comes 15 frames
                             // after each move, so a move is over before the card is turned.
                             if (frame % 30 == 0) input.KeyDown((frame / 30) % 7 == 0 ? Key::Down : Key::Right);
                             if (frame % 30 == 1) input.KeyUp((frame / 30) % 7 == 0 ? Key::Down : Key::Right);
                             if (frame % 30 == 15) input.KeyDown(Key::Space);
                             if (frame % 30 == 16) input.KeyUp(Key::Space);
                         });
    // The marble strike: the aim swung to and fro and a strike charged and let go in turn.
    Figures strike = Play([](engine::World& w) { minigames::marble_strike::BuildMarbleStrikeScene(w); },
                          [](engine::input::Input& input, long frame) {
                              long phase = frame % 240;
                              // Taken from the whole cycle's number, so the key released at phase
                              // 20 is the one pressed at phase 0. Space is then held for 50 frames
                              // to charge the strike.
                              Key turn = (frame / 240) % 2 == 0 ? Key::Left : Key::Right;
                              if (phase == 0) input.KeyDown(turn);
                              if (phase == 20) input.KeyUp(turn);
                              if (phase == 30) input.KeyDown(Key::Space);
                              if (phase == 80) input.KeyUp(Key::Space);
                          });
    // The header and the six rows repeat the same column widths; a change to one has to be made in
    // all.
    std::printf("%-13s %8s %10s %10s\n", "minigame", "frames", "mean ms", "worst ms");
    std::printf("%-13s %8ld %10.3f %10.3f\n", "breakout", breakout.frames, breakout.meanMs, breakout.worstMs);
    std::printf("%-13s %8ld %10.3f %10.3f\n", "maze chase", maze.frames, maze.meanMs, maze.worstMs);
    std::printf("%-13s %8ld %10.3f %10.3f\n", "pinball", pinball.frames, pinball.meanMs, pinball.worstMs);
    std::printf("%-13s %8ld %10.3f %10.3f\n", "coin gutter", gutter.frames, gutter.meanMs, gutter.worstMs);
    std::printf("%-13s %8ld %10.3f %10.3f\n", "marble strike", strike.frames, strike.meanMs, strike.worstMs);
    std::printf("%-13s %8ld %10.3f %10.3f\n", "card match", cards.frames, cards.meanMs, cards.worstMs);
    return 0;
}
