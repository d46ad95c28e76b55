// The generated sprite sheets: exact grids, creatures whole and at their anchors, and the
// boats' night row confined to their windows and lamps. Reads the build's data folder.
#include "Assets.hpp"
#include "Boat.hpp"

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

std::vector<SheetId> AllSheets() {
    std::vector<SheetId> ids;
    for (int i = 0; i < SHEET_COUNT; ++i) {
        ids.push_back(static_cast<SheetId>(i));
    }
    return ids;
}

std::string SheetName(const ::testing::TestParamInfo<SheetId>& info) {
    return std::string(AssetStem(GetSheetAsset(info.param).mPath));
}

// Where the drawing modules put each animal's anchor in its cell: the boats' waterline amidships,
// the birds' body, everything else at the cell centre.
struct Anchor {
    int mX;
    int mY;
};

Anchor AnchorOf(SheetId id) {
    const SheetAsset& sheet = GetSheetAsset(id);
    switch (id) {
    case SHEET_BOAT:
    case SHEET_BOAT_NET:
        return {static_cast<int>(BOAT_ANCHOR_X), static_cast<int>(BOAT_ANCHOR_Y)};
    case SHEET_BIRD_GULL:
        return {sheet.mCellW / 2, 48};
    case SHEET_BIRD_GANNET:
        return {sheet.mCellW / 2, 43};
    default:
        return {sheet.mCellW / 2, sheet.mCellH / 2};
    }
}

// Rows whose every cell holds the animal: the boats' row 1 holds only their lights.
int CreatureRows(SheetId id) {
    return id == SHEET_BOAT || id == SHEET_BOAT_NET ? 1 : GetSheetAsset(id).mRows;
}

constexpr int OPAQUE_ALPHA = 128;
constexpr int BORDER_ALPHA = 12; // a faint anti-aliased fringe is not a cut-off part

class AssetSheetTest : public ::testing::TestWithParam<SheetId> {};

TEST_P(AssetSheetTest, GridAnchorAndNothingCutOff) {
    const SheetAsset& c = GetSheetAsset(GetParam());
    const Anchor anchor = AnchorOf(GetParam());
    Pixels px;
    ASSERT_TRUE(LoadPixels(c.mPath, px)) << c.mPath << ": " << SDL_GetError();
    ASSERT_EQ(px.mW, c.mCols * c.mCellW) << c.mPath;
    ASSERT_EQ(px.mH, c.mRows * c.mCellH) << c.mPath;
    // Small cells get a proportionally small search radius round the anchor.
    const int radius = std::max(2, std::min(c.mCellW, c.mCellH) / 10);
    for (int row = 0; row < CreatureRows(GetParam()); ++row) {
        for (int col = 0; col < c.mCols; ++col) {
            const int x0 = col * c.mCellW, y0 = row * c.mCellH;
            bool nearAnchor = false;
            for (int dy = -radius; dy <= radius && !nearAnchor; ++dy) {
                for (int dx = -radius; dx <= radius && !nearAnchor; ++dx) {
                    nearAnchor = px.alpha(x0 + anchor.mX + dx, y0 + anchor.mY + dy) >= OPAQUE_ALPHA;
                }
            }
            EXPECT_TRUE(nearAnchor) << c.mPath << " cell " << col << "," << row << " is empty at its anchor";
            int touching = 0;
            for (int i = 0; i < c.mCellW; ++i) {
                touching += px.alpha(x0 + i, y0) > BORDER_ALPHA;
                touching += px.alpha(x0 + i, y0 + c.mCellH - 1) > BORDER_ALPHA;
            }
            for (int j = 0; j < c.mCellH; ++j) {
                touching += px.alpha(x0, y0 + j) > BORDER_ALPHA;
                touching += px.alpha(x0 + c.mCellW - 1, y0 + j) > BORDER_ALPHA;
            }
            EXPECT_EQ(touching, 0) << c.mPath << " cell " << col << "," << row
                                   << " runs into the cell border";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSheets, AssetSheetTest, ::testing::ValuesIn(AllSheets()), SheetName);

// Window glass and lamp lenses are the only bluish pixels of a boat (hulls are red or green).
bool IsGlass(const uint8_t* p) {
    return p[3] >= OPAQUE_ALPHA && p[2] >= p[0] + 15 && p[1] > p[0];
}

class BoatNightRowTest : public ::testing::TestWithParam<SheetId> {};

// Solid night pixels only: a porthole seen edge-on leaves half-covered fringe pixels that
// blend glass with hull in row 0.
constexpr int SOLID_ALPHA = 200;

TEST_P(BoatNightRowTest, LightsOnlyWhereRowZeroHasWindowsOrLamps) {
    const SheetAsset& sheet = GetSheetAsset(GetParam());
    const int w = sheet.mCellW, h = sheet.mCellH;
    Pixels px;
    ASSERT_TRUE(LoadPixels(sheet.mPath, px));
    ASSERT_EQ(px.mH, 2 * h);
    for (int col = 0; col < sheet.mCols; ++col) {
        int lit = 0, stray = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = col * w; x < (col + 1) * w; ++x) {
                if (px.alpha(x, y + h) < SOLID_ALPHA) {
                    continue;
                }
                ++lit;
                bool glass = false;
                for (int dy = -1; dy <= 1 && !glass; ++dy) {
                    for (int dx = -1; dx <= 1 && !glass; ++dx) {
                        int xx = std::clamp(x + dx, col * w, (col + 1) * w - 1),
                            yy = std::clamp(y + dy, 0, h - 1);
                        glass = IsGlass(px.at(xx, yy));
                    }
                }
                stray += !glass;
            }
        }
        EXPECT_GT(lit, 0) << sheet.mPath << " column " << col << " has no lamps at night";
        EXPECT_EQ(stray, 0) << sheet.mPath << " column " << col << ": night pixels outside windows and lamps";
    }
}

INSTANTIATE_TEST_SUITE_P(Boats, BoatNightRowTest, ::testing::Values(SHEET_BOAT, SHEET_BOAT_NET), SheetName);

TEST(AssetSplashTest, StartScreenIsAnOpaqueFullPicture) {
    Pixels px;
    ASSERT_TRUE(LoadPixels(ASSET_SPLASH, px));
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
