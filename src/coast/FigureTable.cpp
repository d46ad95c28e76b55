// The figure table: which strips the sheet holds and where each starts, and which frame of a strip
// shows a phase of its cycle.
#include "Figures.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// Adds a strip for facing -1 and then +1, or only +1 when bothFacings is false. A key already in
// mStart is skipped, so walkers that share kind, look and mode share one strip. Each new strip
// starts at the current cell count, which then grows by its frame count. Example: the first call
// (adult, stand, both facings) puts facing -1 at cell 0 and facing +1 at cell 1, leaving mCells at
// 2.
void Add(FigureTable& t, PersonKind kind, unsigned look, FigureMode mode, bool bothFacings) {
    for (int facing = bothFacings ? -1 : 1; facing <= 1; facing += 2) {
        const unsigned key = FigureKey(kind, look, mode, facing);
        if (t.mStart.count(key) != 0) {
            continue;
        }
        // The start is recorded before mCells advances, so it names the strip's first cell and the
        // next strip begins right after its last.
        t.mStrips.push_back(FigureStrip{kind, look, mode, facing, t.mCells});
        t.mStart.emplace(key, t.mCells);
        t.mCells += FigureFrames(kind, mode);
    }
}

// The player's strips come first, so their cells are fixed whatever the walkers hold: stand takes
// 2 cells, walk 32 and run 32, filling cells 0 to 65.
FigureTable BuildFigures() {
    FigureTable t;
    // The player first.
    Add(t, PERSON_ADULT, 12, FIG_STAND, true);
    Add(t, PERSON_ADULT, 12, FIG_WALK, true);
    Add(t, PERSON_ADULT, 12, FIG_RUN, true);
    for (const Walker& wk : Walkers()) {
        switch (wk.mKind) {
        case PERSON_MONKEY:
            // Every monkey looks the same.
            Add(t, PERSON_MONKEY, 0, FIG_SLEEP, false);
            Add(t, PERSON_MONKEY, 0, FIG_STAND, true);
            Add(t, PERSON_MONKEY, 0, FIG_PERCH, true);
            Add(t, PERSON_MONKEY, 0, FIG_HOP, true);
            Add(t, PERSON_MONKEY, 0, FIG_CLIMB, true);
            break;
        case PERSON_HULA:
            Add(t, PERSON_HULA, wk.mLook, FIG_DANCE, false);
            Add(t, PERSON_HULA, wk.mLook, FIG_WALK, true);
            Add(t, PERSON_HULA, wk.mLook, FIG_STAND, false);
            break;
        default:
            Add(t, wk.mKind, wk.mLook, FIG_STAND, true);
            Add(t, wk.mKind, wk.mLook, FIG_WALK, true);
            // A route with several sit, drum or spear waypoints still yields one strip per pose,
            // because Add skips keys it has already seen.
            for (const Waypoint& wp : wk.mRoute) {
                if (wp.mAct == ACT_SIT) {
                    Add(t, wk.mKind, wk.mLook, FIG_SIT, true);
                } else if (wp.mAct == ACT_DRUM) {
                    Add(t, wk.mKind, wk.mLook, FIG_DRUM, true);
                } else if (wp.mAct == ACT_SPEAR) {
                    Add(t, wk.mKind, wk.mLook, FIG_SPEAR, true);
                }
            }
            break;
        }
    }
    return t;
}

} // namespace

// Packs the look from bit 16 upward, the kind from bit 8, mode times 2 above bit 0, and the facing
// in bit 0. Mode 10 gives 20 or 21, which stays below bit 8. Example: walk facing right gives a
// low byte of 3.
unsigned FigureKey(PersonKind kind, unsigned look, FigureMode mode, int facing) {
    return look << 16 | static_cast<unsigned>(kind) << 8 | static_cast<unsigned>(mode) * 2u |
           (facing > 0 ? 1u : 0u);
}

int FigureFrames(PersonKind kind, FigureMode mode) {
    switch (mode) {
    case FIG_WALK:
        return kind == PERSON_HULA ? 24 : 16;
    case FIG_RUN:
    case FIG_HOP:
        return 16;
    case FIG_DANCE:
        return 24;
    case FIG_SIT:
    case FIG_CLIMB:
        return 12;
    case FIG_DRUM:
    case FIG_SPEAR:
    case FIG_PERCH:
        return 8;
    case FIG_STAND:
    case FIG_SLEEP:
    default:
        return 1;
    }
}

int FigureFrame(float phase, float period, int frames) {
    if (!(period > 0.0f) || frames <= 0 || !std::isfinite(phase)) {
        return 0;
    }
    // fmod keeps the sign of the phase, so a negative phase gives a negative fraction that is
    // lifted into 0..1. Example: phase -1 over 2π gives about 0.841.
    float f = std::fmod(phase, period) / period;
    if (f < 0.0f) {
        f += 1.0f;
    }
    // Rounds to the nearest frame. A fraction near 1 rounds up to frames and wraps to 0. Example:
    // phase 7, period 2π, 16 frames gives f ≈ 0.114, 16 × 0.114 + 0.5 ≈ 2.33, so frame 2.
    const int frame = static_cast<int>(0.5f + static_cast<float>(frames) * f) % frames;
    return frame < 0 ? 0 : frame;
}

int SpearFrame(unsigned look, float t) {
    if (!std::isfinite(t)) {
        return 0;
    }
    // The look shifts each figure's cycle by 1.7 s, so figures with different looks thrust at
    // different times.
    const float cyc = std::fmod(1.7f * static_cast<float>(look) + t, SPEAR_CYCLE_S);
    // Only the last 0.6 s of the 4 s cycle is the thrust, mapped to 0..1. Example: look 0, t 3.7
    // gives thrust 0.5 and frame 4.
    const float thrust = cyc > 3.4f ? (cyc - 3.4f) / 0.6f : 0.0f;
    return std::min(7, std::max(0, static_cast<int>(0.5f + 8.0f * thrust)));
}

const FigureTable& Figures() {
    // The function-local static builds the table on the first call only, and every later call
    // returns the same object.
    static const FigureTable table = BuildFigures();
    return table;
}

} // namespace Harbour
