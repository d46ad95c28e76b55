// The ice: berg silhouettes, the camera lift, floes, the walkable top, chart marks, the ice light,
// names, and a few pixels of the painters on a software canvas.
#include "Ice.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "IceInternal.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Calls ResetProcessState before and after every test, since a test here switches the process-wide
// language with SetLanguage(LANG_DE) partway through.
class IceTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// Builds a 1280 by 720 view at the camera and takes its time from the water, so the painters and
// the test's own surfaceY samples see the same waves; with no water the time is 0.
FrameView Daylit(float camX, float camY, const Water* water) {
    FrameView view = FrameViewAt(camX, camY, 1280.0f, 720.0f, nullptr, water);
    view.mTime = water ? water->mTime : 0.0f;
    return view;
}

// Maps a null name to the text "(null)", so EXPECT_EQ can compare "nothing here" like any other
// name and print it on failure.
std::string Str(const char* s) {
    return s ? s : "(null)";
}

TEST_F(IceTest, ViewLiftNearTheBergs) {
    struct Case {
        float x;
        float lift;
    };
    const Case cases[] = {
        {10800.0f, 100.0f / 720.0f}, // on the near tabular berg: (60 + 40) / 720
        {9000.0f, 210.0f / 720.0f},  // under the far pinnacle: (60 + 150) / 720, below the 0.3 cap
        {18500.0f, 0.0f},            // beyond every berg's fade
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ice::ViewLift(c.x), c.lift, 1e-5f) << c.x;
    }
    float highest = 0.0f;
    // Sweeps 801 positions, 25 apart from 0 to 20000, and requires every lift to lie in [0, 0.3].
    // The peak must equal the far pinnacle's 210/720, about 0.2917, so nowhere on this coast does
    // the lift reach the cap.
    for (float x = 0.0f; x <= 20000.0f; x += 25.0f) {
        const float lift = Ice::ViewLift(x);
        ASSERT_TRUE(lift >= 0.0f && lift <= 0.3f) << x;
        highest = std::max(highest, lift);
    }
    EXPECT_NEAR(highest, 210.0f / 720.0f, 1e-5f);
}

TEST_F(IceTest, ProfilesEndAtTheBergsEdges) {
    for (int i = 0; i < Ice::BERG_COUNT; ++i) {
        const Ice::Berg& b = Ice::BergAt(i);
        // u = ±1 marks the above-water edge: the top and the shape are exactly zero there and
        // beyond it on either side.
        for (float u : {-3.0f, -1.0f, 1.0f, 1.2f}) {
            EXPECT_EQ(Ice::BergTop(b, u), 0.0f) << i << " u " << u;
            EXPECT_EQ(Ice::BergShape(b, u), 0.0f) << i << " u " << u;
        }
        // The submerged bottom reaches further than the top and is zero only from |u| = 1.3
        // outwards.
        for (float u : {-1.3f, 1.3f, 2.0f}) {
            EXPECT_EQ(Ice::BergBottom(b, u), 0.0f) << i << " u " << u;
        }
        // A loose check that the centre stands above a quarter of the berg's height, so the
        // profile is not flat at zero.
        EXPECT_GT(Ice::BergTop(b, 0.0f), 0.25f * b.mHeight) << i;
        if (Ice::IsNear(b)) {
            // The submerged mass reaches beyond the above-water width.
            EXPECT_GT(Ice::BergBottom(b, 1.15f), 0.3f * b.mUnderDepth) << i;
        }
    }
    // A tabular berg keeps nearly all of its height far out (1 - 0.8^12) and then falls sheer.
    const Ice::Berg& tab = Ice::NearTabular();
    // 0.8^12 is about 0.069, so the expected fraction is about 0.931, with a 0.07 tolerance.
    EXPECT_NEAR(Ice::BergShape(tab, 0.8f) / tab.mHeight, 0.93f, 0.07f);
    EXPECT_LT(Ice::BergShape(tab, 0.995f), 0.1f * tab.mHeight);
}

TEST_F(IceTest, FloesAreBuiltOnceAndFollowTheWaves) {
    // Exactly 37 floes; the indices -1, 37 and 1000 are all refused, so valid indices run from 0
    // to 36.
    ASSERT_EQ(Ice::FloeCount(), 37);
    Water water;
    water.mTime = 12.5f;
    float x = 0.0f, topY = 0.0f, w = 0.0f, angle = 0.0f;
    for (int bad : {-1, 37, 1000}) {
        EXPECT_FALSE(Ice::FloeAt(bad, water, water.mTime, x, topY, w, angle)) << bad;
    }
    for (int i = 0; i < Ice::FloeCount(); ++i) {
        ASSERT_TRUE(Ice::FloeAt(i, water, water.mTime, x, topY, w, angle));
        EXPECT_TRUE(x > 4000.0f && x < 18300.0f) << i;
        EXPECT_TRUE(w >= 9.0f && w <= 35.0f) << i;
        // The top stands its freeboard plus the snow above the local wave, tilted with it.
        EXPECT_NEAR(water.surfaceY(x) - topY, Ice::FloeThickness(i) + 1.0f, 1e-3f) << i;
        // The tilt follows the wave at 0.6 of its slope angle.
        EXPECT_NEAR(angle, 0.6f * std::atan(water.surfaceSlope(x)), 1e-5f) << i;
    }
    // They drift: the same floe a minute later is elsewhere, but within its drift.
    float x0 = 0.0f, x1 = 0.0f;
    // Floe 3 at times 0 and 60 must differ in x but by at most 80 units, which bounds its drift
    // over a minute.
    Ice::FloeAt(3, water, 0.0f, x0, topY, w, angle);
    Ice::FloeAt(3, water, 60.0f, x1, topY, w, angle);
    EXPECT_NE(x0, x1);
    EXPECT_LE(std::fabs(x1 - x0), 80.0f);
}

TEST_F(IceTest, FeetOnTheTabularTopStandOnTheDrawnIce) {
    float x0 = 0.0f, x1 = 0.0f;
    Ice::NearTabularTop(x0, x1);
    // The walkable top spans 126 units, centred on 10800, which is 10 times the berg's 1080
    // anchor.
    EXPECT_FLOAT_EQ(x0, 10737.0f);
    EXPECT_FLOAT_EQ(x1, 10863.0f);
    EXPECT_FLOAT_EQ(Ice::NearTabular().mAnchorM, 1080.0f);

    Water water;
    water.mTime = 7.0f;
    SoftwareCanvas canvas(400, 200);
    const FrameView view = Daylit(10600.0f, -150.0f, &water);
    // With camX 10600, screen x is world x minus 10600, so x0 lands on column 137 and x1 on column
    // 263 of the 400-wide canvas.
    Ice::DrawBergs(view, 400.0f);
    for (float x : {x0, 10790.0f, x1}) {
        const float feet = Ice::NearTabularTopY(water, x);
        const int sx = static_cast<int>(x - view.mCamX);
        // Rounds the feet to a row. There must be ice 3 rows below and nothing 3 rows above, which
        // keeps the standing line within about 3 pixels of the drawn top edge.
        const int sy = static_cast<int>(std::lround(feet - view.mCamY));
        EXPECT_FALSE(canvas.isBlack(sx, sy + 3)) << "no ice under the feet at " << x;
        EXPECT_TRUE(canvas.isBlack(sx, sy - 3)) << "ice above the feet at " << x;
    }
}

TEST_F(IceTest, NineMarksOnePerBerg) {
    // Starts with three placeholder marks. The result must hold nine, not twelve, so MapMarks does
    // not keep what the vector already held.
    std::vector<Ice::MapMark> marks(3, Ice::MapMark{1.0f, 2.0f, 3.0f});
    Ice::MapMarks(marks);
    ASSERT_EQ(marks.size(), 9u);
    for (int i = 0; i < Ice::BERG_COUNT; ++i) {
        const Ice::Berg& b = Ice::BergAt(i);
        // Each mark sits at 10 times its berg's anchor. Berg 0 gives 3600, and berg 7, the near
        // tabular berg at 1080, gives 10800.
        EXPECT_FLOAT_EQ(marks[static_cast<size_t>(i)].mX, 10.0f * b.mAnchorM) << i;
        EXPECT_FLOAT_EQ(marks[static_cast<size_t>(i)].mW, b.mWidth) << i;
        EXPECT_FLOAT_EQ(marks[static_cast<size_t>(i)].mH, b.mHeight) << i;
    }
    EXPECT_FLOAT_EQ(marks[0].mX, 3600.0f); // a distant berg is marked too
    EXPECT_FLOAT_EQ(marks[7].mX, 10800.0f);
}

TEST_F(IceTest, IceLightByDayNightDuskAndHaze) {
    struct Case {
        const char* what;
        float landLight, daylight, twilight, haze;
        SDL_Color in;
        int r, g, b;
    };
    const Case cases[] = {
        {"noon keeps the colour", 1.0f, 1.0f, 0.0f, 0.0f, {200, 200, 100, 255}, 200, 200, 100},
        {"night turns it blue", 1.0f, 0.0f, 0.0f, 0.0f, {200, 200, 100, 255}, 170, 200, 135},
        {"dusk warms it", 1.0f, 1.0f, 1.0f, 0.0f, {200, 200, 200, 255}, 240, 206, 176},
        {"channels stop at 255", 1.0f, 1.0f, 1.0f, 0.0f, {250, 250, 250, 255}, 255, 255, 220},
        {"full haze is the air", 0.5f, 1.0f, 0.0f, 1.0f, {10, 10, 10, 255}, 88, 100, 110},
        {"land light dims", 0.5f, 1.0f, 0.0f, 0.0f, {200, 100, 50, 255}, 100, 50, 25},
    };
    // Worked from the table: a land light of 0.5 halves each channel (200,100,50 becomes
    // 100,50,25), and dusk lifts 250 past 255 so red and green clamp.
    for (const Case& c : cases) {
        FrameView view;
        view.mLandLight = c.landLight;
        view.mDaylight = c.daylight;
        view.mTwilight = c.twilight;
        SDL_Color in = c.in;
        in.a = 77;
        const SDL_Color out = Ice::LitColor(view, in, c.haze);
        // A tolerance of 1 per channel absorbs rounding in the colour arithmetic.
        EXPECT_TRUE(Near(out, c.r, c.g, c.b, 1))
            << c.what << ": " << int(out.r) << "," << int(out.g) << "," << int(out.b);
        EXPECT_EQ(out.a, 77) << c.what;
    }
}

TEST_F(IceTest, NamesOfBergsAndFloes) {
    Water water;
    water.mTime = 3.0f;
    const float nearX = 10800.0f;
    const float surface = water.surfaceY(nearX);
    // 1.15 × 90 = 103.5 units east of the near berg's centre. This lies past its above-water edge
    // but inside its submerged mass, which ProfilesEndAtTheBergsEdges shows extends to u = 1.15.
    const float wide = 10800.0f + 1.15f * 90.0f; // beyond the above-water width
    float fx = 0.0f, ftop = 0.0f, fw = 0.0f, fangle = 0.0f;
    // Floe 25's place at the water's time supplies the floe, no-sea and beside-the-floe cases.
    Ice::FloeAt(25, water, water.mTime, fx, ftop, fw, fangle);
    struct Case {
        const char* what;
        float camX;
        float wx, wy;
        bool withWater;
        const char* expected;
    };
    const Case cases[] = {
        {"near berg above water", 10300.0f, nearX, surface - 10.0f, true, "Iceberg"},
        {"near berg above water, no sea", 10300.0f, nearX, -10.0f, false, "Iceberg"},
        {"near berg's submerged mass", 10300.0f, wide, water.surfaceY(wide) + 20.0f, true,
         "Iceberg (below the surface)"},
        {"no sea: nothing under the waterline", 10300.0f, wide, 20.0f, false, "(null)"},
        {"above the near berg's top", 10300.0f, nearX, surface - 60.0f, true, "(null)"},
        // The far pinnacle is centred on screen when the screen's middle is at its anchor.
        {"far berg above water", 8360.0f, 9000.0f, -20.0f, true, "Iceberg"},
        {"just under a far berg's waterline", 8360.0f, 9000.0f, 3.0f + 8.0f, true, "(null)"},
        {"a floe", fx - 600.0f, fx, ftop + 1.0f, true, "Ice floe"},
        {"no sea: no floe", fx - 600.0f, fx, ftop + 1.0f, false, "(null)"},
        {"beside a floe", fx - 600.0f, fx + 0.5f * fw + 2.0f, ftop + 1.0f, true, "(null)"},
    };
    for (const Case& c : cases) {
        // Camera y -300 keeps the sea band on screen. withWater chooses between the shared water
        // and a null sea surface.
        const FrameView view = Daylit(c.camX, -300.0f, c.withWater ? &water : nullptr);
        EXPECT_EQ(Str(Ice::NameAt(view, 1280.0f, c.wx, c.wy)), c.expected) << c.what;
    }
    // The same points named again in German. The fixture's teardown resets the process state for
    // later tests.
    SetLanguage(LANG_DE);
    const FrameView view = Daylit(10300.0f, -300.0f, &water);
    EXPECT_EQ(Str(Ice::NameAt(view, 1280.0f, nearX, surface - 10.0f)), "Eisberg");
    EXPECT_EQ(Str(Ice::NameAt(view, 1280.0f, wide, water.surfaceY(wide) + 20.0f)), "Eisberg (unter Wasser)");
    EXPECT_EQ(Str(Ice::NameAt(Daylit(fx - 600.0f, -300.0f, &water), 1280.0f, fx, ftop + 1.0f)), "Eisscholle");
}

TEST_F(IceTest, PaintedFaceFloeAndMountains) {
    Water water;
    water.mTime = 1.0f;
    {
        // The near tabular berg's face by day is pale blue ice; at night it is darker and bluer.
        SoftwareCanvas canvas(200, 200);
        FrameView view = Daylit(10700.0f, -100.0f, &water);
        Ice::DrawBergs(view, 200.0f);
        // Column 100 with camX 10700 is world x 10800, the berg's centre. The sample row lies 15
        // pixels above the wave there.
        const int sy = static_cast<int>(water.surfaceY(10800.0f) - view.mCamY) - 15;
        const SDL_Color day = canvas.at(100, sy);
        EXPECT_TRUE(day.b > 180 && day.b >= day.g && day.g > day.r && day.r > 100)
            << int(day.r) << "," << int(day.g) << "," << int(day.b);
        // Clears the day pixels, so the night sample comes only from the second draw.
        canvas.clear();
        view.mDaylight = 0.0f;
        // Night uses daylight 0 and land light 0.5: red plus green must fall, and blue must still
        // exceed red by more than 20.
        view.mLandLight = 0.5f;
        Ice::DrawBergs(view, 200.0f);
        const SDL_Color night = canvas.at(100, sy);
        EXPECT_LT(night.r + night.g, day.r + day.g);
        EXPECT_GT(night.b, night.r + 20);
    }
    {
        // A thick floe's side band in the daylight ice colour, just above the wave.
        int thick = -1;
        // Picks the first floe thicker than 3.2, so its side band is tall enough to sample 1.5
        // pixels above the wave. The loop stops once one is found.
        for (int i = 0; i < Ice::FloeCount() && thick < 0; ++i) {
            thick = Ice::FloeThickness(i) > 3.2f ? i : -1;
        }
        ASSERT_GE(thick, 0);
        float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
        Ice::FloeAt(thick, water, water.mTime, x, top, w, angle);
        SoftwareCanvas canvas(200, 200);
        // camX = x − 100 puts the floe's centre on column 100.
        const FrameView view = Daylit(x - 100.0f, -100.0f, &water);
        Ice::DrawFloes(view, 200.0f);
        const int sy = static_cast<int>(std::lround(water.surfaceY(x) - view.mCamY - 1.5f));
        EXPECT_TRUE(Near(canvas.at(100, sy), 150, 196, 226, 6));
        EXPECT_TRUE(canvas.isBlack(100, static_cast<int>(top - view.mCamY) - 3));
    }
    {
        // Mountains stand on a visible horizon and nowhere else.
        SoftwareCanvas canvas(320, 200);
        // With 0 as the second argument nothing is painted. With 180, the row just above it is
        // painted, while rows 5 and 190 stay empty.
        Ice::DrawMountains(320.0f, 0.0f, 5000.0f, 1.0f, 1.0f);
        EXPECT_EQ(canvas.countNonBlack(), 0);
        Ice::DrawMountains(320.0f, 180.0f, 5000.0f, 1.0f, 1.0f);
        EXPECT_FALSE(canvas.isBlack(160, 175));
        EXPECT_TRUE(canvas.isBlack(160, 5));
        EXPECT_TRUE(canvas.isBlack(160, 190));
    }
}

TEST_F(IceTest, NoSeaSurfaceNoFloesNoSubmergedIce) {
    SoftwareCanvas canvas(200, 200);
    // Camera x 10700 covers the near berg, and 4700 lies within the floes' 4000 to 18300 range.
    // Without a sea, neither the underwater pass nor the floes paint anything there.
    const FrameView view = Daylit(10700.0f, -100.0f, nullptr);
    Ice::DrawBergsUnderwater(view, 200.0f, 200.0f);
    Ice::DrawFloes(Daylit(4700.0f, -100.0f, nullptr), 200.0f);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    // The bergs themselves stand on the mean surface.
    Ice::DrawBergs(view, 200.0f);
    // With camY -100, screen row 100 is world y 0, the mean surface. There is ice 15 rows above it
    // and nothing 8 rows below.
    EXPECT_FALSE(canvas.isBlack(100, 100 - 15));
    EXPECT_TRUE(canvas.isBlack(100, 100 + 8));
}

} // namespace
