/*
 * Draws coloured triangles through SDL_RenderGeometry. Every path ends in Submit or
 * SubmitOpaqueRuns, which first shift the vertices in place by the view set with SetViewZoom, then
 * hand them to the global renderer. Both count the triangles and, while coverage counting is on,
 * the screen pixels they cover. One-shot shapes reuse static scratch lists instead of allocating
 * per call. GeometryBatch gathers many triangles and sends them in one call when flushed.
 */
#include "Draw.hpp"

#include "MathUtil.hpp"

#include <algorithm>
#include <cmath>

// The width and height bound the clipping in coverage counting. Nothing is submitted while
// GlobalGameRenderer is null.
int GlobalScreenWidth = 1280;
int GlobalScreenHeight = 720;
SDL_Window* GlobalGameWindow = nullptr;
SDL_Renderer* GlobalGameRenderer = nullptr;

namespace {

float sViewZoom = 1.0f;
float sViewOX = 0.0f;
float sViewOY = 0.0f;
// False for the identity view, so the transform can be skipped entirely.
bool sViewActive = false;
// Statistics read by SubmittedTriangles and SubmittedCoveragePx, and zeroed together by
// ResetSubmittedTriangles.
unsigned long long sSubmittedTriangles = 0;
bool sCountCoverage = false;
double sCoveredPx = 0.0;

// Scratch lists reused by the one-shot primitives so they do not allocate per call.
std::vector<SDL_Vertex> sScratchVerts;
std::vector<int> sScratchIndices;

// Area of a triangle clipped to the screen, in pixels: what the rasteriser has to fill.
double ClippedTriangleArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    // Clips the polygon against each screen side in turn, then takes the shoelace area. Each side
    // adds at most one corner, so 3 + 4 = 7 fit in eight. For example, (-100,0), (100,0), (0,100)
    // has an area of 10000 and keeps 5000 after the left side.
    const float W = static_cast<float>(GlobalScreenWidth);
    const float H = static_cast<float>(GlobalScreenHeight);
    // The screen's four sides as half-planes nx * x + ny * y + d >= 0.
    const float sides[4][3] = {{1, 0, 0}, {-1, 0, W}, {0, 1, 0}, {0, -1, H}};
    SDL_FPoint poly[8] = {a, b, c}; // a triangle clipped by four sides has at most seven corners
    int n = 3;
    for (const auto& side : sides) {
        auto distance = [&](SDL_FPoint p) { return side[0] * p.x + side[1] * p.y + side[2]; };
        SDL_FPoint next[8];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            SDL_FPoint p = poly[i];
            SDL_FPoint q = poly[(i + 1) % n];
            float dp = distance(p);
            float dq = distance(q);
            if (dp >= 0.0f) {
                next[m++] = p;
            }
            // The edge crosses the side where the distance is zero: t = dp / (dp - dq), which lies
            // between 0 and 1 because the signs differ.
            if ((dp >= 0.0f) != (dq >= 0.0f)) {
                float t = dp / (dp - dq);
                next[m++] = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            }
        }
        n = m;
        std::copy(next, next + n, poly);
    }
    // The shoelace sum is twice the signed area; its absolute value makes the winding order
    // irrelevant.
    double twice = 0.0;
    for (int i = 0; i < n; ++i) {
        SDL_FPoint p = poly[i];
        SDL_FPoint q = poly[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return 0.5 * std::fabs(twice);
}

// Hands indices [first, first + count) of already transformed vertices to the renderer.
void SubmitRange(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, size_t first,
                 size_t count) {
    // The whole vertex list is passed each time, and only the index range is drawn; count is
    // expected to be a multiple of three.
    SDL_RenderGeometry(GlobalGameRenderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                       indices.data() + first, static_cast<int>(count));
    sSubmittedTriangles += count / 3;
    if (sCountCoverage) {
        for (size_t i = first; i + 2 < first + count; i += 3) {
            sCoveredPx += ClippedTriangleArea(verts[static_cast<size_t>(indices[i])].position,
                                              verts[static_cast<size_t>(indices[i + 1])].position,
                                              verts[static_cast<size_t>(indices[i + 2])].position);
        }
    }
}

void Submit(std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
    if (indices.empty() || !GlobalGameRenderer) {
        return;
    }
    // Changes the caller's vertices in place; callers clear them afterwards.
    ApplyViewToVertices(verts);
    SubmitRange(verts, indices, 0, indices.size());
}

// i is the triangle's first index; it counts as opaque only when all three corners have alpha 255.
bool OpaqueTriangle(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, size_t i) {
    return verts[static_cast<size_t>(indices[i])].color.a == 255 &&
           verts[static_cast<size_t>(indices[i + 1])].color.a == 255 &&
           verts[static_cast<size_t>(indices[i + 2])].color.a == 255;
}

// Consecutive opaque triangles go without blending, the rest with the current blend mode, in
// their original order: the picture is the same, but a software rasteriser fills opaque
// triangles at a fraction of the cost of blended ones.
void SubmitOpaqueRuns(std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
    if (indices.empty() || !GlobalGameRenderer) {
        return;
    }
    ApplyViewToVertices(verts);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(GlobalGameRenderer, &blend);
    size_t runStart = 0;
    bool runOpaque = OpaqueTriangle(verts, indices, 0);
    // Running i up to indices.size() inclusive flushes the last run. A run ends wherever the
    // opacity flips, so opaque, opaque, blended, opaque makes three submissions of 6, 3 and 3
    // indices.
    for (size_t i = 3; i <= indices.size(); i += 3) {
        bool opaque = i < indices.size() && OpaqueTriangle(verts, indices, i);
        if (i < indices.size() && opaque == runOpaque) {
            continue;
        }
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, runOpaque ? SDL_BLENDMODE_NONE : blend);
        SubmitRange(verts, indices, runStart, i - runStart);
        runStart = i;
        runOpaque = opaque;
    }
    // Restores the caller's blend mode, which the runs changed.
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, blend);
}

} // namespace

void SetViewZoom(float zoom, float originX, float originY) {
    sViewZoom = zoom;
    sViewOX = originX;
    sViewOY = originY;
    // Any non-identity setting turns the transform on: screen = zoom × (point - origin). With zoom
    // 2 and origin (100,50), the point (150,80) lands at (100,60).
    sViewActive = zoom != 1.0f || originX != 0.0f || originY != 0.0f;
}

void ResetViewZoom() {
    SetViewZoom(1.0f, 0.0f, 0.0f);
}
bool ViewZoomActive() {
    return sViewActive;
}
float ViewZoom() {
    return sViewZoom;
}

Vec2 ViewApply(Vec2 p) {
    if (!sViewActive) {
        return p;
    }
    return {sViewZoom * (p.x - sViewOX), sViewZoom * (p.y - sViewOY)};
}

void ApplyViewToVertices(std::vector<SDL_Vertex>& verts) {
    if (!sViewActive) {
        return;
    }
    for (SDL_Vertex& v : verts) {
        v.position.x = sViewZoom * (v.position.x - sViewOX);
        v.position.y = sViewZoom * (v.position.y - sViewOY);
    }
}

SDL_Color Rgba(int r, int g, int b, int a) {
    // Each channel is masked to its low byte, so 256 becomes 0 and -1 becomes 255.
    return SDL_Color{static_cast<Uint8>(r & 0xFF), static_cast<Uint8>(g & 0xFF), static_cast<Uint8>(b & 0xFF),
                     static_cast<Uint8>(a & 0xFF)};
}

SDL_Color MixColor(SDL_Color a, SDL_Color b, float t) {
    if (t < 0.0f) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    auto mix = [t](Uint8 from, Uint8 to) {
        int diff = static_cast<int>(to) - static_cast<int>(from);
        // The result is truncated, so mixing 0 and 255 at t = 0.5 gives 127.
        return static_cast<Uint8>(static_cast<int>(static_cast<float>(from) + static_cast<float>(diff) * t));
    };
    return SDL_Color{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

SDL_Vertex MakeVertex(Vec2 p, SDL_Color c) {
    SDL_Vertex v;
    v.position = SDL_FPoint{p.x, p.y};
    v.color = c;
    v.tex_coord = SDL_FPoint{0.0f, 0.0f};
    return v;
}

// Fan from the first corner, so n corners give n - 2 triangles; this is correct only for convex
// shapes. Fewer than three corners, or a colour count that differs, draws nothing.
void FillConvexColored(const std::vector<Vec2>& pts, const std::vector<SDL_Color>& cols) {
    size_t n = pts.size();
    if (n < 3 || cols.size() != n) {
        return;
    }
    sScratchVerts.clear();
    sScratchIndices.clear();
    for (size_t i = 0; i < n; ++i) {
        sScratchVerts.push_back(MakeVertex(pts[i], cols[i]));
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        sScratchIndices.push_back(0);
        sScratchIndices.push_back(static_cast<int>(i));
        sScratchIndices.push_back(static_cast<int>(i + 1));
    }
    Submit(sScratchVerts, sScratchIndices);
}

void FillConvex(const std::vector<Vec2>& pts, SDL_Color c) {
    static std::vector<SDL_Color> sColors;
    sColors.assign(pts.size(), c);
    FillConvexColored(pts, sColors);
}

void FillRectGradient(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom) {
    FillConvexColored({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, {top, top, bottom, bottom});
}

void DrawThickLine(Vec2 a, Vec2 b, float width, SDL_Color c) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.0001f) {
        return;
    }
    // The perpendicular is scaled to half the width on each side; the ends are square and not
    // capped.
    float nx = -dy / len * width / 2.0f;
    float ny = dx / len * width / 2.0f;
    FillConvex({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

void FillCircle(float cx, float cy, float r, SDL_Color c, int segments) {
    if (segments < 3) {
        return;
    }
    static std::vector<Vec2> sCorners;
    sCorners.clear();
    for (int i = 0; i < segments; ++i) {
        // Corners start at angle 0, to the right of the centre. With screen y pointing down, they
        // go clockwise.
        float theta = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * PI_F;
        sCorners.push_back({cx + r * std::cos(theta), cy + r * std::sin(theta)});
    }
    FillConvex(sCorners, c);
}

void FillRadialGradient(float cx, float cy, float r, SDL_Color inner, SDL_Color outer, int segments) {
    static GeometryBatch sBatch; // reused: flush() keeps its storage
    // Reserves one triangle per segment. With segments of zero or less, no triangle is added and
    // the flush of an empty batch submits nothing.
    sBatch.reserve(static_cast<size_t>(segments > 0 ? segments : 0));
    for (int i = 0; i < segments; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * PI_F;
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments) * 2.0f * PI_F;
        sBatch.tri({cx, cy}, {cx + r * std::cos(t0), cy + r * std::sin(t0)},
                   {cx + r * std::cos(t1), cy + r * std::sin(t1)}, inner, outer, outer);
    }
    sBatch.flush();
}

// Each triangle gets three vertices of its own; no vertex is shared.
void GeometryBatch::tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    int base = static_cast<int>(mVerts.size());
    mVerts.push_back(MakeVertex(a, ca));
    mVerts.push_back(MakeVertex(b, cb));
    mVerts.push_back(MakeVertex(c, cc));
    mIndices.push_back(base);
    mIndices.push_back(base + 1);
    mIndices.push_back(base + 2);
}

void GeometryBatch::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb, SDL_Color cc,
                         SDL_Color cd) {
    int base = static_cast<int>(mVerts.size());
    mVerts.push_back(MakeVertex(a, ca));
    mVerts.push_back(MakeVertex(b, cb));
    mVerts.push_back(MakeVertex(c, cc));
    mVerts.push_back(MakeVertex(d, cd));
    // Two triangles, a-b-c and a-c-d, share four vertices, so the corners must go around the quad
    // in order.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int o : order) {
        mIndices.push_back(base + o);
    }
}

void GeometryBatch::rect(float x, float y, float w, float h, SDL_Color c) {
    rectVertical(x, y, w, h, c, c);
}

void GeometryBatch::rectVertical(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom) {
    quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, top, top, bottom, bottom);
}

void GeometryBatch::rectHorizontal(float x, float y, float w, float h, SDL_Color left, SDL_Color right) {
    // The left colour sits on corners a and d, the right on b and c.
    quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, left, right, right, left);
}

void GeometryBatch::flushAdditive() {
    // An empty batch returns before touching the blend mode. Otherwise colours are added onto what
    // is drawn, and the previous mode comes back afterwards.
    if (mIndices.empty()) {
        return;
    }
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    if (GlobalGameRenderer) {
        SDL_GetRenderDrawBlendMode(GlobalGameRenderer, &previous);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    }
    flush();
    if (GlobalGameRenderer) {
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, previous);
    }
}

void GeometryBatch::flush() {
    Submit(mVerts, mIndices);
    // clear keeps the capacity, so a reused batch does not allocate again.
    mVerts.clear();
    mIndices.clear();
}

void GeometryBatch::flushOpaqueRuns() {
    SubmitOpaqueRuns(mVerts, mIndices);
    mVerts.clear();
    mIndices.clear();
}

void GeometryBatch::reserve(size_t triangles) {
    // Counted in triangles at three vertices each, which matches tri; a quad uses four vertices
    // and six indices.
    mVerts.reserve(triangles * 3);
    mIndices.reserve(triangles * 3);
}

unsigned long long SubmittedTriangles() {
    return sSubmittedTriangles;
}
void ResetSubmittedTriangles() {
    sSubmittedTriangles = 0;
    // Also zeroes the coverage total, so both statistics cover the same span.
    sCoveredPx = 0.0;
}

void SetCoverageCounting(bool on) {
    // While on, SubmitRange clips every submitted triangle on the CPU.
    sCountCoverage = on;
}
double SubmittedCoveragePx() {
    return sCoveredPx;
}
