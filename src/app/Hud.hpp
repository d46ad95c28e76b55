// Everything written on the screen over the scene: the title and clock, the status and gear lines,
// the message line, the catch board and list, the gauges, the prompts, the fish-hall and help
// panels, the hover label, the developer lines and the sea chart. The HUD owns every text; it reacts
// to the game's events and reads the game, never changes it.
#pragma once

#include "Camera.hpp"
#include "DragFlash.hpp"
#include "FishHall.hpp"
#include "HudParts.hpp"
#include "HudText.hpp"
#include "JournalPanel.hpp"
#include "SeaChart.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <array>
#include <string>
#include <vector>

class Game;
class Events;
class TouchControls;

constexpr int HUD_DEPTH_LABEL_COUNT = 13;
constexpr int HUD_DEV_TEXT_COUNT = 4;
constexpr float HUD_MESSAGE_MS = 4500.0f;
constexpr int HUD_NOTE_BELOW_PX = 26; // the journal's line under the message
constexpr int HUD_DRAG_FLASH_Y = 100; // between the bite notice and the message

// What the HUD reads of the shell each frame besides the game.
struct HudFrame {
    CameraState mCamera;
    bool mTouchLayout = false;
    bool mShowChart = true;
    bool mFollowBait = true;
    bool mDevMode = false;
    bool mDevCamFree = false;
    bool mDevFullBright = false;
    int mPadHallRow = -1; // the fish-hall row a pad acts on (0 sell, 1 ... 5 purchases); -1 no pad
};

class Hud {
  public:
    Hud() = default;
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // The texts need the font engine: made after the window, released before it.
    void createTexts();
    void destroyTexts();
    // After a language or layout change every text is written again.
    void refresh(const Game& game, const HudFrame& frame);

    void showMessage(const std::string& text);
    void clearMessage() { mLine.clear(); }
    // Messages, and the texts that follow the hold, after a step or a command.
    void react(const Events& events, const Game& game, const HudFrame& frame);
    // Counts down the message and rebuilds the texts the frame shows.
    void update(int dtMs, const Game& game, const HudFrame& frame);
    void draw(const Game& game, const HudFrame& frame, const TouchControls& touch);

    bool helpOpen() const { return mHelp.open(); }
    void setHelpOpen(bool open) { mHelp.setOpen(open); }
    bool catchListOpen() const { return mCatchListOpen; }
    void setCatchListOpen(bool open) { mCatchListOpen = open; }
    bool journalOpen() const { return mJournal.open(); }
    void setJournalOpen(bool open) { mJournal.setOpen(open); }
    bool messageShown() const { return mLine.showing(); }
    // The journal's line under the message (a new species, a record); empty when there is none.
    const std::string& note() const { return mLine.note(); }
    // The last message, shown or faded.
    const std::string& message() const;
    // The pointer, for the hover label.
    void mouseMoved(int x, int y) { mHover.mouseMoved(x, y); }
    void mouseLeft() { mHover.mouseLeft(); }
    // While the help panel pauses the game only the hover label keeps up with the pointer.
    void updatePaused(const Game& game, const HudFrame& frame);
    const std::string& hoverName() const { return mHover.name(); }
    // The status lines again on the next update (the chart moved them, the place jumped).
    void refreshStatusSoon() { mRefreshMs = 0; }
    // The hall's name board, drawn with the pier in the scene.
    Text* hallSign() { return mHallSign; }
    // The bite notice reads differently with touch buttons.
    void setTouchLayout(bool touch);

  private:
    void updateClock(const Game& game);
    void updateStatus(const Game& game, const HudFrame& frame);
    void updateBoard(const Game& game);
    void updateCatchList(const Game& game);
    void updateDragText(const Game& game);
    void updateDevLines(const Game& game, const HudFrame& frame);
    void updateHallPanel(const Game& game, const HudFrame& frame);
    void updatePortalText(const Game& game);
    void updatePrompt(const Game& game);

    void drawDepthScale(const Game& game, const HudFrame& frame);
    void drawCastMeter(const Game& game, const HudFrame& frame);
    void drawDrill(const Game& game);
    void drawBiteNotice(const Game& game);
    void updateDragFlash(int dtMs, const Game& game);
    bool hoverBlocked(const Game& game) const;
    void drawDragFlash(const Game& game);
    void drawBoard(const Game& game, const HudFrame& frame);
    void drawCatchList(const Game& game, const HudFrame& frame);
    void drawPrompt(const Game& game, const HudFrame& frame);
    void drawHallPanel(const HudFrame& frame);
    void drawDevPanel(const HudFrame& frame);

    Text* mTitle = nullptr;
    Text* mStatus = nullptr;
    Text* mHelpHint = nullptr;
    Text* mGearLine = nullptr;
    Text* mClock = nullptr;
    Text* mBite = nullptr;
    Text* mDrillLabel = nullptr;
    Text* mBrake = nullptr;
    Text* mDragFlashText = nullptr;
    Text* mPortal = nullptr;
    Text* mHallSign = nullptr;
    Text* mFootPrompt = nullptr;
    std::array<Text*, 2> mBoardLines{};
    std::array<Text*, 2> mBoardShadows{};
    std::array<Text*, CATCH_LIST_LINES> mCatchList{};
    std::array<Text*, HARBOUR_LINE_COUNT> mHallLines{};
    std::array<Text*, HUD_DEPTH_LABEL_COUNT> mDepthLabels{};
    std::array<Text*, HUD_DEV_TEXT_COUNT> mDevLines{};

    bool mCatchListOpen = false;
    bool mTouchLayout = false;
    int mRefreshMs = 0;
    // Change keys: a text is rebuilt only when what it shows has changed.
    int mShownClockMinute = -1;
    float mShownBrakeKg = -1.0f;
    float mShownLineKg = 0.0f;
    int mShownListCents = -1;
    int mShownListCount = -1;
    int mShownListLang = -1;
    int mShownPrompt = -1;
    int mShownDevKey = -99999;
    int mShownPortalWorld = -1;
    std::array<int, 10> mHallKey{-1}; // hold count and cents, purse, gear levels, world, layout, language
    MessageLine mLine;
    HelpPanel mHelp;
    JournalPanel mJournal;
    HoverLabel mHover;
    DragFlash mDragFlash;
    SeaChartView mChart;
};
