// The wooden catch board and the panel of the catch list, painted from what the caller hands over.
#include "HudBoard.hpp"

#include "Draw.hpp"
#include "MathUtil.hpp"

#include <cmath>

namespace {

using HudText::Segment;

// Fans `segments` triangles out from the centre, each spanning 2π/segments radians (8 segments
// give 45° slices), so the disc is a polygon that looks rounder as the count grows.
void Disc(GeometryBatch& batch, float cx, float cy, float r, int segments, SDL_Color c) {
    const float step = 2.0f * PI_F / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        batch.tri({cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)},
                  {cx + r * std::cos(a1), cy + r * std::sin(a1)}, c, c, c);
    }
}

// Only adds to the batch; the caller flushes. Layers go back to front: a shadow shifted 4 px right
// and 5 px down, the body, 2 px bevel edges (light top and left, dark bottom and right), two
// grained planks, then four nails on top.
void BuildBoard(GeometryBatch& batch, float x, float y) {
    const float w = static_cast<float>(HudText::CATCH_BOARD_W);
    const float h = static_cast<float>(HudText::CATCH_BOARD_H);

    batch.rectVertical(x + 4.0f, y + 5.0f, w, h, Rgba(0, 0, 0, 90), Rgba(0, 0, 0, 120));
    batch.rect(x, y, w, h, Rgba(78, 52, 30, 255));
    const SDL_Color light = Rgba(150, 108, 66, 255);
    const SDL_Color dark = Rgba(46, 30, 18, 255);
    batch.rect(x, y, w, 2.0f, light);
    batch.rect(x, y, 2.0f, h, light);
    batch.rect(x, y + h - 2.0f, w, 2.0f, dark);
    batch.rect(x + w - 2.0f, y, 2.0f, h, dark);

    const float inX = x + 5.0f;
    const float inY = y + 5.0f;
    const float inW = w - 10.0f;
    // The planks sit inside a 5 px margin on every side, so each one is half of the height left
    // after 10 px: a 60 px board gives 25 px planks.
    const float plankH = (h - 10.0f) * 0.5f;
    const SDL_Color bases[2] = {Rgba(138, 96, 58, 255), Rgba(128, 88, 54, 255)};
    for (int plank = 0; plank < 2; ++plank) {
        const SDL_Color base = bases[plank];
        const float py = inY + plankH * static_cast<float>(plank);
        batch.rectVertical(inX, py, inW, plankH, MixColor(base, Rgba(200, 160, 110, 255), 0.12f),
                           MixColor(base, Rgba(40, 26, 14, 255), 0.15f));
        SDL_Color grain = MixColor(base, Rgba(60, 38, 20, 255), 0.35f);
        grain.a = 150;
        const float rows[3] = {0.2f, 0.5f, 0.8f};
        for (int line = 0; line < 3; ++line) {
            const float gy = py + plankH * rows[line];
            // The plank and line offsets shift the noise input, so the six grain lines never
            // follow the same curve. Each point moves at most 1.2 times the noise value off its
            // row.
            auto wander = [&](float lx) {
                const float n = ValueNoise1D(
                    lx * 0.05f + 7.0f * static_cast<float>(plank) + 3.0f * static_cast<float>(line), 811u);
                return gy + 1.2f * n;
            };
            Vec2 prev{inX, wander(0.0f)};
            // Steps 12 px at a time and clamps the last step to the inner width, so the polyline
            // ends exactly at the right edge. With inW 100 the points fall at 0, 12, …, 96 and
            // 100, and the loop breaks after the clamped point.
            for (float lx = 12.0f;; lx += 12.0f) {
                const float cl = lx < inW ? lx : inW;
                const Vec2 next{inX + cl, wander(cl)};
                Segment(batch, prev, next, 0.7f, grain);
                prev = next;
                if (cl >= inW) {
                    break;
                }
            }
        }
        // Only the lower plank gets the knot, 34 px in from the right, and the 1.4 px dark seam
        // that straddles the joint between the planks.
        if (plank == 1) {
            Disc(batch, inX + inW - 34.0f, py + plankH * 0.5f, 3.0f, 8,
                 MixColor(base, Rgba(50, 30, 16, 255), 0.5f));
            batch.rect(inX, py - 0.7f, inW, 1.4f, Rgba(40, 24, 12, 255));
        }
    }

    const float nails[4][2] = {{x + 8.0f, y + 8.0f},
                               {x + w - 8.0f, y + 8.0f},
                               {x + 8.0f, y + h - 8.0f},
                               {x + w - 8.0f, y + h - 8.0f}};
    for (const auto& nail : nails) {
        // Each nail is a dark head with a small light highlight set 0.6 px up and to the left.
        Disc(batch, nail[0], nail[1], 2.2f, 10, Rgba(70, 70, 72, 255));
        Disc(batch, nail[0] - 0.6f, nail[1] - 0.6f, 1.0f, 6, Rgba(190, 190, 186, 255));
    }
}

} // namespace

namespace HudText {

// A thin line of quads from a to b.
void Segment(GeometryBatch& batch, Vec2 a, Vec2 b, float width, SDL_Color c) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A zero-length segment has no direction to build a normal from, so it draws nothing.
    if (len < 0.0001f) {
        return;
    }
    // (-dy, dx) is perpendicular to a→b. Scaled to half the width, the quad reaches that far on
    // each side, so the total thickness is `width`.
    const float nx = -dy / len * width * 0.5f;
    const float ny = dx / len * width * 0.5f;
    batch.quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, c, c,
               c, c);
}

void FramePanel(GeometryBatch& batch, float x, float y, float w, float h, SDL_Color fill) {
    const SDL_Color rule = Rgba(236, 230, 212, 160);
    batch.rect(x, y, w, h, fill);
    batch.rect(x, y, w, 1.5f, rule);
    batch.rect(x, y + h - 1.5f, w, 1.5f, rule);
}

void PaintCatchBoard(const CatchBoardView& board) {
    const float x = static_cast<float>(board.mPos.x);
    const float y = static_cast<float>(board.mPos.y);
    // The wood is flushed before the texts so the texts land on top of it. The bar is added after
    // them and flushed separately.
    static GeometryBatch sBatch; // kept for its reserved storage
    BuildBoard(sBatch, x, y);
    sBatch.flush();

    for (int i = 0; i < 2; ++i) {
        const int ty = board.mPos.y + (i == 0 ? 7 : 35);
        if (board.mShadows[i]) {
            board.mShadows[i]->setPosition(board.mPos.x + 19, ty + 1);
            board.mShadows[i]->draw();
        }
        if (board.mLines[i]) {
            board.mLines[i]->setPosition(board.mPos.x + 18, ty);
            board.mLines[i]->draw();
        }
    }

    // The bar runs between the two lines, 25 px down, with 18 px of margin on each side.
    const float barX = x + 18.0f;
    const float barW = static_cast<float>(CATCH_BOARD_W) - 36.0f;
    const float barY = y + 25.0f;
    sBatch.rect(barX, barY, barW, 4.0f, Rgba(48, 30, 16, 255));
    const float fill = board.mFill;
    if (fill > 0.0f) {
        // Below HOLD_WARN_FRACTION the fill is pale; from there on it turns orange. The width
        // scales with the fraction: 0.5 fills half of the inner barW − 2.
        const SDL_Color c = fill < HOLD_WARN_FRACTION ? Rgba(170, 196, 204, 255) : Rgba(226, 112, 70, 255);
        sBatch.rect(barX + 1.0f, barY + 1.0f, (barW - 2.0f) * fill, 2.0f, c);
    }
    sBatch.flush();
}

void PaintCatchList(const SDL_Rect& panel, const std::array<Text*, CATCH_LIST_LINES>& lines, int shown) {
    const float px = static_cast<float>(panel.x);
    const float py = static_cast<float>(panel.y);
    const float pw = static_cast<float>(panel.w);
    const float ph = static_cast<float>(panel.h);
    static GeometryBatch sBatch;
    sBatch.rect(px, py, pw, ph, Rgba(10, 20, 28, 215));
    sBatch.rect(px, py, pw, 1.0f, Rgba(236, 230, 212, 120));
    sBatch.rect(px, py + ph - 1.0f, pw, 1.0f, Rgba(236, 230, 212, 120));
    sBatch.flush();
    // Draws only the first `shown` lines, never past the array's size. They are spaced 20 px
    // apart, starting 8 px below the panel's top.
    for (int i = 0; i < shown && i < CATCH_LIST_LINES; ++i) {
        if (lines[i]) {
            lines[i]->setPosition(panel.x + 12, panel.y + 8 + 20 * i);
            lines[i]->draw();
        }
    }
}

} // namespace HudText
