// A review sheet of the whole art set: every sprite sheet scaled into one picture with its
// name, on a mid-water background, plus the start screen. Written beside the data folder.
#include "Canvas.hpp"
#include "FileOut.hpp"
#include "Log.hpp"
#include "Sheets.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace ContactSheet {

namespace {

constexpr int SHEET_W = 2400;
constexpr int COLUMNS = 2;
constexpr int GAP = 24;
constexpr int LABEL_H = 34;

Image TextImage(TTF_Font* font, const char* text) {
    Image img;
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, text, SDL_Color{236, 240, 232, 255}) : nullptr;
    if (!s) {
        return img;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        return img;
    }
    img.create(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(img.at(0, y), static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return img;
}

} // namespace

bool Write(const std::string& dataDir) {
    struct Item {
        Image mImage;
        const char* mName;
        int mX = 0, mY = 0;
    };
    std::vector<Item> items;
    // With a 2400-wide sheet, two columns and 24-pixel gaps, each column is (2400-72)/2 = 1164
    // pixels wide.
    const int colW = (SHEET_W - GAP * (COLUMNS + 1)) / COLUMNS;
    // Every sprite sheet in table order, then the start screen.
    std::vector<const char*> paths;
    for (const SheetAsset& sheet : ASSET_SHEETS) {
        paths.push_back(sheet.mPath);
    }
    paths.push_back(ASSET_SPLASH);
    for (const char* path : paths) {
        const char* file = AssetFileName(path);
        Image img;
        // If any one picture can't be read, the whole contact sheet fails and nothing is written.
        if (!LoadPng(AssetOutPath(dataDir, path), img)) {
            LOG_ERROR("contact sheet: can't read %s", file);
            return false;
        }
        // Pictures are only scaled down; one narrower than a column keeps its own size.
        float scale = std::min(1.0f, static_cast<float>(colW) / img.mW);
        int w = std::max(1, static_cast<int>(img.mW * scale)),
            h = std::max(1, static_cast<int>(img.mH * scale));
        items.push_back({scale < 1.0f ? ScaleImage(img, w, h) : img, file});
    }
    // Masonry: each item goes into the shorter column.
    int colY[COLUMNS];
    std::fill(colY, colY + COLUMNS, GAP);
    for (Item& it : items) {
        // On a tie, min_element returns the first column, so placement starts on the left.
        int c = static_cast<int>(std::min_element(colY, colY + COLUMNS) - colY);
        it.mX = GAP + c * (colW + GAP);
        // mY leaves a LABEL_H strip above the picture, where its file name goes.
        it.mY = colY[c] + LABEL_H;
        colY[c] = it.mY + it.mImage.mH + GAP;
    }
    // The tallest column sets the height, and it already includes the trailing gap.
    const int height = *std::max_element(colY, colY + COLUMNS);
    Image sheet;
    sheet.create(SHEET_W, height);
    for (int y = 0; y < height; ++y) {
        // The background darkens from top to bottom, from (46,104,128) towards (20,60,86).
        float t = static_cast<float>(y) / height;
        for (int x = 0; x < SHEET_W; ++x) {
            uint8_t* p = sheet.at(x, y);
            p[0] = static_cast<uint8_t>(46 - 26 * t);
            p[1] = static_cast<uint8_t>(104 - 44 * t);
            p[2] = static_cast<uint8_t>(128 - 42 * t);
            p[3] = 255;
        }
    }
    // If the font fails to open, TextImage returns an empty image, so pictures are still drawn,
    // just without names.
    TTF_Font* font = TTF_OpenFont(AssetOutPath(dataDir, ASSET_FONT).c_str(), 20);
    for (const Item& it : items) {
        sheet.blendOver(it.mImage, it.mX, it.mY);
        Image label = TextImage(font, it.mName);
        // The name sits 4 pixels below the top of its label strip.
        sheet.blendOver(label, it.mX, it.mY - LABEL_H + 4);
    }
    if (font) {
        TTF_CloseFont(font);
    }
    // The sheet is written in the parent of the data folder, so it stays out of the game's data.
    std::string out = dataDir + "/../contact_sheet.png";
    return SavePng(sheet, out);
}

} // namespace ContactSheet
