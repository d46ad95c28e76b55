// Parts of the HUD with state of their own: the help panel, the hover label and the sea chart.
#pragma once

#include "Camera.hpp"
#include "HelpRows.hpp"
#include "Ice.hpp"
#include "SeaChart.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <array>
#include <string>
#include <vector>

class Game;
struct HudFrame;

// The key table over the paused game (F1).
class HelpPanel {
  public:
    void createTexts();
    void destroyTexts();
    void refresh();
    bool open() const { return mOpen; }
    void setOpen(bool open) { mOpen = open; }
    void draw();
    // Where the panel stands; the scene around it stays in view.
    static SDL_Rect PanelRect();

  private:
    std::array<Text*, HELP_ROW_COUNT> mKeys{};
    std::array<Text*, HELP_ROW_COUNT> mTexts{};
    Text* mFooter = nullptr;
    Text* mControlsButton = nullptr;
    bool mOpen = false;
};

// The message line in the middle of the screen, shown for a while, and the journal's line under it.
class MessageLine {
  public:
    void createTexts();
    void destroyTexts();
    void show(const std::string& text);
    // A journal line belongs to the message of its catch.
    void showNote(const std::string& text);
    void clearNote() { mNoteText.clear(); }
    void clear() { mLeftMs = 0.0f; }
    void update(float dtMs);
    bool showing() const { return mLeftMs > 0.0f; }
    bool visible() const { return showing() && mText; }
    const std::string& text() const { return mTextShown; }
    const std::string& note() const { return mNoteText; }
    int shownY() const { return mText ? mText->mDest.y : 0; }
    void draw(int y) const;

  private:
    Text* mText = nullptr;
    Text* mNote = nullptr;
    std::string mTextShown;
    std::string mNoteText;
    float mLeftMs = 0.0f;
};

// The name of whatever is under the mouse pointer, shown after a short rest.
class HoverLabel {
  public:
    void createText();
    void destroyText();
    void mouseMoved(int x, int y) { mMouseX = x, mMouseY = y, mInside = true; }
    void mouseLeft() { mInside = false; }
    bool pointerIn(const SDL_Rect& rect) const {
        const SDL_Point p{mMouseX, mMouseY};
        return mInside && SDL_PointInRect(&p, &rect);
    }
    const std::string& name() const { return mName; }
    // Looked up with the HUD update, also while the game is paused; nothing is named while `blocked`
    // (a panel under the pointer).
    void update(const Game& game, const HudFrame& frame, bool blocked);
    void draw(const HudFrame& frame, bool blocked);

  private:
    Text* mText = nullptr;
    std::string mName;
    Uint32 mSinceMs = 0;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mInside = false;
};

// The sea chart, top right: the depth profile of the world it shows, built once per world, and
// the moving parts gathered each frame.
class SeaChartView {
  public:
    void draw(const Game& game, const HudFrame& frame);

  private:
    void build(const Game& game);

    int mWorld = -1;
    std::vector<float> mDepths;
    SeaChart::FixedLayer mFixed;
    std::vector<float> mBirdXs;       // reused from frame to frame
    std::vector<Ice::MapMark> mBergs; // reused from frame to frame
};
