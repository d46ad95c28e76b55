#include "../support/SoftwareCanvas.hpp"
#include "Lang.hpp"
#include "Sprite.hpp"
#include "Text.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A 2 x 1 sheet of 10 x 10 cells: cell 0 opaque red with a transparent right half, cell 1 opaque blue.
std::string WriteTestSheet() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            Uint32 pixel;
            if (x < 5) {
                pixel = SDL_MapRGBA(s->format, 255, 0, 0, 255);
            } else if (x < 10) {
                pixel = SDL_MapRGBA(s->format, 255, 0, 0, 0);
            } else {
                pixel = SDL_MapRGBA(s->format, 0, 0, 255, 255);
            }
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel;
        }
    }
    std::string path = testing::TempDir() + "kelvora_sheet_test.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

} // namespace

TEST(Language, TrAndSetLanguage) {
    SetLanguage(LANG_DE);
    const char* same = "Enter";
    const char* other = "Enter";
    EXPECT_EQ(Tr(same, other), other); // the German pointer even when the texts are equal
    EXPECT_EQ(CurrentLanguage(), LANG_DE);
    SetLanguage(2);
    EXPECT_EQ(CurrentLanguage(), LANG_EN);
    EXPECT_STREQ(Tr("Bite!", "Biss!"), "Bite!");
    SetLanguage(1);
    EXPECT_STREQ(Tr("Bite!", "Biss!"), "Biss!");
    SetLanguage(LANG_EN);
}

TEST(SpriteSheet, FailedLoadLeavesNoTexture) {
    SoftwareCanvas canvas;
    SpriteSheet sheet;
    EXPECT_FALSE(sheet.load("data/does_not_exist.png", 10, 10, true));
    EXPECT_EQ(sheet.textureWidth(), 0);
    EXPECT_EQ(sheet.textureHeight(), 0);
    sheet.draw(0, 0, 50, 50, 0, 0, 1, 0, false, Rgba(255, 255, 255, 255)); // draws nothing, no crash
    EXPECT_EQ(canvas.countNonBlack(), 0);
}

TEST(SpriteSheet, CellOriginScaleAndFlip) {
    SoftwareCanvas canvas;
    SpriteSheet sheet;
    ASSERT_TRUE(sheet.load(WriteTestSheet().c_str(), 10, 10, true));
    EXPECT_EQ(sheet.textureWidth(), 20);
    SDL_Color white = Rgba(255, 255, 255, 255);

    // Cell 1 (blue) scaled 2x, origin (5, 5) at (100, 100): covers 90 ... 110.
    sheet.draw(1, 0, 100, 100, 5, 5, 2.0f, 0.0f, false, white);
    EXPECT_GT(canvas.at(92, 92).b, 200);
    EXPECT_GT(canvas.at(108, 108).b, 200);
    EXPECT_TRUE(canvas.isBlack(88, 100));
    EXPECT_TRUE(canvas.isBlack(112, 100));

    // Cell 0 flipped: its opaque half moves to the right.
    canvas.clear();
    sheet.draw(0, 0, 20, 20, 0, 0, 4.0f, 0.0f, true, white);
    EXPECT_TRUE(canvas.isBlack(24, 30));
    EXPECT_GT(canvas.at(55, 30).r, 200);

    // Rotation by half a turn about the origin: the cell lands left of and above the origin.
    canvas.clear();
    sheet.draw(1, 0, 100, 100, 0, 0, 2.0f, static_cast<float>(M_PI), false, white);
    EXPECT_GT(canvas.at(90, 90).b, 200);
    EXPECT_TRUE(canvas.isBlack(110, 110));

    // Silhouette: white in the shape of the opaque pixels, colour from the glow argument.
    canvas.clear();
    sheet.drawSilhouette(0, 0, 0, 0, 0, 0, 4.0f, 0.0f, false, Rgba(255, 200, 120, 128));
    SDL_Color glow = canvas.at(8, 8);
    EXPECT_NEAR(glow.r, 128, 3);
    EXPECT_NEAR(glow.g, 100, 3);
    EXPECT_NEAR(glow.b, 60, 3);
    EXPECT_TRUE(canvas.isBlack(30, 8)); // transparent half adds nothing

    // View zoom applies to sprites.
    canvas.clear();
    SetViewZoom(2.0f, 0.0f, 0.0f);
    sheet.draw(1, 0, 50, 50, 0, 0, 1.0f, 0.0f, false, white);
    ResetViewZoom();
    EXPECT_GT(canvas.at(118, 118).b, 200);
    EXPECT_TRUE(canvas.isBlack(95, 95));
}

class TextTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override {
        CloseTextFonts();
        TTF_Quit();
    }
};

TEST_F(TextTest, RendersKeepsAndBlanks) {
    SoftwareCanvas canvas(300, 100);
    Text text(10, 20, 0, 0, 24, 0, 0, 0, 0, 255, 255, 255, 255);
    text.updateText("Biss! %d", 42);
    ASSERT_NE(text.mImage, nullptr);
    EXPECT_EQ(text.mText, "Biss! 42");
    EXPECT_EQ(text.mDest.x, 10);
    EXPECT_GT(text.mDest.w, 40);
    int wide = text.mDest.w;

    SDL_Texture* first = text.mImage;
    text.updateText("Biss! 42"); // same string: no new texture
    EXPECT_EQ(text.mImage, first);

    text.updateText("%s", ""); // empty: the previous image stays
    EXPECT_NE(text.mImage, nullptr);
    EXPECT_EQ(text.mDest.w, wide);

    text.draw();
    EXPECT_GT(canvas.countNonBlack(), 50);

    text.updateText(" "); // a space blanks the label
    canvas.clear();
    text.draw();
    EXPECT_EQ(canvas.countNonBlack(), 0);

    text.updateText("Über → ±");
    text.setPosition(100, 50);
    EXPECT_EQ(text.mDest.x, 100);
    EXPECT_EQ(text.mDest.y, 50);
    canvas.clear();
    text.draw();
    EXPECT_TRUE(canvas.isBlack(20, 30)); // moved away from the old spot
    EXPECT_GT(canvas.countNonBlack(), 20);

    text.updateText(nullptr);
    EXPECT_EQ(text.mImage, nullptr);
    EXPECT_TRUE(text.mText.empty());
}

TEST_F(TextTest, ViewZoomScalesLabels) {
    SoftwareCanvas canvas(400, 200);
    Text text(10, 10, 0, 0, 20, 0, 0, 0, 0, 255, 255, 255, 255);
    text.updateText("WWW");
    int w = text.mDest.w;
    SetViewZoom(2.0f, 0.0f, 0.0f);
    text.draw();
    ResetViewZoom();
    // Ink reaches beyond the unzoomed right edge.
    bool inkFar = false;
    for (int y = 20; y < 20 + 2 * text.mDest.h && !inkFar; ++y) {
        for (int x = 10 + w + 5; x < 20 + 2 * w; ++x) {
            if (!canvas.isBlack(x, y)) {
                inkFar = true;
                break;
            }
        }
    }
    EXPECT_TRUE(inkFar);
}
