// The two figure tools: baking every strip of the figure table into the sheet PNG, and comparing
// the sheet with the painting side by side.
#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "Draw.hpp"
#include "Figures.hpp"
#include "HarbourPaint.hpp"
#include "Log.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Harbour {
namespace {

// One cell in sheet pixels: 36 × 2 = 72 wide and 40 × 2 = 80 high. Baking renders each cell 4
// times larger, at 288 × 320, or 8 render pixels per world unit.
constexpr int CELL_PX_W = FIG_CELL_W * FIG_PIXELS;
constexpr int CELL_PX_H = FIG_CELL_H * FIG_PIXELS;
constexpr int RENDER_PX = FIG_PIXELS * FIG_SUPERSAMPLE; // render pixels per unit while baking
constexpr int RENDER_W = CELL_PX_W * FIG_SUPERSAMPLE;
constexpr int RENDER_H = CELL_PX_H * FIG_SUPERSAMPLE;

// The compare image is a grid of 12 rows by 14 pairs: 14 × 72 = 1008 wide and 12 × 40 = 480 high.
// Each pair is 72 wide, with the painted figure in its left 36 pixels and the sheet figure in its
// right 36.
constexpr int COMPARE_W = 1008;
constexpr int COMPARE_H = 480;
constexpr int COMPARE_ROWS = 12;
constexpr int COMPARE_COLS = 14;
constexpr int PAIR_W = 72;
constexpr int PAIR_H = 40;
constexpr int DAY_ROWS = 9; // the rows after them are compared at night
constexpr SDL_Color COMPARE_BACKGROUND{150, 140, 120, 255};

// A neutral view of one cell: the foot at the cell's centre x and at the foot row.
HarbourView CellView(float time) {
    HarbourView v;
    // With the camera at (-18, -30), world (0, 0) lands at the cell's horizontal centre on the
    // foot row. Full daylight and no twilight keep the light the same for every baked cell.
    v.mCamX = -0.5f * FIG_CELL_W;
    v.mCamY = -static_cast<float>(FIG_FOOT_Y);
    v.mW = static_cast<float>(FIG_CELL_W);
    v.mH = static_cast<float>(FIG_CELL_H);
    v.mDaylight = 1.0f;
    v.mLandLight = 1.0f;
    v.mTwilight = 0.0f;
    v.mHour = 12.0f;
    v.mTime = time;
    return v;
}

// The cycle whose phase picks a strip's frames (walk phase, or seconds for the timed poses).
float StripPeriod(const FigureStrip& s) {
    // For strips that do not move, this phase is discarded in PaintFigureCell, except for the
    // dance, which paints with it directly.
    switch (s.mode) {
    case FIG_DANCE:
        return DANCE_PERIOD;
    case FIG_CLIMB:
        return CLIMB_PERIOD;
    case FIG_HOP:
        return HOP_PERIOD;
    default:
        return WALK_PERIOD;
    }
}

// The clock time at which a timed pose shows frame `frame`.
float PoseTime(const FigureStrip& s, int frame, int frames) {
    // Spreads a timed pose's frames evenly over one period of its own clock. Sit gives
    // WALK_PERIOD·u/3 = SIT_PERIOD_S·u, and drum and perch work the same way with DRUM_PERIOD_S
    // and PERCH_PERIOD_S.
    const float u = static_cast<float>(frame) / static_cast<float>(frames);
    const float walk = WALK_PERIOD * u;
    switch (s.mode) {
    case FIG_SIT:
        return walk / 3.0f;
    case FIG_DRUM:
        return FIG_PI * u / 7.0f;
    case FIG_PERCH:
        return walk / 9.0f;
    case FIG_SPEAR:
        // Inverts SpearFrame. The look's 1.7 s shift is taken back out, and 400 s (100 spear
        // cycles) is added so that fmod returns the chosen point of the thrust. Example: look 0,
        // frame 4 gives t = 403.7, fmod to 3.7, thrust 0.5, and so frame 4 again.
        return 3.4f + 0.6f * static_cast<float>(frame) / 8.0f - 1.7f * static_cast<float>(s.look) + 400.0f;
    default:
        return 0.0f;
    }
}

// What a strip shows, in the terms the figure drawers and painters take.
struct StripPose {
    bool moving = false;
    bool climbing = false;
    bool running = false;
    // The act is an Activity value, except that a sleeping monkey takes -1.
    int act = ACT_NONE; // monkeys: -1 asleep
};

StripPose PoseOf(const FigureStrip& s) {
    StripPose pose;
    switch (s.kind) {
    case PERSON_MONKEY:
        pose.climbing = s.mode == FIG_CLIMB;
        pose.moving = pose.climbing || s.mode == FIG_HOP;
        // A monkey is moving only when hopping or climbing, and only sleep and perch set an act.
        pose.act = s.mode == FIG_SLEEP ? -1 : s.mode == FIG_PERCH ? ACT_PERCH : ACT_NONE;
        break;
    case PERSON_NATIVE:
        pose.moving = s.mode == FIG_WALK;
        pose.act = s.mode == FIG_SIT     ? ACT_SIT
                   : s.mode == FIG_DRUM  ? ACT_DRUM
                   : s.mode == FIG_SPEAR ? ACT_SPEAR
                                         : ACT_NONE;
        break;
    case PERSON_HULA:
        pose.moving = s.mode == FIG_WALK;
        break;
    default:
        // For other kinds (such as the player's adult) both walk and run count as moving; only run
        // sets running.
        pose.moving = s.mode != FIG_STAND;
        pose.running = s.mode == FIG_RUN;
        break;
    }
    return pose;
}

// Paints frame `frame` of a strip, its foot at world (0, 0).
void PaintFigureCell(Painter& p, const FigureStrip& s, int frame, int frames) {
    // The frame's share of the strip's period. Example: a 16-frame walk at frame 4 gives phase 2π
    // × 4/16 = π/2.
    const float phase = StripPeriod(s) * static_cast<float>(frame) / static_cast<float>(frames);
    const float f = static_cast<float>(s.facing);
    const StripPose pose = PoseOf(s);
    const float walk = pose.moving ? phase : 0.0f;
    switch (s.kind) {
    case PERSON_MONKEY:
        PaintMonkey(p, 0.0f, 0.0f, f, walk, pose.moving, pose.climbing, pose.act, 1.0f);
        break;
    case PERSON_HULA:
        // The dancer takes the phase directly, because a dance strip is not counted as moving and
        // its walk would be 0.
        if (s.mode == FIG_DANCE) {
            PaintHulaDancer(p, 0.0f, 0.0f, phase, s.look, 1.0f);
        } else {
            PaintHulaWalk(p, 0.0f, 0.0f, f, walk, pose.moving, s.look, 1.0f);
        }
        break;
    case PERSON_NATIVE:
        PaintNative(p, 0.0f, 0.0f, f, walk, pose.moving, s.look, 1.0f, pose.act);
        break;
    default:
        PaintPerson(p, 0.0f, 0.0f, f, walk, pose.moving, s.look, 1.0f, s.kind, pose.running);
        break;
    }
}

// One strip drawn the way the game draws it (a sheet cell, or painted while comparing).
void DrawStrip(Painter& p, const FigureStrip& s, float walk, float x, float foot) {
    const float f = static_cast<float>(s.facing);
    const StripPose pose = PoseOf(s);
    switch (s.kind) {
    case PERSON_MONKEY:
        DrawMonkey(p, x, foot, f, walk, pose.moving, pose.climbing, pose.act, 1.0f);
        break;
    case PERSON_HULA:
        DrawHulaDancer(p, x, foot, walk, s.look, s.mode == FIG_DANCE ? 0 : pose.moving ? 1 : 2, f, 1.0f);
        break;
    case PERSON_NATIVE:
        DrawNative(p, x, foot, f, walk, pose.moving, s.look, 1.0f, pose.act);
        break;
    default:
        DrawPerson(p, x, foot, f, walk, pose.moving, s.look, 1.0f, s.kind, pose.running);
        break;
    }
}

// Reduces a supersampled cell by 4 x 4, alpha-weighted, into the sheet at (cellX, cellY) and widens
// the box of what was painted (in render pixels of the cell).
void ReduceInto(const std::vector<Uint8>& render, SDL_Surface* sheet, int cellX, int cellY, float box[4]) {
    // Each output pixel sums its 4 × 4 render samples. Colour is the channel sum over the alpha
    // sum, scaled to 255 and capped at 255; alpha is the plain mean. Example: 4 of the 16 samples
    // at red 255 and alpha 255 give alpha 1020/16 = 63 and red 1020 × 255/1020 = 255.
    constexpr int S = FIG_SUPERSAMPLE;
    for (int y = 0; y < CELL_PX_H; ++y) {
        Uint8* out =
            static_cast<Uint8*>(sheet->pixels) + static_cast<size_t>(cellY + y) * sheet->pitch + cellX * 4;
        for (int x = 0; x < CELL_PX_W; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < S; ++sy) {
                const Uint8* in = &render[(static_cast<size_t>(y * S + sy) * RENDER_W + x * S) * 4];
                for (int sx = 0; sx < S; ++sx, in += 4) {
                    sum[0] += in[0];
                    sum[1] += in[1];
                    sum[2] += in[2];
                    sum[3] += in[3];
                    // The box grows by each sample with any alpha. Its right and bottom edges are
                    // exclusive, hence the +1.
                    if (in[3] > 0) {
                        const float px = static_cast<float>(x * S + sx);
                        const float py = static_cast<float>(y * S + sy);
                        box[0] = std::min(box[0], px);
                        box[1] = std::max(box[1], px + 1.0f);
                        box[2] = std::min(box[2], py);
                        box[3] = std::max(box[3], py + 1.0f);
                    }
                }
            }
            for (int c = 0; c < 3; ++c) {
                // A pixel with no alpha in any sample gets colour 0 rather than a division by
                // zero.
                out[x * 4 + c] = sum[3] == 0 ? 0 : static_cast<Uint8>(std::min(255u, sum[c] * 255u / sum[3]));
            }
            out[x * 4 + 3] = static_cast<Uint8>(sum[3] / (S * S));
        }
    }
}

// Transparent pixels take the mean colour of their painted neighbours inside the cell, so that
// filtered scaling shows no dark fringe; their alpha stays 0.
void BleedCell(SDL_Surface* sheet, int cellX, int cellY) {
    // The static buffer is reused from cell to cell, so one allocation serves the whole bake.
    static std::vector<Uint8> copy;
    copy.assign(static_cast<size_t>(CELL_PX_W) * CELL_PX_H * 4, 0);
    for (int y = 0; y < CELL_PX_H; ++y) {
        const Uint8* row = static_cast<Uint8*>(sheet->pixels) + static_cast<size_t>(cellY + y) * sheet->pitch;
        // The cell's original pixels are copied first, so a pixel's bleed reads the original
        // alpha. Colours already bled into neighbours never feed later pixels.
        std::copy(row + cellX * 4, row + (cellX + CELL_PX_W) * 4,
                  &copy[static_cast<size_t>(y) * CELL_PX_W * 4]);
    }
    for (int y = 0; y < CELL_PX_H; ++y) {
        Uint8* row = static_cast<Uint8*>(sheet->pixels) + static_cast<size_t>(cellY + y) * sheet->pitch;
        for (int x = 0; x < CELL_PX_W; ++x) {
            if (copy[(static_cast<size_t>(y) * CELL_PX_W + x) * 4 + 3] != 0) {
                continue;
            }
            unsigned sum[3] = {0, 0, 0};
            unsigned n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Only the 8 neighbours inside this cell count, so no colour bleeds in from an
                    // adjacent cell of the sheet.
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= CELL_PX_W || ny >= CELL_PX_H) {
                        continue;
                    }
                    const Uint8* q = &copy[(static_cast<size_t>(ny) * CELL_PX_W + nx) * 4];
                    if (q[3] > 0) {
                        sum[0] += q[0];
                        sum[1] += q[1];
                        sum[2] += q[2];
                        ++n;
                    }
                }
            }
            // A transparent pixel with no painted neighbour keeps the colour it already has.
            if (n > 0) {
                for (int c = 0; c < 3; ++c) {
                    row[(cellX + x) * 4 + c] = static_cast<Uint8>(sum[c] / n);
                }
            }
        }
    }
}

// The same file, reached by another name?
bool SameFile(const char* a, const char* b) {
    // realpath gives a newly allocated canonical path, or null when the file cannot be resolved,
    // for example an output that does not exist yet. In that case the two names are not counted as
    // the same file.
    char* ra = realpath(a, nullptr);
    char* rb = realpath(b, nullptr);
    const bool same = ra && rb && std::string(ra) == std::string(rb);
    std::free(ra);
    std::free(rb);
    return same;
}

// 32-bit linear congruential generator; a draw gives 0 ... 1.
struct Lcg {
    Uint32 state = 12345u;
    // The constants are those of the common Numerical Recipes generator. Bits 8 to 23 of the state
    // are divided by 65535, so a draw can reach both 0 and 1. The fixed seed makes every
    // comparison pick the same figures.
    float draw() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFFu) / 65535.0f;
    }
};

// Switches GlobalGameRenderer to a new target texture of the given size. If the renderer is
// missing or the texture cannot be created or made the target, ok() is false and the destructor
// does nothing. Otherwise the destructor resets the scale, restores the earlier target and
// destroys the texture.
struct RenderTarget {
    SDL_Renderer* r = GlobalGameRenderer;
    SDL_Texture* tex = nullptr;
    SDL_Texture* previous = nullptr;
    RenderTarget(int w, int h) {
        if (r) {
            tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        }
        if (tex) {
            previous = SDL_GetRenderTarget(r);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            if (SDL_SetRenderTarget(r, tex) != 0) {
                SDL_DestroyTexture(tex);
                tex = nullptr;
            }
        }
    }
    ~RenderTarget() {
        if (tex) {
            SDL_RenderSetScale(r, 1.0f, 1.0f);
            SDL_SetRenderTarget(r, previous);
            SDL_DestroyTexture(tex);
        }
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    bool ok() const { return tex != nullptr; }
};

} // namespace

bool BakeFigures(const char* path) {
    if (!path || !*path) {
        LOG_ERROR("Can't bake the figure sheet: no output path");
        return false;
    }
    const FigureTable& table = Figures();
    const int sheetW = FIG_SHEET_COLS * CELL_PX_W;
    // The sheet is 40 cells wide (2880 pixels), and its height comes from FigureSheetRows for the
    // table's cell count.
    const int sheetH = CELL_PX_H * FigureSheetRows(table.mCells);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    RenderTarget target(RENDER_W, RENDER_H);
    if (!sheet || !target.ok()) {
        LOG_ERROR("Can't bake the figure sheet %s: %s", path, target.r ? SDL_GetError() : "no renderer");
        if (sheet) {
            SDL_FreeSurface(sheet);
        }
        return false;
    }
    // Unused cells are left fully transparent.
    SDL_FillRect(sheet, nullptr, 0);
    std::vector<Uint8> render(static_cast<size_t>(RENDER_W) * RENDER_H * 4);
    // The box starts inverted so that the first painted sample sets it. If nothing is painted it
    // stays inverted and is zeroed before printing.
    float box[4] = {1e9f, -1e9f, 1e9f, -1e9f};
    bool ok = true;
    for (const FigureStrip& s : table.mStrips) {
        const int frames = FigureFrames(s.kind, s.mode);
        for (int frame = 0; frame < frames && ok; ++frame) {
            // A scale of 8 makes one world unit of the cell view cover 8 render pixels. Clearing
            // to alpha 0 keeps everything unpainted transparent in the sheet.
            SDL_RenderSetScale(target.r, static_cast<float>(RENDER_PX), static_cast<float>(RENDER_PX));
            SDL_SetRenderDrawColor(target.r, 0, 0, 0, 0);
            SDL_RenderClear(target.r);
            {
                const HarbourView view = CellView(PoseTime(s, frame, frames));
                Painter p(view);
                PaintFigureCell(p, s, frame, frames);
                // The painter's work is flushed to the target before the pixels are read back.
                p.flush();
            }
            SDL_RenderSetScale(target.r, 1.0f, 1.0f);
            ok = SDL_RenderReadPixels(target.r, nullptr, SDL_PIXELFORMAT_RGBA32, render.data(),
                                      RENDER_W * 4) == 0;
            const int cell = s.start + frame;
            // Example: cell 45 lies in column 5 of row 1, at sheet pixel (360, 80).
            const int cellX = (cell % FIG_SHEET_COLS) * CELL_PX_W;
            const int cellY = (cell / FIG_SHEET_COLS) * CELL_PX_H;
            ReduceInto(render, sheet, cellX, cellY, box);
            BleedCell(sheet, cellX, cellY);
        }
    }
    if (!ok) {
        LOG_ERROR("Can't bake the figure sheet %s: %s", path, SDL_GetError());
        SDL_FreeSurface(sheet);
        return false;
    }
    const bool written = IMG_SavePNG(sheet, path) == 0;
    SDL_FreeSurface(sheet);
    if (!written) {
        LOG_ERROR("Can't write the figure sheet %s: %s", path, SDL_GetError());
        return false;
    }
    if (box[0] > box[1]) {
        box[0] = box[1] = box[2] = box[3] = 0.0f;
    }
    // The box is printed in world units (render pixels over 8), showing how much of each cell the
    // figures used.
    std::printf("figures: %d strips, %d cells, sheet %dx%d, used x %.1f..%.1f y %.1f..%.1f of cell %dx%d\n",
                static_cast<int>(table.mStrips.size()), table.mCells, sheetW, sheetH, box[0] / RENDER_PX,
                box[1] / RENDER_PX, box[2] / RENDER_PX, box[3] / RENDER_PX, FIG_CELL_W, FIG_CELL_H);
    std::fflush(stdout);
    return true;
}

bool CompareFigures(const char* path) {
    if (!path || !*path) {
        LOG_ERROR("Can't compare the figures: no output path");
        return false;
    }
    // The right half of each pair needs the sheet, so no comparison is made without one.
    if (!FigureSheetLoaded()) {
        LOG_ERROR("Can't compare the figures into %s: no matching %s (run --bake-figures)", path,
                  AssetFile(ASSET_FIGURES).c_str());
        return false;
    }
    // Writing the image to the sheet's own file would overwrite it, so that case is refused.
    if (SameFile(path, AssetFile(ASSET_FIGURES).c_str())) {
        LOG_ERROR("Can't compare the figures into %s: that is the figure sheet itself", path);
        return false;
    }
    const FigureTable& table = Figures();
    RenderTarget target(COMPARE_W, COMPARE_H);
    if (!target.ok() || table.mStrips.empty()) {
        LOG_ERROR("Can't compare the figures into %s: %s", path, target.r ? SDL_GetError() : "no renderer");
        return false;
    }
    const SDL_Color bg = COMPARE_BACKGROUND;
    SDL_SetRenderDrawColor(target.r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(target.r);
    Lcg rng;
    for (int row = 0; row < COMPARE_ROWS; ++row) {
        for (int col = 0; col < COMPARE_COLS; ++col) {
            // A draw of exactly 1 gives size - 1, so the index stays in range. A table of one
            // strip always gives 0.
            const int index = static_cast<int>(static_cast<float>(table.mStrips.size() - 1) * rng.draw());
            const float walk = 40.0f * rng.draw();
            const float time = 200.0f * rng.draw();
            // Sub-pixel offsets of 0..1 place figures between whole pixels, so the comparison
            // covers fractional positions.
            const float fx = rng.draw();
            const float fy = rng.draw();
            const FigureStrip& s = table.mStrips[static_cast<size_t>(index)];
            HarbourView view;
            view.mCamX = 0.0f;
            view.mCamY = 0.0f;
            view.mW = static_cast<float>(COMPARE_W);
            view.mH = static_cast<float>(COMPARE_H);
            // Rows 9 to 11 are drawn at night, with daylight 0.05 and land light 0.16 + 0.84 ×
            // 0.05 = 0.202.
            view.mDaylight = row < DAY_ROWS ? 1.0f : 0.05f;
            view.mLandLight = 0.16f + 0.84f * view.mDaylight;
            view.mTwilight = 0.0f;
            view.mHour = 12.0f;
            view.mTime = time;
            // The offset of 18 puts the foot at the centre of the pair's left half, and the right
            // copy sits 36 to the right in the same place of its own half.
            const float x = 18.0f + static_cast<float>(PAIR_W * col) + fx;
            const float foot = static_cast<float>(PAIR_H * row + FIG_FOOT_Y) + fy;
            {
                Painter p(view);
                // The left figure is forced to be painted, and the right one is drawn the game's
                // way, from the sheet. Each is flushed before the mode changes.
                SetFiguresProcedural(true);
                DrawStrip(p, s, walk, x, foot);
                p.flush();
                SetFiguresProcedural(false);
                DrawStrip(p, s, walk, x + 0.5f * PAIR_W, foot);
                p.flush();
            }
        }
    }
    std::vector<Uint8> pixels(static_cast<size_t>(COMPARE_W) * COMPARE_H * 4);
    if (SDL_RenderReadPixels(target.r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), COMPARE_W * 4) != 0) {
        LOG_ERROR("Can't compare the figures into %s: %s", path, SDL_GetError());
        return false;
    }
    long long sum = 0;
    long long count = 0;
    // Only red, green and blue are compared with the background colour.
    const auto isBackground = [&](const Uint8* q) { return q[0] == bg.r && q[1] == bg.g && q[2] == bg.b; };
    for (int y = 0; y < COMPARE_H; ++y) {
        for (int x = 0; x < COMPARE_W; ++x) {
            // Each pixel of a left half is paired with the one 36 pixels to its right. Pixels
            // where both are exactly background are skipped, so empty space does not dilute the
            // mean.
            if (x % PAIR_W >= PAIR_W / 2) {
                continue;
            }
            const Uint8* left = &pixels[(static_cast<size_t>(y) * COMPARE_W + x) * 4];
            const Uint8* right = left + (PAIR_W / 2) * 4;
            if (isBackground(left) && isBackground(right)) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(static_cast<int>(left[c]) - static_cast<int>(right[c]));
            }
            count += 3;
        }
    }
    // The surface wraps the pixel vector and is freed before that vector goes out of scope.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), COMPARE_W, COMPARE_H, 32,
                                                            COMPARE_W * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = image && IMG_SavePNG(image, path) == 0;
    if (image) {
        SDL_FreeSurface(image);
    }
    // The mean is the summed channel difference over the counted channels, and 0 when no figure
    // pixel was found. It is printed even when writing the image fails.
    std::printf("figure compare: mean abs difference %.1f / 255 over %lld figure channels\n",
                count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0, count);
    std::fflush(stdout);
    if (!written) {
        LOG_ERROR("Can't write the figure comparison %s: %s", path, SDL_GetError());
    }
    return written;
}

} // namespace Harbour
