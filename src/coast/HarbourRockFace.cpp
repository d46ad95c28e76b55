// Rock faces of the harbour hill, the terraces and the islands: the face in columns shaded by slope
// and height, three layers of boulders, and a grass cap where the land is gentle enough. The shape
// never changes, so it is worked out once per face and its triangles kept, column by column, boulder
// cell by boulder cell and grass piece by grass piece; each frame replays what is on screen.
#include "HarbourPaint.hpp"

#include "Hash.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

using WorldMath::SmoothStep;

constexpr SDL_Color ROCK{136, 126, 112, 255};
constexpr SDL_Color GRASS_TOP{96, 134, 62, 255};
constexpr SDL_Color GRASS_BOTTOM{70, 104, 50, 255};

constexpr float COL = 4.0f;
constexpr float FOOT_Y = 8.0f; // the face reaches a little under the water line

// Three layers of boulders, large and sparse at the back to small and dense in front.
struct Layer {
    float mCellW, mCellH, mR, mChance;
};
constexpr Layer LAYERS[3] = {
    {40.0f, 34.0f, 11.0f, 0.4f}, {28.0f, 24.0f, 7.5f, 0.22f}, {18.0f, 16.0f, 4.5f, 0.05f}};

unsigned LayerSeed(unsigned seed, int l) {
    return seed + 101u * static_cast<unsigned>(l + 1);
}

float H(const RockFaceCache& c, int k) {
    return c.mHeight[static_cast<size_t>(k + 3)];
}

// Heights, shading, grass and boulder places: everything of the face that does not depend on the
// light or the camera.
void Shape(RockFaceCache& c, const std::function<float(float)>& height, float xMin, float xMax, unsigned seed,
           bool grass, float key) {
    c.mXMin = xMin;
    c.mXMax = xMax;
    c.mSeed = seed;
    c.mGrass = grass;
    c.mKey = key;
    const int n = std::max(0, static_cast<int>(std::ceil((xMax - xMin) / COL)));
    c.mColumns = n;
    c.mHeight.resize(static_cast<size_t>(n + 7));
    for (int k = -3; k <= n + 3; ++k) {
        c.mHeight[static_cast<size_t>(k + 3)] = std::max(0.0f, height(xMin + COL * static_cast<float>(k)));
    }
    // The light of each edge: lighter on slopes facing left, mottled along the face.
    c.mShade.resize(static_cast<size_t>(n + 1));
    c.mCap.resize(static_cast<size_t>(n + 1));
    for (int k = 0; k <= n; ++k) {
        const float x = xMin + COL * static_cast<float>(k);
        const float s = Clamp((H(c, k - 3) - H(c, k + 3)) / 24.0f, -1.0f, 1.0f);
        c.mShade[static_cast<size_t>(k)] =
            (1.0f - 0.25f * s) * (0.84f + 0.3f * (0.5f + 0.5f * ValueNoise1D(0.013f * x, seed + 3u)));
        const float slope = std::fabs(height(x + 3.0f) - height(x - 3.0f)) / 6.0f;
        c.mCap[static_cast<size_t>(k)] = slope < 0.8f ? 9.0f * (1.0f - slope / 0.8f) : 0.0f;
    }
    // Columns, then grass pieces, then the boulder cells of each layer.
    c.mCellX.clear();
    int part = 2 * n;
    for (int l = 0; l < 3; ++l) {
        const Layer& L = LAYERS[l];
        const unsigned ls = LayerSeed(seed, l);
        const int first = static_cast<int>(std::floor(xMin / L.mCellW));
        const int last = static_cast<int>(std::ceil(xMax / L.mCellW));
        c.mCellFirst[l] = first;
        c.mCellCount[l] = std::max(0, last - first + 1);
        c.mCellPart[l] = part;
        part += c.mCellCount[l];
        for (int cell = first; cell <= last; ++cell) {
            c.mCellX.push_back(L.mCellW * (static_cast<float>(cell) + 0.15f + 0.7f * Hash01(cell, ls)));
        }
    }
}

SDL_Color FaceColour(const RockFaceCache& c, SDL_Color rock, int k, float y) {
    // ... and lighter higher up.
    return Scale(rock, c.mShade[static_cast<size_t>(k)] * (0.72f + 0.38f * SmoothStep(0.0f, -160.0f, y)));
}

void Column(Painter& p, const RockFaceCache& c, SDL_Color rock, int k) {
    const float ha = H(c, k);
    const float hb = H(c, k + 1);
    if (ha <= 0.5f && hb <= 0.5f) {
        return;
    }
    const float xa = c.mXMin + COL * static_cast<float>(k);
    const float xb = xa + COL;
    p.quad(p.S(xa, -ha), p.S(xb, -hb), p.S(xb, FOOT_Y), p.S(xa, FOOT_Y), FaceColour(c, rock, k, -ha),
           FaceColour(c, rock, k + 1, -hb), FaceColour(c, rock, k + 1, 0.0f), FaceColour(c, rock, k, 0.0f));
}

// The boulders of one cell of layer l standing at bx, on the face between edges k and k + 1.
void Cell(Painter& p, const RockFaceCache& c, SDL_Color rock, int l, int cell, float bx, int k) {
    const Layer& L = LAYERS[l];
    const unsigned ls = LayerSeed(c.mSeed, l);
    const float kf = (bx - c.mXMin) / COL;
    const float t = kf - static_cast<float>(k);
    const float surface = H(c, k) + (H(c, k + 1) - H(c, k)) * t;
    const int rows = static_cast<int>(surface / L.mCellH);
    for (int r = 0; r < rows; ++r) {
        const int i = cell * 97 + r;
        if (Hash01(i, ls + 1u) > L.mChance) {
            continue;
        }
        const float rad = L.mR * (0.7f + 0.6f * Hash01(i, ls + 2u));
        const float depth = L.mCellH * (static_cast<float>(r) + 0.3f + 0.4f * Hash01(i, ls + 3u));
        if (depth < rad + 3.0f) {
            continue; // keep the crest line clean
        }
        const float y = -surface + depth;
        if (y > -1.0f) {
            continue;
        }
        const float tint = 0.86f + 0.3f * Hash01(i, ls + 4u);
        Boulder(p, bx, y, rad, Scale(FaceColour(c, rock, k, y), tint), ls + 5u, i, true);
    }
}

// The grass cap from edge k to edge kb, lifted a little so it covers the face's top edge.
void Grass(Painter& p, const RockFaceCache& c, int k, int kb) {
    const float capA = c.mCap[static_cast<size_t>(k)];
    const float capB = c.mCap[static_cast<size_t>(kb)];
    const float ha = H(c, k);
    const float hb = H(c, kb);
    if ((capA > 0.0f || capB > 0.0f) && (ha > 0.5f || hb > 0.5f)) {
        const float xa = c.mXMin + COL * static_cast<float>(k);
        const float xb = c.mXMin + COL * static_cast<float>(kb);
        const float hm = std::max(H(c, k + 1), 0.5f * (ha + hb)); // keep a bulge between under the grass
        const float lift = 0.6f + (hm - 0.5f * (ha + hb));
        const SDL_Color gTop = p.lit(GRASS_TOP);
        const SDL_Color gBottom = p.lit(GRASS_BOTTOM);
        p.quad(p.S(xa, -ha - lift), p.S(xb, -hb - lift), p.S(xb, -hb + capB), p.S(xa, -ha + capA), gTop, gTop,
               gBottom, gBottom);
    }
}

} // namespace

void DrawRockFace(Painter& p, RockFaceCache& cache, const std::function<float(float)>& height, float xMin,
                  float xMax, float screenW, unsigned seed, bool grass, float key) {
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleRange(p, screenW, 8.0f, lo, hi);
    lo = std::max(lo, xMin);
    hi = std::min(hi, xMax);
    if (lo >= hi) {
        return;
    }
    if (cache.mXMin != xMin || cache.mXMax != xMax || cache.mSeed != seed || cache.mGrass != grass ||
        cache.mKey != key) {
        Shape(cache, height, xMin, xMax, seed, grass, key);
        cache.mParts.forget();
    }
    SceneryCache& parts = cache.mParts;
    parts.prepare(p);
    const int n = cache.mColumns;
    // Column edges on a lattice fixed to xMin, so nothing swims while the camera moves.
    const int k0 = static_cast<int>(std::floor((lo - xMin) / COL));
    const int k1 = std::min(n, static_cast<int>(std::ceil((hi - xMin) / COL)));
    const SDL_Color rock = p.lit(ROCK);
    for (int k = k0; k < k1; ++k) {
        parts.part(p, k, [&](Painter& rec) { Column(rec, cache, rock, k); });
    }

    size_t cellX = 0;
    for (int l = 0; l < 3; ++l) {
        const Layer& L = LAYERS[l];
        const int c0 = static_cast<int>(std::floor(lo / L.mCellW));
        const int c1 = static_cast<int>(std::ceil(hi / L.mCellW));
        const int first = cache.mCellFirst[l];
        for (int c = c0; c <= c1; ++c) {
            const float bx = cache.mCellX[cellX + static_cast<size_t>(c - first)];
            if (bx < lo || bx > hi || bx < xMin || bx > xMax) {
                continue;
            }
            const int k = static_cast<int>(std::floor((bx - xMin) / COL));
            if (k < k0 || k > k1 - 1) {
                // Only at the very edge of the view: the face's last column stands in.
                Cell(p, cache, rock, l, c, bx, std::clamp(k, k0, k1 - 1));
                continue;
            }
            parts.part(p, cache.mCellPart[l] + c - first,
                       [&](Painter& rec) { Cell(rec, cache, rock, l, c, bx, k); });
        }
        cellX += static_cast<size_t>(cache.mCellCount[l]);
    }

    if (!grass) {
        return;
    }
    // The cap in pieces two columns wide from the first column on screen.
    for (int k = k0; k < k1; k += 2) {
        if (k + 2 > k1) {
            Grass(p, cache, k, k1);
            continue;
        }
        parts.part(p, n + k, [&](Painter& rec) { Grass(rec, cache, k, k + 2); });
    }
}

} // namespace Harbour
