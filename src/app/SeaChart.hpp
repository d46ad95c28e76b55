// The sea chart in the top-right corner: a framed cross-section of the whole current world with its
// seabed, coast or icebergs, islands, seabirds, the part on screen, the boat and its gear. The
// painter only fills a batch from what it is handed; the engine gathers the input and flushes.
#pragma once

#include "Draw.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "Units.hpp"

#include <vector>

namespace SeaChart {

constexpr int COLUMNS = 290; // one seabed depth per chart pixel column
constexpr float FRAME_RIGHT_GAP_PX = 16.0f;
constexpr float FRAME_W_PX = 300.0f;
constexpr float FRAME_H_PX = 74.0f;
constexpr float FRAME_TOP_PX = 10.0f;
constexpr float PLOT_INSET_PX = 5.0f; // wood between frame edge and the plot
constexpr float PLOT_H_PX = 64.0f;
constexpr float SKY_BAND_PX = 18.0f;  // plot top to the waterline
constexpr float MAX_DEPTH_M = 100.0f; // deeper than this is drawn at the plot bottom

// Screen places of the chart for a screen W pixels wide.
struct Layout {
    float mX0 = 0.0f;      // frame left
    float mY0 = 0.0f;      // frame top
    float mCx0 = 0.0f;     // plot left
    float mCy0 = 0.0f;     // plot top
    float mWl = 0.0f;      // waterline
    float mDepthPx = 0.0f; // pixels per metre of depth
};
Layout LayoutFor(float screenW);

// Chart x of a world x; beyond the world's ends it sticks to the plot's edges.
float MapX(const Layout& layout, float worldX);
// Chart y of a depth in metres, clamped to the plot bottom.
float MapDepth(const Layout& layout, float depthM);

struct Input {
    float mScreenW = 1280.0f;
    const std::vector<float>* mDepthsM = nullptr; // the seabed profile; nothing is drawn without one
    int mWorld = WORLD_HOME;
    const std::vector<Ice::MapMark>* mBergs = nullptr; // drawn in the Southern Ocean only
    const IslandDef* mIslands = nullptr;
    int mIslandCount = 0;
    const std::vector<float>* mBirdXs = nullptr; // world x of each flock
    float mTimeS = 0.0f;                         // water clock, animates the birds
    float mViewX0 = 0.0f;                        // world x of the screen's left and right edges
    float mViewX1 = 0.0f;
    float mBoatX = 0.0f;
    float mFacing = 1.0f; // +1 east, -1 west
    bool mNetOut = false;
    float mNetX = 0.0f;
    float mNetDepthM = 0.0f;
    bool mLureIn = false;
    float mLureX = 0.0f;
    float mLureDepthM = 0.0f;
};

// Appends the whole chart, back to front, to the batch; appends nothing without a depth profile.
void Fill(const Input& in, GeometryBatch& batch);
// The same in two layers: what changes only with the world, its depth profile, bergs and islands
// and the screen width (frame, sky, water, seabed, coast or bergs, islands), then what moves (birds,
// view window, gear, boat). Fill is FillFixed, then FillMoving.
void FillFixed(const Input& in, GeometryBatch& batch);
void FillMoving(const Input& in, GeometryBatch& batch);

// The fixed layer kept from frame to frame, filled again only when its input changes.
class FixedLayer {
  public:
    // Appends the fixed layer for this input to the batch.
    void appendTo(const Input& in, GeometryBatch& batch);
    int fills() const { return mFills; }

  private:
    bool same(const Input& in) const;
    GeometryBatch mBatch;
    bool mFilled = false;
    int mFills = 0;
    float mScreenW = 0.0f;
    int mWorld = 0;
    const IslandDef* mIslands = nullptr;
    int mIslandCount = 0;
    std::vector<float> mDepthsM;
    std::vector<Ice::MapMark> mBergs;
};

} // namespace SeaChart
