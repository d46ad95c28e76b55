// What the HUD says and where it goes, kept free of the renderer so the rules can be checked alone.
#pragma once

#include "Fish.hpp"
#include "FishHall.hpp"
#include "HelpRows.hpp"
#include "Text.hpp"
#include "World.hpp"

#include <SDL.h>
#include <array>
#include <string>
#include <vector>

constexpr int CATCH_LIST_LINES = 14;

namespace HudText {

// printf into a string of at most 255 bytes.
std::string Format(const char* format, ...) SDL_PRINTF_VARARG_FUNC(1);

// The harbour basin: the status line names it up to here, whatever the zone table says.
constexpr float HARBOUR_PLACE_MAX_X_PX = 1040.0f;
constexpr int STATUS_REFRESH_MS = 200;
constexpr Uint32 HOVER_DELAY_MS = 200;
constexpr Uint32 BITE_BLINK_MS = 180;
constexpr float HOVER_MIN_VISIBILITY = 0.04f;
constexpr float DRAG_TEXT_STEP_KG = 0.05f;
constexpr float HOLD_WARN_FRACTION = 0.85f;

constexpr int CATCH_BOARD_W = 268;
constexpr int CATCH_BOARD_H = 62;
constexpr int CATCH_BOARD_MARGIN = 16;
constexpr int CATCH_LIST_W = 320;

// Place word of the status line.
const char* StatusPlace(bool onFoot, bool southernOcean, float boatX, WorldZone zone);
std::string StatusLine(const char* place, float boatX, float speedMps, float depthM);

// Everything the gear line reports; the engine fills it from the rod, the net and the boat.
struct GearState {
    bool mNetOut = false;
    float mNetDepthM = 0.0f;
    int mNetCount = 0;
    float mNetKg = 0.0f;
    float mNetCapacityKg = 25.0f;
    bool mNetOnGround = false;
    bool mRodOut = false;
    bool mFishHooked = false;
    float mLureDepthM = 0.0f;
    float mLineM = 0.0f;
    bool mSnagged = false;
    bool mLureOnGround = false;
    bool mRodBoatAboard = false; // on board the cutter, not on foot
    int mLures = 0;
    bool mCamFollowBait = true;
};
// A single blank when there is nothing to say (an empty text would keep the old image).
std::string GearLine(const GearState& gear);

// Top-left of the catch board; touch buttons push it to the left, clear of the button rows.
SDL_Point CatchBoardPos(int screenW, int screenH, bool touchLayout);
// The catch list of `lines` lines stands on the board, flush with its right (touch: left) edge.
SDL_Rect CatchListRect(int lines, SDL_Point board, bool touchLayout);

// The two catch-board lines.
std::string HoldLine(float holdKg, float capacityKg);
std::string CashLine(int cents);
// 0 ... 1; a capacity below 1 kg counts as 1 kg.
float HoldFillFraction(float holdKg, float capacityKg);

// Heading, one line per kind present in kind order, total; just the heading for an empty hold.
std::vector<std::string> CatchListLines(const FishHall::HoldTally& tally, float holdKg);
// How many lines CatchListLines gives, without building them.
int CatchListLineCount(const FishHall::HoldTally& tally);

// Drag and line strength above the tension bar, and when it must be rendered again.
std::string DragText(float brakeKg, float lineKg);
bool DragTextStale(float shownBrakeKg, float shownLineKg, float brakeKg, float lineKg);
// Green through yellow to red as the line nears its strength.
SDL_Color TensionColor(float fraction);

// Slot (line) of each help row within its column.
std::array<int, HELP_ROW_COUNT> HelpSlots();

bool BiteNoticeVisible(Uint32 ticks);
bool HoverDelayPassed(Uint32 nowTicks, Uint32 sinceTicks);
// Top-left of the hover label, kept inside the screen.
SDL_Point HoverLabelPos(int mouseX, int mouseY, int labelW, int labelH, int screenW, int screenH);
// Over the catch board or (when shown) the chart, where the seabed is not named.
bool HoverOverPanels(int mouseX, int mouseY, int screenW, int screenH, bool chartShown);

// Draws a text over the open scene with a soft dark copy 1 px below right, so that light text stays
// readable over a bright sky as well as dark water.
void DrawShadowed(const Text* text);

} // namespace HudText
