// The island painters: ruin openings and walls, the campfire's glow, the ruin's pontoon deck.
#include "IslandPaint.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "HarbourDraw.hpp"
#include "Islands.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class IslandPaintTest : public ::testing::Test {};

TEST_F(IslandPaintTest, InOpeningCoversTheRectangleAndTheHalfCircle) {
    // A doorway 14 wide and 22 high standing on y -2: straight sides up to -17, arch up to -24.
    const std::vector<Harbour::RuinOpening> door = {{100.0f, -2.0f, 7.0f, 22.0f}};
    struct Case {
        float x, y;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {100.0f, -2.0f, true, "sill, centre"},
        {93.0f, -10.0f, true, "on the west jamb"},
        {107.0f, -17.0f, true, "east jamb at the spring line"},
        {100.0f, -23.9f, true, "just under the crown"},
        {104.0f, -21.0f, true, "inside the arch"},
        {100.0f, -24.1f, false, "above the crown"},
        {106.5f, -21.0f, false, "corner beside the arch"},
        {107.1f, -10.0f, false, "east of the jamb"},
        {100.0f, -1.9f, false, "below the sill"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Harbour::InOpening(door, c.x, c.y), c.inside) << c.what;
    }
    // Any of several openings counts; none at all never does.
    const std::vector<Harbour::RuinOpening> two = {{0.0f, 0.0f, 1.0f, 8.0f}, {20.0f, 0.0f, 3.5f, 12.0f}};
    EXPECT_TRUE(Harbour::InOpening(two, 0.5f, -5.0f));
    EXPECT_TRUE(Harbour::InOpening(two, 22.0f, -9.0f));
    EXPECT_FALSE(Harbour::InOpening(two, 10.0f, -5.0f));
    EXPECT_FALSE(Harbour::InOpening({}, 0.0f, 0.0f));
}

TEST_F(IslandPaintTest, RuinWallLeavesItsOpeningsAndTheAirAboveItsCrestEmpty) {
    SoftwareCanvas canvas(120, 120);
    const FrameView v = FrameViewAt(0.0f, 0.0f, 120.0f, 120.0f);
    Harbour::Painter p(v);
    // A wall from x 20 to 90 standing on y 100, its crest stepping down from 30 to 48 at x 60.
    const std::vector<Harbour::RuinOpening> ops = {{40.0f, 98.0f, 7.0f, 22.0f}};
    Harbour::RuinWall(
        p, 20.0f, 90.0f, 100.0f, [](float x) { return x < 60.0f ? 29.5f : 47.5f; }, ops, false, 7u);
    p.flush();
    EXPECT_TRUE(canvas.isBlack(40, 90));  // the doorway
    EXPECT_TRUE(canvas.isBlack(40, 78));  // under its arch
    EXPECT_TRUE(canvas.isBlack(40, 101)); // below the ground
    EXPECT_TRUE(canvas.isBlack(50, 25));  // above the crest
    EXPECT_TRUE(canvas.isBlack(75, 40));  // above the lower crest
    EXPECT_TRUE(canvas.isBlack(15, 60));  // west of the wall
    EXPECT_FALSE(canvas.isBlack(30, 60)); // masonry beside the door
    EXPECT_FALSE(canvas.isBlack(50, 60));
    EXPECT_FALSE(canvas.isBlack(40, 99)); // the course under the doorway's sill
    EXPECT_FALSE(canvas.isBlack(40, 70)); // above the arch
    EXPECT_FALSE(canvas.isBlack(75, 60));
}

TEST_F(IslandPaintTest, CampfireGlowsByDayAndMoreByNight) {
    // The halo 16 east of its centre, beside the flames, on a black canvas: by day it keeps 0.35
    // of its strength at night, and it ends at its radius (30 + 6 flicker, 34.8 at time 0).
    auto probe = [](float daylight, int dx) {
        SoftwareCanvas canvas(200, 200);
        FrameView v = FrameViewAt(0.0f, 0.0f, 200.0f, 200.0f);
        v.mDaylight = daylight;
        v.mTime = 0.0f;
        {
            Harbour::Painter p(v);
            Harbour::DrawCampfire(p, 100.0f, 100.0f);
            p.flush();
        }
        return canvas.at(100 + dx, 96);
    };
    const SDL_Color night = probe(0.0f, 16);
    ASSERT_GT(night.r, 25);
    EXPECT_GT(night.r, night.g); // a warm light
    EXPECT_GT(night.g, night.b);
    struct Case {
        float daylight;
        float glow;
    };
    const Case cases[] = {{1.0f, 0.35f}, {0.5f, 0.675f}, {0.8f, 0.48f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Harbour::CampfireGlow(c.daylight), c.glow);
        const SDL_Color px = probe(c.daylight, 16);
        EXPECT_NEAR(static_cast<float>(px.r) / static_cast<float>(night.r), c.glow, 0.05f) << c.daylight;
        EXPECT_GE(px.r, 8) << c.daylight; // still plainly there by day
    }
    const SDL_Color outside = probe(0.0f, 36);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    // Flames above the logs: the bright inner flame in the middle.
    SoftwareCanvas canvas(200, 200);
    const FrameView v = FrameViewAt(0.0f, 0.0f, 200.0f, 200.0f);
    {
        Harbour::Painter p(v);
        Harbour::DrawCampfire(p, 100.0f, 100.0f);
        p.flush();
    }
    EXPECT_TRUE(AnyNear(canvas, 100, 95, 1, 255, 220, 110, 60));
}

TEST_F(IslandPaintTest, PontoonDeckRidesWhereTheWalkingPutsIt) {
    Water sea;
    sea.mRoughness = 4.0f; // a heavy swell, so a deck left flat would show
    sea.mTime = 3.7f;
    float x0 = 0.0f, x1 = 0.0f, deck = 0.0f;
    Harbour::RuinJetty(WORLD_HOME, x0, x1, deck);
    SoftwareCanvas canvas(120, 80);
    const float camX = x0 + 8.0f;
    const float camY = -40.0f;
    FrameView v = FrameViewAt(camX, camY, 120.0f, 80.0f, nullptr, &sea);
    v.mTime = sea.mTime;
    Harbour::DrawRuinJetty(v, 120.0f);
    float lowest = 1e9f, highest = -1e9f;
    // Columns clear of the lamp post and of the gaps between sections.
    for (int sx = 12; sx < 92; sx += 5) {
        const float wx = camX + static_cast<float>(sx) + 0.5f;
        const float local = std::fmod(wx - x0, (Harbour::RuinFloatEndX(WORLD_HOME) - x0) / 4.0f);
        if (local < 1.5f || local > 24.0f) {
            continue;
        }
        int top = -1;
        for (int sy = 0; sy < 80 && top < 0; ++sy) {
            if (!canvas.isBlack(sx, sy)) {
                top = sy;
            }
        }
        const float want = Harbour::RuinFloatDeckY(WORLD_HOME, wx, sea) - camY;
        // The software rasteriser may round an edge by a pixel either way.
        EXPECT_NEAR(static_cast<float>(top), want, 1.5f) << "column " << sx;
        lowest = std::min(lowest, want);
        highest = std::max(highest, want);
    }
    // The sea really moved the deck, so the probe tells a riding deck from a flat one.
    EXPECT_GT(highest - lowest, 4.0f);
}

// Triangles the island pass hands over for a view of a world.
unsigned long long IslandTriangles(float camX, float camY, int world = WORLD_HOME) {
    SoftwareCanvas canvas(64, 36);
    FrameView v = FrameViewAt(camX, camY);
    v.mWorldIndex = world;
    ResetSubmittedTriangles();
    Harbour::DrawIslands(v, v.mW);
    return SubmittedTriangles();
}

TEST_F(IslandPaintTest, NoIslandsOnceTheHorizonIsOffScreen) {
    EXPECT_GT(IslandTriangles(11000.0f, -300.0f), 0u); // the beach island
    EXPECT_EQ(IslandTriangles(11000.0f, 0.0f), 0u);
    EXPECT_EQ(IslandTriangles(11000.0f, 40.0f), 0u);
}

TEST_F(IslandPaintTest, AnIslandTwentyBeyondTheScreenIsLeftOut) {
    // The forest island past the right edge and the lighthouse island past the left edge, each
    // alone on that stretch: the camera is put where the island's near end lies `beyond` outside
    // the screen in the island's own art space.
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_HOME, count);
    const float W = 1280.0f;
    struct Case {
        int island;
        bool east; // the island lies east of the screen
    };
    const Case cases[] = {{0, true}, {4, false}};
    for (const Case& c : cases) {
        const IslandDef& isl = islands[c.island];
        const float cx = IslandCenterX(isl, W);
        const float half = isl.mWidth / 2.0f;
        // For these islands the art camera is the parallax times the camera.
        ASSERT_FLOAT_EQ(isl.mArtParallax, isl.mParallax);
        auto camFor = [&](float beyond) {
            return c.east ? (cx - half - W - beyond) / isl.mParallax : (cx + half + beyond) / isl.mParallax;
        };
        const float art = IslandCameraX(isl, camFor(20.5f), W);
        ASSERT_NEAR(c.east ? cx - half - art - W : art - (cx + half), 20.5f, 0.05f);
        EXPECT_GT(IslandTriangles(camFor(19.5f), -300.0f), 0u) << "island " << c.island;
        EXPECT_EQ(IslandTriangles(camFor(20.5f), -300.0f), 0u) << "island " << c.island;
    }
}

TEST_F(IslandPaintTest, TheSouthHasOnlyItsArch) {
    int count = 0;
    const IslandDef& arch = GetIslands(WORLD_SOUTH, count)[0];
    const float W = 1280.0f;
    // The arch centred on the screen is drawn; the coast's beach stretch shows nothing there.
    const float centred = (IslandCenterX(arch, W) - W / 2.0f) / arch.mParallax;
    EXPECT_GT(IslandTriangles(centred, -300.0f, WORLD_SOUTH), 0u);
    EXPECT_EQ(IslandTriangles(11000.0f, -300.0f, WORLD_SOUTH), 0u);
    // The home view of the same stretch, drawn right after the south's, has its beach island.
    EXPECT_GT(IslandTriangles(11000.0f, -300.0f, WORLD_HOME), 0u);
}

} // namespace
