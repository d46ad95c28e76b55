#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Boat.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Column c of row 0 has red 10 + 25c; the cell's west half is greenish, its east half darker. Row 1
// (lit windows) is opaque blue in the upper west part of each cell and clear elsewhere.
SDL_Texture* MakeBoatSheet(SDL_Renderer* renderer) {
    const int w = BOAT_CELL_W * BOAT_YAW_COLUMNS;
    const int h = BOAT_CELL_H * 2;
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA8888);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int col = x / BOAT_CELL_W;
            int cx = x % BOAT_CELL_W;
            int cy = y % BOAT_CELL_H;
            Uint32 p;
            if (y < BOAT_CELL_H) {
                p = SDL_MapRGBA(format, static_cast<Uint8>(10 + 25 * col), cx < 120 ? 200 : 100, 50, 255);
            } else {
                p = cx < 120 && cy < 120 ? SDL_MapRGBA(format, 0, 0, 255, 255)
                                         : SDL_MapRGBA(format, 0, 0, 0, 0);
            }
            pixels[static_cast<size_t>(y) * w + x] = p;
        }
    }
    SDL_FreeFormat(format);
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// The hull origin lands on screen (200, 200): camera (0, -200), boat at world (200, 0).
class BoatDrawTest : public ::testing::Test {
  protected:
    BoatDrawTest() : mCanvas(400, 300) {
        mBoat.reset(200.0f, 1.0f);
        mBoat.mSheet.mTexture = MakeBoatSheet(mCanvas.mRenderer);
        mBoat.mSheet.mCellW = BOAT_CELL_W;
        mBoat.mSheet.mCellH = BOAT_CELL_H;
    }
    void draw() { mBoat.draw(FrameViewAt(CAM_X, CAM_Y)); }
    static constexpr float CAM_X = 0.0f;
    static constexpr float CAM_Y = -200.0f;
    SoftwareCanvas mCanvas; // outlives the boat, whose sheet owns a texture of this renderer
    Boat mBoat;
};

} // namespace

TEST_F(BoatDrawTest, HullFromTheYawColumnMirroredWhenFacingWest) {
    struct Case {
        float mTurnPos;
        int mRed;
        int mGreen; // at lx +30 east of the origin: the cell's east half unless mirrored
    };
    const Case cases[] = {
        {1.0f, 10, 100},          // side view, column 0
        {0.0f, 10 + 25 * 8, 100}, // bow-on, column 8
        {-1.0f, 10, 200},         // side view mirrored
        {0.6f, 10 + 25 * 2, 100},
    };
    for (const Case& c : cases) {
        mCanvas.clear();
        mBoat.mFacing = c.mTurnPos < 0.5f ? -1.0f : 1.0f;
        mBoat.mTurnPos = c.mTurnPos;
        draw();
        EXPECT_TRUE(Near(mCanvas.at(230, 195), c.mRed, c.mGreen, 50, 3)) << c.mTurnPos;
    }
}

TEST_F(BoatDrawTest, LitWindowsShowAtNightAndTheHullDarkens) {
    // lx -50, ly -20: the cell's upper west part, clear of windows and cabin glow.
    draw();
    SDL_Color day = mCanvas.at(150, 180);
    int a = static_cast<int>(255.0f * 0.12f); // faint lit row by day
    EXPECT_TRUE(Near(day, 10 * (255 - a) / 255, 200 * (255 - a) / 255, 50 * (255 - a) / 255 + a, 3))
        << int(day.r) << " " << int(day.g) << " " << int(day.b);
    EXPECT_TRUE(Near(mCanvas.at(230, 195), 10, 100, 50, 2)); // no lit row there

    mBoat.setAmbient(0.0f, 0.0f);
    mCanvas.clear();
    draw();
    EXPECT_TRUE(Near(mCanvas.at(150, 180), 0, 0, 255, 2));
    // Night grading: 20 % light, blue lifted by 15 %.
    EXPECT_TRUE(Near(mCanvas.at(230, 195), 2, 20, static_cast<int>(50 * 0.2f * 1.15f), 2));
}

TEST_F(BoatDrawTest, MastheadLampCaptainAndRod) {
    draw();
    // The lamp's dot at (12, -67).
    EXPECT_TRUE(Near(mCanvas.at(212, 133), 255, 236, 190, 2));
    // The captain's face at (-6.6, -30), graded to 72 %.
    SDL_Color face = mCanvas.at(193, 170);
    EXPECT_TRUE(Near(face, static_cast<int>(236 * 0.72f), static_cast<int>(190 * 0.72f),
                     static_cast<int>(150 * 0.72f), 3))
        << int(face.r) << " " << int(face.g) << " " << int(face.b);
    // The rod sticks out astern beyond the hull.
    EXPECT_TRUE(AnyNear(mCanvas, 130, 152, 2, 70, 52, 36, 12));
    EXPECT_TRUE(mCanvas.isBlack(130, 120));

    mCanvas.clear();
    mBoat.setCaptainAboard(false);
    mBoat.setVariant(BOAT_NET);
    mBoat.mNetSheet.mTexture = MakeBoatSheet(mCanvas.mRenderer);
    mBoat.mNetSheet.mCellW = BOAT_CELL_W;
    mBoat.mNetSheet.mCellH = BOAT_CELL_H;
    draw();
    EXPECT_FALSE(Near(mCanvas.at(193, 170), static_cast<int>(236 * 0.72f), static_cast<int>(190 * 0.72f),
                      static_cast<int>(150 * 0.72f), 20));
    EXPECT_FALSE(AnyNear(mCanvas, 130, 152, 2, 70, 52, 36, 12)); // the net boat has no rod
}

TEST_F(BoatDrawTest, WithoutTheSheetOnlyTheHullIsMissing) {
    mBoat.mSheet.unload();
    draw();
    EXPECT_TRUE(mCanvas.isBlack(230, 195));                     // no hull
    EXPECT_TRUE(Near(mCanvas.at(212, 133), 255, 236, 190, 2));  // masthead lamp
    EXPECT_TRUE(AnyNear(mCanvas, 130, 152, 2, 70, 52, 36, 12)); // rod
    mCanvas.clear();
    mBoat.drawParked(BOAT_CUTTER, 200.0f, 1.0f, 0.0f, 0.0f, FrameViewAt(CAM_X, CAM_Y));
    EXPECT_TRUE(mCanvas.isBlack(230, 195));
    EXPECT_GT(mCanvas.countNonBlack(), 0); // the parked cutter's rod
}

TEST_F(BoatDrawTest, ParkedBoatRestsMirroredAndGreyedWithAStraightRod) {
    mBoat.drawParked(BOAT_CUTTER, 200.0f, -1.0f, 0.0f, 0.0f, FrameViewAt(CAM_X, CAM_Y));
    EXPECT_TRUE(Near(mCanvas.at(230, 195), 10, 200, 50, 3)); // mirrored
    // Facing west the rod points east: (-78, -58) -> screen (278, 142).
    EXPECT_TRUE(AnyNear(mCanvas, 270, 152, 2, 70, 52, 36, 12));

    mCanvas.clear();
    mBoat.setAmbient(0.0f, 0.0f);
    mBoat.drawParked(BOAT_CUTTER, 200.0f, 1.0f, 0.0f, 0.0f, FrameViewAt(CAM_X, CAM_Y));
    EXPECT_TRUE(Near(mCanvas.at(230, 195), 2, 20, 10, 2)); // grey 20 %

    mCanvas.clear();
    mBoat.drawParked(BOAT_NET, 200.0f, 1.0f, 0.0f, 0.0f, FrameViewAt(CAM_X, CAM_Y)); // no net sheet
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}

TEST_F(BoatDrawTest, WakeDiscsGrowAndFade) {
    WakeParticle fresh;
    fresh.mX = 100.0f;
    fresh.mY = 0.0f;
    fresh.mLifeMs = 1000.0f;
    fresh.mSize = 4.0f;
    WakeParticle old = fresh;
    old.mX = 300.0f;
    old.mAgeMs = 500.0f; // radius 7, alpha 85
    mBoat.mWake = {fresh, old};
    mBoat.drawWake(FrameViewAt(CAM_X, CAM_Y));
    EXPECT_TRUE(Near(mCanvas.at(100, 200), 225 * 170 / 255, 236 * 170 / 255, 238 * 170 / 255, 2));
    EXPECT_TRUE(mCanvas.isBlack(100, 206));
    EXPECT_TRUE(Near(mCanvas.at(300, 205), 225 * 85 / 255, 236 * 85 / 255, 238 * 85 / 255, 2));
    EXPECT_TRUE(mCanvas.isBlack(300, 209));
}

TEST_F(BoatDrawTest, SmokePuffsAreSoftGreyBlobs) {
    SmokeParticle puff;
    puff.mX = 200.5f; // on a pixel centre: (200, 150)
    puff.mY = -49.5f;
    puff.mAgeMs = 500.0f;
    puff.mLifeMs = 1000.0f;
    puff.mSize = 10.0f; // radius (0.25 + 0.75 sqrt(0.5)) * 10 = 7.8
    SmokeParticle dark = puff;
    dark.mX = 100.5f;
    dark.mDarkness = 1.0f;
    mBoat.mSmoke = {puff, dark};
    mBoat.drawSmoke(FrameViewAt(CAM_X, CAM_Y));
    // Centre: grey 125 at alpha 75; fading to nothing at the rim.
    SDL_Color c = mCanvas.at(200, 150);
    EXPECT_TRUE(Near(c, 125 * 75 / 255, 125 * 75 / 255, 129 * 75 / 255, 3)) << int(c.r);
    EXPECT_LT(mCanvas.at(207, 150).r, 8); // 7 px out
    EXPECT_TRUE(mCanvas.isBlack(210, 150));
    // A dark puff: grey 70 at alpha 90.
    EXPECT_TRUE(Near(mCanvas.at(100, 150), 70 * 90 / 255, 70 * 90 / 255, 74 * 90 / 255, 3));
}
