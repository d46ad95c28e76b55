#include "Draw.hpp"
#include "../support/SoftwareCanvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(Draw, MixColorClampsAndTruncates) {
    SDL_Color a = Rgba(10, 20, 30, 40);
    SDL_Color b = Rgba(20, 10, 255, 0);
    SDL_Color below = MixColor(a, b, -0.5f);
    SDL_Color above = MixColor(a, b, 1.7f);
    EXPECT_EQ(below.r, 10);
    EXPECT_EQ(below.b, 30);
    EXPECT_EQ(above.r, 20);
    EXPECT_EQ(above.b, 255);
    SDL_Color mid = MixColor(a, b, 0.25f);
    EXPECT_EQ(mid.r, 12); // 10 + 10 * 0.25 = 12.5 -> 12
    EXPECT_EQ(mid.g, 17); // 20 - 10 * 0.25 = 17.5 -> 17
    EXPECT_EQ(mid.a, 30);
    EXPECT_EQ(Rgba(256 + 7, -1, 0, 511).r, 7); // low 8 bits
    EXPECT_EQ(Rgba(256 + 7, -1, 0, 511).g, 255);
}

TEST(Draw, ViewTransform) {
    ResetViewZoom();
    EXPECT_FALSE(ViewZoomActive());
    Vec2 p = ViewApply({12.5f, -3.0f});
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.y, -3.0f);
    SetViewZoom(1.0f, 0.0f, 5.0f);
    EXPECT_TRUE(ViewZoomActive());
    SetViewZoom(2.0f, 10.0f, 20.0f);
    p = ViewApply({15.0f, 30.0f});
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    ResetViewZoom();
}

TEST(Draw, PrimitivesPutPixelsWhereExpected) {
    SoftwareCanvas canvas;
    // Fan-filled convex polygon.
    FillConvex({{10, 10}, {60, 10}, {60, 40}, {10, 40}}, Rgba(255, 0, 0, 255));
    EXPECT_EQ(canvas.at(35, 25).r, 255);
    EXPECT_TRUE(canvas.isBlack(70, 25));

    // Degenerate input draws nothing.
    canvas.clear();
    FillConvex({{10, 10}, {60, 10}}, Rgba(255, 0, 0, 255));
    FillConvexColored({{10, 10}, {60, 10}, {60, 40}}, {Rgba(255, 0, 0, 255)});
    DrawThickLine({50, 50}, {50, 50}, 10, Rgba(255, 255, 255, 255));
    EXPECT_EQ(canvas.countNonBlack(), 0);

    // Gradient rectangle: top colour at the top, bottom colour at the bottom.
    FillRectGradient(0, 0, 100, 100, Rgba(0, 0, 255, 255), Rgba(0, 255, 0, 255));
    EXPECT_GT(canvas.at(50, 2).b, 240);
    EXPECT_GT(canvas.at(50, 97).g, 240);
    EXPECT_NEAR(canvas.at(50, 50).g, 128, 6);

    // Thick line: a band of the given width along the segment, square ends.
    canvas.clear();
    DrawThickLine({20, 100}, {180, 100}, 8, Rgba(255, 255, 255, 255));
    EXPECT_EQ(canvas.at(100, 102).r, 255);
    EXPECT_TRUE(canvas.isBlack(100, 106));
    EXPECT_TRUE(canvas.isBlack(16, 100));

    // Circle and radial gradient.
    canvas.clear();
    FillCircle(100, 100, 30, Rgba(0, 255, 0, 255), 24);
    EXPECT_EQ(canvas.at(100, 100).g, 255);
    EXPECT_EQ(canvas.at(125, 100).g, 255);
    EXPECT_TRUE(canvas.isBlack(135, 100));
    canvas.clear();
    FillRadialGradient(100, 100, 50, Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 255), 32);
    EXPECT_GT(canvas.at(100, 100).r, 240);
    EXPECT_LT(canvas.at(145, 100).r, 40);
    EXPECT_NEAR(canvas.at(125, 100).r, 128, 12);
}

TEST(Draw, BatchFlushDrawsOnceAndEmpties) {
    SoftwareCanvas canvas;
    GeometryBatch batch;
    batch.flush(); // empty: submits nothing
    EXPECT_EQ(canvas.countNonBlack(), 0);
    SDL_Color c = Rgba(200, 100, 50, 255);
    batch.tri({0, 0}, {40, 0}, {0, 40}, c, c, c);
    batch.quad({100, 100}, {150, 100}, {150, 150}, {100, 150}, c, c, c, c);
    EXPECT_EQ(batch.triangleCount(), 3u);
    EXPECT_EQ(batch.mIndices[3], 3); // quad indices start at its own base
    EXPECT_EQ(batch.mIndices[8], 6);
    EXPECT_TRUE(canvas.isBlack(10, 10)); // nothing drawn before the flush
    batch.flush();
    EXPECT_TRUE(batch.mVerts.empty());
    EXPECT_TRUE(batch.mIndices.empty());
    EXPECT_EQ(canvas.at(10, 10).r, 200);
    EXPECT_EQ(canvas.at(140, 140).g, 100);
}

TEST(Draw, ViewZoomAppliesToGeometry) {
    SoftwareCanvas canvas;
    SetViewZoom(2.0f, 50.0f, 50.0f);
    // A 10 x 10 square at (60, 60) lands at (20, 20) with 20 x 20 size.
    FillConvex({{60, 60}, {70, 60}, {70, 70}, {60, 70}}, Rgba(255, 255, 255, 255));
    ResetViewZoom();
    EXPECT_EQ(canvas.at(30, 30).r, 255);
    EXPECT_EQ(canvas.at(38, 38).r, 255);
    EXPECT_TRUE(canvas.isBlack(65, 65));
}

// Opaque runs go without blending, the rest blended, in their original order: the same picture as
// a plain flush, whatever was on the canvas before.
TEST(Draw, OpaqueRunsDrawTheSamePictureAsAPlainFlush) {
    auto paint = [](GeometryBatch& batch) {
        batch.rect(10, 10, 100, 60, Rgba(200, 40, 40, 255));  // opaque
        batch.rect(40, 30, 100, 60, Rgba(40, 200, 40, 128));  // translucent over it
        batch.rect(80, 50, 60, 60, Rgba(40, 40, 200, 255));   // opaque over both
        batch.rect(20, 100, 60, 40, Rgba(250, 250, 250, 60)); // translucent over the background
    };
    SoftwareCanvas plain(200, 160);
    plain.clear(30, 60, 90);
    GeometryBatch a;
    paint(a);
    a.flush();
    std::vector<SDL_Color> expected;
    for (int y = 0; y < 160; y += 3) {
        for (int x = 0; x < 200; x += 3) {
            expected.push_back(plain.at(x, y));
        }
    }

    SoftwareCanvas runs(200, 160);
    runs.clear(30, 60, 90);
    GeometryBatch b;
    paint(b);
    b.flushOpaqueRuns();
    EXPECT_TRUE(b.mVerts.empty());
    size_t k = 0;
    for (int y = 0; y < 160; y += 3) {
        for (int x = 0; x < 200; x += 3, ++k) {
            SDL_Color c = runs.at(x, y);
            ASSERT_TRUE(c.r == expected[k].r && c.g == expected[k].g && c.b == expected[k].b)
                << "at " << x << ", " << y;
        }
    }
    // The renderer's blend mode is left as it was.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(runs.mRenderer, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

TEST(Draw, CoverageCountsOnlyPixelsOnScreen) {
    SoftwareCanvas canvas(200, 200);
    const int w = GlobalScreenWidth;
    const int h = GlobalScreenHeight;
    GlobalScreenWidth = 200;
    GlobalScreenHeight = 200;
    SetCoverageCounting(true);
    ResetSubmittedTriangles();
    GeometryBatch batch;
    SDL_Color c = Rgba(255, 255, 255, 255);
    batch.rect(-50, 20, 100, 10, c);                            // half off the left edge: 50 x 10
    batch.rect(150, 150, 100, 100, c);                          // a quarter on screen: 50 x 50
    batch.tri({-100, -100}, {-10, -100}, {-100, -10}, c, c, c); // wholly off screen
    batch.flush();
    EXPECT_NEAR(SubmittedCoveragePx(), 500.0 + 2500.0, 0.01);
    SetCoverageCounting(false);
    ResetSubmittedTriangles();
    EXPECT_EQ(SubmittedCoveragePx(), 0.0);
    GlobalScreenWidth = w;
    GlobalScreenHeight = h;
}
