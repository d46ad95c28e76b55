// The sea chart in the HUD: the depth profile of the world it shows, built once per world, and the
// chart's moving parts gathered from the boat, the gear, the view and the birds each frame.
#include "Draw.hpp"
#include "Forage.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "HudParts.hpp"
#include "Ice.hpp"
#include "MathUtil.hpp"

void SeaChartView::build(const Game& game) {
    mWorld = game.worldKind();
    mDepths.resize(SeaChart::COLUMNS);
    for (int i = 0; i < SeaChart::COLUMNS; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / SeaChart::COLUMNS * WORLD_LENGTH_PX;
        mDepths[static_cast<size_t>(i)] = Clamp(game.mWorld.groundDepthM(x), 0.0f, SeaChart::MAX_DEPTH_M);
    }
}

void SeaChartView::draw(const Game& game, const HudFrame& frame) {
    if (!frame.mShowChart) {
        return;
    }
    if (mWorld != game.worldKind() || mDepths.empty()) {
        build(game);
    }
    static GeometryBatch sBatch; // scratch: flush() keeps its storage

    SeaChart::Input in;
    const float W = static_cast<float>(GlobalScreenWidth);
    const CameraState& cam = frame.mCamera;
    in.mScreenW = W;
    in.mDepthsM = &mDepths;
    in.mWorld = game.worldKind();
    if (in.mWorld == WORLD_HOME) {
        mBergs.clear();
    } else {
        Ice::MapMarks(mBergs);
    }
    in.mBergs = &mBergs;
    in.mIslands = GetIslands(in.mWorld, in.mIslandCount);
    Forage::BirdSpots(game.mForage, game.worldKind(), game.daylight(), mBirdXs);
    in.mBirdXs = &mBirdXs;
    in.mTimeS = game.mWater.mTime;
    in.mViewX0 = cam.mViewOX + cam.mCamX;
    in.mViewX1 = W / cam.mZoom + cam.mCamX + cam.mViewOX;
    in.mBoatX = game.mBoat.mX;
    in.mFacing = game.mBoat.facingDir();
    in.mNetOut = game.netOut();
    if (in.mNetOut) {
        in.mNetX = game.mNet.mouth().x;
        in.mNetDepthM = game.mNet.depthM(game.mWater);
    }
    in.mLureIn = game.mRod.isInWater();
    if (in.mLureIn) {
        in.mLureX = game.mRod.mPos.x;
        in.mLureDepthM = game.mRod.baitDepthM(game.mWater);
    }
    mFixed.appendTo(in, sBatch);
    SeaChart::FillMoving(in, sBatch);
    sBatch.flushOpaqueRuns(); // opaque runs go without blending: far cheaper on a software renderer
}
