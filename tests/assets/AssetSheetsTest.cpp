// The generated sprite sheets: exact grids, creatures whole and at their anchors, and the
// boats' night row confined to their windows and lamps. Reads the build's data folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Pixels {
    int mW = 0;
    int mH = 0;
    std::vector<uint8_t> mRgba;

    const uint8_t* at(int x, int y) const { return &mRgba[(static_cast<size_t>(y) * mW + x) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
};

bool LoadPixels(const std::string& path, Pixels& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return false;
    }
    out.mW = rgba->w;
    out.mH = rgba->h;
    out.mRgba.resize(static_cast<size_t>(out.mW) * out.mH * 4);
    for (int y = 0; y < out.mH; ++y) {
        std::memcpy(&out.mRgba[static_cast<size_t>(y) * out.mW * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.mW) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// Grid and anchor of every sheet, as the game's owning modules use them.
struct SheetCase {
    const char* mFile;
    int mCellW;
    int mCellH;
    int mCols;
    int mRows;
    float mAnchorX; // in the cell
    float mAnchorY;
    int mCreatureRows; // rows whose every cell holds the animal (the boats' row 1 does not)
};

const SheetCase SHEETS[] = {
    {"boat.png", 240, 168, 9, 2, 120, 144, 1},       {"boat_net.png", 240, 168, 9, 2, 120, 144, 1},
    {"fish_herring.png", 86, 42, 12, 5, 43, 21, 5},  {"fish_mackerel.png", 104, 52, 12, 5, 52, 26, 5},
    {"fish_cod.png", 170, 82, 12, 5, 85, 41, 5},     {"fish_pollack.png", 150, 74, 12, 5, 75, 37, 5},
    {"fish_wrasse.png", 114, 56, 12, 5, 57, 28, 5},  {"fish_plaice.png", 114, 56, 12, 5, 57, 28, 5},
    {"fish_gurnard.png", 122, 60, 12, 5, 61, 30, 5}, {"fish_toothfish.png", 170, 82, 12, 5, 85, 41, 5},
    {"fish_icefish.png", 104, 52, 12, 5, 52, 26, 5}, {"fish_rockcod.png", 150, 74, 12, 5, 75, 37, 5},
    {"sea_blue.png", 226, 142, 12, 5, 113, 71, 5},   {"sea_dogfish.png", 138, 70, 12, 5, 69, 35, 5},
    {"sea_hammer.png", 226, 142, 12, 5, 113, 71, 5}, {"sea_ray.png", 150, 122, 12, 5, 75, 61, 5},
    {"bird_gull.png", 124, 94, 16, 9, 62, 48, 9},    {"bird_gannet.png", 110, 84, 17, 9, 55, 43, 9},
    {"fish_sprat.png", 20, 10, 12, 5, 10, 5, 5},     {"deep_angler.png", 122, 94, 18, 5, 61, 47, 5},
    {"deep_viper.png", 140, 72, 12, 5, 70, 36, 5},   {"deep_gulper.png", 138, 106, 6, 5, 69, 53, 5},
    {"deep_dragon.png", 150, 52, 12, 5, 75, 26, 5},  {"deep_lantern.png", 72, 36, 6, 5, 36, 18, 5},
};

constexpr int OPAQUE_ALPHA = 128;
constexpr int BORDER_ALPHA = 12; // a faint anti-aliased fringe is not a cut-off part

class AssetSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AssetSheetTest, GridAnchorAndNothingCutOff) {
    const SheetCase& c = GetParam();
    Pixels px;
    ASSERT_TRUE(LoadPixels(std::string("data/") + c.mFile, px)) << c.mFile << ": " << SDL_GetError();
    ASSERT_EQ(px.mW, c.mCols * c.mCellW) << c.mFile;
    ASSERT_EQ(px.mH, c.mRows * c.mCellH) << c.mFile;
    // Small cells get a proportionally small search radius round the anchor.
    const int radius = std::max(2, std::min(c.mCellW, c.mCellH) / 10);
    for (int row = 0; row < c.mCreatureRows; ++row) {
        for (int col = 0; col < c.mCols; ++col) {
            const int x0 = col * c.mCellW, y0 = row * c.mCellH;
            bool nearAnchor = false;
            for (int dy = -radius; dy <= radius && !nearAnchor; ++dy) {
                for (int dx = -radius; dx <= radius && !nearAnchor; ++dx) {
                    int x = x0 + static_cast<int>(c.mAnchorX) + dx,
                        y = y0 + static_cast<int>(c.mAnchorY) + dy;
                    nearAnchor = px.alpha(x, y) >= OPAQUE_ALPHA;
                }
            }
            EXPECT_TRUE(nearAnchor) << c.mFile << " cell " << col << "," << row << " is empty at its anchor";
            int touching = 0;
            for (int i = 0; i < c.mCellW; ++i) {
                touching += px.alpha(x0 + i, y0) > BORDER_ALPHA;
                touching += px.alpha(x0 + i, y0 + c.mCellH - 1) > BORDER_ALPHA;
            }
            for (int j = 0; j < c.mCellH; ++j) {
                touching += px.alpha(x0, y0 + j) > BORDER_ALPHA;
                touching += px.alpha(x0 + c.mCellW - 1, y0 + j) > BORDER_ALPHA;
            }
            EXPECT_EQ(touching, 0) << c.mFile << " cell " << col << "," << row
                                   << " runs into the cell border";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSheets, AssetSheetTest, ::testing::ValuesIn(SHEETS),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                             std::string name = info.param.mFile;
                             return name.substr(0, name.find('.'));
                         });

// Window glass and lamp lenses are the only bluish pixels of a boat (hulls are red or green).
bool IsGlass(const uint8_t* p) {
    return p[3] >= OPAQUE_ALPHA && p[2] >= p[0] + 15 && p[1] > p[0];
}

class BoatNightRowTest : public ::testing::TestWithParam<const char*> {};

// Solid night pixels only: a porthole seen edge-on leaves half-covered fringe pixels that
// blend glass with hull in row 0.
constexpr int SOLID_ALPHA = 200;

TEST_P(BoatNightRowTest, LightsOnlyWhereRowZeroHasWindowsOrLamps) {
    Pixels px;
    ASSERT_TRUE(LoadPixels(std::string("data/") + GetParam(), px));
    ASSERT_EQ(px.mH, 2 * 168);
    for (int col = 0; col < 9; ++col) {
        int lit = 0, stray = 0;
        for (int y = 0; y < 168; ++y) {
            for (int x = col * 240; x < (col + 1) * 240; ++x) {
                if (px.alpha(x, y + 168) < SOLID_ALPHA) {
                    continue;
                }
                ++lit;
                bool glass = false;
                for (int dy = -1; dy <= 1 && !glass; ++dy) {
                    for (int dx = -1; dx <= 1 && !glass; ++dx) {
                        int xx = std::clamp(x + dx, col * 240, col * 240 + 239),
                            yy = std::clamp(y + dy, 0, 167);
                        glass = IsGlass(px.at(xx, yy));
                    }
                }
                stray += !glass;
            }
        }
        EXPECT_GT(lit, 0) << GetParam() << " column " << col << " has no lamps at night";
        EXPECT_EQ(stray, 0) << GetParam() << " column " << col << ": night pixels outside windows and lamps";
    }
}

INSTANTIATE_TEST_SUITE_P(Boats, BoatNightRowTest, ::testing::Values("boat.png", "boat_net.png"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST(AssetSplashTest, StartScreenIsAnOpaqueFullPicture) {
    Pixels px;
    ASSERT_TRUE(LoadPixels("data/splash.png", px));
    EXPECT_EQ(px.mW, 1280);
    EXPECT_EQ(px.mH, 720);
    int transparent = 0;
    for (int y = 0; y < px.mH; ++y) {
        for (int x = 0; x < px.mW; ++x) {
            transparent += px.alpha(x, y) < 255;
        }
    }
    EXPECT_EQ(transparent, 0);
}

} // namespace
