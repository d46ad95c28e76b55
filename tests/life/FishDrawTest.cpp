#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "Lighting.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A herring sheet whose row 0 is red in the left (tail) half and blue in the right (head) half,
// row 4 (head-on) green, and the rows between white.
std::string WriteHerringSheet() {
    const FishSprite& sprite = GetFishSprite(SPECIES_HERRING);
    int w = sprite.mCellW * FISH_SHEET_COLUMNS;
    int h = sprite.mCellH * FISH_SHEET_ROWS;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        int row = y / sprite.mCellH;
        for (int x = 0; x < w; ++x) {
            bool left = x % sprite.mCellW < sprite.mCellW / 2;
            Uint32 pixel = SDL_MapRGBA(s->format, 255, 255, 255, 255);
            if (row == 0) {
                pixel =
                    left ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 255);
            } else if (row == FISH_SHEET_ROWS - 1) {
                pixel = SDL_MapRGBA(s->format, 0, 255, 0, 255);
            }
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel;
        }
    }
    std::string path = testing::TempDir() + "kelvora_fish_sheet_test.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

enum Hue { HUE_NONE, HUE_RED, HUE_GREEN, HUE_BLUE, HUE_GREY };

Hue HueAt(const SoftwareCanvas& canvas, int x, int y) {
    SDL_Color c = canvas.at(x, y);
    if (c.r < 40 && c.g < 40 && c.b < 40) {
        return HUE_NONE;
    }
    if (c.r > 2 * c.g && c.r > 2 * c.b) {
        return HUE_RED;
    }
    if (c.g > 2 * c.r && c.g > 2 * c.b) {
        return HUE_GREEN;
    }
    if (c.b > 2 * c.r && c.b > 2 * c.g) {
        return HUE_BLUE;
    }
    return HUE_GREY;
}

class FishDrawTest : public testing::Test {
  protected:
    void SetUp() override {
        TestWorld(WORLD_HOME);
        ASSERT_TRUE(mPop.mSheets[SPECIES_HERRING].load(WriteHerringSheet().c_str(),
                                                       GetFishSprite(SPECIES_HERRING).mCellW,
                                                       GetFishSprite(SPECIES_HERRING).mCellH, true));
        mBright.begin(1.0f);
        mBright.setFullBright(true);
    }

    SoftwareCanvas mCanvas{200, 120};
    FishPopulation mPop;
    Lighting mBright;
};

} // namespace

TEST_F(FishDrawTest, YawRowAndMirroringFollowTheTurnPosition) {
    // 120 cm is 72 px long, exactly one sprite length: the cell is drawn 86 x 42 around (100, 60).
    struct Case {
        float mTurnPos;
        Hue mLeft;
        Hue mRight;
    };
    const Case cases[] = {
        {1.0f, HUE_RED, HUE_BLUE},    // facing east: tail west, head east
        {-1.0f, HUE_BLUE, HUE_RED},   // facing west: mirrored
        {0.0f, HUE_GREEN, HUE_GREEN}, // head-on
        {0.6f, HUE_GREY, HUE_GREY},   // part-way round
    };
    for (const Case& c : cases) {
        mCanvas.clear();
        mPop.drawCaught(SPECIES_HERRING, 120, {100, 5}, c.mTurnPos, 0, 0, 0, FrameViewAt(0, -55, 200, 120),
                        1.0f);
        EXPECT_EQ(HueAt(mCanvas, 80, 60), c.mLeft) << c.mTurnPos;
        EXPECT_EQ(HueAt(mCanvas, 120, 60), c.mRight) << c.mTurnPos;
        EXPECT_EQ(HueAt(mCanvas, 100, 85), HUE_NONE);
        EXPECT_EQ(HueAt(mCanvas, 40, 60), HUE_NONE);
    }
    // A species without a loaded sheet draws nothing.
    mCanvas.clear();
    mPop.drawCaught(SPECIES_COD, 120, {100, 5}, 1, 0, 0, 0, FrameViewAt(0, -55, 200, 120), 1.0f);
    mPop.drawCaught(-1, 120, {100, 5}, 1, 0, 0, 0, FrameViewAt(0, -55, 200, 120), 1.0f);
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}

TEST_F(FishDrawTest, DiveTiltsTheHeadDown) {
    mPop.drawCaught(SPECIES_HERRING, 120, {100, 5}, 1, 10, 10, 0, FrameViewAt(0, -55, 200, 120), 1.0f);
    // Rotated by 0.5 rad clockwise the head (blue) end sinks below the middle line.
    EXPECT_EQ(HueAt(mCanvas, 130, 75), HUE_BLUE);
    EXPECT_EQ(HueAt(mCanvas, 130, 45), HUE_NONE);
    mCanvas.clear();
    mPop.drawCaught(SPECIES_HERRING, 120, {100, 5}, -1, -10, 10, 0, FrameViewAt(0, -55, 200, 120), 1.0f);
    EXPECT_EQ(HueAt(mCanvas, 70, 75), HUE_BLUE);
    EXPECT_EQ(HueAt(mCanvas, 70, 45), HUE_NONE);
}

TEST_F(FishDrawTest, FishInTheDarkAreNeitherDrawnNorNamed) {
    // At 50 m by night the ambient light leaves a visibility far below 0.04.
    Lighting night;
    night.begin(0.0f);
    Fish deep = MakeFish(SPECIES_HERRING, {100, 500}, 120);
    mPop.mFish = {deep};
    ASSERT_LT(night.visibilityAt(deep.mPos), FISH_MIN_VISIBILITY);
    mPop.draw(FrameViewAt(0, 440, 200, 120, &night));
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
    EXPECT_EQ(mPop.speciesAt(100, 500, night), -1);

    // The lure's glow makes it visible.
    night.addLureLight({100, 500});
    ASSERT_GE(night.visibilityAt(deep.mPos), FISH_MIN_VISIBILITY);
    mPop.draw(FrameViewAt(0, 440, 200, 120, &night));
    EXPECT_GT(mCanvas.countNonBlack(), 500);
    EXPECT_EQ(mPop.speciesAt(100, 500, night), SPECIES_HERRING);

    // Dead fish and fish off the screen are not drawn.
    mCanvas.clear();
    mPop.mFish[0].mAlive = false;
    mPop.draw(FrameViewAt(0, 440, 200, 120, &night));
    EXPECT_EQ(mPop.speciesAt(100, 500, night), -1);
    mPop.mFish[0].mAlive = true;
    mPop.draw(FrameViewAt(400, 440, 200, 120, &night));
    mPop.draw(FrameViewAt(0, 0, 200, 120, &night));
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}

TEST_F(FishDrawTest, HoverNamesTheNearestFishInsideItsBox) {
    // Two 25 cm fish (15 px): boxes of +-11.5 px across and +-7 px up and down.
    mPop.mFish = {MakeFish(SPECIES_HERRING, {1000, 100}, 25), MakeFish(SPECIES_COD, {1020, 100}, 25)};
    struct Case {
        float mX, mY;
        int mSpecies;
    };
    const Case cases[] = {
        {1000, 100, SPECIES_HERRING},
        {1011.5f, 100, SPECIES_COD},
        {1009, 100, SPECIES_HERRING},
        {1011, 100, SPECIES_COD},
        {988.5f, 107, SPECIES_HERRING},
        {988, 100, -1},
        {1000, 107.5f, -1},
        {1032, 100, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mPop.speciesAt(c.mX, c.mY, mBright), c.mSpecies) << c.mX << ", " << c.mY;
    }
}
