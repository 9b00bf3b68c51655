#include "launch/startup_clock.h"

#include <cstdio>
#include <cstdlib>

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/render_system.h"

namespace launch {

// The composition root speaks the application core's names throughout.
using namespace app;

double StartupClock::Elapsed() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

bool StartupClock::Reporting() {
    static const bool report = std::getenv("GIZMO_STARTUP_REPORT") != nullptr;
    return report;
}

void StartupClock::Note(const char* what, const char* detail, Clock::time_point since) const {
    if (!Reporting()) return;
    if (since == Clock::time_point{}) {
        std::fprintf(stderr, "  %s%s after %.1f ms\n", what, detail, Elapsed());
    } else {
        std::fprintf(stderr, "  %s%s after %.1f ms (%.1f ms)\n", what, detail, Elapsed(),
                     std::chrono::duration<double, std::milli>(Clock::now() - since).count());
    }
}

void StartupClock::EndFrame(engine::Runtime& runtime) {
    if (!built_ && runtime.scenes().loadCount() > 0) {
        built_ = true;
        Note("first scene built");
    }
    frameDrawStart_ = Clock::now();
}

void StartupClock::Render(engine::Runtime& runtime) {
    const bool report = Reporting();
    // Systems render in the order they were added; this one comes after the renderer. The
    // first frame counts once the renderer showed it (the frame that builds the first scene
    // is not shown).
    auto* render = engine::render::RenderSystem::Of(runtime);
    if (!drawn_ && (!render || render->framesShown() > 0)) {
        drawn_ = true;
        ms_ = Elapsed();
        if (report) {
            Note("frame drawn and presented", "", frameDrawStart_);
            std::fprintf(stderr, "first frame drawn after %.1f ms\n", ms_);
        }
        if (firstFrameShown_) firstFrameShown_();
    }
    // The start is over once the frame after the first picture is shown as well: that frame
    // builds the renderer's kept picture (on a software renderer its programs take tens of
    // milliseconds to make on a cold start). Until then a quit request ends the process at once:
    // nothing the player did can be waiting to be saved.
    if (drawn_ && !startOver_ && (!render || render->framesShown() >= 2)) {
        startOver_ = true;
        engine::platform::QuitSignals::StartupDone();
        if (report) Note("start-up over (the kept picture drawn)", "", frameDrawStart_);
    }
    GlobalState* g = GlobalState::instance;
    if (!musicHeard_ && g && g->musicManager && g->musicManager->audioSource.isPlaying()) {
        musicHeard_ = true;
        if (report) std::fprintf(stderr, "music playing after %.1f ms\n", Elapsed());
    }
}

}  // namespace launch
