/*
 * Renders sprite models as a list of screen-space triangles painted back to front. View rotates
 * model points into screen space. Each Scene builder (surface, sheets, decals, faces, boxes,
 * cylinders) transforms its vertices, lights them with lit and hands them to push, which projects
 * them, applies the glow and night modes and records insertion order. Body samples a cross-section
 * function into a ring grid and feeds it through surface; TailWave supplies a bending deformation,
 * and SheetGrid and SurfaceStroke are built on Scene and Body. The glow and night flags must be
 * set before geometry is added, because push applies them; paint then sorts, draws and empties the
 * list.
 */
#include "Model3D.hpp"

#include <algorithm>

namespace {

Uint8 Clamp8(float v) {
    return static_cast<Uint8>(v < 0.0f ? 0 : (v > 255.0f ? 255 : static_cast<int>(v + 0.5f)));
}

} // namespace

// Scales only the colour channels and keeps alpha, clamping each channel. For example, k = 1.2 on
// a channel of 220 gives 264, which clamps to 255.
SDL_Color Shade(SDL_Color c, float k) {
    return {Clamp8(c.r * k), Clamp8(c.g * k), Clamp8(c.b * k), c.a};
}

// t is clamped first, so values outside 0…1 return an endpoint. Alpha is blended too. For example,
// a.r = 100, b.r = 200 and t = 0.25 give 125.
SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
            Clamp8(a.a + (b.a - a.a) * t)};
}

// The requested alpha is clamped into a byte, so 300 becomes 255 and -5 becomes 0.
SDL_Color WithAlpha(SDL_Color c, int a) {
    return {c.r, c.g, c.b, Clamp8(static_cast<float>(a))};
}

// Applies roll about the model x axis, then yaw about the vertical axis, then the elevation tilt.
// The rotations do not commute, so this order fixes the result. For example, with yaw = pi/2 and
// no roll or elevation, the nose point (1, 0, 0) maps to x = 0, z = 1, pointing at the viewer.
Vec3 View::toScreen(Vec3 p) const {
    if (mRoll != 0.0f) {
        float cr = std::cos(mRoll), sr = std::sin(mRoll);
        p = {p.x, p.y * cr - p.z * sr, p.y * sr + p.z * cr};
    }
    float cy = std::cos(mYaw), sy = std::sin(mYaw);
    float x = p.x * cy - p.z * sy;
    float z = p.x * sy + p.z * cy;
    float ce = std::cos(mElev), se = std::sin(mElev);
    return {x, p.y * ce + z * se, z * ce - p.y * se};
}

// toScreen only rotates and never translates, so directions transform exactly like points and keep
// their length.
Vec3 View::dirToScreen(Vec3 d) const {
    return toScreen(d);
}

// Wrapped diffuse lets light reach past the terminator. With the default wrap of 0.3, ndl = 0
// still gives 0.3 / 1.3 ≈ 0.23, and only ndl ≤ -0.3 reaches zero. Facing the light fully (ndl = 1)
// gives k = 0.5 + 0.68 = 1.18 before the rim factor, which ranges from 0.82 edge-on to 1.0 facing
// the viewer. The highlight uses the half-vector between the light and the view direction (+z) and
// is added equally to all three channels, so it brightens towards white. Alpha passes through
// unchanged.
SDL_Color Scene::lit(const Paint& p, Vec3 n) const {
    float ndl = Dot(n, mLight.mDir);
    float diffuse = std::max(0.0f, (ndl + mLight.mWrap) / (1.0f + mLight.mWrap));
    float k = mLight.mAmbient + mLight.mDiffuse * diffuse;
    // Slightly darker towards the silhouette, which rounds the bodies.
    k *= 0.82f + 0.18f * std::max(0.0f, n.z);
    Vec3 h = Normalised(mLight.mDir + Vec3{0.0f, 0.0f, 1.0f});
    float highlight = std::pow(std::max(0.0f, Dot(n, h)), 10.0f) * p.mShine * 190.0f;
    return {Clamp8(p.mColor.r * k + highlight), Clamp8(p.mColor.g * k + highlight),
            Clamp8(p.mColor.b * k + highlight), p.mColor.a};
}

// A triangle is dropped whole if any projected x or y, or the depth, is not finite. mOrder is the
// insertion index, which paint uses to break depth ties. A triangle counts as opaque only when all
// three corners have alpha 255. In the glow pass, glowing triangles take their glow colour and
// become opaque. Other triangles are dropped when their first corner's alpha is below 128; the
// rest become transparent black drawn without blending, which clears the pixels beneath them.
void Scene::push(const Vec3 s[3], const SDL_Color c[3], float depth, bool glow, const SDL_Color* glowColor) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(s[i].x) || !std::isfinite(s[i].y) || !std::isfinite(depth)) {
            return; // a degenerate shape parameter; never paint garbage across the cell
        }
    }
    Tri t;
    for (int i = 0; i < 3; ++i) {
        t.mP[i] = mView.project(s[i]);
        t.mC[i] = c[i];
    }
    t.mDepth = depth;
    t.mOrder = static_cast<int>(mTris.size());
    t.mOpaque = c[0].a == 255 && c[1].a == 255 && c[2].a == 255;
    if (mLitAtNight && glow && glowColor) {
        for (SDL_Color& col : t.mC) {
            col = *glowColor;
        }
    }
    if (mGlowPass) {
        if (glow && glowColor) {
            for (SDL_Color& col : t.mC) {
                col = *glowColor;
            }
            t.mOpaque = true;
        } else {
            if (c[0].a < 128) {
                return; // faint parts do not hide the lamps
            }
            for (SDL_Color& col : t.mC) {
                col = {0, 0, 0, 0};
            }
            t.mOpaque = true; // written without blending: erases
        }
    }
    mTris.push_back(t);
}

// Builds the face normal from the winding, then flips it to agree with the summed vertex normals,
// so callers may wind either way. Triangles whose corrected normal is edge-on or points away (z ≤
// 0) are culled. Each corner is lit with its own normal, which gives smooth shading. Depth is the
// mean screen z, and glow comes from the first corner's paint.
void Scene::surface(const Vec3 p[3], const Vec3 n[3], const Paint c[3]) {
    Vec3 s[3], sn[3];
    for (int i = 0; i < 3; ++i) {
        s[i] = mView.toScreen(p[i]);
        sn[i] = Normalised(mView.dirToScreen(n[i]));
    }
    Vec3 fn = Cross(s[1] - s[0], s[2] - s[0]);
    Vec3 avg = sn[0] + sn[1] + sn[2];
    if (Dot(fn, avg) < 0.0f) {
        fn = fn * -1.0f;
    }
    if (fn.z <= 0.0f) {
        return;
    }
    SDL_Color col[3];
    for (int i = 0; i < 3; ++i) {
        col[i] = lit(c[i], sn[i]);
    }
    push(s, col, (s[0].z + s[1].z + s[2].z) / 3.0f, c[0].mGlow, &c[0].mGlowColor);
}

// Never culled: the paint is chosen by which side faces the viewer, and the normal is flipped to
// that side so lighting matches what is seen. One colour is used for all three corners, so the
// sheet is flat-shaded.
void Scene::sheet(Vec3 a, Vec3 b, Vec3 c, const Paint& front, const Paint& back) {
    Vec3 s[3] = {mView.toScreen(a), mView.toScreen(b), mView.toScreen(c)};
    Vec3 n = Normalised(Cross(s[1] - s[0], s[2] - s[0]));
    const Paint& p = n.z >= 0.0f ? front : back;
    if (n.z < 0.0f) {
        n = n * -1.0f;
    }
    SDL_Color col = lit(p, n);
    SDL_Color cols[3] = {col, col, col};
    push(s, cols, (s[0].z + s[1].z + s[2].z) / 3.0f, p.mGlow, &p.mGlowColor);
}

// Splits the quad along the a–c diagonal. Both halves keep the same winding, so a planar quad
// picks the same side for both halves.
void Scene::sheetQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& front, const Paint& back) {
    sheet(a, b, c, front, back);
    sheet(a, c, d, front, back);
}

// Uses the same side test as sheet but takes a paint per corner from the chosen side, all lit with
// the one face normal.
void Scene::sheetTwoSided(const Vec3 p[3], const Paint front[3], const Paint back[3]) {
    Vec3 s[3] = {mView.toScreen(p[0]), mView.toScreen(p[1]), mView.toScreen(p[2])};
    Vec3 n = Normalised(Cross(s[1] - s[0], s[2] - s[0]));
    const Paint* side = n.z >= 0.0f ? front : back;
    if (n.z < 0.0f) {
        n = n * -1.0f;
    }
    SDL_Color cols[3] = {lit(side[0], n), lit(side[1], n), lit(side[2], n)};
    push(s, cols, (s[0].z + s[1].z + s[2].z) / 3.0f, side[0].mGlow, &side[0].mGlowColor);
}

// Makes no side choice; the normal is only turned towards the viewer, so both faces light alike.
void Scene::sheetColored(Vec3 a, Vec3 b, Vec3 c, const Paint& pa, const Paint& pb, const Paint& pc) {
    Vec3 s[3] = {mView.toScreen(a), mView.toScreen(b), mView.toScreen(c)};
    Vec3 n = Normalised(Cross(s[1] - s[0], s[2] - s[0]));
    if (n.z < 0.0f) {
        n = n * -1.0f;
    }
    SDL_Color cols[3] = {lit(pa, n), lit(pb, n), lit(pc, n)};
    push(s, cols, (s[0].z + s[1].z + s[2].z) / 3.0f, pa.mGlow, &pa.mGlowColor);
}

// A surface normal must face the viewer by more than 0.02 in z, which also hides grazing markings.
// The outline is fan-triangulated from its first point, which covers the shape correctly only for
// convex outlines. All fan triangles share one depth, taken at the anchor or the centroid plus
// bias. Because paint draws increasing depth last, a positive bias sorts the decal after a surface
// at the same depth, so it appears on top.
void Scene::decal(const std::vector<Vec3>& outline, Vec3 n, const Paint& p, bool isLit, float bias,
                  const Vec3* anchor) {
    if (outline.size() < 3) {
        return;
    }
    Vec3 sn = Normalised(mView.dirToScreen(n));
    if (sn.z <= 0.02f) {
        return;
    }
    SDL_Color col = isLit ? lit(p, sn) : p.mColor;
    std::vector<Vec3> s(outline.size());
    Vec3 centre{};
    for (size_t i = 0; i < outline.size(); ++i) {
        s[i] = mView.toScreen(outline[i]);
        centre = centre + s[i];
    }
    centre = centre * (1.0f / static_cast<float>(outline.size()));
    float depth = (anchor ? mView.toScreen(*anchor).z : centre.z) + bias;
    SDL_Color cols[3] = {col, col, col};
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        Vec3 tri[3] = {s[0], s[i], s[i + 1]};
        push(tri, cols, depth, p.mGlow, &p.mGlowColor);
    }
}

// Behaves like decal but culls when the normal is edge-on (z ≤ 0), is always lit, and defaults to
// zero bias. For example, a four-point wall becomes two fan triangles at one depth.
void Scene::face(const std::vector<Vec3>& pts, const Paint& p, Vec3 outward, const Vec3* anchor, float bias) {
    if (pts.size() < 3) {
        return;
    }
    Vec3 n = Normalised(mView.dirToScreen(outward));
    if (n.z <= 0.0f) {
        return;
    }
    std::vector<Vec3> s(pts.size());
    Vec3 centre{};
    for (size_t i = 0; i < pts.size(); ++i) {
        s[i] = mView.toScreen(pts[i]);
        centre = centre + s[i];
    }
    centre = centre * (1.0f / static_cast<float>(pts.size()));
    float depth = (anchor ? mView.toScreen(*anchor).z : centre.z) + bias;
    SDL_Color col = lit(p, n);
    SDL_Color cols[3] = {col, col, col};
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        Vec3 tri[3] = {s[0], s[i], s[i + 1]};
        push(tri, cols, depth, p.mGlow, &p.mGlowColor);
    }
}

// Bit 0 of a corner's index picks x, bit 1 picks y and bit 2 picks z from hi, so c[5] is (hi.x,
// lo.y, hi.z). Each face's outward normal lets face cull it, so at most three faces are painted.
void Scene::box(Vec3 lo, Vec3 hi, const Paint& p) {
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        c[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    }
    face({c[1], c[3], c[7], c[5]}, p, {1, 0, 0});
    face({c[0], c[4], c[6], c[2]}, p, {-1, 0, 0});
    face({c[2], c[6], c[7], c[3]}, p, {0, 1, 0});
    face({c[0], c[1], c[5], c[4]}, p, {0, -1, 0});
    face({c[4], c[5], c[7], c[6]}, p, {0, 0, 1});
    face({c[0], c[2], c[3], c[1]}, p, {0, 0, -1});
}

// u and v form an orthonormal pair around the axis. The helper switches to x when the axis is
// nearly vertical (|axis.y| ≥ 0.9), where its cross product with y would vanish. Radial normals
// give smooth side shading, and each segment is split into two surface triangles. The caps are
// flat faces over the rings, and each cap's outward normal is the axis pointing away from the
// cylinder.
void Scene::cylinder(Vec3 a, Vec3 b, float r, int segments, const Paint& p, bool caps) {
    Vec3 axis = Normalised(b - a);
    Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 u = Normalised(Cross(axis, helper));
    Vec3 v = Cross(axis, u);
    std::vector<Vec3> ringA(static_cast<size_t>(segments)), ringB(static_cast<size_t>(segments));
    std::vector<Vec3> normals(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * PI_F * i / segments;
        Vec3 n = u * std::cos(t) + v * std::sin(t);
        normals[static_cast<size_t>(i)] = n;
        ringA[static_cast<size_t>(i)] = a + n * r;
        ringB[static_cast<size_t>(i)] = b + n * r;
    }
    Paint pp[3] = {p, p, p};
    for (int i = 0; i < segments; ++i) {
        size_t i0 = static_cast<size_t>(i), i1 = static_cast<size_t>((i + 1) % segments);
        Vec3 t1[3] = {ringA[i0], ringB[i0], ringB[i1]};
        Vec3 n1[3] = {normals[i0], normals[i0], normals[i1]};
        surface(t1, n1, pp);
        Vec3 t2[3] = {ringA[i0], ringB[i1], ringA[i1]};
        Vec3 n2[3] = {normals[i0], normals[i1], normals[i1]};
        surface(t2, n2, pp);
    }
    if (caps) {
        face(ringA, p, axis * -1.0f);
        face(ringB, p, axis);
    }
}

// Sorts by increasing screen z, so the farthest triangles paint first, and equal depths keep
// insertion order. Triangles are grouped into runs of equal opacity. Opaque runs draw with
// blending off, which overwrites; this is how the glow pass erases. The batch is flushed at each
// switch between runs and once at the end. Afterwards the blend mode is reset and the list is
// emptied, so the Scene can be filled again.
void Scene::paint() {
    std::stable_sort(mTris.begin(), mTris.end(), [](const Tri& a, const Tri& b) {
        if (a.mDepth != b.mDepth) {
            return a.mDepth < b.mDepth;
        }
        return a.mOrder < b.mOrder;
    });
    GeometryBatch batch;
    batch.reserve(mTris.size());
    bool opaqueRun = false;
    bool first = true;
    for (const Tri& t : mTris) {
        if (first || t.mOpaque != opaqueRun) {
            batch.flush();
            SDL_SetRenderDrawBlendMode(GlobalGameRenderer,
                                       t.mOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            opaqueRun = t.mOpaque;
            first = false;
        }
        batch.tri(t.mP[0], t.mP[1], t.mP[2], t.mC[0], t.mC[1], t.mC[2]);
    }
    batch.flush();
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
    mTris.clear();
}

// Builds a superellipse with e = 2 / max(1, square). A square of 2 gives e = 1, a plain ellipse,
// while 4 gives e = 0.5, whose square roots push points towards the corners. The upper half (cos ≥
// 0) uses mTop and is subtracted because y points down. For example, a = 0 gives y = yc - top, and
// a = pi/2 gives the point (x, yc, half).
Vec3 Body::point(float s, float a) const {
    Section sec = mShape(s);
    float c = std::cos(a), sn = std::sin(a);
    float e = 2.0f / std::max(1.0f, sec.mSquare);
    float cy = (c >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(c), e);
    float sz = (sn >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(sn), e);
    Vec3 p{sec.mX, sec.mYc - cy * (c >= 0.0f ? sec.mTop : sec.mBottom), sz * sec.mHalf};
    return mDeform ? mDeform(p, s) : p;
}

// Takes central differences along s (clamped to 0…1) and around a, then crosses them. The result
// is flipped to agree with the direction from the deformed section centre, tilted towards +z on
// that side. Where the section collapses and the cross product vanishes, it falls back to the
// centre-out vector nudged +x near the nose and -x near the tail.
Vec3 Body::normal(float s, float a) const {
    const float ds = 0.004f, da = 0.02f;
    float s0 = std::max(0.0f, s - ds), s1 = std::min(1.0f, s + ds);
    Vec3 dS = point(s1, a) - point(s0, a);
    Vec3 dA = point(s, a + da) - point(s, a - da);
    Vec3 n = Cross(dS, dA);
    Section sec = mShape(s);
    Vec3 centre{sec.mX, sec.mYc, 0.0f};
    if (mDeform) {
        centre = mDeform(centre, s);
    }
    Vec3 out = point(s, a) - centre;
    if (Length(n) < 1e-6f) {
        return Normalised(out + Vec3{s < 0.5f ? 0.3f : -0.3f, 0.0f, 0.0f});
    }
    n = Normalised(n);
    Vec3 ref = Normalised(out) + Vec3{0.0f, 0.0f, 0.4f * std::sin(a)};
    return Dot(n, ref) < 0.0f ? n * -1.0f : n;
}

// Each ring's s comes from pow(t, mNoseBunch). With 40 sections and 1.6, ring 1 sits at s ≈
// 0.0027, so rings crowd near the nose. Points are computed inline with the same formula as point,
// so each ring calls mShape once, and they are stored at k = i * mRing + j. The paint's h is -cy,
// which is -1 at the top and +1 at the bottom.
void Body::addTo(Scene& scene) const {
    const int ns = mSections, nr = mRing;
    std::vector<Vec3> pts(static_cast<size_t>((ns + 1) * nr)), nrm(pts.size());
    std::vector<Paint> paints(pts.size());
    std::vector<float> sv(static_cast<size_t>(ns + 1));
    std::vector<Vec3> centres(static_cast<size_t>(ns + 1));
    for (int i = 0; i <= ns; ++i) {
        float t = static_cast<float>(i) / ns;
        sv[static_cast<size_t>(i)] = std::pow(t, mNoseBunch);
    }
    for (int i = 0; i <= ns; ++i) {
        float s = sv[static_cast<size_t>(i)];
        Section sec = mShape(s);
        Vec3 centre{sec.mX, sec.mYc, 0.0f};
        centres[static_cast<size_t>(i)] = mDeform ? mDeform(centre, s) : centre;
        float e = 2.0f / std::max(1.0f, sec.mSquare);
        for (int j = 0; j < nr; ++j) {
            float a = 2.0f * PI_F * j / nr;
            size_t k = static_cast<size_t>(i * nr + j);
            float c = std::cos(a), sn = std::sin(a);
            float cy = (c >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(c), e);
            float sz = (sn >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(sn), e);
            Vec3 p{sec.mX, sec.mYc - cy * (c >= 0.0f ? sec.mTop : sec.mBottom), sz * sec.mHalf};
            pts[k] = mDeform ? mDeform(p, s) : p;
            paints[k] = mPaint(s, a, -cy);
        }
    }
    // Normals from the grid itself: across the ring and along the body.
    for (int i = 0; i <= ns; ++i) {
        // End rings fall back to one-sided differences because the neighbouring index is clamped;
        // j wraps around the ring.
        int i0 = std::max(0, i - 1), i1 = std::min(ns, i + 1);
        for (int j = 0; j < nr; ++j) {
            size_t k = static_cast<size_t>(i * nr + j);
            Vec3 dS = pts[static_cast<size_t>(i1 * nr + j)] - pts[static_cast<size_t>(i0 * nr + j)];
            Vec3 dA = pts[static_cast<size_t>(i * nr + (j + 1) % nr)] -
                      pts[static_cast<size_t>(i * nr + (j + nr - 1) % nr)];
            Vec3 n = Cross(dS, dA);
            Vec3 out = pts[k] - centres[static_cast<size_t>(i)];
            if (Length(n) < 1e-6f || Length(out) < 1e-4f) {
                nrm[k] = Vec3{}; // a pointed end: filled in below
                continue;
            }
            n = Normalised(n);
            // Where a section is thin (a stem), its side decides which way is out.
            Vec3 ref = Normalised(out) + Vec3{0.0f, 0.0f, 0.4f * std::sin(2.0f * PI_F * j / nr)};
            nrm[k] = Dot(n, ref) < 0.0f ? n * -1.0f : n;
        }
    }
    for (int end = 0; end < 2; ++end) {
        int i = end == 0 ? 0 : ns, inner = end == 0 ? 1 : ns - 1;
        Vec3 axis = Normalised(centres[static_cast<size_t>(i)] - centres[static_cast<size_t>(inner)]);
        for (int j = 0; j < nr; ++j) {
            size_t k = static_cast<size_t>(i * nr + j);
            // Real normals have length 1, so a length below 0.5 marks one zeroed above. It is
            // replaced by the next ring's normal bent out along the end axis; if that normal is
            // also zero, the axis alone remains.
            if (Length(nrm[k]) < 0.5f) {
                nrm[k] = Normalised(nrm[static_cast<size_t>(inner * nr + j)] + axis);
            }
        }
    }
    for (int i = 0; i < ns; ++i) {
        for (int j = 0; j < nr; ++j) {
            size_t a = static_cast<size_t>(i * nr + j), b = static_cast<size_t>(i * nr + (j + 1) % nr);
            size_t c = a + static_cast<size_t>(nr), d = b + static_cast<size_t>(nr);
            Vec3 p1[3] = {pts[a], pts[c], pts[d]};
            Vec3 n1[3] = {nrm[a], nrm[c], nrm[d]};
            Paint c1[3] = {paints[a], paints[c], paints[d]};
            scene.surface(p1, n1, c1);
            Vec3 p2[3] = {pts[a], pts[d], pts[b]};
            Vec3 n2[3] = {nrm[a], nrm[d], nrm[b]};
            Paint c2[3] = {paints[a], paints[d], paints[b]};
            scene.surface(p2, n2, c2);
        }
    }
    // Close both ends with fans.
    for (int end = 0; end < 2; ++end) {
        int i = end == 0 ? 0 : ns;
        float s = sv[static_cast<size_t>(i)];
        Section sec = mShape(s);
        Vec3 centre{sec.mX, sec.mYc, 0.0f};
        if (mDeform) {
            centre = mDeform(centre, s);
        }
        // The axis points out of the end, from just inside the body to the tip. Its y part is
        // dropped, so the centre normal of each fan lies in the x–z plane.
        Vec3 dir = point(end == 0 ? 0.0f : 1.0f, 0.0f) - point(end == 0 ? 0.02f : 0.98f, 0.0f);
        Vec3 axis = Normalised(Vec3{dir.x, 0.0f, dir.z});
        Paint pc = mPaint(s, 0.0f, 0.0f);
        for (int j = 0; j < nr; ++j) {
            size_t a = static_cast<size_t>(i * nr + j), b = static_cast<size_t>(i * nr + (j + 1) % nr);
            Vec3 p[3] = {centre, pts[a], pts[b]};
            Vec3 n[3] = {axis, Normalised(nrm[a] + axis), Normalised(nrm[b] + axis)};
            Paint c[3] = {pc, paints[a], paints[b]};
            scene.surface(p, n, c);
        }
    }
}

// Builds a local frame at the surface point: along uses a clamped finite difference in s, and
// across = n × along. It lifts the centre along n and traces a 14-point ellipse. The decal reuses
// n, so the spot hides when that part of the body turns away.
void Body::spot(Scene& scene, float s, float a, float rx, float ry, const Paint& p, bool isLit, float lift,
                float bias) const {
    Vec3 c = point(s, a);
    Vec3 n = normal(s, a);
    Vec3 along = Normalised(point(std::min(1.0f, s + 0.01f), a) - point(std::max(0.0f, s - 0.01f), a));
    Vec3 across = Normalised(Cross(n, along));
    c = c + n * lift;
    std::vector<Vec3> outline;
    const int segments = 14;
    for (int k = 0; k < segments; ++k) {
        float t = 2.0f * PI_F * k / segments;
        outline.push_back(c + along * (rx * std::cos(t)) + across * (ry * std::sin(t)));
    }
    scene.decal(outline, n, p, isLit, bias);
}

// The envelope grows quadratically from mHeadAmp at the nose to mAmp at the tail. With the
// defaults at s = 0.5 it is 0.012 + 0.068 × 0.25 = 0.029 body lengths, which is multiplied by
// mLength. Advancing mPhase moves the wave towards the tail.
float TailWave::offset(float s) const {
    float env = mHeadAmp + (mAmp - mHeadAmp) * s * s;
    return mLength * env * std::sin(mPhase - 2.0f * PI_F * mWaves * s);
}

// Uses a central difference with step 0.005. Its arguments are clamped to -0.2…1.2, so points
// deformed slightly beyond the nose or tail still get a slope.
float TailWave::slope(float s) const {
    const float d = 0.005f;
    return (offset(std::min(1.2f, s + d)) - offset(std::max(-0.2f, s - d))) / (2.0f * d);
}

// s is 0 at mNoseX and grows towards the tail as x decreases. The bent centreline is displaced by
// off, and the point's own lateral coordinate is laid along the curve's normal (k, 1) / norm, so
// cross-sections stay perpendicular to the bend. With k = 0 the point is only shifted by off.
Vec3 TailWave::apply(Vec3 p) const {
    float s = (mNoseX - p.x) / mLength;
    float off = offset(s);
    float k = slope(s) / mLength; // d offset / d x, with x running the other way
    float norm = std::sqrt(1.0f + k * k);
    if (mVertical) {
        return {p.x + p.y * k / norm, off + p.y / norm, p.z};
    }
    return {p.x + p.z * k / norm, p.y, off + p.z / norm};
}

// Samples u and v from 0 to 1 inclusive and splits each cell along its a–c diagonal, so pos and
// paint are evaluated four times per cell.
void SheetGrid(Scene& scene, int nu, int nv, const std::function<Vec3(float u, float v)>& pos,
               const std::function<Paint(float u, float v)>& paint) {
    for (int i = 0; i < nu; ++i) {
        float u0 = static_cast<float>(i) / nu, u1 = static_cast<float>(i + 1) / nu;
        for (int j = 0; j < nv; ++j) {
            float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
            Vec3 a = pos(u0, v0), b = pos(u1, v0), c = pos(u1, v1), d = pos(u0, v1);
            Paint pa = paint(u0, v0), pb = paint(u1, v0), pc = paint(u1, v1), pd = paint(u0, v1);
            scene.sheetColored(a, b, c, pa, pb, pc);
            scene.sheetColored(a, c, d, pa, pc, pd);
        }
    }
}

// Takes nine samples from start to end. The bow is scaled by |s1 - s0 + 0.05|, so a band around a
// single ring still bends. For example, s0 = s1 = 0.3 with bend 0.2 gives a midpoint at s = 0.31.
// s is clamped to the body before sampling. Each segment becomes a quad decal of the given width,
// lifted 0.05 along the averaged normal.
void SurfaceStroke(Scene& scene, const Body& body, float s0, float a0, float s1, float a1, float width,
                   const Paint& p, bool isLit, float bend, float bias) {
    const int segments = 8;
    std::vector<Vec3> pts, nrm;
    for (int k = 0; k <= segments; ++k) {
        float t = static_cast<float>(k) / segments;
        float s = s0 + (s1 - s0) * t + bend * std::sin(PI_F * t) * std::fabs(s1 - s0 + 0.05f);
        float a = a0 + (a1 - a0) * t;
        pts.push_back(body.point(std::clamp(s, 0.0f, 1.0f), a));
        nrm.push_back(body.normal(std::clamp(s, 0.0f, 1.0f), a));
    }
    for (int k = 0; k < segments; ++k) {
        Vec3 dir = Normalised(pts[static_cast<size_t>(k + 1)] - pts[static_cast<size_t>(k)]);
        Vec3 n = Normalised(nrm[static_cast<size_t>(k)] + nrm[static_cast<size_t>(k + 1)]);
        Vec3 side = Normalised(Cross(n, dir)) * (0.5f * width);
        Vec3 lift = n * 0.05f;
        Vec3 a = pts[static_cast<size_t>(k)] + lift, b = pts[static_cast<size_t>(k + 1)] + lift;
        scene.decal({a - side, b - side, b + side, a + side}, n, p, isLit, bias);
    }
}
