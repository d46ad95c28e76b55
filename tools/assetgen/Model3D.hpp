// A tiny 3-D painter for sprite art: bodies built from cross-sections, flat sheets for fins
// and wings, decals for eyes and markings. Everything is turned by the cell's yaw, tilted by
// the view's elevation, projected orthographically, lit from above and painted back to front
// through the project's geometry toolkit.
#pragma once

#include "Draw.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 Normalised(Vec3 a) {
    float l = Length(a);
    return l > 1e-9f ? a * (1.0f / l) : Vec3{0.0f, -1.0f, 0.0f};
}
inline Vec3 Lerp3(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

constexpr float PI_F = 3.14159265f;

// Colour helpers for painters (bytes, clamped).
SDL_Color Shade(SDL_Color c, float k);
SDL_Color Mix(SDL_Color a, SDL_Color b, float t);
SDL_Color WithAlpha(SDL_Color c, int a);

// Model space: x forward (the nose or bow), y down, z towards the viewer when yaw is 0.
struct View {
    float mRoll = 0.0f;  // turns the model's +z side upwards (flatfish)
    float mYaw = 0.0f;   // 0: side view facing right; +pi/2: facing the viewer
    float mElev = 0.0f;  // > 0 looks down on the model, < 0 looks up at it
    float mScale = 1.0f; // cell pixels per model unit
    float mOx = 0.0f;    // cell position of the model origin
    float mOy = 0.0f;

    // Screen space: x right, y down, z towards the viewer (model units).
    Vec3 toScreen(Vec3 p) const;
    Vec3 dirToScreen(Vec3 d) const;
    Vec2 project(Vec3 s) const { return {mOx + s.x * mScale, mOy + s.y * mScale}; }
};

struct Light {
    Vec3 mDir = Normalised({-0.35f, -1.0f, 0.55f}); // towards the light, screen space
    float mAmbient = 0.5f;
    float mDiffuse = 0.68f;
    float mWrap = 0.3f;                  // softens the terminator on round bodies
    float mTint[3] = {1.0f, 1.0f, 1.0f}; // colour of the light (a warm dusk, say)
};

// One painted surface point: colour, shininess (0 … 1) and whether it glows at night.
struct Paint {
    SDL_Color mColor{255, 255, 255, 255};
    float mShine = 0.0f;
    bool mGlow = false;
    SDL_Color mGlowColor{255, 214, 140, 255};
};

// Short builders for the long colour and paint tables of the creature models.
inline SDL_Color C(int r, int g, int b, int a = 255) {
    return {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
}

inline Paint P(SDL_Color c, float shine = 0.0f) {
    Paint p;
    p.mColor = c;
    p.mShine = shine;
    return p;
}

class Scene {
  public:
    Scene(const View& view, const Light& light) : mView(view), mLight(light) {}

    const View& view() const { return mView; }
    // Glow pass: glowing parts paint in their glow colour, everything else erases what it
    // covers, so only the visible lamps and windows remain.
    void setGlowPass(bool glow) { mGlowPass = glow; }
    // Night in one pass: glowing parts take their glow colour, everything else paints as usual.
    void setLitAtNight(bool lit) { mLitAtNight = lit; }

    // A triangle of a closed surface (model space, outward vertex normals); hidden when it faces away.
    void surface(const Vec3 p[3], const Vec3 n[3], const Paint c[3]);
    // A two-sided flat piece; `front` is painted on the side its normal (a→b→c winding) points to.
    void sheet(Vec3 a, Vec3 b, Vec3 c, const Paint& front, const Paint& back);
    void sheetQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& front, const Paint& back);
    // A sheet with a paint per corner for each side; `front` faces along (b - a) x (c - a).
    void sheetTwoSided(const Vec3 p[3], const Paint front[3], const Paint back[3]);
    // A sheet with a paint per corner (both sides alike).
    void sheetColored(Vec3 a, Vec3 b, Vec3 c, const Paint& pa, const Paint& pb, const Paint& pc);
    // A flat marking on a surface with outward normal n: drawn only while n faces the viewer,
    // sorted just in front of the surface. lit = false keeps its colour as given.
    // With an anchor, the depth is taken there, so stacked decals keep their order.
    void decal(const std::vector<Vec3>& outline, Vec3 n, const Paint& p, bool lit, float bias = 0.02f,
               const Vec3* anchor = nullptr);
    // Flat-shaded convex polygon of a hard-surface model with its outward normal; hidden when
    // that normal faces away.
    // An anchor sorts the face at that point's depth plus bias (windows on a wall).
    void face(const std::vector<Vec3>& pts, const Paint& p, Vec3 outward, const Vec3* anchor = nullptr,
              float bias = 0.0f);
    void box(Vec3 lo, Vec3 hi, const Paint& p);
    void cylinder(Vec3 a, Vec3 b, float r, int segments, const Paint& p, bool caps = true);

    void paint();
    void clear() { mTris.clear(); }
    size_t triangleCount() const { return mTris.size(); }

    SDL_Color lit(const Paint& p, Vec3 screenNormal) const;

  private:
    struct Tri {
        Vec2 mP[3];
        SDL_Color mC[3];
        float mDepth;
        int mOrder;
        bool mOpaque;
    };
    void push(const Vec3 s[3], const SDL_Color c[3], float depth, bool glow, const SDL_Color* glowColor);

    View mView;
    Light mLight;
    bool mGlowPass = false;
    bool mLitAtNight = false;
    std::vector<Tri> mTris;
};

// A smooth body of cross-sections: s runs 0 (nose) … 1 (tail), a runs round the section
// (0 = top, pi = bottom, pi/2 = the side facing +z).
struct Section {
    float mX = 0.0f;      // position along the body (model units)
    float mYc = 0.0f;     // centre height (y down)
    float mTop = 0.0f;    // half-height above the centre
    float mBottom = 0.0f; // half-height below the centre
    float mHalf = 0.0f;   // half-width
    float mSquare = 2.0f; // superellipse exponent: 2 round, larger boxier
};

struct Body {
    std::function<Section(float s)> mShape;
    // Bends the finished point: receives the straight point and the body parameter s.
    std::function<Vec3(Vec3 p, float s)> mDeform;
    // Paint by body parameter s, angle a and the relative height h (-1 top … +1 bottom).
    std::function<Paint(float s, float a, float h)> mPaint;
    int mSections = 40;
    int mRing = 24;
    float mNoseBunch = 1.6f; // > 1 puts more sections near the nose

    Vec3 point(float s, float a) const;
    Vec3 normal(float s, float a) const;
    void addTo(Scene& scene) const;
    // A round decal (eye, spot) centred on the surface at (s, a); rx along the body, ry across.
    void spot(Scene& scene, float s, float a, float rx, float ry, const Paint& p, bool lit, float lift = 0.0f,
              float bias = 0.02f) const;
};

// Fish-style bending: a travelling wave along the body's side.
struct TailWave {
    float mNoseX = 0.5f;  // x of the nose
    float mLength = 1.0f; // body length
    float mPhase = 0.0f;  // radians
    float mAmp = 0.08f;   // lateral amplitude at the tail tip, in body lengths
    float mHeadAmp = 0.012f;
    float mWaves = 0.9f;    // wavelengths along the body
    bool mVertical = false; // bend up and down instead of sideways (flatfish, rays)

    float offset(float s) const;
    float slope(float s) const; // d offset / d s
    Vec3 apply(Vec3 p) const;
};

// A two-sided sheet over a (u, v) grid, for fins, wings and tails.
void SheetGrid(Scene& scene, int nu, int nv, const std::function<Vec3(float u, float v)>& pos,
               const std::function<Paint(float u, float v)>& paint);

// A thin band along the surface from (s0, a0) to (s1, a1), as decals (lateral lines, gill
// covers, mouths, bars). `bend` bows the band sideways along the body by that much of its length.
void SurfaceStroke(Scene& scene, const Body& body, float s0, float a0, float s1, float a1, float width,
                   const Paint& p, bool lit = true, float bend = 0.0f, float bias = 0.5f);

// Angle round the section for a relative height h (-1 top … +1 bottom) on the +z side.
inline float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

inline float AngleForHeight(float h) {
    return std::acos(std::clamp(-h, -1.0f, 1.0f));
}
