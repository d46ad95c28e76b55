// Seabed frame cost on the home coast: building the geometry of one 1280 x 720 screen
// (formations, ground strip, details) at several places, by day and by night.
//
//   bench_seabed              timings
//   bench_seabed --png DIR    also writes the measured views (and close-ups) as PNG files into DIR
#include "Seabed.hpp"
#include "CRandom.hpp"
#include "Draw.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "Measure.hpp"
#include "SeabedPaint.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Thread CPU time of `frames` runs of `work`, per run in microseconds, so that other processes on
// a busy machine do not inflate the figures.
template <class Work> double CpuMicrosPerRun(int frames, Work&& work) {
    return 1000.0 *
           Measure::TimeMs(Measure::Timer::CPU,
                           [&] {
                               for (int i = 0; i < frames; ++i) {
                                   work(i);
                               }
                           }) /
           frames;
}

constexpr float BENCH_PLACES_PX[] = {1500.0f, 4000.0f, 8000.0f, 12000.0f, 16000.0f};
constexpr int BENCH_FRAMES = 400;

// The camera as the game holds it near the boat: sea surface near the top, unless the
// ground is deeper than the screen, then following the lure down to it.
float CameraY(const World& world, float camX) {
    float ground = world.groundY(camX + 640.0f);
    return std::max(-150.0f, ground - 560.0f);
}

SeabedView MakeView(const World& world, const Lighting& light, float camX, float time, float daylight) {
    SeabedView view;
    view.mCamX = camX;
    view.mCamY = CameraY(world, camX);
    view.mW = 1280.0f;
    view.mH = 720.0f;
    view.mTime = time;
    view.mLight = &light;
    view.mDaylight = daylight;
    view.mWorldIndex = world.kind();
    view.mLandLight = Daylight::LandLight(daylight);
    return view;
}

// Night: the boat's floodlight at the middle of the view and a lure resting above the bottom there.
void SetLight(Lighting& light, const World& world, const SeabedView& view, float daylight) {
    light.begin(daylight);
    if (daylight < LIGHT_FLOOD_AUTO_DAYLIGHT) {
        float cx = view.mCamX + 0.5f * view.mW;
        light.addFloodlight(Vec2{cx, 12.0f});
        light.addLureLight(Vec2{cx, world.groundY(cx) - 30.0f});
    }
}

// Stand-in for the sky and water body the engine paints behind the seabed.
void DrawWaterBackdrop(const SeabedView& view) {
    for (float y = 0.0f; y < view.mH; y += 8.0f) {
        float wy0 = view.mCamY + y;
        float wy1 = wy0 + 8.0f;
        SDL_Color a = wy0 < 0.0f ? Rgba(150, 190, 215, 255) : WaterColorAtDepth(view, wy0 / 10.0f);
        SDL_Color b = wy1 < 0.0f ? Rgba(150, 190, 215, 255) : WaterColorAtDepth(view, wy1 / 10.0f);
        FillRectGradient(0.0f, y, view.mW, 8.0f, a, b);
    }
}

double MeasureUs(const World& world, Lighting& light, float camX, float daylight) {
    SeabedView view = MakeView(world, light, camX, 0.0f, daylight);
    SetLight(light, world, view, daylight);
    return CpuMicrosPerRun(BENCH_FRAMES, [&](int i) {
        view.mTime = 100.0f + static_cast<float>(i) / 60.0f;
        Seabed::Draw(world, view);
    });
}

// Where the time goes, painter by painter, at one place.
void PrintBreakdown(const World& world, Lighting& light, float camX, float daylight) {
    using namespace SeabedPaint;
    SeabedView view = MakeView(world, light, camX, 100.0f, daylight);
    SetLight(light, world, view, daylight);
    GroundProfile& g = FrameProfile();
    Scene scene{world, view, g};
    GeometryBatch batch;
    batch.reserve(30000);
    struct Phase {
        const char* mName;
        void (*mPaint)(GeometryBatch&, const Scene&);
    };
    const Phase phases[] = {
        {"formations", PaintFormations}, {"ground", PaintGround},   {"pebbles", DrawPebbles},
        {"boulders", DrawBoulders},      {"kelp", DrawKelp},        {"plants", DrawPlants},
        {"corals", DrawCorals},          {"critters", DrawCritters}};
    const double profileUs = CpuMicrosPerRun(BENCH_FRAMES, [&](int) { g.build(world, view); });
    std::printf("  breakdown at x=%.0f %s: ground profile %.1f us", camX, daylight > 0.5f ? "day" : "night",
                profileUs);
    for (const Phase& ph : phases) {
        size_t tris = 0;
        const double us = CpuMicrosPerRun(BENCH_FRAMES, [&](int i) {
            view.mTime = 100.0f + static_cast<float>(i) / 60.0f;
            ph.mPaint(batch, scene);
            tris = batch.triangleCount();
            batch.mVerts.clear();
            batch.mIndices.clear();
        });
        std::printf(", %s %.1f us (%zu tris)", ph.mName, us, tris);
    }
    std::printf("\n");
}

bool WritePng(const World& world, Lighting& light, float camX, float daylight, float zoom, float focusY,
              const std::string& path, unsigned long long* triangles) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "software renderer: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    GlobalGameRenderer = renderer;
    SeabedView view = MakeView(world, light, camX, 100.0f, daylight);
    if (zoom != 1.0f) {
        view.mW = 1280.0f / zoom;
        view.mH = 720.0f / zoom;
        view.mCamY = focusY - 0.6f * view.mH;
    }
    SetLight(light, world, view, daylight);
    ResetViewZoom();
    SetViewZoom(zoom, 0.0f, 0.0f);
    DrawWaterBackdrop(view);
    ResetSubmittedTriangles();
    Seabed::Draw(world, view);
    *triangles = SubmittedTriangles();
    ResetViewZoom();
    SDL_RenderFlush(renderer);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    GlobalGameRenderer = nullptr;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const char* pngDir = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0) {
            pngDir = argv[i + 1];
        }
    }
    GameRandom rng;
    World world;
    world.generate(WORLD_HOME, WorldSeedFor(WORLD_HOME), rng);
    Lighting light;
    GlobalGameRenderer = nullptr;

    std::printf("seabed geometry per screen, CPU time (%d frames each, no renderer):\n", BENCH_FRAMES);
    double worst = 0.0;
    double sum = 0.0;
    int n = 0;
    for (float daylight : {1.0f, 0.0f}) {
        for (float x : BENCH_PLACES_PX) {
            double us = MeasureUs(world, light, x, daylight);
            std::printf("  %-5s x=%6.0f camY=%6.0f  %7.1f us\n", daylight > 0.5f ? "day" : "night", x,
                        CameraY(world, x), us);
            worst = std::max(worst, us);
            sum += us;
            ++n;
        }
    }
    std::printf("seabed mean %.1f us, worst %.1f us per frame\n", sum / n, worst);
    PrintBreakdown(world, light, 8000.0f, 1.0f);
    PrintBreakdown(world, light, 4000.0f, 1.0f);

    if (pngDir) {
        struct CloseUp {
            float mX;
            float mZoom;
            float mDaylight;
        };
        for (float daylight : {1.0f, 0.0f}) {
            for (float x : BENCH_PLACES_PX) {
                char path[512];
                std::snprintf(path, sizeof(path), "%s/seabed_%s_%05.0f.png", pngDir,
                              daylight > 0.5f ? "day" : "night", x);
                unsigned long long tris = 0;
                bool ok = WritePng(world, light, x, daylight, 1.0f, 0.0f, path, &tris);
                std::printf("%s %s (%llu triangles)\n", ok ? "wrote" : "FAILED", path, tris);
            }
        }
        // Shallow harbour and beach, an arch, an octopus den, a crab, the reef, and a night dive.
        const CloseUp closeUps[] = {{600.0f, 2.0f, 1.0f},  {11600.0f, 1.0f, 1.0f}, {11900.0f, 4.0f, 1.0f},
                                    {5337.0f, 2.0f, 1.0f}, {4394.0f, 6.0f, 1.0f},  {5007.0f, 8.0f, 1.0f},
                                    {9000.0f, 3.0f, 1.0f}, {6000.0f, 3.0f, 1.0f},  {9000.0f, 3.0f, 0.0f}};
        for (const CloseUp& c : closeUps) {
            char path[512];
            std::snprintf(path, sizeof(path), "%s/seabed_zoom%.0f_%s_%05.0f.png", pngDir, c.mZoom,
                          c.mDaylight > 0.5f ? "day" : "night", c.mX);
            float w = 1280.0f / c.mZoom;
            unsigned long long tris = 0;
            bool ok = WritePng(world, light, c.mX - 0.5f * w, c.mDaylight, c.mZoom, world.groundY(c.mX), path,
                               &tris);
            std::printf("%s %s (%llu triangles)\n", ok ? "wrote" : "FAILED", path, tris);
        }
        // The Southern Ocean: deep, no seagrass, kelp or crabs.
        World south;
        south.generate(WORLD_SOUTH, WorldSeedFor(WORLD_SOUTH), rng);
        for (float x : {3000.0f, 9000.0f}) {
            char path[512];
            std::snprintf(path, sizeof(path), "%s/seabed_south_%05.0f.png", pngDir, x);
            unsigned long long tris = 0;
            bool ok = WritePng(south, light, x, 1.0f, 1.0f, 0.0f, path, &tris);
            std::printf("%s %s (%llu triangles)\n", ok ? "wrote" : "FAILED", path, tris);
        }
    }
    return 0;
}
