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
