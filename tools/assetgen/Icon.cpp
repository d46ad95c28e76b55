// The game's icon: the cutter at sea at sundown with a mackerel below it, cut from the sheets the
// earlier jobs painted. One master picture, box-filtered to every size of the icon theme (beside
// the data folder, in icons/hicolor) and to the window icon (in the data folder).
#include "Assets.hpp"
#include "Canvas.hpp"
#include "FileOut.hpp"
#include "Log.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace Icon {
namespace {

// Square sizes written into the icon theme; each gets its own size folder.
constexpr int ICON_SIZES_PX[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int WINDOW_ICON_PX = 128;
constexpr int MASTER_PX = 512;
// Corner radius of the rounded square, in master pixels.
constexpr float CORNER_PX = 92.0f;
// First sea row; sky rows are above it.
constexpr int HORIZON_Y = 300;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Blends colour over the pixel by alpha with clamping; the pixel's own alpha is left as it is.
void Put(Image& img, int x, int y, Rgb c, float alpha) {
    uint8_t* p = img.at(x, y);
    const float keep = 1.0f - alpha;
    p[0] = static_cast<uint8_t>(std::clamp(c.r * alpha + p[0] * keep, 0.0f, 255.0f));
    p[1] = static_cast<uint8_t>(std::clamp(c.g * alpha + p[1] * keep, 0.0f, 255.0f));
    p[2] = static_cast<uint8_t>(std::clamp(c.b * alpha + p[2] * keep, 0.0f, 255.0f));
}

// Coverage of the rounded square at a pixel centre: 1 inside, 0 outside, a one-pixel ramp between.
float Inside(int x, int y) {
    const float half = MASTER_PX * 0.5f;
    // Distance past the straight edges into a corner's quarter circle; the value is 0 along the
    // flat sides.
    const float dx = std::max(std::fabs(x + 0.5f - half) - (half - CORNER_PX), 0.0f);
    const float dy = std::max(std::fabs(y + 0.5f - half) - (half - CORNER_PX), 0.0f);
    // Centre pixel: dx = dy = 0, so 92.5 clamps to 1. Pixel (0,0): dx = dy = 91.5, distance ≈
    // 129.4, which clamps to 0.
    return std::clamp(CORNER_PX - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
}

Rgb SeaAt(int y) {
    // t is 0 at the horizon and 1 at the bottom row. Rows above the horizon clamp to the top
    // colour. y = 406 gives t = 0.5.
    const float t = static_cast<float>(y - HORIZON_Y) / static_cast<float>(MASTER_PX - HORIZON_Y);
    return Mix({34, 118, 146}, {6, 30, 58}, std::clamp(t, 0.0f, 1.0f));
}

void PaintBackdrop(Image& img) {
    const float sunX = 352.0f, sunY = 292.0f, sunR = 64.0f;
    for (int y = 0; y < MASTER_PX; ++y) {
        for (int x = 0; x < MASTER_PX; ++x) {
            uint8_t* p = img.at(x, y);
            Rgb c;
            if (y < HORIZON_Y) {
                const float t = static_cast<float>(y) / HORIZON_Y;
                // t² keeps the sky blue longer and warms it mostly near the horizon.
                c = Mix({36, 78, 138}, {250, 190, 128}, t * t);
                const float d = std::hypot(x + 0.5f - sunX, y + 0.5f - sunY);
                // Sun disc with a one-pixel soft edge. Its centre is 8 rows above the horizon and
                // sea rows never draw it, so the water cuts it off.
                c = Mix(c, {255, 236, 170}, std::clamp(sunR - d + 0.5f, 0.0f, 1.0f));
                c = Mix(c, {255, 214, 150}, 0.35f * std::exp(-std::max(d - sunR, 0.0f) / 40.0f));
            } else {
                c = SeaAt(y);
                // The sun's glitter on the water, in broken bands.
                const float fromSun = std::fabs(x + 0.5f - sunX);
                const bool band = ((y - HORIZON_Y) / 6) % 2 == 0;
                // Glitter is on in every other 6-row band, narrowing with depth until it vanishes
                // 160 rows below the horizon.
                if (band && fromSun < sunR * (1.0f - (y - HORIZON_Y) / 160.0f)) {
                    c = Mix(c, {255, 220, 160}, 0.45f);
                }
            }
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    }
}

// One cell of a sheet, cut to the box of its visible pixels.
Image CellContent(const Image& sheet, const SheetAsset& asset) {
    // Starts as an inverted box; pixels with alpha above 8 grow it. Only the top-left cell is
    // scanned, clipped to the sheet's size.
    int left = asset.mCellW, right = -1, top = asset.mCellH, bottom = -1;
    for (int y = 0; y < asset.mCellH && y < sheet.mH; ++y) {
        for (int x = 0; x < asset.mCellW && x < sheet.mW; ++x) {
            if (sheet.at(x, y)[3] > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Image out;
    // No visible pixel: returns an empty Image, which LoadCell treats as failure.
    if (right < left) {
        return out;
    }
    out.create(right - left + 1, bottom - top + 1);
    for (int y = 0; y < out.mH; ++y) {
        // Copies each row whole, at 4 bytes per pixel.
        std::copy_n(sheet.at(left, top + y), static_cast<size_t>(out.mW) * 4, out.at(0, y));
    }
    return out;
}

Image ScaledToWidth(const Image& img, int w) {
    // Keeps the aspect ratio, with a height of at least 1; img.mW must be non-zero, which
    // LoadCell's check ensures.
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<double>(img.mH) * w / img.mW)));
    return ScaleImage(img, w, h);
}

bool LoadCell(const std::string& dataDir, SheetId id, Image& out) {
    Image sheet;
    const SheetAsset& asset = GetSheetAsset(id);
    if (!LoadPng(AssetOutPath(dataDir, asset.mPath), sheet)) {
        LOG_ERROR("icon: can't read %s (the sheets are painted first)", asset.mPath);
        return false;
    }
    out = CellContent(sheet, asset);
    return out.mW > 0;
}

bool WriteScaled(const Image& master, int px, const std::filesystem::path& path) {
    std::error_code error;
    // A failure here is ignored; it shows up as the SavePng failure below.
    std::filesystem::create_directories(path.parent_path(), error);
    if (!SavePng(ScaleImage(master, px, px), path.string())) {
        LOG_ERROR("icon: can't write %s", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

bool Write(const std::string& dataDir) {
    Image boat, fish;
    if (!LoadCell(dataDir, SHEET_BOAT, boat) || !LoadCell(dataDir, SHEET_FISH_MACKEREL, fish)) {
        return false;
    }
    Image master;
    master.create(MASTER_PX, MASTER_PX);
    PaintBackdrop(master);

    // The hull sits a fifth deep in the water; the sea is laid over what lies below the surface.
    const Image hull = ScaledToWidth(boat, 430);
    const int hullX = (MASTER_PX - hull.mW) / 2;
    // Only the hull's bottom fifth lies below the horizon. A hull 200 px tall gives hullY = 140,
    // and rows 300–339 get the 55% sea tint below.
    const int hullY = HORIZON_Y + hull.mH / 5 - hull.mH;
    master.blendOver(hull, hullX, hullY);
    for (int y = HORIZON_Y; y < hullY + hull.mH; ++y) {
        for (int x = hullX; x < hullX + hull.mW; ++x) {
            Put(master, x, y, SeaAt(y), 0.55f);
        }
    }
    // A 5-row pale band along the whole horizon, drawn over the hull's waterline.
    for (int y = HORIZON_Y; y < HORIZON_Y + 5; ++y) {
        for (int x = 0; x < MASTER_PX; ++x) {
            Put(master, x, y, {214, 236, 240}, 0.5f);
        }
    }
    const Image mackerel = ScaledToWidth(fish, 190);
    // Mackerel is centred vertically on row 404, in the deep water.
    master.blendOver(mackerel, 70, 404 - mackerel.mH / 2);

    for (int y = 0; y < MASTER_PX; ++y) {
        for (int x = 0; x < MASTER_PX; ++x) {
            // Cuts the picture to the rounded square by scaling alpha with the coverage.
            master.at(x, y)[3] = static_cast<uint8_t>(std::lround(master.at(x, y)[3] * Inside(x, y)));
        }
    }

    bool ok = WriteScaled(master, WINDOW_ICON_PX, AssetOutPath(dataDir, ASSET_ICON));
    const std::filesystem::path theme = std::filesystem::path(dataDir).parent_path() / "icons" / "hicolor";
    for (int px : ICON_SIZES_PX) {
        const std::string size = std::to_string(px) + "x" + std::to_string(px);
        // `&& ok` keeps writing the remaining sizes after a failure while still reporting it.
        ok = WriteScaled(master, px, theme / size / "apps" / "kelvora.png") && ok;
    }
    return ok;
}

} // namespace Icon
