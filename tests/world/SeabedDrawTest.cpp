/*
 * Draws seabed layers onto a 320×180 software canvas centred on world x 8000, then checks pixels
 * and submitted-triangle counts. It confirms that formations fill only their outline, the ground
 * strip reaches the canvas bottom, caught critters appear at the net, and each detail kind is
 * culled once it lies past its margin. SetUp aims a full-daylight Lighting and a view so that the
 * ground line falls on row 120. Triangle counts come from a process-wide counter, so each
 * measurement resets it before drawing.
 */
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "../support/ProcessState.hpp"
#include "Seabed.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int CANVAS_W = 320;
constexpr int CANVAS_H = 180;
constexpr float X = 8000.0f;

class SeabedDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mLight.begin(1.0f);
        // The camera's left edge puts X at column 160, and its top 120 px above the ground puts
        // the ground line on row 120, leaving 60 rows of seabed below.
        mView = FrameViewAt(X - CANVAS_W / 2.0f, mWorld.groundY(X) - 120.0f, CANVAS_W, CANVAS_H, &mLight);
        mView.mTime = 12.0f;
    }
    void TearDown() override { ResetProcessState(); }

    // The counter is reset first so the result covers only this DrawDetails call. Tests compare
    // these counts between worlds that differ by a single element.
    unsigned long long detailTriangles(const World& world) {
        ResetSubmittedTriangles();
        Seabed::DrawDetails(world, mView);
        return SubmittedTriangles();
    }

    SoftwareCanvas mCanvas{CANVAS_W, CANVAS_H};
    World mWorld;
    Lighting mLight;
    SeabedView mView;
};

SeaCritter Critter(SeaCritter::Type type, float x) {
    SeaCritter c;
    c.mType = type;
    c.mX = x;
    c.mSize = 8.0f;
    c.mSeed = 2u;
    return c;
}

} // namespace

TEST_F(SeabedDrawTest, FormationFillsItsBodyAndNothingAboveOrBesideIt) {
    SeaFormation f;
    f.mType = SeaFormation::PINNACLE;
    f.mX0 = X - 60.0f;
    f.mX1 = X + 60.0f;
    // Samples of mTop are 6 px apart plus one endpoint: 120 / 6 + 1 = 21 across the 120 px width.
    // The same rule gives 34 for 200 px and 41 for 240 px below.
    f.mTop.assign(21, 90.0f);
    f.mFog = 0.2f;
    mWorld.mFormations.push_back(f);
    Seabed::DrawFormations(mWorld, mView);

    int cx = CANVAS_W / 2;
    // The top lands on row 120 − 90 = 30. The probes sit 3 and 40 px into the body, 4 px above it,
    // and 70 columns either side, which is 10 px past the 60 px half width.
    int top = static_cast<int>(mWorld.groundY(X) - 90.0f - mView.mCamY);
    EXPECT_FALSE(mCanvas.isBlack(cx, top + 3)) << "rim";
    EXPECT_FALSE(mCanvas.isBlack(cx, top + 40)) << "body";
    EXPECT_TRUE(mCanvas.isBlack(cx, top - 4)) << "water above";
    EXPECT_TRUE(mCanvas.isBlack(cx - 70, top + 40)) << "water west of it";
    EXPECT_TRUE(mCanvas.isBlack(cx + 70, top + 40)) << "water east of it";
    // The sunlit rim is paler than the body below it.
    SDL_Color rim = mCanvas.at(cx, top + 1);
    SDL_Color body = mCanvas.at(cx, top + 60);
    // The channel sums stand in for brightness.
    EXPECT_GT(rim.r + rim.g + rim.b, body.r + body.g + body.b);
}

TEST_F(SeabedDrawTest, FormationsOffScreenSubmitNothing) {
    SeaFormation f;
    // The formation starts at 8200 while the canvas ends at 8160, so it lies wholly off screen to
    // the east.
    f.mX0 = X + 200.0f;
    f.mX1 = X + 400.0f;
    f.mTop.assign(34, 60.0f);
    mWorld.mFormations.push_back(f);
    ResetSubmittedTriangles();
    Seabed::DrawFormations(mWorld, mView);
    EXPECT_EQ(SubmittedTriangles(), 0u);
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}

TEST_F(SeabedDrawTest, ArchHasADarkCave) {
    SeaFormation f;
    f.mType = SeaFormation::ARCH;
    f.mX0 = X - 120.0f;
    f.mX1 = X + 120.0f;
    f.mTop.assign(41, 100.0f);
    f.mFog = 0.2f;
    f.mCaveRx = 30.0f;
    f.mCaveRy = 24.0f;
    // The cave centre sits 0.55 × 24 = 13.2 px above the ground line.
    f.mCaveY = -0.55f * f.mCaveRy;
    mWorld.mFormations.push_back(f);
    Seabed::DrawFormations(mWorld, mView);
    int cx = CANVAS_W / 2;
    int caveY = static_cast<int>(mWorld.groundY(X) + f.mCaveY - mView.mCamY);
    SDL_Color cave = mCanvas.at(cx, caveY);
    SDL_Color rock = mCanvas.at(cx + 60, caveY);
    EXPECT_LT(cave.r + cave.g + cave.b, rock.r + rock.g + rock.b);
    // The rock probe is 60 px east, which is outside the cave's 30 px half width.
    EXPECT_LT(cave.r + cave.g + cave.b, 60);
}

TEST_F(SeabedDrawTest, GroundStripFillsFromTheGroundLineToTheBottom) {
    Seabed::DrawGround(mWorld, mView);
    int cx = CANVAS_W / 2;
    int line = static_cast<int>(mWorld.groundY(X) - mView.mCamY);
    // The strip starts at the ground line and reaches every corner of the bottom row.
    EXPECT_TRUE(mCanvas.isBlack(cx, line - 4));
    EXPECT_FALSE(mCanvas.isBlack(cx, line + 2));
    EXPECT_FALSE(mCanvas.isBlack(cx, line + 30));
    EXPECT_FALSE(mCanvas.isBlack(cx, CANVAS_H - 1));
    EXPECT_FALSE(mCanvas.isBlack(0, CANVAS_H - 1));
    EXPECT_FALSE(mCanvas.isBlack(CANVAS_W - 1, CANVAS_H - 1));
    // The cut darkens with depth.
    SDL_Color near = mCanvas.at(cx, line + 4);
    SDL_Color deep = mCanvas.at(cx, CANVAS_H - 1);
    EXPECT_GT(near.r + near.g + near.b, deep.r + deep.g + deep.b);
}

TEST_F(SeabedDrawTest, DetailsOffScreenSubmitNothing) {
    // For each kind: placed just beyond its culling margin it adds nothing; on screen it draws.
    const float right = mView.mCamX + mView.mW;
    struct Case {
        const char* mName;
        std::function<void(World&, float)> mAdd;
        float mOffMargin;
    };
    // Each margin is how far past either screen edge an element of that kind must already submit
    // nothing. For the boulder this is 1.3 × 20 + 1 = 27 px.
    const Case cases[] = {
        {"boulder",
         [](World& w, float x) {
             SeaRock r;
             r.mX = x;
             r.mRadius = 20.0f;
             w.mRocks.push_back(r);
         },
         1.3f * 20.0f + 1.0f},
        {"kelp",
         [](World& w, float x) {
             SeaKelp k;
             k.mX = x;
             k.mHeight = 60.0f;
             w.mKelp.push_back(k);
         },
         81.0f},
        {"seagrass",
         [](World& w, float x) {
             SeaPlant p;
             p.mX = x;
             p.mHeight = 30.0f;
             w.mPlants.push_back(p);
         },
         31.0f},
        {"coral",
         [](World& w, float x) {
             SeaCoral c;
             c.mX = x;
             c.mHeight = 20.0f;
             c.mParts.push_back(CoralPart{0.0f, 0.0f, 0.0f, -20.0f, 3.0f, 1.0f, false});
             w.mCorals.push_back(c);
         },
         21.0f},
        {"sea star", [](World& w, float x) { w.mCritters.push_back(Critter(SeaCritter::SEA_STAR, x)); },
         21.0f},
        {"urchin", [](World& w, float x) { w.mCritters.push_back(Critter(SeaCritter::URCHIN, x)); }, 21.0f},
        {"crab", [](World& w, float x) { w.mCritters.push_back(Critter(SeaCritter::CRAB, x)); }, 151.0f},
        {"octopus", [](World& w, float x) { w.mCritters.push_back(Critter(SeaCritter::OCTOPUS, x)); },
         151.0f},
    };
    // The baseline is drawn from a world holding only its seed, so any extra triangles come from
    // the one added element.
    unsigned long long empty = detailTriangles(mWorld);
    for (const Case& c : cases) {
        // A fresh world with the same seed is used for each placement, so only the added element
        // differs from the baseline.
        World off;
        off.mSeed = mWorld.mSeed;
        c.mAdd(off, right + c.mOffMargin);
        EXPECT_EQ(detailTriangles(off), empty) << c.mName << " east";
        World west;
        west.mSeed = mWorld.mSeed;
        c.mAdd(west, mView.mCamX - c.mOffMargin);
        EXPECT_EQ(detailTriangles(west), empty) << c.mName << " west";
        World on;
        on.mSeed = mWorld.mSeed;
        c.mAdd(on, X);
        EXPECT_GT(detailTriangles(on), empty) << c.mName << " on screen";
    }
}

TEST_F(SeabedDrawTest, GoneCritterIsNotDrawn) {
    unsigned long long empty = detailTriangles(mWorld);
    mWorld.mCritters.push_back(Critter(SeaCritter::OCTOPUS, X));
    unsigned long long withOctopus = detailTriangles(mWorld);
    EXPECT_GT(withOctopus, empty);
    // Hiding critter index 0 for 2880 drops it from the drawing. A recovery of the same amount
    // brings back exactly the earlier triangle count.
    mWorld.setGone(0, 2880.0f);
    EXPECT_EQ(detailTriangles(mWorld), empty);
    mWorld.addRecovery(2880.0f);
    EXPECT_EQ(detailTriangles(mWorld), withOctopus);
}

TEST_F(SeabedDrawTest, CaughtCrabAndOctopusAreDrawnAtTheNet) {
    Vec2 pos{X, mWorld.groundY(X) - 60.0f};
    int cx = CANVAS_W / 2;
    int cy = static_cast<int>(pos.y - mView.mCamY);
    for (SeaCritter::Type type : {SeaCritter::CRAB, SeaCritter::OCTOPUS}) {
        mCanvas.clear();
        ResetSubmittedTriangles();
        // The critter's own x is 0 here, so whatever shows up near pos proves that DrawCaught
        // draws at the net position.
        Seabed::DrawCaught(Critter(type, 0.0f), pos, 3.0f, mView);
        EXPECT_GT(SubmittedTriangles(), 0u);
        int lit = 0;
        // The window is 21 columns by 21 rows around the net; at least 21 of its 441 pixels must
        // be lit.
        for (int dy = -12; dy <= 8; ++dy) {
            for (int dx = -10; dx <= 10; ++dx) {
                lit += mCanvas.isBlack(cx + dx, cy + dy) ? 0 : 1;
            }
        }
        EXPECT_GT(lit, 20) << type;
        EXPECT_TRUE(mCanvas.isBlack(cx, cy - 40)) << type;
    }
    ResetSubmittedTriangles();
    // Of the kinds tried here, only crab and octopus draw when caught; a sea star submits nothing.
    Seabed::DrawCaught(Critter(SeaCritter::SEA_STAR, 0.0f), pos, 3.0f, mView);
    EXPECT_EQ(SubmittedTriangles(), 0u);
}
