// HUD wording and layout rules.
#include "HudText.hpp"

#include "Draw.hpp"
#include "Equipment.hpp"
#include "HelpRows.hpp"
#include "Lang.hpp"
#include "Units.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace HudText {

// Output longer than 255 characters is cut off by vsnprintf, which still terminates the buffer.
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// The checks run in priority order: on foot beats the Southern Ocean, which beats the harbour test
// on boat x; otherwise the world zone names the place.
const char* StatusPlace(bool onFoot, bool southernOcean, float boatX, WorldZone zone) {
    if (onFoot) {
        return Tr("On foot", "Zu Fuß");
    }
    if (southernOcean) {
        return Tr("Southern Ocean", "Südmeer");
    }
    if (boatX <= HARBOUR_PLACE_MAX_X_PX) {
        return Tr("Harbour", "Hafen");
    }
    return World::zoneName(zone);
}

// Boat x is converted from world units to metres and speed from m/s to knots before formatting.
std::string StatusLine(const char* place, float boatX, float speedMps, float depthM) {
    return Format(
        Tr("%s  ·  %4.0f m  ·  %4.1f kn  ·  Depth %2.0f m", "%s  ·  %4.0f m  ·  %4.1f kn  ·  Tiefe %2.0f m"),
        place, static_cast<double>(boatX / WORLD_UNITS_PER_M), static_cast<double>(speedMps * KNOTS_PER_MPS),
        static_cast<double>(depthM));
}

// The net takes precedence over the rod, and the rod over the aboard lure count. The camera suffix
// is added only when the camera is not following the bait. A snag is reported in preference to
// lying on the bottom.
std::string GearLine(const GearState& gear) {
    const char* cam = gear.mCamFollowBait ? "" : Tr("  ·  boat camera", "  ·  Bootskamera");
    if (gear.mNetOut) {
        const char* ground = gear.mNetOnGround ? Tr("  ·  on the bottom", "  ·  am Grund") : "";
        return Format(Tr("Net %5.1f m deep  ·  catch: %d, %.1f / %.0f kg%s%s",
                         "Netz %5.1f m tief  ·  Fang: %d, %.1f / %.0f kg%s%s"),
                      static_cast<double>(gear.mNetDepthM), gear.mNetCount, static_cast<double>(gear.mNetKg),
                      static_cast<double>(gear.mNetCapacityKg), ground, cam);
    }
    if (gear.mRodOut) {
        const char* what = gear.mFishHooked ? Tr("Fish", "Fisch") : Tr("Lure", "Köder");
        const char* where = "";
        if (gear.mSnagged) {
            where = Tr("  ·  snagged!", "  ·  hängt fest!");
        } else if (gear.mLureOnGround) {
            where = Tr("  ·  on the bottom", "  ·  am Grund");
        }
        return Format(Tr("%s %5.1f m deep  ·  Line %5.1f m%s%s", "%s %5.1f m tief  ·  Schnur %5.1f m%s%s"),
                      what, static_cast<double>(gear.mLureDepthM), static_cast<double>(gear.mLineM), where,
                      cam);
    }
    if (gear.mRodBoatAboard) {
        return Format(Tr("Lures: %d%s", "Köder: %d%s"), gear.mLures, cam);
    }
    return gear.mCamFollowBait ? std::string(" ") : std::string(Tr("Boat camera", "Bootskamera"));
}

std::string HoldLine(float holdKg, float capacityKg) {
    return Format(Tr("Hold     %5.1f / %2.0f kg", "Laderaum %5.1f / %2.0f kg"), static_cast<double>(holdKg),
                  static_cast<double>(capacityKg));
}

std::string CashLine(int cents) {
    return Format(Tr("Cash     %10.2f €", "Kasse    %10.2f €"), static_cast<double>(cents) / 100.0);
}

// Capacity is floored at 1 kg so zero capacity cannot divide by zero. The fraction is capped at 1,
// so 30 kg in a 20 kg hold gives 1.
float HoldFillFraction(float holdKg, float capacityKg) {
    return std::min(1.0f, holdKg / std::max(1.0f, capacityKg));
}

// The touch layout uses a fixed spot. Otherwise the board sits in the bottom-right corner, inset
// by CATCH_BOARD_MARGIN.
SDL_Point CatchBoardPos(int screenW, int screenH, bool touchLayout) {
    if (touchLayout) {
        return SDL_Point{66, 480};
    }
    return SDL_Point{screenW - CATCH_BOARD_MARGIN - CATCH_BOARD_W,
                     screenH - CATCH_BOARD_MARGIN - CATCH_BOARD_H};
}

// Height is 16 px plus 20 px per line, and the list sits 6 px above the board. Three lines give h
// 76 and y = board.y − 82. Without the touch layout the list is right-aligned to the board.
SDL_Rect CatchListRect(int lines, SDL_Point board, bool touchLayout) {
    const int h = 16 + 20 * lines;
    const int x = touchLayout ? board.x : board.x + CATCH_BOARD_W - CATCH_LIST_W;
    return SDL_Rect{x, board.y - 6 - h, CATCH_LIST_W, h};
}

// An empty hold gives a single line. Otherwise the list is a heading, one line for each kind with
// a catch, and a total whose weight is holdKg rather than a sum of the kinds. The 12-column name
// field keeps the numbers aligned.
std::vector<std::string> CatchListLines(const FishHall::HoldTally& tally, float holdKg) {
    std::vector<std::string> lines;
    if (tally.mTotalCount == 0) {
        lines.emplace_back(Tr("The hold is empty", "Der Laderaum ist leer"));
        return lines;
    }
    const char* format = "%-12s %3d  %5.1f kg %7.2f €";
    lines.emplace_back(Tr("In the hold", "Im Laderaum"));
    for (int kind = 0; kind < CATCH_KIND_COUNT; ++kind) {
        if (tally.mCount[kind] > 0) {
            lines.push_back(Format(format, SpeciesShortName(kind), tally.mCount[kind],
                                   static_cast<double>(tally.mKg[kind]), tally.mCents[kind] / 100.0));
        }
    }
    lines.push_back(Format(format, Tr("Total", "Gesamt"), tally.mTotalCount, static_cast<double>(holdKg),
                           tally.mTotalCents / 100.0));
    return lines;
}

// The count must match CatchListLines line for line: 1 when empty, otherwise heading plus total
// plus one line per kind caught. Two kinds give 4.
int CatchListLineCount(const FishHall::HoldTally& tally) {
    if (tally.mTotalCount == 0) {
        return 1;
    }
    int lines = 2; // heading and total
    for (int count : tally.mCount) {
        lines += count > 0 ? 1 : 0;
    }
    return lines;
}

std::string DragText(float brakeKg, float lineKg) {
    return Format(Tr("Drag %.1f kg · Line %.0f kg", "Bremse %.1f kg · Schnur %.0f kg"),
                  static_cast<double>(brakeKg), static_cast<double>(lineKg));
}

bool DragTextStale(float shownBrakeKg, float shownLineKg, float brakeKg, float lineKg) {
    return std::fabs(brakeKg - shownBrakeKg) > DRAG_TEXT_STEP_KG || lineKg != shownLineKg;
}

// The colour runs green to yellow over 0..0.55 and yellow to red over 0.55..1. At 0.8 the mix is
// 0.25 / 0.45 ≈ 0.56 of the way to red.
SDL_Color TensionColor(float fraction) {
    const SDL_Color green = Rgba(70, 170, 90, 255);
    const SDL_Color yellow = Rgba(230, 200, 70, 255);
    const SDL_Color red = Rgba(220, 60, 50, 255);
    if (fraction < 0.55f) {
        return MixColor(green, yellow, fraction / 0.55f);
    }
    return MixColor(yellow, red, (fraction - 0.55f) / 0.45f);
}

// Each column counts its own slots. Headings after the first row of a column skip one slot, so a
// column of heading, row, row, heading gets slots 0, 1, 2, 4.
std::array<int, HELP_ROW_COUNT> HelpSlots() {
    std::array<int, HELP_ROW_COUNT> slots{};
    int next[2] = {0, 0};
    bool started[2] = {false, false};
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        const int c = row.mColumn == 1 ? 1 : 0;
        // A heading below other rows keeps one empty line above it.
        if (row.isHeading() && started[c]) {
            ++next[c];
        }
        slots[i] = next[c]++;
        started[c] = true;
    }
    return slots;
}

bool BiteNoticeVisible(Uint32 ticks) {
    // The notice is shown for BITE_BLINK_MS, then hidden for the same time, and so on.
    return (ticks / BITE_BLINK_MS) % 2 == 0;
}

bool HoverDelayPassed(Uint32 nowTicks, Uint32 sinceTicks) {
    // The unsigned subtraction gives the right elapsed time even when the tick counter wraps.
    return nowTicks - sinceTicks >= HOVER_DELAY_MS;
}

// The label sits 14 px right of and 18 px below the pointer. It is pulled back so it keeps a 14 px
// margin at the right edge and 10 px at the bottom.
SDL_Point HoverLabelPos(int mouseX, int mouseY, int labelW, int labelH, int screenW, int screenH) {
    return SDL_Point{std::min(mouseX + 14, screenW - labelW - 14),
                     std::min(mouseY + 18, screenH - labelH - 10)};
}

// The board area is the bottom 78 px by the right 284 px. The chart area is the top 84 px by the
// right 316 px, and counts only while the chart is shown.
bool HoverOverPanels(int mouseX, int mouseY, int screenW, int screenH, bool chartShown) {
    const bool overBoard = mouseY >= screenH - 78 && mouseX >= screenW - 284;
    const bool overChart = chartShown && mouseX >= screenW - 316 && mouseY <= 84;
    return overBoard || overChart;
}

// The shadow is the same texture drawn 1 px down and right, tinted black at alpha 150. The colour
// and alpha mods are reset to full before the normal draw, because they stay on the texture.
void DrawShadowed(const Text* text) {
    if (!text || !text->mImage || !GlobalGameRenderer) {
        return;
    }
    SDL_Texture* image = text->mImage;
    SDL_Rect below = text->mDest;
    below.x += 1;
    below.y += 1;
    SDL_SetTextureColorMod(image, 0, 0, 0);
    SDL_SetTextureAlphaMod(image, 150);
    SDL_RenderCopy(GlobalGameRenderer, image, nullptr, &below);
    SDL_SetTextureColorMod(image, 255, 255, 255);
    SDL_SetTextureAlphaMod(image, 255);
    text->draw();
}

} // namespace HudText
