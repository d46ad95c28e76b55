// The harbour scenery: which windows are lit at what hour, how the heating drives the smoke, doors
// drawn where the walkers enter, a lit window on the canvas, and the backdrop's lantern.
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"
#include "Hash.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

FrameView ViewAt(float hour, float daylight, float camX = 0.0f, float camY = 0.0f) {
    FrameView v = FrameViewAt(camX, camY);
    v.mHour = hour;
    v.mDaylight = daylight;
    return v;
}

// The window hash, as every window of the scenery draws it.
float H(int k, int id, unsigned seed) {
    return Hash01(k + 13 * id, seed + 5000u);
}

TEST(HarbourSceneryTest, EveningWindowsStayLitUntilMidnightAndPastItOnlyUntilTheirOffHour) {
    struct Case {
        float hour, on, off;
        bool lit;
    };
    const Case cases[] = {
        {22.0f, 21.9f, 23.0f, true},  // just switched on
        {22.0f, 20.0f, 22.5f, true},  // its off hour is near, but the evening holds until midnight
        {23.9f, 18.0f, 21.5f, true},  // past its off hour, still before midnight
        {21.0f, 21.9f, 25.0f, false}, // not on yet
        {0.5f, 20.0f, 24.4f, false},  // went out at 00:24
        {0.5f, 20.0f, 24.6f, true},   // goes out at 00:36
        {11.5f, 17.5f, 25.5f, false}, // a morning long after the night
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Harbour::EveningLit(c.hour, c.on, c.off), c.lit) << c.hour << " " << c.on << " " << c.off;
    }
}

TEST(HarbourSceneryTest, WindowLightFollowsDaylightHourAndEmptyRooms) {
    constexpr int IDS = 300;
    for (unsigned seed : {900u, 515u, 4711u}) {
        int empty = 0;
        int litAfterMidnight = 0;
        for (const float hour : {12.0f, 22.0f, 0.5f, 6.5f}) {
            const FrameView v = ViewAt(hour, hour == 12.0f ? 1.0f : 0.0f);
            Harbour::Painter p(v);
            for (int id = 0; id < IDS; ++id) {
                const bool occupied = H(0, id, seed) >= 0.12f;
                bool expected = false;
                if (hour == 22.0f) {
                    expected = occupied; // every window is on by 21:00
                } else if (hour == 0.5f) {
                    expected = occupied && 21.5f + 4.0f * H(2, id, seed) > 24.5f;
                } else if (hour == 6.5f) {
                    expected = occupied && H(3, id, seed) < 0.35f && 4.5f + 1.5f * H(4, id, seed) <= 6.5f;
                }
                const Harbour::WindowLight light = p.windowLight(id, seed);
                EXPECT_EQ(light.mLit, expected) << "seed " << seed << " id " << id << " hour " << hour;
                if (hour == 22.0f && !occupied) {
                    ++empty;
                }
                if (hour == 0.5f && light.mLit) {
                    ++litAfterMidnight;
                }
            }
        }
        // The table is worth something only if both kinds of window turn up.
        EXPECT_GT(empty, 10) << seed;
        EXPECT_GT(litAfterMidnight, 10) << seed;
        EXPECT_LT(litAfterMidnight, IDS - empty) << seed;
    }
}

TEST(HarbourSceneryTest, HeatingAndSmokeAreThinInTheAfternoonAndThickInTheMorning) {
    const FrameView morning = ViewAt(7.0f, 0.9f);
    const FrameView afternoon = ViewAt(14.0f, 0.9f);
    Harbour::Painter pm(morning);
    Harbour::Painter pa(afternoon);
    float sumMorning = 0.0f;
    float sumAfternoon = 0.0f;
    int n = 0;
    for (unsigned seed : {77u, 900u, 901u, 950u, 951u, 952u}) {
        for (float t = 0.0f; t < 2000.0f; t += 37.0f) {
            const float m = pm.heating(seed, t);
            const float a = pa.heating(seed, t);
            EXPECT_GE(m, a) << seed << " " << t;
            EXPECT_GE(m, 0.0f);
            EXPECT_LE(m, 1.0f);
            EXPECT_GE(a, 0.0f);
            sumMorning += m;
            sumAfternoon += a;
            ++n;
        }
    }
    EXPECT_GT(sumMorning / static_cast<float>(n), 0.85f);
    EXPECT_LT(sumAfternoon / static_cast<float>(n), 0.35f);

    // The smoke itself: the alpha of every puff summed over houses and moments.
    auto smokeAlpha = [](float hour) {
        double alpha = 0.0;
        for (unsigned seed : {77u, 900u, 901u, 950u, 951u, 952u}) {
            for (float t = 0.0f; t < 600.0f; t += 13.0f) {
                FrameView v = ViewAt(hour, 0.9f);
                v.mTime = t;
                Harbour::Painter p(v);
                p.smoke(0.0f, 0.0f, seed);
                for (const SDL_Vertex& vert : p.body.mVerts) {
                    alpha += vert.color.a;
                }
            }
        }
        return alpha;
    };
    EXPECT_GT(smokeAlpha(7.0f), 2.5 * smokeAlpha(14.0f));
}

// A house's door is painted in the bay the walkers and the player enter it by.
TEST(HarbourSceneryTest, EachHouseDrawsItsDoorWhereDoorXPutsIt) {
    struct Case {
        Harbour::HouseDef house;
        unsigned seed;
    };
    const Case cases[] = {
        {Harbour::kTerraceHouses[0], Harbour::TERRACE_HOUSE_SEEDS[0]},
        {Harbour::kTerraceHouses[1], Harbour::TERRACE_HOUSE_SEEDS[1]},
        {Harbour::KeeperHouse(Harbour::LIGHTHOUSE_WX), Harbour::KEEPER_HOUSE_SEED},
        {Harbour::kFrontHouses[0], Harbour::FRONT_HOUSE_SEEDS[0]},
        {Harbour::kFrontHouses[1], Harbour::FRONT_HOUSE_SEEDS[1]},
        {Harbour::kFrontHouses[2], Harbour::FRONT_HOUSE_SEEDS[2]},
    };
    for (const Case& c : cases) {
        Harbour::HouseDef h = c.house;
        h.mDoor = SDL_Color{0, 255, 0, 255}; // a colour nothing else of a house uses
        const float ground = -100.0f;
        const float camX = h.mX - 20.0f;
        const FrameView v = ViewAt(12.0f, 1.0f, camX, ground - 90.0f);
        SoftwareCanvas canvas(200, 120);
        {
            Harbour::Painter p(v);
            Harbour::DrawHouse(p, h, ground, c.seed, 0.0f);
            p.flush();
        }
        const int row = 90 - 7; // through the lower part of the door
        int first = -1;
        int last = -1;
        for (int x = 0; x < 200; ++x) {
            const SDL_Color px = canvas.at(x, row);
            if (px.r < 40 && px.g > 150 && px.b < 40) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << h.mX;
        const float centre = 0.5f * static_cast<float>(first + last + 1) + camX;
        EXPECT_NEAR(centre, Harbour::DoorX(c.house, c.seed), 1.0f) << h.mX;
        EXPECT_NEAR(static_cast<float>(last + 1 - first), 7.0f, 1.0f) << h.mX;
    }
}

TEST(HarbourSceneryTest, ALitWindowGlowsWarmAtNightAndShowsADarkPaneAtNoon) {
    const unsigned seed = 900u;
    const FrameView night = ViewAt(22.0f, 0.0f);
    int id = -1;
    {
        Harbour::Painter p(night);
        for (int i = 0; i < 200 && id < 0; ++i) {
            const Harbour::WindowLight l = p.windowLight(i, seed);
            if (l.mLit && l.mTop.r == 255 && l.mTop.g == 210 && l.mBrightness > 0.85f) {
                id = i; // a bright warm one
            }
        }
    }
    ASSERT_GE(id, 0);
    SoftwareCanvas canvas(80, 80);
    {
        Harbour::Painter p(night);
        p.window(30.0f, 30.0f, 16.0f, 20.0f, id, seed, 16.0f);
        p.flush();
    }
    const SDL_Color pane = canvas.at(33, 33);
    EXPECT_GT(pane.r, 200);
    EXPECT_GT(pane.r, pane.g);
    EXPECT_GT(pane.g, pane.b);
    const SDL_Color glow = canvas.at(27, 40); // just outside the frame, inside the halo
    EXPECT_GT(glow.r, 10);
    EXPECT_GT(glow.r, glow.b);

    canvas.clear();
    const FrameView noon = ViewAt(12.0f, 1.0f);
    {
        Harbour::Painter p(noon);
        p.window(30.0f, 30.0f, 16.0f, 20.0f, id, seed, 16.0f);
        p.flush();
    }
    EXPECT_TRUE(Near(canvas.at(42, 47), 54, 70, 86, 2)); // the dark pane below the reflection
    EXPECT_TRUE(canvas.isBlack(27, 40));                 // and no glow
}

TEST(HarbourSceneryTest, TheBackdropReportsItsLanternOnlyWhileTheHarbourIsInView) {
    SoftwareCanvas canvas(1280, 720);
    const float lantern = Harbour::LanternWorldY(Harbour::LIGHTHOUSE_WX);
    // The lantern stands about 93 above the lighthouse's ground on the hill.
    EXPECT_NEAR(lantern - (4.0f - Harbour::MainHillHeight(Harbour::LIGHTHOUSE_WX)), -93.0f, 1.0f);
    struct Case {
        float camX;
        float lampY;
    };
    for (const Case& c : {Case{0.0f, lantern}, Case{750.0f, lantern}, Case{751.0f, -200.0f}}) {
        canvas.clear();
        const FrameView v = ViewAt(22.0f, 0.0f, c.camX, -300.0f);
        EXPECT_FLOAT_EQ(Harbour::DrawBackdrop(v, 1280.0f, Harbour::LIGHTHOUSE_WX), c.lampY) << c.camX;
    }
    // At 751 the distant stacks are still there: the arch stack's west pillar stands about
    // 1112 - 0.7 * 751 - 50 on screen, rising from the horizon at y 300.
    int stackPixels = 0;
    for (int y = 230; y < 298; ++y) {
        for (int x = 515; x < 550; ++x) {
            stackPixels += canvas.isBlack(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(stackPixels, 1500);
}

} // namespace
