// Drawing of the trawl: warp, mouth, the mesh bag with floats and weights, the catch inside it, and
// the folded net at the gantry while it is stowed.
#include "GearShapes.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "NetGear.hpp"
#include "Seabed.hpp"
#include "World.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Cross-sections along the bag; KNOTS points lie across each one, forming the mesh grid.
constexpr int RINGS = 14;
constexpr int KNOTS = 7;
// Seconds; panic falls linearly from 1 at capture to 0 after this.
constexpr float PANIC_S = 4.0f; // a fresh catch struggles this long

// Where a ring of the bag sits: its centre and the unit normal towards its upper edge.
struct Ring {
    Vec2 mCentre;
    Vec2 mNormal;
    float mHalf = 0.0f;
};

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Centre and direction of the bag polyline at u (0 mouth ... 1 cod end).
void AlongBag(const std::vector<Vec2>& pts, float u, Vec2& centre, Vec2& dir) {
    // u is scaled to the segment count, and i is capped so u=1 lands at the end of the last
    // segment. With 10 points, u=0.5 gives f=4.5: halfway between points 4 and 5. At least two
    // points are needed.
    const int segments = static_cast<int>(pts.size()) - 1;
    const float f = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(segments);
    const int i = std::min(segments - 1, static_cast<int>(f));
    const Vec2 a = pts[static_cast<size_t>(i)];
    const Vec2 b = pts[static_cast<size_t>(i + 1)];
    centre = Lerp(a, b, f - static_cast<float>(i));
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    // A zero-length segment points straight down instead of dividing by zero.
    dir = len > 0.001f ? Vec2{(b.x - a.x) / len, (b.y - a.y) / len} : Vec2{0.0f, 1.0f};
}

SDL_Color Alpha(SDL_Color c, float a) {
    // Only the alpha is replaced, clamped to 0..255.
    c.a = static_cast<Uint8>(std::clamp(a, 0.0f, 255.0f));
    return c;
}

} // namespace

void NetGear::draw(const FrameView& view, Vec2 gantry, const FishPopulation& fish) const {
    // While out with a bag of the wrong size, nothing is drawn at all.
    if (mOut && static_cast<int>(mPts.size()) == BAG_POINTS) {
        drawOut(view, gantry, fish);
    } else if (!mOut) {
        drawStowed(view, gantry);
    }
}

void NetGear::drawOut(const FrameView& view, Vec2 gantry, const FishPopulation& fish) const {
    // Cull on the unzoomed screen, which the zoomed view never leaves.
    float x0 = gantry.x, x1 = gantry.x, y0 = gantry.y, y1 = gantry.y;
    for (const Vec2& p : mPts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const float margin = MOUTH_HALF_PX + BagRadius(1.0f, mBagKg) + 20.0f;
    if (x1 + margin < view.mCamX || x0 - margin > view.mCamX + view.mW || y1 + margin < view.mCamY ||
        y0 - margin > view.mCamY + view.mH) {
        return;
    }

    const float camX = view.mCamX;
    const float camY = view.mCamY;
    auto screen = [&](Vec2 p) { return Vec2{p.x - camX, p.y - camY}; };
    // Without lighting the net is fully visible. Otherwise visibility is floored at 0.28 so the
    // net never fades out completely.
    const float vis =
        std::max(0.28f, std::min(1.0f, view.mLight ? view.mLight->visibilityAt(bagMiddle()) : 1.0f));

    // Rings along the bag, their normals flipped to one side throughout.
    std::array<Ring, RINGS> rings;
    // Each normal is flipped to agree with the previous ring's, so knot 0 stays on the same edge
    // and the mesh does not twist where the bag bends. The first ring is compared with straight
    // up.
    Vec2 prevNormal{0.0f, -1.0f};
    for (int r = 0; r < RINGS; ++r) {
        const float u = static_cast<float>(r) / static_cast<float>(RINGS - 1);
        Vec2 dir;
        AlongBag(mPts, u, rings[r].mCentre, dir);
        Vec2 n{-dir.y, dir.x};
        if (n.x * prevNormal.x + n.y * prevNormal.y < 0.0f) {
            n = {-n.x, -n.y};
        }
        rings[r].mNormal = n;
        rings[r].mHalf = BagRadius(u, mBagKg);
        prevNormal = n;
    }
    auto knot = [&](int r, int j) {
        const Ring& ring = rings[r];
        // j=0 sits at +mHalf along the normal and j=KNOTS-1 at -mHalf; j=3 lies on the centre
        // line.
        const float s = ring.mHalf * (1.0f - 2.0f * static_cast<float>(j) / static_cast<float>(KNOTS - 1));
        return screen({ring.mCentre.x + ring.mNormal.x * s, ring.mCentre.y + ring.mNormal.y * s});
    };

    // One batch is reused across all calls and instances. It is flushed here so the warp lies
    // under everything drawn next.
    static GeometryBatch sBatch;
    sBatch.reserve(RINGS * KNOTS * 2 + 64);
    GearShapes::Line(sBatch, screen(gantry), screen(mMouth), 1.1f, Rgba(36, 36, 38, 230));
    sBatch.flush();

    // The catch first, so that the mesh lies over it.
    const int drawn = std::min(static_cast<int>(mBag.size()), MAX_DRAWN_FISH);
    const float fishVis = std::max(vis, 0.7f);
    const float towards = mPts.front().x - mPts.back().x; // the fish face the mouth
    for (int k = 0; k < drawn; ++k) {
        const Item& item = mBag[static_cast<size_t>(k)];
        // One second after capture, panic is 0.75 and speed is 1.3+3.75 = 5.05.
        const float panic = std::max(0.0f, 1.0f - (mTime - item.mCaughtAt) / PANIC_S);
        const float speed = 1.3f + 5.0f * panic;
        const float phase = TWO_PI_F * Hash(k, 3);
        const float wobbleU = (0.03f + 0.05f * panic) * std::sin(speed * mTime + phase);
        const float wobbleA = (0.05f + 0.08f * panic) * std::sin(0.8f * speed * mTime + 1.7f * phase);
        // Per-item spots come from Hash with different salts. u spans 0.3..0.8 and across spans
        // 0.14..0.86 before wobble; across is clamped where it is used.
        const float u = 0.3f + 0.5f * Hash(k, 1) + wobbleU;
        const float across = 0.5f + 0.72f * (Hash(k, 2) - 0.5f) + wobbleA;
        Vec2 centre;
        Vec2 dir;
        AlongBag(mPts, u, centre, dir);
        // across 0 gives +radius, 0.5 the centre, 1 -radius.
        const float side = (1.0f - 2.0f * std::clamp(across, 0.0f, 1.0f)) * BagRadius(u, mBagKg);
        const Vec2 pos{centre.x - dir.y * side, centre.y + dir.x * side};
        if (item.mFish >= 0) {
            float facing = Hash(k, 4) < 0.5f ? -1.0f : 1.0f;
            // When the bag is nearly vertical (the mouth within 4 px of the cod end in x), the
            // hashed random facing stands. Otherwise every fish faces the mouth.
            if (std::fabs(towards) > 4.0f) {
                facing = towards > 0.0f ? 1.0f : -1.0f;
            }
            const float vy = 12.0f * std::cos(speed * mTime + phase);
            fish.drawCaught(item.mRecord.mSpecies, item.mRecord.mLengthCm, pos, facing, 30.0f * facing, vy,
                            mTime * (7.0f + 16.0f * panic) + phase, view, fishVis);
        } else if (view.mWorld && item.mCritter >= 0 &&
                   item.mCritter < static_cast<int>(view.mWorld->mCritters.size())) {
            Seabed::DrawCaught(view.mWorld->mCritters[static_cast<size_t>(item.mCritter)], pos,
                               mTime + 2.0f * Hash(k, 5), view);
        }
    }

    // Mesh: diagonal twine between neighbouring rings, the two side ropes along the edges.
    const SDL_Color twine = Alpha(Rgba(214, 206, 176, 255), 25.0f + 105.0f * vis);
    for (int r = 0; r + 1 < RINGS; ++r) {
        for (int j = 0; j + 1 < KNOTS; ++j) {
            GearShapes::Line(sBatch, knot(r, j), knot(r + 1, j + 1), 0.85f, twine);
            GearShapes::Line(sBatch, knot(r, j + 1), knot(r + 1, j), 0.85f, twine);
        }
        GearShapes::Line(sBatch, knot(r, 0), knot(r + 1, 0), 0.9f, twine);
        GearShapes::Line(sBatch, knot(r, KNOTS - 1), knot(r + 1, KNOTS - 1), 0.9f, twine);
    }

    // The mouth: a bar across the opening and a bridle frame to the warp.
    const SDL_Color frame = Alpha(Rgba(70, 62, 48, 255), 20.0f + 235.0f * vis);
    const Vec2 top = knot(0, 0);
    const Vec2 bottom = knot(0, KNOTS - 1);
    const float warpLen = std::hypot(gantry.x - mMouth.x, gantry.y - mMouth.y);
    Vec2 tow = screen(mMouth);
    // The bridle meets the warp up to 12 px from the mouth towards the gantry. With no warp length
    // it meets at the mouth itself.
    if (warpLen > 0.001f) {
        const float reach = std::min(12.0f, warpLen);
        tow = screen({mMouth.x + (gantry.x - mMouth.x) / warpLen * reach,
                      mMouth.y + (gantry.y - mMouth.y) / warpLen * reach});
    }
    GearShapes::Line(sBatch, tow, top, 0.8f, frame);
    GearShapes::Line(sBatch, tow, bottom, 0.8f, frame);
    GearShapes::Line(sBatch, top, bottom, 1.4f, frame);

    // Floats on the upper edge, weights on the lower one.
    const SDL_Color orange = Alpha(Rgba(232, 112, 48, 255), 255.0f * vis);
    const SDL_Color lead = Alpha(Rgba(50, 50, 54, 255), 255.0f * vis);
    // Five floats and weights, at rings 0, 2, 4, 6 and 8.
    for (int i = 0; i < 5; ++i) {
        const int r = 2 * i;
        GearShapes::Disc(sBatch, knot(r, 0), 2.2f, orange, 8);
        GearShapes::Disc(sBatch, knot(r, KNOTS - 1), 1.6f, lead, 6);
    }
    sBatch.flush();
}

void NetGear::drawStowed(const FrameView& view, Vec2 gantry) const {
    const float x = gantry.x - view.mCamX;
    const float y = gantry.y - view.mCamY;
    if (x < -20.0f || x > view.mW + 20.0f || y < -40.0f || y > view.mH + 20.0f) {
        return;
    }
    // Lit as land, since the stowed net hangs in the air at the gantry.
    auto lit = [&](int r, int g, int b) {
        return Daylight::LitLand(Rgba(r, g, b, 255), view.mLandLight, view.mDaylight, view.mTwilight);
    };
    static GeometryBatch sBatch;
    GearShapes::Line(sBatch, {x, y}, {x, y + 9.0f}, 1.1f, lit(36, 36, 38));
    // The folded net hangs from the gantry, narrowing to the bundled cod end.
    const SDL_Color light = lit(176, 164, 128);
    const SDL_Color dark = lit(120, 108, 84);
    // A 7 px wide triangle from 8 to 25 px below the gantry, lighter at the top and darker at the
    // tip.
    sBatch.tri({x - 3.5f, y + 8.0f}, {x + 3.5f, y + 8.0f}, {x, y + 25.0f}, light, light, dark);
    const SDL_Color fold = lit(96, 86, 66);
    for (int i = 0; i < 4; ++i) {
        const float fy = 11.0f + 3.5f * static_cast<float>(i);
        // Each fold follows the triangle's taper: at fy = 11 the half width is 3.5*14/17 ≈ 2.9.
        const float half = 3.5f * (25.0f - fy) / 17.0f;
        GearShapes::Line(sBatch, {x - half, y + fy}, {x + half, y + fy + 0.8f}, 0.7f, fold);
    }
    const SDL_Color orange = lit(232, 112, 48);
    GearShapes::Disc(sBatch, {x - 3.2f, y + 9.5f}, 1.8f, orange, 8);
    GearShapes::Disc(sBatch, {x + 3.2f, y + 9.5f}, 1.8f, orange, 8);
    sBatch.flush();
}
