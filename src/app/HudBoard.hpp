// Painters of the wooden catch board and the catch list standing on it, in screen pixels. They draw
// what they are given and keep nothing between frames but their vertex storage.
#pragma once

#include "Draw.hpp"
#include "HudText.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <array>

namespace HudText {

struct CatchBoardView {
    SDL_Point mPos{};                // top-left of the board
    std::array<Text*, 2> mLines{};   // hold line, cash line
    std::array<Text*, 2> mShadows{}; // their dark copies, drawn 1 px below right
    float mFill = 0.0f;              // hold fill, 0 ... 1
};
void PaintCatchBoard(const CatchBoardView& board);

// A dark panel with a light rule along its top and bottom edges, added to the batch.
void FramePanel(GeometryBatch& batch, float x, float y, float w, float h, SDL_Color fill);

// A thin line of quads from a to b.
void Segment(GeometryBatch& batch, Vec2 a, Vec2 b, float width, SDL_Color c);

// The panel with its first `shown` lines.
void PaintCatchList(const SDL_Rect& panel, const std::array<Text*, CATCH_LIST_LINES>& lines, int shown);

} // namespace HudText
