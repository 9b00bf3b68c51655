// Figures for the render layer, printed (no pass or fail):
//  - a 720 × 1280 software-rendered frame of 300 sprites through the RenderSystem, against the
//    same quads drawn with raw SDL_RenderGeometry in the same process (one call per quad, and
//    one call per texture);
//  - rasterising an atlas of 60 SVG sprites at the Lo and Hi scales.
// Usage: bench_render [frames]   (default 200)
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/engine_services.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;
using namespace engine::render;
using Clock = std::chrono::steady_clock;

namespace {

// Kept as a double, so a duration of 1500 µs reads as 1.5 ms and nothing below a millisecond is
// cut off before averaging.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Sixty sprites of the kinds the game draws: discs with a highlight, rounded plates with a
// stroke, and gradient-filled pieces with a path, 96 to 320 SVG units on a side.
void WriteSprites(const std::filesystem::path& folder) {
    // Must come before the loop, since an ofstream creates a file but not its folder.
    std::filesystem::create_directories(folder);
    const char* colours[] = {"#e8b923", "#d2452c", "#3f7fd8", "#4caf50", "#9c5fc7", "#f08a24"};
    for (int i = 0; i < 60; ++i) {
        // Stays within 96 to 320 because the remainder is at most 224: i = 6 gives 222 and so 318,
        // i = 7 wraps to 34 and so 130. As 37 and 225 share no factor, all sixty sizes differ.
        int size = 96 + (i * 37) % 225;
        const char* c = colours[i % 6];
        std::string body;
        // The shape repeats every 3 and the colour every 6, so each shape appears in two of the
        // six colours.
        switch (i % 3) {
            case 0:
                // Integer divisions keep the markup to whole numbers. At size 96 the disc has
                // centre 48 and radius 46, two units clear of the edge, and its highlight sits at
                // 32 with radius 12.
                body = "<circle cx='" + std::to_string(size / 2) + "' cy='" +
                       std::to_string(size / 2) + "' r='" + std::to_string(size / 2 - 2) +
                       "' fill='" + c + "'/><circle cx='" + std::to_string(size / 3) + "' cy='" +
                       std::to_string(size / 3) + "' r='" + std::to_string(size / 8) +
                       "' fill='white' fill-opacity='0.6'/>";
                break;
            case 1:
                // Half of the 6-unit stroke lies outside the rectangle, so an inset of 4 leaves
                // one unit free on each side and the outline is not clipped.
                body = "<rect x='4' y='4' width='" + std::to_string(size - 8) + "' height='" +
                       std::to_string(size - 8) + "' rx='" + std::to_string(size / 6) + "' fill='" +
                       c + "' stroke='#222' stroke-width='6'/>";
                break;
            default:
                // A triangle with its tip at the top middle; size 170 gives the points (85, 4),
                // (166, 166) and (4, 166). Every such sprite can reuse the gradient id g because
                // each is a document of its own.
                body =
                    "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
                    "stop-color='" +
                    std::string(c) +
                    "'/><stop offset='1' stop-color='#202020'/></linearGradient></defs><path d='M" +
                    std::to_string(size / 2) + " 4 L" + std::to_string(size - 4) + " " +
                    std::to_string(size - 4) + " L4 " + std::to_string(size - 4) +
                    " Z' fill='url(#g)' stroke='white' stroke-width='4'/>";
                break;
        }
        // The temporary stream is closed at the end of the statement, so each file is complete
        // before the next is begun.
        std::ofstream(folder / ("sprite_" + std::to_string(i) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size
            << "' viewBox='0 0 " << size << " " << size << "'>" << body << "</svg>\n";
    }
    // Drawn 24 to 80 pixels across on a 720 × 1280 game area: marbles, pegs and pieces.
    std::ofstream(folder / "atlas.json") << R"({"pixelsPerUnit": 1024})";
}

// Members are destroyed in reverse order, so the atlas goes before the services and the runtime,
// whose render device it was built on. Keep it declared last.
struct Scene {
    Runtime runtime{Runtime::Options{true, 7, -1}};
    EngineServices services;
    std::unique_ptr<SpriteAtlas> atlas;
};

// Fills s step by step and returns false, with the reason on stderr, as soon as one fails; s is
// then only partly built and must not be measured.
bool BuildScene(Scene& s, const std::filesystem::path& folder, bool rotated) {
    EngineServicesOptions options;  // offscreen software renderer, 720 × 1280
    std::string error;
    auto installed = InstallEngineServices(s.runtime, options, &error);
    if (!installed) {
        std::fprintf(stderr, "cannot install render services: %s\n", error.c_str());
        return false;
    }
    s.services = *installed;
    s.atlas = std::make_unique<SpriteAtlas>(s.services.render->device());
    if (!s.atlas->Load(folder, AtlasScale::Lo, &error)) {
        std::fprintf(stderr, "cannot load atlas: %s\n", error.c_str());
        return false;
    }
    Object* cam = s.runtime.world().CreateObject("Main Camera");
    cam->SetTag(Camera::MAIN_CAMERA_TAG);
    cam->AddComponent<Camera>()->SetOrthographicSize(2.5f);
    auto names = s.atlas->Names();
    Random& random = s.runtime.random();
    for (int i = 0; i < 300; ++i) {
        Object* o = s.runtime.world().CreateObject("Sprite");
        // The ranges fit the camera size of 2.5 set above: 2.5 × 720 / 1280 is about 1.41, hence
        // 1.4 across.
        o->transform().SetPosition({random.Range(-1.4f, 1.4f), random.Range(-2.5f, 2.5f), 0.0f});
        // Takes an extra random number per sprite, so from the second sprite on the rotated scene
        // also draws different positions from the upright one.
        if (rotated) o->transform().SetRotation(random.Range(0.0f, 360.0f));
        // Goes round the names, so with sixty of them each sprite is used five times.
        auto* r = o->AddComponent<SpriteRenderer>(
            s.atlas->Get(names[static_cast<std::size_t>(i) % names.size()]));
        // Spreads one sprite's uses over different orders: the first name, at i = 0, 60, 120, 180
        // and 240, gets 0, 4, 1, 5 and 2.
        r->SetSortingOrder(i % 7);
    }
    return true;
}

// The same quads as the last frame, straight into SDL: per quad, or one call per texture run.
double RawFrame(SdlDevice& device, const DrawList& list, const std::vector<SDL_Texture*>& textures,
                bool batched, int frames) {
    SDL_Renderer* r = device.renderer();
    // Declared outside the loops so that clearing them keeps their capacity, and later calls need
    // not allocate again.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // The render system's first item is the game area's background; the clear stands for it.
        std::size_t i = 1;
        while (i < list.items().size()) {
            vertices.clear();
            indices.clear();
            SDL_Texture* texture = textures[i];
            std::size_t j = i;
            // Takes at least one item, so i always advances. Batched, it goes on while the next
            // texture is the same: A A B makes two calls instead of three. Only neighbours are
            // joined, which keeps the drawing order.
            do {
                const DrawItem& item = list.items()[j];
                // Item indices count from the item's own first vertex. In a run, the second quad
                // starts at base 4, so its index 2 becomes 6.
                int base = static_cast<int>(vertices.size());
                for (const Vertex& v : item.vertices) {
                    vertices.push_back({{v.x, v.y},
                                        {Color::ToByte(v.color.r), Color::ToByte(v.color.g),
                                         Color::ToByte(v.color.b), Color::ToByte(v.color.a)},
                                        {v.u, v.v}});
                }
                for (int k : item.indices) indices.push_back(base + k);
                ++j;
            } while (batched && j < list.items().size() && textures[j] == texture);
            SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            i = j;
        }
        // SDL may queue draw calls; flushing makes the work happen inside the measured time.
        SDL_RenderFlush(r);
    }
    return Ms(Clock::now() - start) / frames;
}

// Measures one scene four ways, in a fixed order: the runtime's frames and the render system come
// first, because the raw passes replay the draw list they leave behind.
void FrameFigures(const std::filesystem::path& folder, bool rotated, int frames) {
    Scene s;
    if (!BuildScene(s, folder, rotated)) return;
    s.runtime.StepFrames(5);  // warm up

    auto start = Clock::now();
    s.runtime.StepFrames(frames);
    double whole = Ms(Clock::now() - start) / frames;

    // The render system's part alone: collect, sort, draw, flush.
    start = Clock::now();
    for (int f = 0; f < frames; ++f) s.services.render->Render(s.runtime);
    double renderOnly = Ms(Clock::now() - start) / frames;

    SdlDevice& device = *s.services.sdlDevice;
    const DrawList& list = s.services.render->lastDrawList();
    std::vector<SDL_Texture*> textures;
    // Looked up before timing, so the raw figures hold no lookup cost. The entries must stay
    // parallel to the items, as RawFrame indexes both with the same number.
    for (const DrawItem& item : list.items()) textures.push_back(device.Lookup(item.texture));
    double rawPerQuad = RawFrame(device, list, textures, false, frames);
    double rawBatched = RawFrame(device, list, textures, true, frames);

    double covered = 0;
    for (const DrawItem& item : list.items()) {
        const auto& v = item.vertices;
        if (v.size() == 4 && item.sortingLayer != std::numeric_limits<int>::min()) {
            // The cross product of the two edges leaving corner 0 gives the area at any rotation:
            // an 80 by 80 quad counts 6400 pixels. Overlaps are counted each time, so the total
            // can exceed one screen.
            covered += std::abs((v[1].x - v[0].x) * (v[3].y - v[0].y) -
                                (v[1].y - v[0].y) * (v[3].x - v[0].x));
        }
    }
    std::printf("%s (covering %.2f screens, %zu atlas texture(s)):\n",
                rotated ? "300 sprites, rotated" : "300 sprites, upright",
                covered / (720.0 * 1280.0), s.atlas->textures().size());
    std::printf(
        "  whole frame (runtime step) %6.2f ms | render system alone %6.2f ms | raw "
        "SDL_RenderGeometry:"
        " one call per quad %6.2f ms, one call per texture %6.2f ms\n",
        whole, renderOnly, rawPerQuad, rawBatched);
}

void AtlasFigures(const std::filesystem::path& folder) {
    // Nothing is drawn here, so a tiny target is enough.
    auto device = SdlDevice::CreateOffscreen(64, 64);
    if (!device) return;
    for (AtlasScale scale : {AtlasScale::Lo, AtlasScale::Hi}) {
        SpriteAtlas atlas(*device);
        const int runs = 3;
        // The high start lets the first run set best. Runs of 30, 20 and 22 ms print a mean of 24
        // and a best of 20.
        double best = 1e9, total = 0;
        for (int i = 0; i < runs; ++i) {
            auto start = Clock::now();
            atlas.Load(folder, scale);
            double ms = Ms(Clock::now() - start);
            best = std::min(best, ms);
            total += ms;
        }
        std::printf(
            "atlas of %zu SVG sprites at %s (scale %.1f): %7.1f ms mean, %7.1f ms best, %zu "
            "texture(s)\n",
            atlas.spriteCount(), ScaleName(scale), ScaleFactor(scale), total / runs, best,
            atlas.textures().size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 1, which keeps the divisions by frames
    // valid.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    auto folder = std::filesystem::temp_directory_path() / "gizmo_bench_atlas";
    // Clears what an interrupted run may have left, so only the sprites written now are loaded.
    std::filesystem::remove_all(folder);
    WriteSprites(folder);
    std::printf("software renderer, 720 x 1280, mean of %d frames\n", frames);
    FrameFigures(folder, false, frames);
    FrameFigures(folder, true, frames);
    AtlasFigures(folder);
    // Comes last because all three measurements load from this folder.
    std::filesystem::remove_all(folder);
    return 0;
}
