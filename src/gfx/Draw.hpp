// Geometry toolkit: colours, filled primitives, triangle batches and the view zoom (with the
// hash and noise of the ground layer, which the painters use alongside).
#pragma once

#include "Noise.hpp"
#include "Vec2.hpp"

#include <SDL.h>
#include <vector>

// Process-wide screen and renderer, set by the engine (or a tool/test) before anything is drawn.
extern int GlobalScreenWidth;
extern int GlobalScreenHeight;
extern SDL_Window* GlobalGameWindow;
extern SDL_Renderer* GlobalGameRenderer;

// View zoom: p' = zoom * (p - origin); active exactly when it is not the identity.
void SetViewZoom(float zoom, float originX, float originY);
void ResetViewZoom();
bool ViewZoomActive();
float ViewZoom();
Vec2 ViewApply(Vec2 p);
void ApplyViewToVertices(std::vector<SDL_Vertex>& verts);

SDL_Color Rgba(int r, int g, int b, int a);
SDL_Color MixColor(SDL_Color a, SDL_Color b, float t);
SDL_Vertex MakeVertex(Vec2 p, SDL_Color c);

void FillConvexColored(const std::vector<Vec2>& pts, const std::vector<SDL_Color>& cols);
void FillConvex(const std::vector<Vec2>& pts, SDL_Color c);
void FillRectGradient(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom);
void DrawThickLine(Vec2 a, Vec2 b, float width, SDL_Color c);
void FillCircle(float cx, float cy, float r, SDL_Color c, int segments);
void FillRadialGradient(float cx, float cy, float r, SDL_Color inner, SDL_Color outer, int segments);

// Collects triangles and submits them in one geometry call on flush().
class GeometryBatch {
  public:
    void tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb, SDL_Color cc, SDL_Color cd);
    // Axis-aligned rectangles: one colour, top-to-bottom or left-to-right gradient.
    void rect(float x, float y, float w, float h, SDL_Color c);
    void rectVertical(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom);
    void rectHorizontal(float x, float y, float w, float h, SDL_Color left, SDL_Color right);
    void flush();
    // The same picture as flush(), for batches made mostly of opaque triangles: runs of fully
    // opaque triangles are drawn without blending, which a software rasteriser fills far faster.
    void flushOpaqueRuns();
    // Drawn adding its colours to what is there (glows, lights); the blend mode is put back after.
    void flushAdditive();
    void reserve(size_t triangles);
    size_t triangleCount() const { return mIndices.size() / 3; }

    std::vector<SDL_Vertex> mVerts;
    std::vector<int> mIndices;
};

// Triangles handed to the renderer since the last reset; read by the frame benchmark.
unsigned long long SubmittedTriangles();
void ResetSubmittedTriangles();
// Pixels covered by the submitted triangles (clipped to the screen), counted only while switched on:
// the fill work the rasteriser is given. Reset with the triangle count.
void SetCoverageCounting(bool on);
double SubmittedCoveragePx();
