// The ruin on its island: four coursed walls with broken crowns, doorway, windows and arrow slits,
// rubble at their feet, moss on the crowns, ivy down the faces and a birch grown from the masonry.
#include "IslandPaint.hpp"

#include "Hash.hpp"
#include "Noise.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// WallCrest snaps every crown to a multiple of this, and RuinWall lays its rows in steps of it.
constexpr float COURSE = 4.5f;     // height of one course of stones
constexpr float STRIP = 1.5f;      // stones are shaded in vertical strips this wide
// This gives RuinWall its row cap: 200 / 4.5 rounds down to 44 courses.
constexpr float MAX_WALL = 200.0f; // no wall is built higher than this
// Shifting odd courses staggers their vertical joints against the course below.
constexpr float BOND_SHIFT = 3.5f; // odd courses start this much further west
constexpr float JOINT = 0.5f;      // mortar joint width
constexpr float CREST_STEP = 0.5f; // the broken crown is looked up at this spacing
// This is the radius of the arch-stone discs, and the clearance the crown must leave above each
// one.
constexpr float VOUSSOIR_R = 1.4f; // arch stones over wider openings
constexpr float PI = 3.14159265f;

// RuinWall picks one of these for each stone from a hash, after passing them through p.lit.
const SDL_Color STONE_TONES[4] = {
    {150, 140, 122, 255}, {138, 128, 114, 255}, {160, 150, 132, 255}, {128, 122, 112, 255}};
const SDL_Color MORTAR = {86, 80, 72, 255};
const SDL_Color VOUSSOIR = {170, 160, 142, 255};
const SDL_Color JAMB_SHADOW = {70, 64, 58, 255};
const SDL_Color MOSS = {92, 128, 60, 255};
const SDL_Color IVY_LIGHT = {92, 132, 64, 255};
const SDL_Color IVY_DARK = {60, 98, 48, 255};
const SDL_Color RUBBLE_LIGHT = {150, 140, 122, 255};
const SDL_Color RUBBLE_DARK = {124, 118, 108, 255};
const SDL_Color BLOCK = {146, 136, 118, 255};

// Top of an opening's straight part; above it the half circle.
float SpringLine(const RuinOpening& o) {
    // For example, bottom 0, h 22 and halfW 7 put the spring line at -15 and the arch top at -22.
    return o.bottom - o.h + o.halfW;
}

// Top y of an opening at x (only meaningful where |x - cx| <= halfW).
float OpeningTopAt(const RuinOpening& o, float x) {
    // The value is the spring line minus the arch's half-chord height. It is bottom - h at the
    // centre and the spring line at the edges. Clamping to 0 returns the spring line beyond the
    // edges.
    const float dx = x - o.cx;
    return SpringLine(o) - std::sqrt(std::max(0.0f, o.halfW * o.halfW - dx * dx));
}

// The parts of the vertical run [y0, y1] at x that lie outside every opening; at most `cap`.
int SolidRuns(const std::vector<RuinOpening>& ops, float x, float y0, float y1, float* outTop,
              float* outBottom, int cap) {
    // This starts from the single run [y0, y1]. Each opening that covers x splits every run it
    // overlaps, and the pieces go into up to 8 temporaries. Runs past `cap` are dropped, so the
    // output arrays must hold at least `cap` entries, and at least one.
    int n = 0;
    outTop[n] = y0;
    outBottom[n] = y1;
    n = 1;
    for (const RuinOpening& o : ops) {
        if (std::fabs(x - o.cx) > o.halfW) {
            continue;
        }
        const float a = OpeningTopAt(o, x);
        const float b = o.bottom;
        int kept = 0;
        float tops[8];
        float bottoms[8];
        for (int i = 0; i < n; ++i) {
            // A run lying wholly above or below the opening is kept whole. Otherwise only the
            // parts above the arch top and below the sill survive. For example, [-30, 0] against
            // an opening from -22 to -2 leaves [-30, -22] and [-2, 0].
            if (b <= outTop[i] || a >= outBottom[i]) {
                tops[kept] = outTop[i];
                bottoms[kept++] = outBottom[i];
                continue;
            }
            if (a > outTop[i] && kept < 8) {
                tops[kept] = outTop[i];
                bottoms[kept++] = a;
            }
            if (b < outBottom[i] && kept < 8) {
                tops[kept] = b;
                bottoms[kept++] = outBottom[i];
            }
        }
        n = std::min(kept, cap);
        for (int i = 0; i < n; ++i) {
            outTop[i] = tops[i];
            outBottom[i] = bottoms[i];
        }
    }
    return n;
}

// A bed joint along y from x0 to x1, broken where an opening crosses it.
void BedJoint(Painter& p, const std::vector<RuinOpening>& ops, float x0, float x1, float y,
              SDL_Color mortar) {
    // Each pass finds the opening, among those at height y, that reaches east of `from` and starts
    // furthest west. Mortar is drawn up to that opening's west edge, then the walk jumps past its
    // east edge.
    float from = x0;
    while (from < x1) {
        // The nearest opening that crosses y at or after `from`.
        float cutA = x1;
        float cutB = x1;
        for (const RuinOpening& o : ops) {
            // Openings whose full height does not include y cannot cut this joint.
            if (y > o.bottom || y < o.bottom - o.h) {
                continue;
            }
            const float spring = SpringLine(o);
            const float dy = spring - y;
            // Below the spring line the opening is its full width. In the arch it narrows to the
            // circle's half-chord; for example, halfW 7 with dy 4 gives about 5.74.
            const float half = y >= spring ? o.halfW : std::sqrt(std::max(0.0f, o.halfW * o.halfW - dy * dy));
            const float a = o.cx - half;
            const float b = o.cx + half;
            if (b > from && a < cutA) {
                cutA = std::max(a, from);
                cutB = b;
            }
        }
        if (cutA > from) {
            p.rect(from, y - 0.5f * JOINT, cutA, y + 0.5f * JOINT, mortar);
        }
        // When no opening remains, cutB is x1 and the loop ends. The +0.01 makes every pass move
        // forward even if cutB does not pass `from`.
        from = std::max(cutB, from + 0.01f);
    }
}

// One wall of the ruin and its broken crown.
struct WallDef {
    // mW is the width. mH is the wall's height above ground. mRagged is the noise amplitude of the
    // crown. The crown's end at mDx + mW lies mH * mSlope lower than its west end; a negative
    // slope raises it. mWallSeed is added to the ruin's seed for the stones and the moss.
    float mDx; // west end, from the ruin's centre
    float mW;
    float mH;
    float mRagged;
    float mSlope;
    unsigned mTopSeed; // added to the ruin's seed
    unsigned mWallSeed;
    bool mRound;
};

// Walls are painted in this order, so each one covers the walls listed before it where they
// overlap.
const WallDef WALLS[4] = {
    {-66.0f, 26.0f, 58.0f, 9.0f, 0.25f, 10u, 11u, true},  // tower
    {-40.0f, 42.0f, 30.0f, 8.0f, -0.1f, 12u, 13u, false}, // hall wall
    {2.0f, 36.0f, 70.0f, 6.0f, 0.35f, 14u, 15u, false},   // gable wall
    {38.0f, 28.0f, 20.0f, 6.0f, 0.6f, 16u, 17u, false},   // low wall
};

// The crown always ends on a whole course.
float WallCrest(const WallDef& w, float cx, float ground, unsigned seed, float x) {
    // Y grows downward, so flooring rounds up to the next whole course. For the tower at its west
    // end with a noise term of 4.5: raw = -53.5, and floor(-53.5 / 4.5) = -12, which puts the
    // crown at ground - 54.
    const float x0 = cx + w.mDx;
    const float raw = -w.mH + w.mH * w.mSlope * (x - x0) / w.mW +
                      w.mRagged * (0.5f + 0.5f * ValueNoise1D(0.12f * x, seed + w.mTopSeed));
    return ground + COURSE * std::floor(raw / COURSE);
}

// A callable over a wall, the ruin's centre, its ground and its seed. It gives WallCrest for any
// x.
struct CrestAt {
    const WallDef* mWall;
    float mCx;
    float mGround;
    unsigned mSeed;
    float operator()(float x) const { return WallCrest(*mWall, mCx, mGround, mSeed, x); }
};

// Fills `ops` afresh with one wall's openings, placed relative to the ruin's centre and ground.
// Wall 0 gets two narrow ones stacked one above the other, wall 1 a single wide one near the
// ground, wall 2 three, and wall 3 none.
void Openings(int wall, float cx, float ground, std::vector<RuinOpening>& ops) {
    ops.clear();
    switch (wall) {
    case 0:
        ops.push_back({cx - 53.0f, ground - 24.0f, 1.0f, 8.0f});
        ops.push_back({cx - 53.0f, ground - 42.0f, 1.0f, 7.0f});
        break;
    case 1:
        ops.push_back({cx - 19.0f, ground - 2.0f, 7.0f, 22.0f});
        break;
    case 2:
        ops.push_back({cx + 14.0f, ground - 30.0f, 3.5f, 12.0f});
        ops.push_back({cx + 26.0f, ground - 30.0f, 3.5f, 12.0f});
        ops.push_back({cx + 20.0f, ground - 52.0f, 3.0f, 10.0f});
        break;
    default:
        break;
    }
}

// Used as the moss discs' second colour, which is fully transparent.
SDL_Color Transparent(SDL_Color c) {
    c.a = 0;
    return c;
}

// Three tufts go on each wall's crown, one in each third of the span from 12% to 88% of the width,
// with a hashed jitter inside that third. They sit 1 below the crown so they rest on it, and are 3
// to 5 wide.
void Moss(Painter& p, const WallDef& w, float cx, float ground, unsigned seed) {
    const SDL_Color moss = p.lit(MOSS);
    const unsigned s = seed + w.mWallSeed;
    for (int j = 0; j < 3; ++j) {
        const float x =
            cx + w.mDx + w.mW * (0.12f + 0.76f * (static_cast<float>(j) + Hash01(j, s + 30u)) / 3.0f);
        const float y = WallCrest(w, cx, ground, seed, x) + 1.0f;
        const float rx = 3.0f + 2.0f * Hash01(j, s + 31u);
        p.disc(x, y, rx, 1.5f, moss, Transparent(moss), 10);
    }
}

// Four strands hang on walls 0, 1, 2 and 2. wallOps is indexed by wall, so it must hold at least
// the first three walls' openings.
void Ivy(Painter& p, float cx, float ground, unsigned seed, const std::vector<RuinOpening>* wallOps) {
    static const float STRAND_X[4] = {-60.0f, -30.0f, 8.0f, 30.0f};
    static const int STRAND_WALL[4] = {0, 1, 2, 2};
    const SDL_Color light = p.lit(IVY_LIGHT);
    const SDL_Color dark = p.lit(IVY_DARK);
    const float t = p.v.mTime;
    for (int s = 0; s < 4; ++s) {
        const WallDef& w = WALLS[STRAND_WALL[s]];
        const float x = cx + STRAND_X[s] + 8.0f * (Hash01(s, seed + 25u) - 0.5f);
        // The strand starts 30 to 52 above the ground; strand 1 starts 24 lower than that.
        float start = 30.0f + 22.0f * Hash01(s, seed + 26u) - (s == 1 ? 24.0f : 0.0f);
        // Hung from the wall, never from the air above its broken crown.
        const float y0 = std::max(ground - start, WallCrest(w, cx, ground, seed, x) + 1.0f);
        const float len = 14.0f + 16.0f * Hash01(s, seed + 27u);
        // A strand 14 to 30 long gets one leaf per 2 units, each 2 below the last. It stops short
        // of the ground.
        const int leaves = static_cast<int>(len / 2.0f);
        // The sway varies with time, with a different phase per strand. It grows along the strand,
        // so the free end moves most.
        const float sway = 1.5f * std::sin(0.4f * t + static_cast<float>(s));
        float px = x;
        float py = y0;
        for (int j = 0; j <= leaves; ++j) {
            const float f = static_cast<float>(j) / static_cast<float>(std::max(1, leaves));
            const float lx =
                x + sway * f + 0.8f * std::sin(1.7f * static_cast<float>(j) + static_cast<float>(s));
            const float ly = y0 + 2.0f * static_cast<float>(j);
            if (ly >= ground - 0.5f) {
                break;
            }
            // Leaves inside an opening of the strand's own wall are not drawn. The pen still
            // moves, so the strand carries on below the gap.
            if (InOpening(wallOps[STRAND_WALL[s]], lx, ly)) {
                px = lx;
                py = ly;
                continue;
            }
            if (j > 0) {
                p.line(px, py, lx, ly, 0.4f, dark);
            }
            // Leaves alternate sides and light and dark colours.
            const float side = (j % 2 == 0) ? 1.0f : -1.0f;
            p.disc(lx + 0.7f * side, ly, 1.1f, 0.8f, j % 2 == 0 ? light : dark, j % 2 == 0 ? light : dark, 5);
            px = lx;
            py = ly;
        }
    }
}

void Rubble(Painter& p, float cx, float ground, unsigned seed) {
    const SDL_Color light = p.lit(RUBBLE_LIGHT);
    const SDL_Color dark = p.lit(RUBBLE_DARK);
    for (int k = 0; k < 26; ++k) {
        // 26 pebbles are spread from cx - 72 to cx + 74, with radius 1.3 to 3.7. Each is centred
        // so its bottom sits 0.1 r below the ground.
        const float x = cx - 72.0f + 146.0f * Hash01(k, seed + 20u);
        const float r = 1.3f + 2.4f * Hash01(k, seed + 21u);
        const SDL_Color c = Hash01(k, seed + 22u) < 0.5f ? light : dark;
        p.disc(x, ground - 0.45f * r, r, 0.55f * r, c, Scale(c, 0.8f), 8);
    }
    const SDL_Color block = p.lit(BLOCK);
    const SDL_Color blockTop = Scale(block, 1.1f);
    const SDL_Color blockSide = Scale(block, 0.78f);
    for (int j = 0; j < 4; ++j) {
        // Four fallen blocks lie east of centre, about 12 apart, each tilted up to 0.4 rad either
        // way.
        const float bx = cx + 44.0f + 12.0f * static_cast<float>(j) + 6.0f * Hash01(j, seed + 23u);
        const float a = 0.8f * (Hash01(j, seed + 24u) - 0.5f);
        const float ca = std::cos(a);
        const float sa = std::sin(a);
        // 7 long, 4 high, resting with its lowest corner on the ground.
        const float hx = 3.5f;
        const float hy = 2.0f;
        // This is a tilted rectangle's vertical half extent. Centring the block that far above the
        // ground puts its lowest corner on the ground, and the +0.6 sinks it a little. With no
        // tilt, lift is 2 and the centre is at ground - 1.4.
        const float lift = std::fabs(sa) * hx + ca * hy;
        const float by = ground - lift + 0.6f;
        auto corner = [&](float u, float v) { return p.S(bx + u * ca - v * sa, by + u * sa + v * ca); };
        p.quad(corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy), blockTop, blockTop,
               blockSide, blockSide);
    }
}

} // namespace

bool InOpening(const std::vector<RuinOpening>& ops, float x, float y) {
    for (const RuinOpening& o : ops) {
        const float dx = x - o.cx;
        // Points beside the opening or below its sill are skipped.
        if (std::fabs(dx) > o.halfW || y > o.bottom) {
            continue;
        }
        const float spring = SpringLine(o);
        if (y >= spring) {
            return true;
        }
        const float dy = spring - y;
        // Above the spring line the point must lie within the arch circle, centred on (cx, spring
        // line). For example, with halfW 7 and the spring at -15, (cx + 5, -20) gives 25 + 25 = 50
        // > 49, so it is outside.
        if (dx * dx + dy * dy <= o.halfW * o.halfW) {
            return true;
        }
    }
    return false;
}

void RuinWall(Painter& p, float x0, float x1, float ground, const std::function<float(float)>& top,
              const std::vector<RuinOpening>& ops, bool round, unsigned seed) {
    const float width = x1 - x0;
    // The negated test also returns for a NaN width.
    if (!(width > 0.0f)) {
        return;
    }
    SDL_Color tones[4];
    for (int i = 0; i < 4; ++i) {
        tones[i] = p.lit(STONE_TONES[i]);
    }
    const SDL_Color mortar = p.lit(MORTAR);
    const int maxRows = static_cast<int>(MAX_WALL / COURSE);
    float runTop[4];
    float runBottom[4];
    // The broken crown sampled once every half unit (its steps are whole courses, so this only
    // moves a step's edge by a fraction of a pixel); courses a whole course below its lowest point
    // stand under it everywhere and need no crown test, nor strips where nothing cuts them.
    static std::vector<float> sCrest;
    // Width 26 gives 54 samples, at 0 .. 26.5. The min clamps the last two to x1, so the lookup
    // never runs past the east end.
    const int samples = static_cast<int>(width / CREST_STEP) + 2;
    // The buffer is kept between calls and is resized and refilled here before any use.
    sCrest.resize(static_cast<size_t>(samples));
    float lowestCrest = -1e9f;
    for (int i = 0; i < samples; ++i) {
        sCrest[static_cast<size_t>(i)] = top(std::min(x1, x0 + CREST_STEP * static_cast<float>(i)));
        // With y growing downward, the largest crest y is the lowest point of the crown.
        lowestCrest = std::max(lowestCrest, sCrest[static_cast<size_t>(i)]);
    }
    auto crestAt = [&](float x) {
        // Each lookup returns the nearest sample, clamped to the sampled range.
        const int i = std::clamp(static_cast<int>(std::lround((x - x0) / CREST_STEP)), 0, samples - 1);
        return sCrest[static_cast<size_t>(i)];
    };
    const float solidFrom = lowestCrest + COURSE;
    auto shade = [&](float x) {
        const float u = (x - x0) / width;
        // A round wall is lit like a cylinder: 0.62 at both edges, about 1.05 at the middle, and
        // slightly darker toward the east. A flat wall falls linearly from 1.08 at the west end to
        // 0.78 at the east end.
        return round ? 0.62f + 0.55f * std::sin(PI * u) * (1.0f - 0.45f * u) : 1.08f - 0.3f * u;
    };
    // Courses are laid upward from the ground. Row r spans ground - 4.5 (r + 1) to ground - 4.5 r.
    for (int row = 0; row < maxRows; ++row) {
        const float yBottom = ground - COURSE * static_cast<float>(row);
        const float yTop = yBottom - COURSE;
        const bool solid = yTop >= solidFrom;
        bool anyStone = false;
        float bedStart = 0.0f;
        bool inBed = false;
        // On odd rows the first stone starts west of x0. It is clipped at x0 by `a`.
        float sx = x0 - ((row % 2 == 1) ? BOND_SHIFT : 0.0f);
        for (int k = 0; sx < x1; ++k) {
            // Stone width (5 to 9), tone and grain are hashed from the row, the stone index and
            // the seed, so a wall comes out the same every frame.
            const float sw = 5.0f + 4.0f * Hash01(97 * row + k, seed);
            const float a = std::max(sx, x0);
            const float b = std::min(sx + sw, x1);
            const SDL_Color tone =
                tones[std::min(3, static_cast<int>(4.0f * Hash01(31 * row + k, seed + 1u)))];
            const float grain = 0.92f + 0.12f * Hash01(13 * row + k, seed + 2u);
            // A stone needs the strip path if its course may reach the crown, or if it overlaps
            // any opening's bounding box. Round walls always use strips, because their shading is
            // not linear across a stone.
            bool cut = !solid;
            for (const RuinOpening& o : ops) {
                cut = cut || (b > o.cx - o.halfW && a < o.cx + o.halfW && yBottom > o.bottom - o.h &&
                              yTop < o.bottom);
            }
            if (!cut && !round) {
                // Shaded across in one piece: the flat wall's light runs straight across it.
                const SDL_Color ca = Scale(tone, shade(a) * grain);
                const SDL_Color cb = Scale(tone, shade(b) * grain);
                p.quad(p.S(a, yTop), p.S(b, yTop), p.S(b, yBottom), p.S(a, yBottom), Scale(ca, 1.08f),
                       Scale(cb, 1.08f), Scale(cb, 0.9f), Scale(ca, 0.9f));
                anyStone = true;
            } else {
                // The -0.001 keeps an exact multiple from adding a sliver strip: a width of 4.5
                // gives 3 strips, and 4.6 gives 4.
                const int strips = static_cast<int>(std::ceil((b - a) / STRIP - 0.001f));
                for (int s = 0; s < strips; ++s) {
                    const float xa = a + STRIP * static_cast<float>(s);
                    const float xb = std::min(b, xa + STRIP);
                    const float xm = 0.5f * (xa + xb);
                    const float crest = solid ? -1e9f : crestAt(xm);
                    if (!solid) {
                        // A bed joint wherever the wall goes on above this course, outside the openings.
                        const bool bed = crest < yTop - 0.01f && !InOpening(ops, xm, yTop);
                        if (bed && !inBed) {
                            bedStart = xa;
                            inBed = true;
                        } else if (!bed && inBed) {
                            p.rect(bedStart, yTop - 0.5f * JOINT, xa, yTop + 0.5f * JOINT, mortar);
                            inBed = false;
                        }
                    }
                    // A strip starts at the crown when the crown falls inside this course. It is
                    // skipped when the crown is at or below the course's bottom.
                    const float y0 = std::max(yTop, crest);
                    if (y0 >= yBottom) {
                        continue;
                    }
                    const SDL_Color c = Scale(tone, shade(xm) * grain);
                    const SDL_Color cTop = Scale(c, 1.08f);
                    const SDL_Color cBottom = Scale(c, 0.9f);
                    const int runs = SolidRuns(ops, xm, y0, yBottom, runTop, runBottom, 4);
                    for (int r = 0; r < runs; ++r) {
                        // Each run's gradient uses its position within the whole course, so the
                        // shading lines up across a gap cut by an opening.
                        const float fa = (runTop[r] - yTop) / COURSE;
                        const float fb = (runBottom[r] - yTop) / COURSE;
                        p.rectV(xa, runTop[r], xb, runBottom[r], MixColor(cTop, cBottom, fa),
                                MixColor(cTop, cBottom, fb));
                        anyStone = true;
                    }
                }
            }
            // Joints are drawn only at stone starts inside the wall. They are tested 0.25 in,
            // about mid-joint, against the crown and the openings.
            if (sx >= x0) {
                // The vertical joint at the stone's west end.
                const float y0 = solid ? yTop : std::max(yTop, crestAt(sx + 0.25f));
                if (y0 < yBottom) {
                    const int runs = SolidRuns(ops, sx + 0.25f, y0, yBottom, runTop, runBottom, 4);
                    for (int r = 0; r < runs; ++r) {
                        p.rect(sx, runTop[r], sx + JOINT, runBottom[r], mortar);
                    }
                }
            }
            sx += sw;
        }
        // Solid rows break their bed joint by opening geometry in BedJoint. Other rows close any
        // span still open at x1.
        if (solid) {
            BedJoint(p, ops, x0, x1, yTop, mortar);
        } else if (inBed) {
            p.rect(bedStart, yTop - 0.5f * JOINT, x1, yTop + 0.5f * JOINT, mortar);
        }
        // A course that drew no stone lies wholly above the crown, so climbing stops there.
        if (!anyStone) {
            break;
        }
    }

    const SDL_Color voussoir = p.lit(VOUSSOIR);
    const SDL_Color shadow = p.lit(JAMB_SHADOW);
    for (const RuinOpening& o : ops) {
        // Only openings at least 3 half-wide get arch stones and a jamb shadow.
        if (o.halfW < 3.0f) {
            continue;
        }
        const float spring = SpringLine(o);
        const float r = o.halfW + 1.2f;
        // Nine stones run from the west spring point over the top to the east spring point, on a
        // circle 1.2 wider than the opening. A stone is drawn only where the crown stands above it
        // by more than its radius.
        for (int i = 0; i < 9; ++i) {
            const float a = PI * static_cast<float>(i) / 8.0f;
            const float vx = o.cx - r * std::cos(a);
            const float vy = spring - r * std::sin(a);
            if (top(vx) < vy - VOUSSOIR_R) {
                p.disc(vx, vy, VOUSSOIR_R, VOUSSOIR_R, voussoir, Scale(voussoir, 0.85f), 8);
            }
        }
        // The shadow runs down the west jamb, 0.4 inside the opening. It starts from the lower of
        // the arch top and the crown, and only if that is above the sill.
        const float jx = o.cx - o.halfW + 0.4f;
        const float jTop = std::max(OpeningTopAt(o, jx), top(jx));
        if (jTop < o.bottom) {
            p.line(jx, jTop, jx, o.bottom, 0.8f, shadow);
        }
    }
}

void DrawRuin(Painter& p, float cx, float ground, unsigned seed) {
    // These opening lists are refilled on every call. The same array goes to Ivy, so strands skip
    // the openings of the wall they hang on.
    static std::vector<RuinOpening> sOps[4];
    for (int i = 0; i < 4; ++i) {
        Openings(i, cx, ground, sOps[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const WallDef& w = WALLS[i];
        const float x0 = cx + w.mDx;
        // One reference captured, so the crest function needs no heap.
        const CrestAt crest{&w, cx, ground, seed};
        RuinWall(
            p, x0, x0 + w.mW, ground, [&crest](float x) { return crest(x); }, sOps[i], w.mRound,
            seed + w.mWallSeed);
    }
    // Rubble, moss and ivy are drawn after all the walls, so they lie over the wall feet and
    // crowns.
    Rubble(p, cx, ground, seed);
    for (const WallDef& w : WALLS) {
        Moss(p, w, cx, ground, seed);
    }
    Ivy(p, cx, ground, seed, sOps);
}

} // namespace Harbour
