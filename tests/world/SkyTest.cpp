#include "Sky.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "TimeOfDay.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// A wave trough deeper than the sky's horizon band must not leave a strip of bare background
// between sky and water.
TEST(Sky, FillsDownToTheDeepestWaveTroughOnScreen) {
    constexpr int W = 400;
    constexpr int H = 200;
    SoftwareCanvas canvas(W, H);
    Water rough;
    rough.mRoughness = 4.0f;
    TimeOfDay noon;
    noon.setHour(12.0f);
    FrameView view = FrameViewAt(0.0f, -100.0f, W, H, nullptr, &rough); // horizon at y 100

    float trough = -1e9f;
    int troughX = 0;
    for (int x = 0; x < W; ++x) {
        float y = rough.surfaceY(static_cast<float>(x)) - view.mCamY;
        if (y > trough) {
            trough = y;
            troughX = x;
        }
    }
    ASSERT_GT(trough, 100.0f + 6.0f) << "the waves must dip below the sky's horizon band for this test";

    Sky::DrawSky(view, noon);
    const int probeY = static_cast<int>(std::floor(trough)) - 1;
    for (int x : {0, troughX, W - 1}) {
        SDL_Color c = canvas.at(x, probeY);
        EXPECT_GT(c.r + c.g + c.b, 0) << "bare background at x " << x << ", y " << probeY;
    }
}

// Clouds drift in front of the sun and the moon: where a cloud crosses a disc the pixel is the
// cloud's colour laid over the disc, not the bare disc.
TEST(Sky, CloudsPassInFrontOfTheSunAndTheMoon) {
    constexpr int W = 640;
    constexpr int H = 240;
    struct Case {
        const char* mName;
        float mHour;
        bool mSun;
        SDL_Color mCloud; // the cloud's colour at that hour, alpha included
    };
    const Case cases[] = {
        {"sun at noon", 13.0f, true, {236, 240, 246, 120}},
        {"moon at midnight", 1.0f, false, {26, 30, 48, 90}},
    };
    for (const Case& c : cases) {
        SoftwareCanvas canvas(W, H);
        Water water;
        TimeOfDay clock;
        clock.setHour(c.mHour);
        FrameView view = FrameViewAt(0.0f, -200.0f, W, H, nullptr, &water);
        const Vec2 disc = c.mSun ? Sky::SunCentre(view, clock) : Sky::MoonCentre(view, clock);

        // The cloud whose row runs closest to the disc's centre, moved over it by the water clock.
        int cloud = 0;
        for (int i = 1; i < Sky::CLOUD_COUNT; ++i) {
            if (std::fabs(Sky::CloudCentre(view, i).y - disc.y) <
                std::fabs(Sky::CloudCentre(view, cloud).y - disc.y)) {
                cloud = i;
            }
        }
        const float rowY = Sky::CloudCentre(view, cloud).y;
        ASSERT_LT(std::fabs(rowY - disc.y), 6.0f) << c.mName << ": no cloud row crosses the disc";
        const float period = static_cast<float>(W) + 400.0f;
        const float over = disc.x - Sky::CloudCentre(view, cloud).x;
        water.mTime = std::fmod(std::fmod(over, period) + period, period) / 1.5f;
        ASSERT_NEAR(Sky::CloudCentre(view, cloud).x, disc.x, 0.05f) << c.mName;

        const int px = static_cast<int>(std::lround(disc.x));
        const int py = static_cast<int>(std::lround(rowY));
        Sky::DrawSky(view, clock);
        const SDL_Color covered = canvas.at(px, py);

        // The same sky with the cloud 300 px further on: the bare disc.
        water.mTime += 300.0f / 1.5f;
        canvas.clear();
        Sky::DrawSky(view, clock);
        const SDL_Color bare = canvas.at(px, py);

        const float a = static_cast<float>(c.mCloud.a) / 255.0f;
        auto blend = [&](Uint8 under, Uint8 over) {
            return static_cast<int>(
                std::lround((1.0f - a) * static_cast<float>(under) + a * static_cast<float>(over)));
        };
        EXPECT_TRUE(
            Near(covered, blend(bare.r, c.mCloud.r), blend(bare.g, c.mCloud.g), blend(bare.b, c.mCloud.b), 3))
            << c.mName << ": covered " << int(covered.r) << "," << int(covered.g) << "," << int(covered.b)
            << ", bare disc " << int(bare.r) << "," << int(bare.g) << "," << int(bare.b);
    }
}
