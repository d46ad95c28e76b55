// The sea chart painter: one batch, back to front, from the frame to the boat icon.
#include "SeaChart.hpp"

#include "GearShapes.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"

#include <algorithm>
#include <cmath>

namespace SeaChart {

namespace {

const SDL_Color GRASS = {96, 132, 70, 255};
const SDL_Color LAMP_WHITE = {236, 232, 224, 255};
const SDL_Color LAMP_RED = {190, 50, 42, 255};

// A box from (x0, y0) to (x1, y1), top corners in one colour and bottom corners in the other.
void Box(GeometryBatch& batch, float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom) {
    batch.rectVertical(x0, y0, x1 - x0, y1 - y0, top, bottom);
}

// The same vertical gradient for a wide box, as one flat strip per pixel row in the colour at the
// row's middle. The picture is the same, but a software renderer fills a flat triangle many times
// faster than one whose colour it interpolates pixel by pixel.
void Rows(GeometryBatch& batch, float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom) {
    const float h = y1 - y0;
    for (float y = y0; y < y1;) {
        const float next = std::min(std::floor(y) + 1.0f, y1);
        batch.rect(x0, y, x1 - x0, next - y, MixColor(top, bottom, (0.5f * (y + next) - y0) / h));
        y = next;
    }
}

// The drop shadow and the wooden frame. Both are vertical gradients over the whole frame, but only
// what the plot leaves uncovered is filled: the shadow's strips to the right and below the frame and
// the frame's ring around the plot, each strip taking the gradient's colours at its own height. On a
// software renderer this halves the pixels the chart costs.
void Frame(GeometryBatch& batch, const Layout& l) {
    const float x1 = l.mX0 + FRAME_W_PX;
    const float y1 = l.mY0 + FRAME_H_PX;

    const float shadowTop = l.mY0 + 4.0f;
    auto shadowAt = [&](float y) {
        return MixColor(Rgba(0, 0, 0, 90), Rgba(0, 0, 0, 120), (y - shadowTop) / FRAME_H_PX);
    };
    Box(batch, x1, shadowTop, x1 + 3.0f, y1 + 4.0f, shadowAt(shadowTop), shadowAt(y1 + 4.0f));
    Rows(batch, l.mX0 + 3.0f, y1, x1, y1 + 4.0f, shadowAt(y1), shadowAt(y1 + 4.0f));

    auto woodAt = [&](float y) {
        return MixColor(Rgba(120, 82, 50, 255), Rgba(84, 56, 34, 255), (y - l.mY0) / FRAME_H_PX);
    };
    const float plotX1 = l.mCx0 + static_cast<float>(COLUMNS);
    const float plotY1 = l.mCy0 + PLOT_H_PX;
    Rows(batch, l.mX0, l.mY0, x1, l.mCy0, woodAt(l.mY0), woodAt(l.mCy0));
    Rows(batch, l.mX0, plotY1, x1, y1, woodAt(plotY1), woodAt(y1));
    Box(batch, l.mX0, l.mCy0, l.mCx0, plotY1, woodAt(l.mCy0), woodAt(plotY1));
    Box(batch, plotX1, l.mCy0, x1, plotY1, woodAt(l.mCy0), woodAt(plotY1));
    batch.rect(l.mX0, l.mY0, FRAME_W_PX, 1.5f, Rgba(160, 118, 76, 255));
}

void SkyWaterAndSeabed(GeometryBatch& batch, const Layout& l, const std::vector<float>& depthsM) {
    const float plotW = static_cast<float>(COLUMNS);
    const float bottom = l.mCy0 + PLOT_H_PX;
    Rows(batch, l.mCx0, l.mCy0, l.mCx0 + plotW, l.mWl, Rgba(206, 222, 230, 255), Rgba(226, 234, 236, 255));
    Rows(batch, l.mCx0, l.mWl, l.mCx0 + plotW, bottom, Rgba(120, 178, 196, 255), Rgba(28, 58, 86, 255));

    const SDL_Color shallow = Rgba(214, 196, 150, 255);
    const SDL_Color deep = Rgba(96, 86, 74, 255);
    const SDL_Color dark = Rgba(20, 22, 26, 255);
    const int columns = std::min(static_cast<int>(depthsM.size()), COLUMNS);
    for (int i = 0; i < columns; ++i) {
        const float d = Clamp(depthsM[static_cast<size_t>(i)], 0.0f, MAX_DEPTH_M);
        const SDL_Color top = MixColor(shallow, deep, d / MAX_DEPTH_M);
        const float x = l.mCx0 + static_cast<float>(i);
        Box(batch, x, MapDepth(l, d), x + 1.0f, bottom, top, MixColor(top, dark, 0.4f));
    }
}

// The harbour end of the home coast: the land, the harbour post, the lighthouse and the fish hall.
void HomeCoast(GeometryBatch& batch, const Layout& l) {
    const float wl = l.mWl;
    batch.tri({l.mCx0, wl}, {l.mCx0, wl - 12.0f}, {MapX(l, 700.0f), wl}, GRASS, GRASS, GRASS);
    batch.rect(l.mCx0, wl - 12.0f, 2.0f, 12.0f, Rgba(110, 104, 98, 255));
    const float lighthouse = MapX(l, 556.0f);
    Box(batch, lighthouse - 1.0f, wl - 12.0f, lighthouse + 1.0f, wl - 7.0f, LAMP_WHITE, LAMP_RED);
    const float hall = MapX(l, 790.0f);
    Box(batch, hall - 2.0f, wl - 3.0f, hall + 2.0f, wl, Rgba(150, 52, 42, 255), Rgba(110, 70, 50, 255));
}

void Bergs(GeometryBatch& batch, const Layout& l, const std::vector<Ice::MapMark>& bergs) {
    for (const Ice::MapMark& m : bergs) {
        const float ix = MapX(l, m.mX);
        const float hw = std::max(1.5f, m.mW / 180.0f);
        const float hh = std::max(1.5f, m.mH / 16.0f);
        Box(batch, ix - hw, l.mWl - hh, ix + hw, l.mWl, Rgba(236, 244, 250, 255), Rgba(170, 206, 228, 255));
    }
}

SDL_Color IslandColour(IslandKind kind) {
    switch (kind) {
    case ISLAND_REEFROCKS:
        return Rgba(90, 88, 90, 255);
    case ISLAND_BEACH:
        return Rgba(222, 202, 150, 255);
    case ISLAND_ARCH:
        return Rgba(140, 146, 156, 255);
    default:
        return Rgba(104, 112, 76, 255);
    }
}

void Islands(GeometryBatch& batch, const Layout& l, const IslandDef* islands, int count) {
    const float wl = l.mWl;
    for (int i = 0; islands && i < count; ++i) {
        const IslandDef& isl = islands[i];
        const float ix = MapX(l, WORLD_UNITS_PER_M * isl.mAnchorM);
        const float hw = std::max(2.5f, isl.mWidth / 160.0f);
        const float hh = std::max(2.5f, isl.mHeight / 14.0f);
        const SDL_Color c = IslandColour(isl.mKind);
        // A half ellipse of eight slices standing on the waterline.
        for (int a = 0; a < 8; ++a) {
            const float a0 = PI_F * static_cast<float>(a) / 8.0f;
            const float a1 = PI_F * static_cast<float>(a + 1) / 8.0f;
            batch.tri({ix, wl}, {ix - std::cos(a0) * hw, wl - std::sin(a0) * hh},
                      {ix - std::cos(a1) * hw, wl - std::sin(a1) * hh}, c, c, c);
        }
        if (isl.mKind == ISLAND_BEACH) {
            batch.tri({ix - 0.4f * hw, wl - 0.5f * hh}, {ix, wl - hh - 1.0f},
                      {ix + 0.4f * hw, wl - 0.5f * hh}, GRASS, GRASS, GRASS);
        } else if (isl.mKind == ISLAND_LIGHTHOUSE) {
            Box(batch, ix - 0.8f, wl - hh - 3.0f, ix + 0.8f, wl - hh, LAMP_WHITE, LAMP_RED);
        }
    }
}

// Three birds wheeling over each flock, wings flapping on the water clock.
void Birds(GeometryBatch& batch, const Layout& l, const std::vector<float>& birdXs, float t) {
    const SDL_Color c = Rgba(40, 44, 52, 255);
    for (float x : birdXs) {
        const float mx = MapX(l, x);
        for (int k = 0; k < 3; ++k) {
            const float fk = static_cast<float>(k);
            const float bx = mx + 4.0f * (fk - 1.0f) + 1.5f * std::sin(0.8f * t + 2.1f * fk);
            const float by = l.mWl - 6.0f - static_cast<float>(k % 2) * 3.0f + 0.8f * std::sin(1.7f * t + fk);
            const float flap = 1.2f + 0.8f * std::sin(6.0f * t + 1.7f * fk);
            batch.quad({bx - 2.4f, by - flap}, {bx, by}, {bx, by + 0.9f}, {bx - 2.4f, by - flap + 0.9f}, c, c,
                       c, c);
            batch.quad({bx, by}, {bx + 2.4f, by - flap}, {bx + 2.4f, by - flap + 0.9f}, {bx, by + 0.9f}, c, c,
                       c, c);
        }
    }
}

// The stretch of the world on screen, outlined in thin white lines.
void ViewWindow(GeometryBatch& batch, const Layout& l, float viewX0, float viewX1) {
    const SDL_Color c = Rgba(255, 255, 255, 120);
    const float vx0 = MapX(l, viewX0);
    const float vx1 = MapX(l, viewX1);
    batch.rect(vx0, l.mCy0, vx1 - vx0, 1.0f, c);
    batch.rect(vx0, l.mCy0 + PLOT_H_PX - 1.0f, vx1 - vx0, 1.0f, c);
    batch.rect(vx0, l.mCy0, 1.0f, PLOT_H_PX, c);
    batch.rect(vx1 - 1.0f, l.mCy0, 1.0f, PLOT_H_PX, c);
}

// Net and lure markers, each tied to the boat; every tether goes under every marker.
void Gear(GeometryBatch& batch, const Layout& l, const Input& in, float bx) {
    Vec2 points[2];
    int n = 0;
    if (in.mNetOut) {
        points[n++] = {MapX(l, in.mNetX), MapDepth(l, in.mNetDepthM)};
    }
    if (in.mLureIn) {
        points[n++] = {MapX(l, in.mLureX), MapDepth(l, in.mLureDepthM)};
    }
    for (int i = 0; i < n; ++i) {
        GearShapes::Line(batch, {bx, l.mWl - 1.0f}, points[i], 0.6f, Rgba(240, 240, 230, 160));
    }
    for (int i = 0; i < n; ++i) {
        batch.rect(points[i].x - 1.5f, points[i].y - 1.5f, 3.0f, 3.0f, Rgba(240, 120, 60, 255));
    }
}

void BoatIcon(GeometryBatch& batch, const Layout& l, float bx, float f) {
    const float wl = l.mWl;
    const SDL_Color hull = Rgba(250, 246, 236, 255);
    const SDL_Color sail = Rgba(214, 56, 44, 255);
    batch.tri({bx - 5.0f * f, wl - 1.0f}, {bx + 5.0f * f, wl - 1.0f}, {bx - 3.0f * f, wl - 6.0f}, hull, hull,
              hull);
    batch.tri({bx - 4.0f * f, wl - 1.5f}, {bx + 3.6f * f, wl - 1.5f}, {bx - 2.6f * f, wl - 5.0f}, sail, sail,
              sail);
}

} // namespace

Layout LayoutFor(float screenW) {
    Layout l;
    l.mX0 = screenW - FRAME_RIGHT_GAP_PX - FRAME_W_PX;
    l.mY0 = FRAME_TOP_PX;
    l.mCx0 = l.mX0 + PLOT_INSET_PX;
    l.mCy0 = FRAME_TOP_PX + PLOT_INSET_PX;
    l.mWl = l.mCy0 + SKY_BAND_PX;
    l.mDepthPx = (l.mCy0 + PLOT_H_PX - l.mWl) / MAX_DEPTH_M;
    return l;
}

float MapX(const Layout& layout, float worldX) {
    return layout.mCx0 + static_cast<float>(COLUMNS) * Clamp(worldX / WORLD_LENGTH_PX, 0.0f, 1.0f);
}

float MapDepth(const Layout& layout, float depthM) {
    return Clamp(depthM, 0.0f, MAX_DEPTH_M) * layout.mDepthPx + layout.mWl;
}

void Fill(const Input& in, GeometryBatch& batch) {
    FillFixed(in, batch);
    FillMoving(in, batch);
}

void FillFixed(const Input& in, GeometryBatch& batch) {
    if (!in.mDepthsM || in.mDepthsM->empty()) {
        return;
    }
    const Layout l = LayoutFor(in.mScreenW);
    Frame(batch, l);
    SkyWaterAndSeabed(batch, l, *in.mDepthsM);
    if (in.mWorld == WORLD_HOME) {
        HomeCoast(batch, l);
    } else if (in.mBergs) {
        Bergs(batch, l, *in.mBergs);
    }
    Islands(batch, l, in.mIslands, in.mIslandCount);
}

void FillMoving(const Input& in, GeometryBatch& batch) {
    if (!in.mDepthsM || in.mDepthsM->empty()) {
        return;
    }
    const Layout l = LayoutFor(in.mScreenW);
    if (in.mBirdXs) {
        Birds(batch, l, *in.mBirdXs, in.mTimeS);
    }
    ViewWindow(batch, l, in.mViewX0, in.mViewX1);
    const float bx = MapX(l, in.mBoatX);
    Gear(batch, l, in, bx);
    BoatIcon(batch, l, bx, in.mFacing < 0.0f ? -1.0f : 1.0f);
}

bool FixedLayer::same(const Input& in) const {
    static const std::vector<float> sNoDepths;
    static const std::vector<Ice::MapMark> sNoBergs;
    const std::vector<float>& depths = in.mDepthsM ? *in.mDepthsM : sNoDepths;
    // The bergs show only away from home.
    const std::vector<Ice::MapMark>& bergs = in.mBergs && in.mWorld != WORLD_HOME ? *in.mBergs : sNoBergs;
    if (!mFilled || in.mScreenW != mScreenW || in.mWorld != mWorld || in.mIslands != mIslands ||
        in.mIslandCount != mIslandCount || depths != mDepthsM || bergs.size() != mBergs.size()) {
        return false;
    }
    for (size_t i = 0; i < bergs.size(); ++i) {
        const Ice::MapMark& a = bergs[i];
        const Ice::MapMark& b = mBergs[i];
        if (a.mX != b.mX || a.mW != b.mW || a.mH != b.mH) {
            return false;
        }
    }
    return true;
}

void FixedLayer::appendTo(const Input& in, GeometryBatch& batch) {
    if (!same(in)) {
        mBatch.mVerts.clear();
        mBatch.mIndices.clear();
        FillFixed(in, mBatch);
        mFilled = true;
        ++mFills;
        mScreenW = in.mScreenW;
        mWorld = in.mWorld;
        mIslands = in.mIslands;
        mIslandCount = in.mIslandCount;
        if (in.mDepthsM) {
            mDepthsM = *in.mDepthsM;
        } else {
            mDepthsM.clear();
        }
        mBergs.clear();
        if (in.mBergs && in.mWorld != WORLD_HOME) {
            mBergs = *in.mBergs;
        }
    }
    const int base = static_cast<int>(batch.mVerts.size());
    batch.mVerts.insert(batch.mVerts.end(), mBatch.mVerts.begin(), mBatch.mVerts.end());
    const size_t first = batch.mIndices.size();
    batch.mIndices.insert(batch.mIndices.end(), mBatch.mIndices.begin(), mBatch.mIndices.end());
    for (size_t i = first; i < batch.mIndices.size(); ++i) {
        batch.mIndices[i] += base;
    }
}

} // namespace SeaChart
