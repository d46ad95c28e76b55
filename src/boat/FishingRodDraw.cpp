/*
 * Paints the rod's line, splash particles and lure for one frame through one file-wide
 * GeometryBatch. The line is a quadratic curve from tip to lure, its control point dropped by
 * slack, cut into straight pieces that each look wet or dry by the depth of their midpoint; this
 * layer is flushed before the lure. An additive glow marks a submerged lure, rings pulse while a
 * fish bites, and the lure is turned along the pull or, in flight, along its velocity.
 */
#include "FishingRod.hpp"
#include "GearShapes.hpp"

#include "MathUtil.hpp"
#include "Water.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LINE_SEGMENTS = 24;
// Caps the droop: only half the slack is used, so the sag stops growing past 180 px of slack.
constexpr float MAX_SAG_PX = 90.0f;
// Rings that pulse out from a lure a fish has taken, so the bite shows where it happens.
constexpr int BITE_RINGS = 2;
constexpr float BITE_RING_PERIOD_S = 0.45f;
constexpr float BITE_RING_MIN_PX = 5.0f;
constexpr float BITE_RING_GROW_PX = 16.0f;
constexpr int BITE_RING_SEGMENTS = 20;

// Kept across frames so its storage is reused; draw can stay const because the batch is not a
// member.
GeometryBatch sBatch;

// Lure outline in (along, side) px; the line ties on at the nose, the hook trails behind.
const Vec2 sLureBody[] = {{-1.0f, 0.0f}, {1.5f, 2.6f},  {5.0f, 2.2f},
                          {7.5f, 0.0f},  {5.0f, -2.2f}, {1.5f, -2.6f}};

} // namespace

void FishingRod::draw(const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    const Water& water = *view.mWater;
    if (!GlobalGameRenderer) {
        return;
    }
    Vec2 d{mPos.x - mTip.x, mPos.y - mTip.y};
    float dist = std::sqrt(d.x * d.x + d.y * d.y);

    // The line sags with its slack; it looks pale and thin under water.
    float slack = mFreeSpool ? 0.0f : std::max(0.0f, mLineLength - dist);
    // With 300 px of line and the lure 200 px from the tip, slack is 100 px and sag 50 px; on a
    // free spool the line is drawn straight.
    float sag = std::min(0.5f * slack, MAX_SAG_PX);
    Vec2 a = mTip;
    Vec2 ctrl{0.5f * (mTip.x + mPos.x), 0.5f * (mTip.y + mPos.y) + sag};
    SDL_Color wet = Rgba(170, 205, 205, 110);
    SDL_Color dry = Rgba(226, 224, 212, 200);
    sBatch.reserve(LINE_SEGMENTS * 2 + mParticles.size() * 8 + 32);
    Vec2 prev = a;
    for (int i = 1; i <= LINE_SEGMENTS; ++i) {
        Vec2 p = GearShapes::Quadratic(a, ctrl, mPos, static_cast<float>(i) / LINE_SEGMENTS);
        Vec2 mid{0.5f * (prev.x + p.x), 0.5f * (prev.y + p.y)};
        // Tested per piece at its midpoint, so a line crossing the surface changes its look at a
        // piece boundary.
        bool under = mid.y > water.surfaceY(mid.x);
        GearShapes::Line(sBatch, {prev.x - camX, prev.y - camY}, {p.x - camX, p.y - camY},
                         under ? 1.0f : 1.1f, under ? wet : dry);
        prev = p;
    }

    for (const SplashParticle& p : mParticles) {
        // Age over life, capped at 1, so alpha falls to zero at the end; a particle with zero life
        // counts as finished.
        float t = p.mLifeMs > 0.0f ? std::min(1.0f, p.mAgeMs / p.mLifeMs) : 1.0f;
        Vec2 at{p.mX - camX, p.mY - camY};
        if (p.mBubble) {
            GearShapes::Disc(sBatch, at, 1.4f + t, Rgba(200, 230, 235, static_cast<int>(140.0f * (1.0f - t))),
                             8);
        } else {
            GearShapes::Disc(sBatch, at, 1.6f, Rgba(230, 240, 240, static_cast<int>(220.0f * (1.0f - t))), 6);
        }
    }
    // Line and particles go out first so the lure and its rings are painted over them.
    sBatch.flush();

    if (mState == STATE_IDLE && !mHasLure) {
        return;
    }
    Vec2 along = pullDir();
    if (mState == STATE_FLYING) {
        float speed = std::sqrt(mVel.x * mVel.x + mVel.y * mVel.y);
        if (speed > 0.001f) {
            along = {mVel.x / speed, mVel.y / speed};
        }
    }
    Vec2 side{-along.y, along.x};
    Vec2 base{mPos.x - camX, mPos.y - camY};
    auto at = [&](float u, float v) {
        return Vec2{base.x + along.x * u + side.x * v, base.y + along.y * u + side.y * v};
    };

    if (isInWater() && mPos.y > water.surfaceY(mPos.x)) {
        GearShapes::Glow(sBatch, base, 22.0f, Rgba(140, 60, 40, 90), Rgba(140, 60, 40, 0), 16);
        sBatch.flushAdditive();
    }

    if (isBiting()) {
        // Bright while the window is open, fainter in the grace after it.
        const float strength = inStrikeWindow() ? 1.0f : 0.5f;
        for (int r = 0; r < BITE_RINGS; ++r) {
            // The rings sit half a period apart. At mBiteTime 0.3 s ring 0 has phase 0.667 and
            // radius 15.7 px, ring 1 phase 0.167 and radius 7.7 px; each fades as it grows.
            const float phase =
                std::fmod(mBiteTime / BITE_RING_PERIOD_S + static_cast<float>(r) / BITE_RINGS, 1.0f);
            const float radius = BITE_RING_MIN_PX + BITE_RING_GROW_PX * phase;
            const int alpha = static_cast<int>(230.0f * strength * (1.0f - phase));
            const SDL_Color ring = Rgba(255, 226, 130, alpha);
            for (int i = 0; i < BITE_RING_SEGMENTS; ++i) {
                const float a0 = TWO_PI_F * static_cast<float>(i) / BITE_RING_SEGMENTS;
                const float a1 = TWO_PI_F * static_cast<float>(i + 1) / BITE_RING_SEGMENTS;
                GearShapes::Line(sBatch, {base.x + radius * std::cos(a0), base.y + radius * std::sin(a0)},
                                 {base.x + radius * std::cos(a1), base.y + radius * std::sin(a1)}, 1.4f,
                                 ring);
            }
        }
        sBatch.flush();
    }

    SDL_Color body = Rgba(222, 72, 48, 255);
    // Middle of the outline's along-extent (-1 to 7.5); each outline edge makes a triangle with
    // it, the last edge wrapping back to the first point.
    Vec2 centre = at(3.25f, 0.0f);
    constexpr int n = static_cast<int>(sizeof(sLureBody) / sizeof(sLureBody[0]));
    for (int i = 0; i < n; ++i) {
        const Vec2& p = sLureBody[i];
        const Vec2& q = sLureBody[(i + 1) % n];
        sBatch.tri(centre, at(p.x, p.y), at(q.x, q.y), body, body, body);
    }
    SDL_Color stripe = Rgba(240, 232, 214, 255);
    sBatch.quad(at(2.0f, -0.8f), at(5.5f, -0.6f), at(5.5f, 0.6f), at(2.0f, 0.8f), stripe, stripe, stripe,
                stripe);
    SDL_Color hook = Rgba(70, 70, 70, 255);
    GearShapes::Line(sBatch, at(7.5f, 0.0f), at(10.5f, 0.0f), 0.9f, hook);
    GearShapes::Line(sBatch, at(10.5f, 0.0f), at(9.0f, 2.0f), 0.9f, hook);
    sBatch.flush();
}
