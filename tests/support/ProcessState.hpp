// What a test may leave behind in the process: the interface language, the key labels and the drawing's
// shared view zoom and counters. Games hold everything else and are made fresh per test.
#pragma once

#include "Draw.hpp"
#include "KeyLabels.hpp"
#include "Lang.hpp"

inline void ResetProcessState() {
    SetLanguage(LANG_EN);
    KeyLabels::Reset();
    ResetViewZoom();
    ResetSubmittedTriangles();
    SetCoverageCounting(false);
}
