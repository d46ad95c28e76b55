// The people's figures: a baked sprite sheet (data/figures.png) with one strip of cells per kind,
// look, pose and facing, and the procedural painting it was baked from, used whenever the sheet is
// missing or does not match the table. Two tools bake the sheet and compare it with the painting.
#pragma once

#include "Walkers.hpp"

#include <map>
#include <vector>

namespace Harbour {

class Painter;

enum FigureMode {
    FIG_STAND = 0,
    FIG_WALK = 1,
    FIG_RUN = 2,
    FIG_DANCE = 3,
    FIG_SIT = 4,
    FIG_DRUM = 5,
    FIG_SPEAR = 6,
    FIG_PERCH = 7,
    FIG_HOP = 8,
    FIG_CLIMB = 9,
    FIG_SLEEP = 10,
};

struct FigureStrip {
    PersonKind kind = PERSON_ADULT;
    unsigned look = 0;
    FigureMode mode = FIG_STAND;
    int facing = 1;
    int start = 0; // first cell
};

struct FigureTable {
    std::vector<FigureStrip> mStrips; // in creation order
    std::map<unsigned, int> mStart;   // figure key to first cell
    int mCells = 0;
};

constexpr int FIG_CELL_W = 36; // cell size, world units
constexpr int FIG_CELL_H = 40;
constexpr int FIG_FOOT_Y = 30; // the feet's y inside a cell, centred horizontally
constexpr int FIG_PIXELS = 2;  // sheet pixels per world unit
constexpr int FIG_SUPERSAMPLE = 4;
constexpr int FIG_SHEET_COLS = 40;
constexpr float PERSON_SCALE = 1.3f; // people are drawn this much larger than their unit size
constexpr float CHILD_SCALE = 0.7f;  // and children this much smaller again

// Pose periods: walking and running in walk phase, the timed poses in seconds of the clock.
constexpr float FIG_PI = 3.14159265358979f;
constexpr float WALK_PERIOD = 2.0f * FIG_PI;
constexpr float SIT_PERIOD_S = 2.0f * FIG_PI / 3.0f;
constexpr float DRUM_PERIOD_S = FIG_PI / 7.0f;
constexpr float PERCH_PERIOD_S = 2.0f * FIG_PI / 9.0f;
constexpr float DANCE_PERIOD = 4.0f * FIG_PI / 3.0f;
constexpr float CLIMB_PERIOD = 10.0f * FIG_PI / 7.0f;
constexpr float HOP_PERIOD = 20.0f * FIG_PI / 7.0f;
constexpr float SPEAR_CYCLE_S = 4.0f;

unsigned FigureKey(PersonKind kind, unsigned look, FigureMode mode, int facing);
int FigureFrames(PersonKind kind, FigureMode mode);
// The frame showing a phase of a cycle; 0 for a period or frame count <= 0.
int FigureFrame(float phase, float period, int frames);
// The spear thrust's frame at clock time t for a figure's look.
int SpearFrame(unsigned look, float t);
// Built once: the player's strips, then every walker's.
const FigureTable& Figures();

// --- drawing one figure: a sheet cell when there is one, else painted -------------------------

// act: an Activity; monkeys also take -1 for asleep.
void DrawPerson(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                float alpha, PersonKind kind, bool running);
void DrawNative(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                float alpha, int act);
// mode 0 dancing (phase: the dance phase), 1 walking (phase: the walk phase), 2 standing.
void DrawHulaDancer(Painter& p, float x, float foot, float phase, unsigned look, int mode, float facing,
                    float alpha);
void DrawMonkey(Painter& p, float x, float foot, float facing, float walk, bool moving, bool climbing,
                int act, float alpha);
// An angler on the pier (feet at deckY - 4) with his box, rod, line and float, fishing in a cycle
// of periodS seconds shifted by phaseS: a bite near its end, then the catch lifted out; a lantern
// beside him in the dark.
void DrawAngler(Painter& p, float x, float deckY, float facing, unsigned look, float periodS, float phaseS);

// Whether a figure standing at (x, foot) can show any part of itself in the painter's view: its
// foot lies at most a cell's width beyond the left or right edge and a cell's height beyond the top
// or bottom (the view zoom taken into account).
bool FigureInView(const Painter& p, float x, float foot);

// Draws cell `frame` of a strip at the foot; true when drawn from the sheet (or wholly off screen
// with a sheet present), false when the caller has to paint it.
bool DrawFigureCell(Painter& p, PersonKind kind, unsigned look, FigureMode mode, float facing, int frame,
                    float x, float foot, float alpha);

// --- procedural painting (scaled about the foot by PERSON_SCALE) -----------------------------
// Each is a pure function of its arguments and the painter's view (its clock for timed poses and
// its light), so a baked cell shows what the painting shows.

void PaintPerson(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, PersonKind kind, bool running);
void PaintNative(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, int act);
void PaintHulaDancer(Painter& p, float x, float foot, float phase, unsigned look, float alpha);
void PaintHulaWalk(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                   float alpha);
// Asleep (act -1) and climbing the tail is part of the figure; standing, perching and hopping it is
// not: PaintMonkeyTail adds it, swaying with the clock rather than the frame.
void PaintMonkey(Painter& p, float x, float foot, float facing, float walk, bool moving, bool climbing,
                 int act, float alpha);
void PaintMonkeyTail(Painter& p, float x, float foot, float facing, float walk, bool moving, int act,
                     float alpha);

// --- the sheet and its tools ----------------------------------------------------------------

// Sheet rows for a number of cells.
int FigureSheetRows(int cells);
void LoadFigureSprites();
void UnloadFigureSprites();
bool FigureSheetLoaded();
// Forces painting while comparing.
void SetFiguresProcedural(bool procedural);
// Paints every strip and writes the sheet PNG to path; prints its summary line.
bool BakeFigures(const char* path);
// Writes a side-by-side PNG of painted and sheet figures to path; prints the mean difference.
bool CompareFigures(const char* path);

} // namespace Harbour
