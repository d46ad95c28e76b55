// The player's figure ashore, probed on a software canvas: where it stands, its coat, the stride,
// the lean towards where it walks, the land light and what is off the screen.
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "HarbourDraw.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr float FOOT_X = 500.0f;
constexpr float FOOT_Y = -17.0f;
constexpr int SCREEN_X = 100; // where the feet land on the canvas
constexpr int SCREEN_Y = 150;

FrameView ViewOnFeet() {
    return FrameViewAt(FOOT_X - SCREEN_X, FOOT_Y - SCREEN_Y, 200.0f, 200.0f);
}

// Leftmost and rightmost lit pixel of the rows [y0, y1].
void Extent(const SoftwareCanvas& c, int y0, int y1, int& left, int& right) {
    left = 1000;
    right = -1000;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (!c.isBlack(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
}

// Mean x of the coat-coloured pixels.
float CoatCentre(const SoftwareCanvas& c) {
    float sum = 0.0f;
    int n = 0;
    for (int y = SCREEN_Y - 20; y < SCREEN_Y - 5; ++y) {
        for (int x = SCREEN_X - 15; x < SCREEN_X + 15; ++x) {
            const SDL_Color p = c.at(x, y);
            if (p.r > 120 && p.r > p.b + 60) {
                sum += static_cast<float>(x);
                ++n;
            }
        }
    }
    return n > 0 ? sum / static_cast<float>(n) : -1.0f;
}

TEST(HarbourPlayerTest, StandsOnItsFeetInAYellowCoat) {
    SoftwareCanvas canvas;
    Harbour::DrawPlayer(ViewOnFeet(), FOOT_X, FOOT_Y, 1.0f, 0.0f, false, false);
    // The coat sits between the hips (5.5) and the shoulders (11), scaled by 1.3.
    EXPECT_TRUE(AnyNear(canvas, SCREEN_X, SCREEN_Y - 11, 2, 220, 178, 40, 30));
    int left = 0, right = 0;
    Extent(canvas, 0, 199, left, right);
    EXPECT_GE(left, SCREEN_X - 8);
    EXPECT_LE(right, SCREEN_X + 8);
    // Nothing below the soles, the head about 17 units (22 pixels) up.
    Extent(canvas, SCREEN_Y + 2, 199, left, right);
    EXPECT_EQ(right, -1000);
    Extent(canvas, SCREEN_Y - 24, SCREEN_Y - 20, left, right);
    EXPECT_GT(right, -1000);
    Extent(canvas, 0, SCREEN_Y - 27, left, right);
    EXPECT_EQ(right, -1000);
}

TEST(HarbourPlayerTest, StrideWidensWalkingAndMoreRunning) {
    struct Case {
        bool moving;
        bool running;
    };
    const Case cases[] = {{false, false}, {true, false}, {true, true}};
    int previous = -1000;
    for (const Case& c : cases) {
        SoftwareCanvas canvas;
        // A quarter of the cycle: the legs at their widest.
        Harbour::DrawPlayer(ViewOnFeet(), FOOT_X, FOOT_Y, 1.0f, 1.5707963f, c.moving, c.running);
        int left = 0, right = 0;
        Extent(canvas, SCREEN_Y - 2, SCREEN_Y - 1, left, right);
        const int width = right - left;
        EXPECT_GT(width, previous + 2) << c.moving << c.running;
        previous = width;
    }
}

TEST(HarbourPlayerTest, LeansTheWayItWalks) {
    float centre[2];
    for (int i = 0; i < 2; ++i) {
        SoftwareCanvas canvas;
        Harbour::DrawPlayer(ViewOnFeet(), FOOT_X, FOOT_Y, i == 0 ? 1.0f : -1.0f, 0.0f, true, true);
        centre[i] = CoatCentre(canvas);
        ASSERT_GT(centre[i], 0.0f);
    }
    EXPECT_GT(centre[0], SCREEN_X + 0.5f);
    EXPECT_LT(centre[1], SCREEN_X - 0.5f);
}

TEST(HarbourPlayerTest, LitLikeTheLandAndCulledOffScreen) {
    SoftwareCanvas canvas;
    FrameView night = ViewOnFeet();
    night.mDaylight = 0.05f;
    night.mLandLight = 0.2f;
    Harbour::DrawPlayer(night, FOOT_X, FOOT_Y, 1.0f, 0.0f, false, false);
    const SDL_Color coat = canvas.at(SCREEN_X, SCREEN_Y - 11);
    EXPECT_GT(coat.r, 0);
    EXPECT_LT(coat.r, 80);

    // Off the screen nothing is even handed to the renderer.
    struct Case {
        float dx;
        float dy;
        bool drawn;
    };
    const Case cases[] = {{0.0f, 0.0f, true},     {-130.0f, 0.0f, true}, {-150.0f, 0.0f, false},
                          {130.0f, 0.0f, true},   {150.0f, 0.0f, false}, {0.0f, -180.0f, true},
                          {0.0f, -200.0f, false}, {0.0f, 100.0f, false}};
    for (const Case& c : cases) {
        ResetSubmittedTriangles();
        Harbour::DrawPlayer(ViewOnFeet(), FOOT_X + c.dx, FOOT_Y + c.dy, 1.0f, 0.0f, true, false);
        EXPECT_EQ(SubmittedTriangles() > 0, c.drawn) << c.dx << " " << c.dy;
    }
}

} // namespace
