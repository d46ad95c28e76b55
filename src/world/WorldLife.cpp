/*
 * Builds the seabed life of a world: corals made of segment and blob parts, and bottom critters
 * placed along the coast. generateCorals steps along x in random strides and turns zone weights,
 * ridge curvature and beach influence into a placement chance. Each placed coral gets a type, and
 * one Build helper appends its parts and sets its height. generateCritters runs a bottom-critter
 * pass on one generator, then sea stars, crabs and octopuses in turn on a second. Both methods
 * read groundDepthM, zoneAt, substrateAt and rockTopAt, and octopuses iterate mRocks, so rocks
 * must already be in place for lifts and octopuses to appear.
 */
#include "Islands.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "World.hpp"
#include "WorldMath.hpp"
#include "WorldRng.hpp"

#include <algorithm>
#include <cmath>

// Corals and bottom critters. As in the other passes, every draw is taken in
// a fixed order, including the ones whose result is not used.

using WorldMath::SmoothStep;
using WorldMath::ZoneWeight;

namespace {

// Offsets added to mSeed, one per generator, so the draws of one pass do not depend on how many
// another pass takes.
constexpr unsigned SEED_CORALS = 404;
constexpr unsigned SEED_CRITTERS = 505;
constexpr unsigned SEED_SEA_STARS = 606;

// mMaxDepth is the recursion depth at which branching stops and also sets the growth step
// 1/mMaxDepth. mSpread is the sideways angle in radians per child, and mShrink is the
// child-to-parent length ratio.
struct BranchStyle {
    int mMaxDepth;
    float mSpread;
    float mShrink;
};

// A straight part from (ax, ay) to (bx, by). mT is a 0..1 value that each builder sets from how
// far along its structure the part sits.
CoralPart Segment(float ax, float ay, float bx, float by, float width, float t) {
    CoralPart p;
    p.mAx = ax;
    p.mAy = ay;
    p.mBx = bx;
    p.mBy = by;
    p.mWidth = width;
    p.mT = t;
    p.mBlob = false;
    return p;
}

// A round part: both endpoints sit at the centre, and mWidth holds the radius.
CoralPart Blob(float x, float y, float radius, float t) {
    CoralPart p;
    p.mAx = x;
    p.mAy = y;
    p.mBx = x;
    p.mBy = y;
    p.mWidth = radius;
    p.mT = t;
    p.mBlob = true;
    return p;
}

// Angle 0 grows straight up, positive leans east.
void AddBranch(SeaCoral& coral, WorldRng& rng, float x, float y, float angle, float len, float width,
               int depth, const BranchStyle& style, float t0) {
    // Up is negative y, so angle 0 and length 10 from (0, 0) end at (0, -10).
    float x1 = x + std::sin(angle) * len;
    float y1 = y - std::cos(angle) * len;
    // Each level adds 1/mMaxDepth, capped at 1. For Lophelia, which starts at depth 1 with a
    // maximum of 4, t runs 0.25, 0.5, 0.75, 1.0.
    float t1 = std::min(1.0f, t0 + 1.0f / static_cast<float>(style.mMaxDepth));
    coral.mParts.push_back(Segment(x, y, x1, y1, width, t1));
    // The segment is pushed before this check, so the deepest level still draws its segment but
    // gets no children.
    if (depth >= style.mMaxDepth) {
        return;
    }
    // Drawn on every non-leaf call: a 25% chance of three children, otherwise two.
    int children = rng.f() < 0.25f ? 3 : 2;
    for (int k = 0; k < children; ++k) {
        // Three children lean -1, 0 and +1 spreads, so the middle one carries on the parent's
        // angle. Two children lean -1 and +1.
        float side = children == 3 ? static_cast<float>(k - 1) : (k == 0 ? -1.0f : 1.0f);
        float spreadK = rng.range(0.6f, 1.2f);
        float jitter = rng.range(-0.15f, 0.15f);
        float a = angle + side * style.mSpread * spreadK + jitter;
        // A lean past ±1.2 rad is pulled back to somewhere in 1.0..1.2 in magnitude. This takes an
        // extra draw only when it triggers.
        if (a > 1.2f) {
            a = 1.2f - 0.2f * rng.f();
        }
        if (a < -1.2f) {
            a = -1.2f + 0.2f * rng.f();
        }
        // Width shrinks by 0.72 per level with a floor of 0.7. Lophelia's 3.4 goes 2.45, 1.76,
        // 1.27.
        float childLen = len * style.mShrink * rng.range(0.85f, 1.1f);
        // The recursion is depth-first, so a whole child subtree consumes its draws before its
        // sibling starts.
        AddBranch(coral, rng, x1, y1, a, childLen, std::max(0.7f, 0.72f * width), depth + 1, style, t1);
    }
}

// Fans 3 to 5 stems across -0.9..0.9 rad, and each stem grows as a branch tree.
void BuildLophelia(SeaCoral& coral, WorldRng& rng) {
    float size = rng.range(24.0f, 60.0f);
    coral.mColor = rng.f() < 0.75f ? 0 : 1;
    int stems = static_cast<int>(rng.i(3)) + 3;
    const BranchStyle style = {4, 0.48f, 0.8f};
    for (int k = 0; k < stems; ++k) {
        // Stem k is jittered inside its own slice of 1.8 rad. For example, with 3 stems, k = 0 and
        // a draw of 0.5: 1.8 * 0.5 / 3 - 0.9 = -0.6.
        float angle =
            1.8f * (static_cast<float>(k) + rng.range(0.2f, 0.8f)) / static_cast<float>(stems) - 0.9f;
        float len = rng.range(0.15f, 0.2f) * size;
        float x0 = rng.range(-2.0f, 2.0f);
        AddBranch(coral, rng, x0, 0.0f, angle, len, 3.4f, 1, style, 0.0f);
    }
    // Height is a fixed share of size and is not measured from the parts.
    coral.mHeight = 0.75f * size;
}

// A single near-vertical trunk that branches from depth 0 to 5, so it has six levels of segments.
void BuildGorgonian(SeaCoral& coral, WorldRng& rng) {
    float size = rng.range(30.0f, 75.0f);
    coral.mColor = static_cast<int>(rng.i(3));
    float angle = rng.range(-0.1f, 0.1f);
    const BranchStyle style = {5, 0.55f, 0.84f};
    AddBranch(coral, rng, 0.0f, 0.0f, angle, 0.24f * size, 2.0f, 0, style, 0.0f);
    coral.mHeight = size;
}

// Grows 2 to 5 fingers. Each is three straight pieces tapering to 0.917, 0.833 and 0.75 of w, and
// is capped by a blob of radius 0.75 w at the tip.
void BuildSoftCoral(SeaCoral& coral, WorldRng& rng) {
    coral.mColor = rng.f() < 0.6f ? 0 : 1;
    int fingers = static_cast<int>(rng.i(4)) + 2;
    float size = rng.range(10.0f, 22.0f);
    for (int k = 0; k < fingers; ++k) {
        float a = rng.range(-0.7f, 0.7f);
        float len = rng.range(0.6f, 1.0f) * size;
        float w = rng.range(0.22f, 0.3f) * size;
        float bx = rng.range(-0.25f * size, 0.25f * size);
        float px = bx;
        float py = 0.0f;
        for (int s = 1; s <= 3; ++s) {
            float f = static_cast<float>(s) / 3.0f;
            float nx = bx + std::sin(a) * len * f;
            float ny = -std::cos(a) * len * f;
            coral.mParts.push_back(Segment(px, py, nx, ny, (1.0f - 0.25f * f) * w, f));
            px = nx;
            py = ny;
        }
        coral.mParts.push_back(Blob(px, py, 0.75f * w, 1.0f));
    }
    coral.mHeight = size;
}

// Places 1 to 3 blobs. Each centre is raised 0.6 r0 above the base, so most of the blob shows
// above the ground line.
void BuildSponge(SeaCoral& coral, WorldRng& rng) {
    coral.mColor = static_cast<int>(rng.i(2));
    int blobs = static_cast<int>(rng.i(3)) + 1;
    float size = rng.range(6.0f, 14.0f);
    for (int k = 0; k < blobs; ++k) {
        float r0 = rng.range(0.6f, 1.0f) * size;
        float bx = rng.range(-size, size) * 0.8f;
        // mT rises 0.3, 0.5, 0.7 with the blob index.
        coral.mParts.push_back(Blob(bx, -0.6f * r0, r0, 0.3f + 0.2f * static_cast<float>(k)));
    }
    coral.mHeight = 1.5f * size;
}

// A leaning stem with seven pairs of side fronds spaced from 40% to 95% of its height.
void BuildSeaPen(SeaCoral& coral, WorldRng& rng) {
    coral.mColor = static_cast<int>(rng.i(2));
    float h = rng.range(18.0f, 34.0f);
    float lean = rng.range(-0.15f, 0.15f);
    coral.mParts.push_back(Segment(0.0f, 0.0f, lean * h, -h, 1.4f, 1.0f));
    for (int k = 0; k < 7; ++k) {
        float f = 0.4f + 0.55f * static_cast<float>(k) / 6.0f;
        float sx = lean * h * f;
        float sy = -h * f;
        // Frond length peaks at 0.22 h where f is 0.7 and falls off linearly. For h = 20 and f =
        // 0.4: 0.22 * 20 * 0.7 = 3.08. Each frond rises 0.6 of its sideways reach.
        float ll = 0.22f * h * (1.0f - std::fabs(f - 0.7f));
        coral.mParts.push_back(Segment(sx, sy, sx - ll, sy - 0.6f * ll, 1.0f, f));
        coral.mParts.push_back(Segment(sx, sy, sx + ll, sy - 0.6f * ll, 1.0f, f));
    }
    coral.mHeight = h;
}

// Only the four bottom types draw here. Any other type takes no draws and keeps its size and color
// untouched.
void DrawSizeAndColor(SeaCritter& c, WorldRng& rng) {
    switch (c.mType) {
    case SeaCritter::SEA_STAR:
        c.mSize = rng.range(3.5f, 6.5f);
        c.mColor = static_cast<int>(rng.i(3));
        break;
    case SeaCritter::URCHIN:
        c.mSize = rng.range(2.5f, 4.5f);
        c.mColor = static_cast<int>(rng.i(2));
        break;
    case SeaCritter::ANEMONE:
        c.mSize = rng.range(5.0f, 12.0f);
        c.mColor = static_cast<int>(rng.i(3));
        break;
    case SeaCritter::MUSSELS:
        c.mSize = rng.range(6.0f, 14.0f);
        c.mColor = 0;
        break;
    default:
        break;
    }
}

} // namespace

void World::generateCorals() {
    // Cleared first, so a repeated call with the same seed rebuilds the same list.
    mCorals.clear();
    WorldRng rng(mSeed + SEED_CORALS);
    for (float x = 5500.0f; x < 19980.0f;) {
        // The generation code works in metres; the zone edges match zoneAt (400, 850, 1350 m).
        float m = x / WORLD_UNITS_PER_M;
        float reef = ZoneWeight(m, 850.0f, 1350.0f, 60.0f);
        float rocky = ZoneWeight(m, 400.0f, 850.0f, 60.0f);
        float open = SmoothStep(1290.0f, 1410.0f, m);
        // High on local ridges of the depth profile.
        float curvature = groundDepthM(x - 150.0f) + groundDepthM(x + 150.0f) - 2.0f * groundDepthM(x);
        // Crest is 0 on flat or hollow ground and 1 from 6 m of curvature. For example, neighbours
        // at 20 m and a centre at 17 m give 40 - 34 = 6, so crest is 1.
        float crest = SmoothStep(0.0f, 6.0f, curvature);
        // At 1000 m the rocky and open weights are 0 and reef is 1, so density runs from 0.45 on
        // flat ground to 0.95 on a crest. It falls to 0 at full beach influence.
        float density = ((0.45f + 0.5f * crest) * reef + 0.07f * rocky + 0.08f * open) *
                        (1.0f - BeachInfluence(mKind, m));
        if (rng.f() <= density) {
            SeaCoral coral;
            coral.mX = x;
            // Puts the coral on top of any boulder at its x.
            coral.mLift = rockTopAt(x);
            coral.mPhase = rng.range(0.0f, TWO_PI_F);
            float r = rng.f();
            // The open zone is checked before rocky, and reef mixes are the fallback. A draw of
            // 0.5 in the fallback gives GORGONIAN, because 0.45 ≤ 0.5 < 0.65.
            if (open > 0.5f) {
                coral.mType = r < 0.75f ? SeaCoral::SEA_PEN : SeaCoral::SPONGE;
            } else if (rocky > 0.5f) {
                coral.mType =
                    r < 0.5f ? SeaCoral::SOFT_CORAL : (r < 0.8f ? SeaCoral::SPONGE : SeaCoral::GORGONIAN);
            } else {
                coral.mType = r < 0.45f   ? SeaCoral::LOPHELIA
                              : r < 0.65f ? SeaCoral::GORGONIAN
                              : r < 0.82f ? SeaCoral::SOFT_CORAL
                                          : SeaCoral::SPONGE;
            }
            switch (coral.mType) {
            case SeaCoral::LOPHELIA:
                BuildLophelia(coral, rng);
                break;
            case SeaCoral::GORGONIAN:
                BuildGorgonian(coral, rng);
                break;
            case SeaCoral::SOFT_CORAL:
                BuildSoftCoral(coral, rng);
                break;
            case SeaCoral::SPONGE:
                BuildSponge(coral, rng);
                break;
            case SeaCoral::SEA_PEN:
            // TYPE_COUNT shares the sea pen builder, so every enum value builds something.
            case SeaCoral::TYPE_COUNT:
                BuildSeaPen(coral, rng);
                break;
            }
            mCorals.push_back(std::move(coral));
        }
        // The stride is drawn whether or not a coral was placed.
        x += rng.range(9.0f, 28.0f);
    }
}

void World::generateCritters() {
    mCritters.clear();
    bool south = mKind == WORLD_SOUTH;
    float w[SUBSTRATE_COUNT];

    // Bottom critters: position, phase and seed are drawn at every step.
    {
        WorldRng rng(mSeed + SEED_CRITTERS);
        // Strides of 12..45 units from 1000 up to 19980.
        for (float x = 1000.0f; x < 19980.0f;) {
            WorldZone z = zoneAt(x);
            substrateAt(x, w);
            float lift = rockTopAt(x);
            // The type draw r is taken before placement is decided, so it is consumed even on
            // empty steps.
            float r = rng.f();
            SeaCritter c;
            c.mX = x;
            c.mLift = lift;
            c.mPhase = rng.range(0.0f, TWO_PI_F);
            c.mSeed = rng.next();
            bool place = false;
            // More than 3 units of rock top under x counts as standing on a boulder, which gives a
            // flat 75% chance.
            if (lift > 3.0f) {
                if (rng.f() <= 0.75f) {
                    place = true;
                    if (z == ZONE_SHALLOWS) {
                        c.mType = r < 0.6f ? SeaCritter::MUSSELS : SeaCritter::SEA_STAR;
                    } else {
                        c.mType = r < 0.45f   ? SeaCritter::ANEMONE
                                  : r < 0.65f ? SeaCritter::URCHIN
                                  : r < 0.85f ? SeaCritter::MUSSELS
                                              : SeaCritter::SEA_STAR;
                    }
                }
            } else {
                // Open coast gets 8%, shallows 45%, and harbour, rocky coast and reef 30%.
                float chance = z == ZONE_OPEN_COAST ? 0.08f : (z == ZONE_SHALLOWS ? 0.45f : 0.3f);
                if (rng.f() <= chance) {
                    place = true;
                    // Sand and mud above half counts as a soft bottom, where sea stars dominate.
                    if (w[SUBSTRATE_SAND] + w[SUBSTRATE_MUD] > 0.5f) {
                        c.mType = r < 0.85f ? SeaCritter::SEA_STAR : SeaCritter::ANEMONE;
                    } else {
                        c.mType = r < 0.4f    ? SeaCritter::URCHIN
                                  : r < 0.7f  ? SeaCritter::SEA_STAR
                                  : r < 0.85f ? SeaCritter::ANEMONE
                                              : SeaCritter::MUSSELS;
                    }
                }
            }
            if (place) {
                // Size and color are drawn after the type, and only for placed critters.
                DrawSizeAndColor(c, rng);
                mCritters.push_back(c);
            }
            x += rng.range(12.0f, 45.0f);
        }
    }

    // Large sea stars scattered along the whole coast; crabs and octopuses
    // continue on the same generator.
    WorldRng rng(mSeed + SEED_SEA_STARS);
    // One large star every 120..480 units, always placed. The lift is read at the jittered x, not
    // at the step's x.
    for (float x = 1000.0f; x < 19980.0f;) {
        SeaCritter c;
        c.mType = SeaCritter::SEA_STAR;
        c.mX = x + rng.range(-30.0f, 30.0f);
        c.mLift = rockTopAt(c.mX);
        c.mPhase = rng.range(0.0f, TWO_PI_F);
        c.mSeed = rng.next();
        c.mSize = rng.range(6.5f, 11.0f);
        c.mColor = static_cast<int>(rng.i(3));
        mCritters.push_back(c);
        x += rng.range(120.0f, 480.0f);
    }

    for (float x = 1000.0f; x < 19960.0f;) {
        // Skipped steps take one draw and placed crabs take four, so later crab positions depend
        // on which steps were skipped.
        if (south || groundDepthM(x) > CRAB_MAX_DEPTH_M) {
            rng.next();
        } else {
            SeaCritter c;
            c.mType = SeaCritter::CRAB;
            c.mX = x;
            // Crabs sit on the ground even over a boulder.
            c.mLift = 0.0f;
            c.mPhase = rng.range(0.0f, TWO_PI_F);
            c.mSeed = rng.next();
            c.mSize = rng.range(5.0f, 9.0f);
            c.mColor = static_cast<int>(rng.i(3));
            mCritters.push_back(c);
        }
        x += rng.range(220.0f, 800.0f);
    }

    // Rocks are visited in mRocks order, and the 22% draw is taken before any other filter.
    for (const SeaRock& rock : mRocks) {
        float draw = rng.f();
        if (draw >= 0.22f) {
            continue;
        }
        WorldZone z = zoneAt(rock.mX);
        if ((z != ZONE_ROCKY_COAST && z != ZONE_REEF) || rock.mRadius < 8.0f ||
            groundDepthM(rock.mX) > CRAB_MAX_DEPTH_M) {
            continue;
        }
        // This is the peak height of the rock's own shape as rockTopAt computes it: at dx = 0,
        // 0.68 R - 0.3 R = 0.38 R, so R = 10 gives 3.8.
        float ownTop = 0.38f * rock.mRadius;
        // A larger boulder on top would hide it.
        if (rockTopAt(rock.mX) > ownTop + 1.5f) {
            continue;
        }
        SeaCritter c;
        c.mType = SeaCritter::OCTOPUS;
        c.mX = rock.mX;
        c.mLift = ownTop;
        c.mPhase = rng.range(0.0f, TWO_PI_F);
        c.mSeed = rng.next();
        c.mSize = rng.range(8.0f, 12.0f);
        c.mColor = static_cast<int>(rng.i(3));
        mCritters.push_back(c);
    }
}
