// The engine's side of the sea chart: the depth profile of the current world, built once per world,
// and the chart's input gathered from the boat, the gear, the camera and the birds each frame.
#include "Forage.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "MathUtil.hpp"
#include "SeaChart.hpp"

void KelvoraEngine::buildMinimap() {
    mMiniDepth.resize(SeaChart::COLUMNS);
    for (int i = 0; i < SeaChart::COLUMNS; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / SeaChart::COLUMNS * SeaChart::WORLD_PX;
        mMiniDepth[static_cast<size_t>(i)] = Clamp(mWorld.groundDepthM(x), 0.0f, SeaChart::MAX_DEPTH_M);
    }
}

void KelvoraEngine::renderMinimap() {
    if (!mShowMinimap || mMiniDepth.empty()) {
        return;
    }
    static std::vector<Ice::MapMark> sBergs; // reused from frame to frame
    static std::vector<float> sBirdXs;
    static GeometryBatch sBatch; // flush() keeps its storage
    static SeaChart::FixedLayer sFixed;

    SeaChart::Input in;
    const float W = static_cast<float>(GlobalScreenWidth);
    in.mScreenW = W;
    in.mDepthsM = &mMiniDepth;
    in.mWorld = mWorld.kind();
    if (in.mWorld == WORLD_HOME) {
        sBergs.clear();
    } else {
        Ice::MapMarks(sBergs);
    }
    in.mBergs = &sBergs;
    in.mIslands = GetIslands(mWorld.kind(), in.mIslandCount);
    Forage::BirdSpots(mDaylight, sBirdXs);
    in.mBirdXs = &sBirdXs;
    in.mTimeS = mWater.mTime;
    in.mViewX0 = mViewOX + mCamX;
    in.mViewX1 = W / mZoom + mCamX + mViewOX;
    in.mBoatX = mBoat.mX;
    in.mFacing = mBoat.facingDir();
    in.mNetOut = netOut();
    if (in.mNetOut) {
        in.mNetX = mNet.mouth().x;
        in.mNetDepthM = mNet.depthM(mWater);
    }
    in.mLureIn = mRod.isInWater();
    if (in.mLureIn) {
        in.mLureX = mRod.mPos.x;
        in.mLureDepthM = mRod.baitDepthM(mWater);
    }
    sFixed.appendTo(in, sBatch);
    SeaChart::FillMoving(in, sBatch);
    sBatch.flushOpaqueRuns(); // opaque runs go without blending: far cheaper on a software renderer
}
