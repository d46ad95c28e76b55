// The sea chart: its geometry, the painter probed on a software canvas, and the HUD's side (when it
// draws, the view window it derives from camera and zoom, the birds it asks the bait balls for).
#include "SeaChart.hpp"
#include "../support/FrameGrab.hpp"
#include "../support/HeadlessEngine.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Forage.hpp"
#include "Ice.hpp"
#include "Islands.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const SeaChart::Layout LAYOUT = SeaChart::LayoutFor(1280.0f);

TEST(SeaChart, GeometryAtTheDefaultScreenWidth) {
    EXPECT_FLOAT_EQ(LAYOUT.mX0, 964.0f);
    EXPECT_FLOAT_EQ(LAYOUT.mY0, 10.0f);
    EXPECT_FLOAT_EQ(LAYOUT.mCx0, 969.0f);
    EXPECT_FLOAT_EQ(LAYOUT.mCy0, 15.0f);
    EXPECT_FLOAT_EQ(LAYOUT.mWl, 33.0f);
    EXPECT_FLOAT_EQ(LAYOUT.mDepthPx, 0.46f);
    // Only the frame's left edge follows the screen width.
    EXPECT_FLOAT_EQ(SeaChart::LayoutFor(1920.0f).mCx0, 1609.0f);

    struct Case {
        float mWorldX, mChartX;
    };
    for (const Case c : {Case{-500.0f, 969.0f}, Case{0.0f, 969.0f}, Case{10000.0f, 1114.0f},
                         Case{20000.0f, 1259.0f}, Case{25000.0f, 1259.0f}}) {
        EXPECT_FLOAT_EQ(SeaChart::MapX(LAYOUT, c.mWorldX), c.mChartX) << c.mWorldX;
    }
    EXPECT_FLOAT_EQ(SeaChart::MapDepth(LAYOUT, 50.0f), 56.0f);
    EXPECT_FLOAT_EQ(SeaChart::MapDepth(LAYOUT, 150.0f), 79.0f) << "the plot bottom";
    EXPECT_FLOAT_EQ(SeaChart::MapDepth(LAYOUT, -3.0f), 33.0f);
}

// A chart on a canvas as wide as the game's screen, with a flat profile and nothing else unless a
// test adds it. The boat and the view window sit far east, away from the probes.
class SeaChartPaint : public ::testing::Test {
  protected:
    SeaChartPaint() : mCanvas(1280, 90), mDepths(SeaChart::COLUMNS, 50.0f) {
        mIn.mDepthsM = &mDepths;
        mIn.mBoatX = 18000.0f;
        mIn.mViewX0 = 17000.0f;
        mIn.mViewX1 = 18280.0f;
    }
    void paint() {
        mCanvas.clear();
        GeometryBatch batch;
        SeaChart::Fill(mIn, batch);
        batch.flush();
    }
    bool is(int x, int y, int r, int g, int b) const { return Near(mCanvas.at(x, y), r, g, b, 8); }

    SoftwareCanvas mCanvas;
    std::vector<float> mDepths;
    SeaChart::Input mIn;
};

TEST_F(SeaChartPaint, NoProfileNoChart) {
    const std::vector<float> none;
    const std::vector<float>* profiles[] = {nullptr, &none};
    for (const std::vector<float>* depths : profiles) {
        mIn.mDepthsM = depths;
        GeometryBatch batch;
        SeaChart::Fill(mIn, batch);
        EXPECT_EQ(batch.triangleCount(), 0u) << "not even the frame";
    }
}

TEST_F(SeaChartPaint, SeabedFromItsDepthAndNoColumnPastThePlot) {
    mDepths.assign(400, 50.0f); // more entries than columns: the rest must stay off the frame
    paint();
    // Water just above 56 (33 + 50 * 0.46), the seabed's top colour below it, darker further down.
    EXPECT_TRUE(is(1000, 55, 75, 119, 142)) << "water";
    EXPECT_TRUE(is(1000, 56, 155, 141, 112)) << "seabed top";
    EXPECT_TRUE(is(1000, 78, 103, 95, 78)) << "seabed bottom";
    EXPECT_TRUE(is(1258, 60, 144, 131, 105)) << "last column";
    EXPECT_TRUE(is(1262, 60, 95, 64, 39)) << "frame wood right of the plot";
    EXPECT_TRUE(is(966, 60, 95, 64, 39)) << "frame wood left of the plot";
    EXPECT_TRUE(is(1000, 20, 213, 227, 232)) << "sky band";

    // Deeper than 100 m lies on the plot bottom: water down to it.
    mDepths.assign(SeaChart::COLUMNS, 150.0f);
    paint();
    EXPECT_TRUE(is(1000, 78, 30, 60, 88)) << "no seabed inside the plot";
}

TEST_F(SeaChartPaint, GearMarkersAtTheirDepthsAndClampedToTheEdges) {
    // Net at 600 m, 20 m deep -> (1056, 42.2); lure at 1000 m, 30 m deep -> (1114, 46.8); both tied
    // to the boat at 1800 m (1230, 32), their tethers crossing chart x 1172 at y 35.4 and 39.4.
    // A lure past the east end and below 100 m sits in the plot's bottom right corner (1259, 79).
    auto tetherAt = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (mCanvas.at(x, y + dy).r > 160) { // the water there is below 120
                return true;
            }
        }
        return false;
    };
    struct Case {
        bool mNet, mLure;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        mIn.mNetOut = c.mNet;
        mIn.mNetX = 6000.0f;
        mIn.mNetDepthM = 20.0f;
        mIn.mLureIn = c.mLure;
        mIn.mLureX = 10000.0f;
        mIn.mLureDepthM = 30.0f;
        paint();
        EXPECT_EQ(is(1056, 42, 240, 120, 60), c.mNet) << "net marker";
        EXPECT_EQ(is(1114, 46, 240, 120, 60), c.mLure) << "lure marker";
        EXPECT_EQ(tetherAt(1172, 35), c.mNet) << "net tether";
        EXPECT_EQ(tetherAt(1172, 39), c.mLure) << "lure tether";
    }
    mIn.mNetOut = false;
    mIn.mLureX = 25000.0f;
    mIn.mLureDepthM = 140.0f;
    paint();
    EXPECT_TRUE(is(1258, 78, 240, 120, 60)) << "clamped lure";
}

TEST_F(SeaChartPaint, SailPointsTheWayTheBoatFaces) {
    mIn.mBoatX = 2000.0f; // chart x 998
    struct Case {
        float mFacing;
        int mSailX, mSkyX;
    };
    for (const Case c : {Case{1.0f, 996, 999}, Case{-1.0f, 999, 996}}) {
        mIn.mFacing = c.mFacing;
        paint();
        EXPECT_TRUE(is(c.mSailX, 29, 214, 56, 44)) << "sail, facing " << c.mFacing;
        EXPECT_FALSE(is(c.mSkyX, 29, 214, 56, 44)) << "mirror side, facing " << c.mFacing;
        EXPECT_FALSE(is(c.mSkyX, 29, 250, 246, 236)) << "no hull there either";
        EXPECT_TRUE(is(998, 30, 214, 56, 44)) << "sail over the hull's middle";
    }
}

TEST_F(SeaChartPaint, CoastAtHomeBergsInTheSouth) {
    std::vector<Ice::MapMark> bergs;
    Ice::MapMarks(bergs);
    mIn.mBergs = &bergs;
    struct Probe {
        int mX, mY;
        SDL_Color mHome, mSouth;
    };
    const SDL_Color sky = Rgba(224, 233, 236, 255);
    const Probe probes[] = {
        {973, 31, Rgba(96, 132, 70, 255), sky},    // the land wedge
        {980, 31, Rgba(130, 61, 46, 255), sky},    // the fish hall
        {970, 31, Rgba(110, 104, 98, 255), sky},   // the harbour post
        {1021, 32, sky, Rgba(179, 212, 231, 255)}, // berg 0 at 360 m: mapX 1021.2
    };
    for (int world : {WORLD_HOME, WORLD_SOUTH}) {
        mIn.mWorld = world;
        paint();
        for (const Probe& p : probes) {
            const SDL_Color want = world == WORLD_HOME ? p.mHome : p.mSouth;
            EXPECT_TRUE(is(p.mX, p.mY, want.r, want.g, want.b))
                << "world " << world << " at " << p.mX << "," << p.mY;
        }
    }
}

TEST_F(SeaChartPaint, IslandsStandOnTheWaterline) {
    int count = 0;
    mIn.mIslands = GetIslands(WORLD_HOME, count);
    mIn.mIslandCount = count;
    paint();
    // The ruin island at 1000 m (chart x 1114), 560 wide and 150 high: 3.5 px half width, 10.7 high.
    EXPECT_TRUE(is(1114, 25, 104, 112, 76)) << "ruin body";
    EXPECT_FALSE(is(1114, 20, 104, 112, 76)) << "above the ruin's top";
    // The beach island at 1160 m (1137.2): sand with a green tuft on top.
    EXPECT_TRUE(is(1134, 31, 222, 202, 150)) << "beach sand";
    EXPECT_TRUE(AnyNear(mCanvas, 1137, 27, 1, 96, 132, 70, 8)) << "beach tuft";
    // The lighthouse island at 1600 m (1201): a tower 1.6 px wide from 33 - 8.2 up by 3, white at
    // the top shading to red at its foot.
    const SDL_Color towerTop = mCanvas.at(1200, 22);
    const SDL_Color towerFoot = mCanvas.at(1200, 23);
    for (SDL_Color c : {towerTop, towerFoot}) {
        EXPECT_GE(c.r, 185);
        EXPECT_LE(c.g, 150) << "neither sky nor island";
    }
    EXPECT_GT(towerTop.g, towerFoot.g + 20);
}

// The kept layer under what moves must give the very triangles a whole fill gives, frame after frame,
// and be filled again exactly when the profile, the world, the bergs or the screen width change.
TEST_F(SeaChartPaint, FixedLayerKeptUntilItsInputChanges) {
    std::vector<Ice::MapMark> bergs;
    Ice::MapMarks(bergs);
    std::vector<float> birds = {10000.0f, 14000.0f};
    int count = 0;
    mIn.mIslands = GetIslands(WORLD_HOME, count);
    mIn.mIslandCount = count;
    mIn.mBergs = &bergs;
    mIn.mBirdXs = &birds;
    mIn.mLureIn = true;
    mIn.mLureDepthM = 30.0f;
    SeaChart::FixedLayer layer;
    auto expectSameAsFill = [&](const char* what) {
        GeometryBatch whole;
        SeaChart::Fill(mIn, whole);
        GeometryBatch layered;
        layer.appendTo(mIn, layered);
        SeaChart::FillMoving(mIn, layered);
        ASSERT_EQ(whole.mIndices, layered.mIndices) << what;
        ASSERT_EQ(whole.mVerts.size(), layered.mVerts.size()) << what;
        for (size_t i = 0; i < whole.mVerts.size(); ++i) {
            const SDL_Vertex& a = whole.mVerts[i];
            const SDL_Vertex& b = layered.mVerts[i];
            ASSERT_EQ(a.position.x, b.position.x) << what << " vertex " << i;
            ASSERT_EQ(a.position.y, b.position.y) << what << " vertex " << i;
            ASSERT_EQ(a.color.r, b.color.r) << what << " vertex " << i;
            ASSERT_EQ(a.color.g, b.color.g) << what << " vertex " << i;
            ASSERT_EQ(a.color.b, b.color.b) << what << " vertex " << i;
            ASSERT_EQ(a.color.a, b.color.a) << what << " vertex " << i;
        }
    };
    struct Step {
        const char* mName;
        std::function<void()> mChange;
        int mFills; // fills of the kept layer after this step
    };
    const Step steps[] = {
        {"first frame", [] {}, 1},
        {"the boat, the lure and the birds move",
         [&] {
             mIn.mBoatX = 9000.0f;
             mIn.mFacing = -1.0f;
             mIn.mLureX = 8900.0f;
             mIn.mTimeS = 4.5f;
             mIn.mViewX0 = 8400.0f;
             mIn.mViewX1 = 9680.0f;
         },
         1},
        {"a new depth profile", [&] { mDepths[120] = 80.0f; }, 2},
        {"the Southern Ocean with its bergs", [&] { mIn.mWorld = WORLD_SOUTH; }, 3},
        {"a berg moved", [&] { bergs[0].mX += 10.0f; }, 4},
        {"a wider screen", [&] { mIn.mScreenW = 1920.0f; }, 5},
        {"nothing changed", [] {}, 5},
    };
    for (const Step& step : steps) {
        step.mChange();
        expectSameAsFill(step.mName);
        EXPECT_EQ(layer.fills(), step.mFills) << step.mName;
    }
}

TEST_F(SeaChartPaint, BirdsCircleOverTheirSpot) {
    std::vector<float> birds = {10000.0f};
    mIn.mTimeS = 3.0f;
    paint();
    EXPECT_FALSE(AnyNear(mCanvas, 1114, 26, 7, 40, 44, 52, 10)) << "no flock, no birds";
    mIn.mBirdXs = &birds;
    paint();
    EXPECT_TRUE(AnyNear(mCanvas, 1114, 26, 7, 40, 44, 52, 10));
}

// --- The HUD's side ---

class SeaChartHud : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(18000.0f, 12.0f);
        e().mPrefs.mShowChart = true;
        CameraState& cam = e().mCamera;
        cam.mZoom = 1.0f;
        cam.mViewOX = 0.0f;
        cam.mViewOY = 0.0f;
    }
    void TearDown() override {
        e().mPrefs.mShowChart = true;
        newGame(GAME_START_X_DEFAULT);
    }

    // The HUD drawn on black; the triangles it handed to the renderer.
    unsigned long long drawHud() {
        ClearWindow();
        ResetSubmittedTriangles();
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        const unsigned long long n = SubmittedTriangles();
        mFrame.grab("chart");
        return n;
    }
    SDL_Color at(int x, int y) const { return mFrame.at(x, y); }
    int brightness(int x, int y) const { return mFrame.brightness(x, y); }
    // The day's light as the game works it out in a step at that hour.
    static void daylightAt(float hour) {
        game().mTime.setHour(hour);
        Events events;
        game().step(1, Controls(), events);
    }

    FrameGrab mFrame;
};

TEST_F(SeaChartHud, HiddenDrawsNothing) {
    const SDL_Rect chart = {964, 10, 300, 74};
    const unsigned long long shown = drawHud();
    EXPECT_TRUE(Near(at(966, 40), 108, 73, 44, 10)) << "frame wood";
    EXPECT_GT(mFrame.lit(chart), 300 * 74 / 2);

    e().mPrefs.mShowChart = false;
    const unsigned long long hidden = drawHud();
    EXPECT_TRUE(Near(at(966, 40), 0, 0, 0, 0));
    EXPECT_EQ(mFrame.lit(chart), 0);
    EXPECT_GT(shown, hidden) << "the chart's triangles are not submitted at all";
}

TEST_F(SeaChartHud, ViewWindowFollowsCameraAndZoom) {
    // 1280 / zoom world units on screen: 18.56 chart px at zoom 1 and 9.28 at zoom 2, shifted by the
    // zoom's origin. The edges are probed in the water, well above the seabed, so the camera looks at
    // a stretch of deep water; a rasteriser may put a 1-px line at a fractional place into either
    // neighbouring pixel.
    float camX = -1.0f;
    for (float x = 2000.0f; x < 17000.0f && camX < 0.0f; x += 100.0f) {
        bool deep = true;
        for (float probe = x - 800.0f; probe <= x + 2100.0f && deep; probe += 10.0f) {
            deep = game().mWorld.groundDepthM(probe) >= 45.0f;
        }
        camX = deep ? x : camX;
    }
    ASSERT_GE(camX, 0.0f) << "no stretch of deep water on the home coast";
    e().mCamera.mCamX = camX;
    const float left = SeaChart::MapX(LAYOUT, camX);
    struct Case {
        float mZoom, mViewOX;
        float mLeft, mRight; // chart px of the window's edges from the camera's left edge at zoom 1
    };
    for (const Case c :
         {Case{1.0f, 0.0f, 0.0f, 18.56f}, Case{2.0f, 0.0f, 0.0f, 9.28f}, Case{2.0f, 320.0f, 4.64f, 13.92f}}) {
        e().mCamera.mZoom = c.mZoom;
        e().mCamera.mViewOX = c.mViewOX;
        drawHud();
        const int y = 50;
        const int x0 = static_cast<int>(left) - 8;
        const int x1 = static_cast<int>(left) + 30;
        const int water = brightness(x0, y);
        std::vector<int> edges;
        for (int x = x0; x < x1; ++x) {
            if (brightness(x, y) > water + 60) {
                edges.push_back(x);
            }
        }
        ASSERT_EQ(edges.size(), 2u) << "zoom " << c.mZoom;
        EXPECT_NEAR(edges[0], left + c.mLeft, 1.0f) << "zoom " << c.mZoom;
        EXPECT_NEAR(edges[1], left + c.mRight - 1.0f, 1.0f) << "zoom " << c.mZoom;
        EXPECT_GT(brightness(edges[0] + 2, 78), brightness(edges[0] + 2, 76) + 60) << "bottom edge";
    }
}

TEST_F(SeaChartHud, BirdsOverABaitBallByDayOnly) {
    game().mBoat.mX = 12800.0f;
    e().mCamera.mCamX = 17000.0f; // the view window out of the way
    daylightAt(12.0f);
    ASSERT_GT(game().daylight(), 0.9f);
    Forage::SpawnAt(game().mForage, game().mWorld, 12000.0f, game().mRng);
    ASSERT_TRUE(Forage::GetBall(game().mForage, 0).mActive);
    auto birdNear = [&](int bx) {
        for (int y = 20; y < 32; ++y) {
            for (int x = bx - 8; x <= bx + 8; ++x) {
                if (Near(at(x, y), 40, 44, 52, 10)) {
                    return true;
                }
            }
        }
        return false;
    };
    drawHud();
    EXPECT_TRUE(birdNear(static_cast<int>(SeaChart::MapX(LAYOUT, Forage::GetBall(game().mForage, 0).mX))))
        << "by day";

    daylightAt(0.0f);
    ASSERT_LT(game().daylight(), 0.1f);
    ASSERT_TRUE(Forage::GetBall(game().mForage, 0).mActive);
    drawHud();
    EXPECT_FALSE(birdNear(static_cast<int>(SeaChart::MapX(LAYOUT, Forage::GetBall(game().mForage, 0).mX))))
        << "by night";
}

} // namespace
