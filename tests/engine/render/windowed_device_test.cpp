// The window's device on a real X display: a private Xvfb started by the test (installed by
// the set-up script), so the window, its renderer and what it presents are the ones a player
// gets.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sdl/sdl_device.h"

namespace engine::render::test {
namespace {

// Xvfb on the first free display number (it picks one and writes it to a pipe).
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        char text[16] = {};
        std::size_t got = 0;
        for (ssize_t n; got < sizeof text - 1 && (n = ::read(ends[0], text + got, sizeof text - 1 - got)) > 0;) {
            got += static_cast<std::size_t>(n);
            if (text[got - 1] == '\n') break;
        }
        ::close(ends[0]);
        if (got > 0 && pid_ > 0) name_ = ":" + std::string(text, text + got - 1);
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // ":N", or empty when Xvfb could not be started.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class WindowedDevice : public ::testing::Test {
protected:
    void SetUp() override {
        if (display_.name().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
        ::setenv("DISPLAY", display_.name().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string error;
        device_ = SdlDevice::CreateWindowed("windowed device test", 180, 320, &error);
        ASSERT_NE(device_, nullptr) << error;
    }
    void TearDown() override {
        device_.reset();
        SDL_Quit();
    }

    // One whole frame: a dark backdrop and a bright square in the middle. The pixels drawn are
    // read back before the frame is presented, as a screenshot reads them.
    std::vector<std::uint8_t> DrawFrame() {
        const float w = static_cast<float>(device_->width()), h = static_cast<float>(device_->height());
        const Color square{0.9f, 0.7f, 0.1f, 1.0f};
        const Vertex corners[4] = {{w * 0.25f, h * 0.25f, square, 0.5f, 0.5f},
                                   {w * 0.75f, h * 0.25f, square, 0.5f, 0.5f},
                                   {w * 0.75f, h * 0.75f, square, 0.5f, 0.5f},
                                   {w * 0.25f, h * 0.75f, square, 0.5f, 0.5f}};
        DrawList list;
        list.AddQuad(0, 0, WHITE_TEXTURE, corners);
        device_->BeginFrame(Color{0.1f, 0.1f, 0.2f, 1.0f});
        device_->Draw(list);
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(device_->ReadPixels(rgba));
        device_->EndFrame();
        return rgba;
    }

    // Red of the pixel at a share of the target's width and height.
    int RedAt(const std::vector<std::uint8_t>& rgba, float x, float y) const {
        const int px = static_cast<int>(x * device_->width()), py = static_cast<int>(y * device_->height());
        const std::size_t i = (static_cast<std::size_t>(py) * device_->width() + px) * 4;
        return i < rgba.size() ? rgba[i] : -1;
    }

    VirtualDisplay display_;
    std::unique_ptr<SdlDevice> device_;
};

// The first picture is drawn straight into the window (keeping it in a texture would hold back
// the first sight of the game on a software renderer); from the next full frame on, frames are
// kept, so an idle frame can be shown again without drawing it. Both show the same picture.
TEST_F(WindowedDevice, TheFirstPictureGoesStraightToTheWindowAndLaterOnesAreKept) {
    EXPECT_NE(SDL_GetWindowFlags(device_->window()) & SDL_WINDOW_HIDDEN, 0u)
        << "the window opens hidden and shows with its first picture";
    EXPECT_FALSE(device_->KeepsFrame());

    auto first = DrawFrame();
    EXPECT_FALSE(device_->KeepsFrame());
    EXPECT_EQ(SDL_GetWindowFlags(device_->window()) & SDL_WINDOW_HIDDEN, 0u);
    EXPECT_GT(RedAt(first, 0.5f, 0.5f), 200);
    EXPECT_LT(RedAt(first, 0.1f, 0.1f), 60);

    auto second = DrawFrame();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(device_->renderer(), &info), 0);
    EXPECT_EQ(device_->KeepsFrame(), (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0);
    EXPECT_GT(RedAt(second, 0.5f, 0.5f), 200);
    EXPECT_LT(RedAt(second, 0.1f, 0.1f), 60);

    // A frame the window lost (uncovered, the renderer reset) is drawn whole, straight or kept.
    device_->ForgetKeptFrame();
    EXPECT_FALSE(device_->KeepsFrame());
    auto third = DrawFrame();
    EXPECT_EQ(device_->KeepsFrame(), (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0);
    EXPECT_GT(RedAt(third, 0.5f, 0.5f), 200);
}

}  // namespace
}  // namespace engine::render::test
