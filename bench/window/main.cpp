// The yardstick for the game's window figures: opens a window of the size the game picks (9:16,
// 80% of the display's usable height) with the same renderer, and shows a full-window picture.
//
//   window_yardstick once          presents one frame, prints "first frame shown after X ms"
//                                  (from the start of main, as the game's start-up clock)
//   window_yardstick idle SECONDS  presents the picture at 30 frames a second, then exits (or
//                                  when asked to quit)
//
// scripts/window_bench.sh runs it beside the game under a virtual display.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    const bool idle = argc >= 3 && std::strcmp(argv[1], "idle") == 0;
    const double seconds = idle ? std::atof(argv[2]) : 0.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_yardstick: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(320, usable.h * 8 / 10);
    const int width = height * 9 / 16;
    SDL_Window* window = SDL_CreateWindow("yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "window_yardstick: %s\n", SDL_GetError());
        return 1;
    }
    int w = width, h = height;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // A picture with some detail, so no layer of the stack can skip it as one colour.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pixels[static_cast<std::size_t>(y) * w + x] =
                0xff000000u | static_cast<std::uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | ((x ^ y) & 255));
        }
    }
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);

    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30.0));
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool first = true;
    auto next = Clock::now();
    do {
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        if (quit) break;  // asked to quit (SIGTERM reaches SDL as a quit event): leave as SDL programs do
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (first) {
            first = false;
            std::fprintf(stderr, "first frame shown after %.1f ms\n",
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        next += frame;
        std::this_thread::sleep_until(next);
    } while (idle && Clock::now() < end);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
