// The baked figure sheet at run time: loading it (only when it matches the figure table), drawing
// one cell, and the figure drawers that take a cell when the sheet has one and paint otherwise.
#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "Figures.hpp"
#include "HarbourPaint.hpp"
#include "Log.hpp"
#include "MathUtil.hpp"
#include "Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Harbour {
namespace {

// One figure cell measured in sheet pixels, which is its size in figure units times FIG_PIXELS.
constexpr int CELL_PX_W = FIG_CELL_W * FIG_PIXELS;
constexpr int CELL_PX_H = FIG_CELL_H * FIG_PIXELS;
// Beyond these many units off the screen's edges no part of a figure shows.
constexpr float CULL_X = static_cast<float>(FIG_CELL_W);
constexpr float CULL_Y = static_cast<float>(FIG_CELL_H);

// The sheet counts as usable only while sFigureSheetOk is set. sFiguresProcedural forces painted
// figures even when a good sheet is loaded.
SpriteSheet sFigureSheet;
bool sFigureSheetOk = false;
bool sFiguresProcedural = false;

// Opening the file for reading is the existence test. A missing sheet simply means every figure is
// painted.
bool FileExists(const char* path) {
    if (FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

} // namespace

// Ceiling division. For example, if FIG_SHEET_COLS were 8, then 10 cells need (10 + 7) / 8 = 2
// rows. A negative count gives 0 rows.
int FigureSheetRows(int cells) {
    return (std::max(0, cells) + FIG_SHEET_COLS - 1) / FIG_SHEET_COLS;
}

// x and foot are world positions. The visible world span is the view size divided by zoom: at zoom
// 2 with mW 800, that is 400 units. A zoom of zero or less is treated as 1, and NaN or infinite
// positions count as out of view.
bool FigureInView(const Painter& p, float x, float foot) {
    if (!std::isfinite(x) || !std::isfinite(foot)) {
        return false;
    }
    const HarbourView& v = p.v;
    const float zoom = v.mZoom > 0.0f ? v.mZoom : 1.0f;
    const float left = v.mCamX + v.mViewOX;
    const float top = v.mCamY + v.mViewOY;
    return x >= left - CULL_X && x <= left + v.mW / zoom + CULL_X && foot >= top - CULL_Y &&
           foot <= top + v.mH / zoom + CULL_Y;
}

void LoadFigureSprites() {
    // Unloading first clears the ok flag, so any early return below leaves the figures painted.
    UnloadFigureSprites();
    if (!FileExists(AssetFile(ASSET_FIGURES).c_str())) {
        return; // not baked: the figures are painted
    }
    if (!sFigureSheet.load(ASSET_FIGURES, CELL_PX_W, CELL_PX_H, false)) {
        return;
    }
    // The texture must be exactly FIG_SHEET_COLS cells wide and tall enough for every cell the
    // table lists. Any other size means the sheet was baked from a different table.
    const int wantW = FIG_SHEET_COLS * CELL_PX_W;
    const int wantH = CELL_PX_H * FigureSheetRows(Figures().mCells);
    if (sFigureSheet.textureWidth() != wantW || sFigureSheet.textureHeight() != wantH) {
        LOG_ERROR("%s does not match the figure table - run --bake-figures",
                  AssetFile(ASSET_FIGURES).c_str());
        sFigureSheet.unload();
        return;
    }
    sFigureSheetOk = true;
}

void UnloadFigureSprites() {
    sFigureSheet.unload();
    sFigureSheetOk = false;
}

bool FigureSheetLoaded() {
    return sFigureSheetOk;
}

void SetFiguresProcedural(bool procedural) {
    sFiguresProcedural = procedural;
}

// Returns false when the caller should paint the figure instead. Returns true when the cell was
// drawn or the figure is off screen. A facing of zero looks up the right-facing (1) cell.
bool DrawFigureCell(Painter& p, PersonKind kind, unsigned look, FigureMode mode, float facing, int frame,
                    float x, float foot, float alpha) {
    if (!sFigureSheetOk || sFiguresProcedural) {
        return false;
    }
    const FigureTable& table = Figures();
    const auto found = table.mStart.find(FigureKey(kind, look, mode, facing >= 0.0f ? 1 : -1));
    if (found == table.mStart.end()) {
        return false;
    }
    if (!FigureInView(p, x, foot)) {
        // True, so that callers skip painting a figure that would not show anyway.
        return true;
    }
    const HarbourView& v = p.v;
    const int frames = FigureFrames(kind, mode);
    // Cells for one key are stored in a row starting at the table's start index. An out-of-range
    // frame is held to the first or last cell.
    const int cell = found->second + std::clamp(frame, 0, frames - 1);
    const int col = cell % FIG_SHEET_COLS;
    const int row = cell / FIG_SHEET_COLS;
    // Guards against a cell that lies past the bottom of the loaded texture.
    if (row >= sFigureSheet.textureHeight() / CELL_PX_H) {
        return false;
    }
    // Whatever the painter holds lies behind the figure.
    p.flush();
    // Lighting tints plain white to colour the cell. Alpha is clamped to 0..1 and rounded, so 0.5
    // gives 128.
    SDL_Color mod = p.lit(SDL_Color{255, 255, 255, 255});
    mod.a = static_cast<Uint8>(std::lround(255.0f * Clamp01(alpha)));
    // Pivot is the cell's horizontal centre at the foot row. Scaling by 1/FIG_PIXELS turns sheet
    // pixels back into figure units.
    sFigureSheet.draw(col, row, x - v.mCamX, foot - v.mCamY, 0.5f * CELL_PX_W,
                      static_cast<float>(FIG_FOOT_Y * FIG_PIXELS), 1.0f / FIG_PIXELS, 0.0f, false, mod);
    return true;
}

void DrawPerson(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                float alpha, PersonKind kind, bool running) {
    const FigureMode mode = !moving ? FIG_STAND : running ? FIG_RUN : FIG_WALK;
    // Only moving figures animate. A standing figure always uses frame 0.
    const int frame = moving ? FigureFrame(walk, WALK_PERIOD, FigureFrames(kind, mode)) : 0;
    if (!DrawFigureCell(p, kind, look, mode, facing, frame, x, foot, alpha)) {
        PaintPerson(p, x, foot, facing, walk, moving, look, alpha, kind, running);
    }
}

void DrawNative(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                float alpha, int act) {
    // Acts take effect only when the figure stands still. A moving native walks, and the fallback
    // painter then receives ACT_NONE.
    FigureMode mode = moving ? FIG_WALK : FIG_STAND;
    int frame = 0;
    const float t = p.v.mTime;
    if (!moving && act == ACT_SIT) {
        mode = FIG_SIT;
        frame = FigureFrame(t, SIT_PERIOD_S, FigureFrames(PERSON_NATIVE, mode));
    } else if (!moving && act == ACT_DRUM) {
        mode = FIG_DRUM;
        frame = FigureFrame(t, DRUM_PERIOD_S, FigureFrames(PERSON_NATIVE, mode));
    } else if (!moving && act == ACT_SPEAR) {
        mode = FIG_SPEAR;
        frame = SpearFrame(look, t);
    } else if (moving) {
        frame = FigureFrame(walk, WALK_PERIOD, FigureFrames(PERSON_NATIVE, mode));
    }
    if (!DrawFigureCell(p, PERSON_NATIVE, look, mode, facing, frame, x, foot, alpha)) {
        PaintNative(p, x, foot, facing, walk, moving, look, alpha, moving ? ACT_NONE : act);
    }
}

void DrawHulaDancer(Painter& p, float x, float foot, float phase, unsigned look, int mode, float facing,
                    float alpha) {
    // Mode 0 dances, 1 walks, and any other value stands. The dance and stand cells always face
    // right.
    if (mode == 0) {
        const int frame = FigureFrame(phase, DANCE_PERIOD, FigureFrames(PERSON_HULA, FIG_DANCE));
        if (!DrawFigureCell(p, PERSON_HULA, look, FIG_DANCE, 1.0f, frame, x, foot, alpha)) {
            PaintHulaDancer(p, x, foot, phase, look, alpha);
        }
        return;
    }
    const bool moving = mode == 1;
    const FigureMode figMode = moving ? FIG_WALK : FIG_STAND;
    const float f = moving ? facing : 1.0f;
    const int frame = moving ? FigureFrame(phase, WALK_PERIOD, FigureFrames(PERSON_HULA, FIG_WALK)) : 0;
    if (!DrawFigureCell(p, PERSON_HULA, look, figMode, f, frame, x, foot, alpha)) {
        PaintHulaWalk(p, x, foot, f, moving ? phase : 0.0f, moving, look, alpha);
    }
}

void DrawMonkey(Painter& p, float x, float foot, float facing, float walk, bool moving, bool climbing,
                int act, float alpha) {
    FigureMode mode = FIG_STAND;
    int frame = 0;
    // A negative act means sleep, which always uses the right-facing cell.
    if (act < 0) {
        mode = FIG_SLEEP;
        facing = 1.0f;
    } else if (climbing) {
        mode = FIG_CLIMB;
        frame = FigureFrame(walk, CLIMB_PERIOD, FigureFrames(PERSON_MONKEY, mode));
    } else if (moving) {
        mode = FIG_HOP;
        frame = FigureFrame(walk, HOP_PERIOD, FigureFrames(PERSON_MONKEY, mode));
    } else if (act == ACT_PERCH) {
        mode = FIG_PERCH;
        frame = FigureFrame(p.v.mTime, PERCH_PERIOD_S, FigureFrames(PERSON_MONKEY, mode));
    }
    // For standing, hopping and perching the tail is painted before the body, so the body is drawn
    // over it.
    const bool tailApart = mode != FIG_SLEEP && mode != FIG_CLIMB;
    if (tailApart) {
        PaintMonkeyTail(p, x, foot, facing, walk, moving, act, alpha);
    }
    // Monkeys have a single look, so the key always uses look 0.
    if (!DrawFigureCell(p, PERSON_MONKEY, 0, mode, facing, frame, x, foot, alpha)) {
        PaintMonkey(p, x, foot, facing, walk, moving, climbing, act, alpha);
    }
}

} // namespace Harbour
