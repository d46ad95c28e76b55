// What a test may leave behind in the process: the interface language and the drawing's shared
// view zoom and counters. Games hold everything else and are made fresh per test.
#pragma once

#include "Draw.hpp"
#include "Lang.hpp"

inline void ResetProcessState() {
    SetLanguage(LANG_EN);
    ResetViewZoom();
    ResetSubmittedTriangles();
    SetCoverageCounting(false);
}
