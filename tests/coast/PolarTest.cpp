// The polar animals: the walking penguin's cycle, who rides which floe, porpoising, the albatrosses'
// flight above the waves, names with and without a sea surface, and a few painted pixels.
#include "Polar.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Ice.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "../support/ProcessState.hpp"
#include "PolarInternal.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Resets the process state on both sides of every test, since NamesWithAndWithoutASeaSurface
// changes the language with SetLanguage(LANG_DE).
class PolarTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// Turns a null name into "(null)", so an absent name compares and prints like any other.
std::string Str(const char* s) {
    return s ? s : "(null)";
}

// Unlike a view that reads its time from the water, this one takes an explicit time, so callers
// pass the same t they gave the animal functions.
FrameView ViewAt(float camX, float camY, const Water* water, float time) {
    FrameView view = FrameViewAt(camX, camY, 1280.0f, 720.0f, nullptr, water);
    view.mTime = time;
    return view;
}

TEST_F(PolarTest, TheWalkerPausesAtEachEndAndTurnsAtTheFarOne) {
    // One full cycle of walker 3, sampled at 20000 evenly spaced times, each period/20000 apart.
    const float period = 6.0f + 20.0f / 3.0f;
    const int steps = 20000;
    float lo = 1e9f, hi = -1e9f;
    for (int s = 0; s < steps; ++s) {
        const Polar::LandBirdPlace p = Polar::BergBirdAt(3, period * static_cast<float>(s) / steps);
        lo = std::min(lo, p.mX);
        hi = std::max(hi, p.mX);
    }
    // The walker covers exactly 20 units between its two ends.
    EXPECT_NEAR(hi - lo, 20.0f, 0.01f);
    int restWest = 0, restEast = 0, walking = 0;
    float facingAtEast = 0.0f;
    int turnsAtEast = 0;
    for (int s = 0; s < steps; ++s) {
        const Polar::LandBirdPlace p = Polar::BergBirdAt(3, period * static_cast<float>(s) / steps);
        if (p.mWalking) {
            ++walking;
            continue;
        }
        // Every standing sample must lie within 0.01 of one end. A pause anywhere in between is
        // reported as a failure.
        if (p.mX < lo + 0.01f) {
            ++restWest;
        } else if (p.mX > hi - 0.01f) {
            // Counts facing changes among consecutive east-end rest samples. Exactly one means the
            // bird turns once during its east pause.
            if (restEast > 0 && p.mFacing != facingAtEast) {
                ++turnsAtEast;
            }
            facingAtEast = p.mFacing;
            ++restEast;
        } else {
            ADD_FAILURE() << "standing between the ends at step " << s;
        }
    }
    // Each end takes a tenth of the cycle, about 1.27 of the 12.67 seconds.
    EXPECT_NEAR(static_cast<float>(restWest) / steps, 0.1f, 0.002f);
    EXPECT_NEAR(static_cast<float>(restEast) / steps, 0.1f, 0.002f);
    EXPECT_EQ(turnsAtEast, 1);
    // The others stand where they were put, inside the walkable span.
    float x0 = 0.0f, x1 = 0.0f;
    Ice::NearTabularTop(x0, x1);
    // Every berg bird stands inside the tabular top's walkable span. All except walker 3 are still
    // and keep the same x at t 1 and t 500.
    for (int i = 0; i < Polar::BERG_BIRD_COUNT; ++i) {
        const Polar::LandBirdPlace a = Polar::BergBirdAt(i, 1.0f);
        EXPECT_TRUE(a.mX > x0 && a.mX < x1) << i;
        if (i != 3) {
            EXPECT_FALSE(a.mWalking) << i;
            EXPECT_EQ(Polar::BergBirdAt(i, 500.0f).mX, a.mX) << i;
        }
    }
}

TEST_F(PolarTest, WhoRidesWhichFloe) {
    Water water;
    struct Case {
        int floe;
        Polar::FloeRider rider;
        int count;
    };
    const Case cases[] = {
        {25, Polar::RIDER_FUR_SEAL, 1}, {35, Polar::RIDER_FUR_SEAL, 1}, {8, Polar::RIDER_GENTOOS, 2},
        {22, Polar::RIDER_GENTOOS, 3},  {16, Polar::RIDER_NONE, 0},     {0, Polar::RIDER_NONE, 0},
        {15, Polar::RIDER_NONE, 0}, // seal odds, but too narrow to carry anything
    };
    for (const Case& c : cases) {
        float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
        ASSERT_TRUE(Ice::FloeAt(c.floe, water, 0.0f, x, top, w, angle));
        // Starts the count at -1, so an out-parameter left unwritten is caught, including the 0
        // expected for RIDER_NONE.
        int count = -1;
        EXPECT_EQ(Polar::FloeRiderOf(c.floe, w, count), c.rider) << c.floe;
        EXPECT_EQ(count, c.count) << c.floe;
    }
    // On a floe 20 wide, a lone gentoo stands at the centre, while the first and last of three
    // stand 5.5 either side of it.
    EXPECT_EQ(Polar::GentooOffset(20.0f, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(Polar::GentooOffset(20.0f, 0, 3), -5.5f);
    EXPECT_FLOAT_EQ(Polar::GentooOffset(20.0f, 2, 3), 5.5f);
}

TEST_F(PolarTest, SwimmersAreAirborneOnlyInTheLeap) {
    Water water;
    int samples = 0, airborne = 0;
    for (int g = 0; g < Polar::GROUP_COUNT; ++g) {
        for (int i = 0; i < Polar::GroupMembers(g); ++i) {
            // Samples every group and member every 0.05 s for 220 s. Screen y grows downward, so
            // an airborne bird may touch the surface but never go below it, and a swimmer must be
            // strictly below it.
            for (float t = 0.0f; t < 220.0f; t += 0.05f) {
                water.mTime = t;
                const Polar::SwimmerPlace p = Polar::SwimmerAt(g, i, water, t);
                const float s = water.surfaceY(p.mX);
                ASSERT_TRUE(std::isfinite(p.mX) && std::isfinite(p.mY)) << g << "/" << i;
                ++samples;
                if (p.mAirborne) {
                    ++airborne;
                    ASSERT_LE(p.mY, s + 1e-3f) << g << "/" << i << " t " << t;
                } else {
                    ASSERT_GT(p.mY, s) << g << "/" << i << " t " << t;
                }
                // Spray only where it leaves or re-enters the water, never while cruising deep.
                if (p.mSplash > 0.0f) {
                    // Spray is only allowed within 12 units of the surface.
                    ASSERT_LT(std::fabs(p.mY - s), 12.0f) << g << "/" << i << " t " << t;
                }
            }
        }
    }
    // One tenth of each porpoising cycle is spent in the air.
    EXPECT_NEAR(static_cast<float>(airborne) / samples, 0.1f, 0.01f);
}

TEST_F(PolarTest, AlbatrossesFlyFourToElevenMetresAboveTheWave) {
    Water water;
    for (int i = 0; i < Polar::ALBATROSS_COUNT; ++i) {
        float lowest = 1e9f, highest = -1e9f;
        bool topSeen = false, underSeen = false;
        for (float t = 0.0f; t < 300.0f; t += 0.1f) {
            water.mTime = t;
            const Polar::AlbatrossPose pose = Polar::AlbatrossAt(i, water, t);
            // The height above the wave is surface minus y, positive upward. The 40 to 110 band is
            // 4 to 11 metres at 10 units per metre, the same scale as the chart marks.
            const float above = water.surfaceY(pose.mX) - pose.mY;
            lowest = std::min(lowest, above);
            highest = std::max(highest, above);
            ASSERT_TRUE(std::isfinite(pose.mFwd.x) && std::isfinite(pose.mFwd.y) &&
                        std::isfinite(pose.mTip.x) && std::isfinite(pose.mTip.y));
            ASSERT_TRUE(pose.mScale >= 0.88f && pose.mScale <= 1.12f);
            (pose.mTopVisible ? topSeen : underSeen) = true;
        }
        EXPECT_GE(lowest, 40.0f - 1e-3f) << i;
        EXPECT_LE(highest, 110.0f + 1e-3f) << i;
        // The lowest height must come within 2 of 40 and the highest within 2 of 110, so the
        // flight uses the whole band rather than a narrow strip of it.
        EXPECT_LT(lowest, 42.0f) << i;
        EXPECT_GT(highest, 108.0f) << i;
        // Over 300 s each albatross must show both the upper and the under side of its wings.
        EXPECT_TRUE(topSeen && underSeen) << i; // banking shows both sides of the wings
    }
}

TEST_F(PolarTest, NamesWithAndWithoutASeaSurface) {
    Water water;
    const float t = 40.0f;
    water.mTime = t;
    Lighting bright;
    // Full brightness, so visibility plays no part in these names.
    bright.setFullBright(true);

    const Polar::LandBirdPlace king = Polar::BergBirdAt(0, t);
    const float kingFeet = Polar::BergBirdFeetY(water, king);
    const Polar::AlbatrossPose wanderer = Polar::AlbatrossAt(1, water, t);
    const Polar::LeopardPlace leopard = Polar::LeopardAt(0, t);
    // The floes match WhoRidesWhichFloe: 25 carries the fur seal, 8 carries gentoos, and 16
    // carries nothing.
    float sealX = 0.0f, sealTop = 0.0f, w = 0.0f, angle = 0.0f;
    Ice::FloeAt(25, water, t, sealX, sealTop, w, angle);
    float gentooX = 0.0f, gentooTop = 0.0f;
    Ice::FloeAt(8, water, t, gentooX, gentooTop, w, angle);
    float emptyX = 0.0f, emptyTop = 0.0f;
    Ice::FloeAt(16, water, t, emptyX, emptyTop, w, angle);
    struct Case {
        const char* what;
        float wx, wy;
        const char* withSea;
        const char* withoutSea;
    };
    const Case cases[] = {
        {"king penguin on the berg", king.mX, kingFeet - 6.0f, "King penguin", "(null)"},
        {"above the king's head", king.mX, kingFeet - 14.0f, "(null)", "(null)"},
        {"wandering albatross", wanderer.mX + 5.0f, wanderer.mY, "Wandering albatross", "(null)"},
        {"fur seal on its floe", sealX, sealTop - 5.0f, "Antarctic fur seal", "(null)"},
        {"gentoos on their floe", gentooX, gentooTop - 5.0f, "Gentoo penguin", "(null)"},
        {"an empty floe", emptyX, emptyTop - 5.0f, "(null)", "(null)"},
        {"leopard seal", leopard.mX + 15.0f, leopard.mY, "Leopard seal", "Leopard seal"},
    };
    for (const Case& c : cases) {
        // Camera x = wx − 640 centres the point on the 1280-wide screen. Without a sea, only the
        // leopard seal is still named.
        EXPECT_EQ(Str(Polar::NameAt(ViewAt(c.wx - 640.0f, -300.0f, &water, t), bright, c.wx, c.wy)),
                  c.withSea)
            << c.what;
        EXPECT_EQ(Str(Polar::NameAt(ViewAt(c.wx - 640.0f, -300.0f, nullptr, t), bright, c.wx, c.wy)),
                  c.withoutSea)
            << c.what;
    }
    SetLanguage(LANG_DE);
    const FrameView view = ViewAt(sealX - 640.0f, -300.0f, &water, t);
    EXPECT_EQ(Str(Polar::NameAt(view, bright, sealX, sealTop - 5.0f)), "Antarktischer Seebär");
    EXPECT_EQ(Str(Polar::NameAt(view, bright, king.mX, kingFeet - 6.0f)), "Königspinguin");
    EXPECT_EQ(Str(Polar::NameAt(view, bright, leopard.mX, leopard.mY)), "Seeleopard");
}

TEST_F(PolarTest, InTheDarkAPorpoisingPenguinIsNamedOnlyInTheAir) {
    Water water;
    // Darker than any night: nothing under water can be seen.
    Lighting dark;
    // Daylight -0.1 is darker than any night. The assert confirms that the underwater point falls
    // below Polar::MIN_VISIBILITY.
    dark.begin(0.0f);
    dark.mDaylight = -0.1f;
    ASSERT_LT(dark.visibilityAt({5000.0f, 20.0f}), Polar::MIN_VISIBILITY);
    Lighting bright;
    bright.setFullBright(true);
    bool sawAir = false, sawWater = false;
    // Walks swimmer 1/0 forward until both an airborne and an underwater moment have been seen, or
    // 60 s pass.
    for (float t = 0.0f; t < 60.0f && !(sawAir && sawWater); t += 0.25f) {
        water.mTime = t;
        const Polar::SwimmerPlace p = Polar::SwimmerAt(1, 0, water, t);
        const FrameView view = ViewAt(p.mX - 640.0f, -300.0f, &water, t);
        const std::string inDark = Str(Polar::NameAt(view, dark, p.mX, p.mY));
        EXPECT_EQ(Str(Polar::NameAt(view, bright, p.mX, p.mY)), "Gentoo penguin") << t;
        EXPECT_EQ(inDark, p.mAirborne ? "Gentoo penguin" : "(null)") << t;
        (p.mAirborne ? sawAir : sawWater) = true;
    }
    EXPECT_TRUE(sawAir && sawWater);
}

TEST_F(PolarTest, PaintedAnimalsAndNothingWithoutASea) {
    Water water;
    const float t = 40.0f;
    water.mTime = t;
    Lighting bright;
    bright.setFullBright(true);
    {
        // The fur seal's brown body on its floe.
        float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
        Ice::FloeAt(25, water, t, x, top, w, angle);
        SoftwareCanvas canvas(100, 100);
        // camY = top − 50 puts the floe top on row 50, so the probe at row 47 lies 3 rows into the
        // seal's body. The body may match either of two browns.
        const FrameView view = ViewAt(x - 50.0f, top - 50.0f, &water, t);
        Polar::DrawOnFloes(view, 100.0f);
        EXPECT_TRUE(AnyNear(canvas, 50, 47, 2, 72, 60, 52, 4) || AnyNear(canvas, 50, 47, 2, 118, 98, 78, 4));
    }
    {
        // A king penguin's white belly and dark back on the berg.
        const Polar::LandBirdPlace king = Polar::BergBirdAt(0, t);
        const float feet = Polar::BergBirdFeetY(water, king);
        SoftwareCanvas canvas(100, 100);
        const FrameView view = ViewAt(king.mX - 50.0f, feet - 50.0f, &water, t);
        Polar::DrawOnBerg(view, 100.0f);
        // The white belly sits one column toward the bird's facing, the dark back is centred, and
        // 20 rows above the feet is empty.
        EXPECT_TRUE(AnyNear(canvas, 50 + static_cast<int>(king.mFacing), 45, 1, 238, 238, 232, 6));
        EXPECT_TRUE(AnyNear(canvas, 50, 45, 4, 52, 58, 72, 6));
        EXPECT_TRUE(canvas.isBlack(50, 30));
    }
    {
        // Without a sea surface none of the painters draws anything.
        SoftwareCanvas canvas(400, 400);
        // Three camera positions covering the berg, the floes and the swimmers. With no sea
        // surface, none of the four painters may colour a single pixel.
        for (float camX : {4600.0f, 10600.0f, 13700.0f}) {
            const FrameView view = ViewAt(camX, -200.0f, nullptr, t);
            Polar::DrawOnBerg(view, 400.0f);
            Polar::DrawOnFloes(view, 400.0f);
            Polar::DrawUnderwater(view, bright, 400.0f, 400.0f);
            Polar::DrawAir(view, 400.0f);
        }
        EXPECT_EQ(canvas.countNonBlack(), 0);
    }
}

} // namespace
