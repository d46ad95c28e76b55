/*
 * MessageLine shows a centred message line with an optional note line under it, both kept alive by
 * one countdown. show() and showNote() set the countdown to HUD_MESSAGE_MS, update() lowers it by
 * the frame time, and showing() reports whether time is left. draw() places the text at the y its
 * caller chooses. createTexts() must run first for anything to render, while the strings are
 * stored even without texts.
 */
#include "Draw.hpp"
#include "Hud.hpp"
#include "HudText.hpp"

// This is the resting y of the message. draw() moves it only for the duration of the call.
constexpr int MESSAGE_Y_PX = 140;

void MessageLine::createTexts() {
    mText = new Text(0, MESSAGE_Y_PX, 0, 0, 18, 0, 0, 0, 0, 240, 236, 220, 240);
    mText->updateText(" ");
    mNote = new Text(0, MESSAGE_Y_PX + HUD_NOTE_BELOW_PX, 0, 0, 18, 0, 0, 0, 0, 255, 214, 120, 250);
    mNote->updateText(" ");
}

void MessageLine::destroyTexts() {
    delete mText;
    delete mNote;
    mText = nullptr;
    mNote = nullptr;
}

void MessageLine::show(const std::string& text) {
    mTextShown = text;
    if (!mText) {
        return;
    }
    mText->updateText("%s", text.c_str());
    // The text is re-centred after updateText because its width changes with the wording.
    mText->setPosition((GlobalScreenWidth - mText->mDest.w) / 2, MESSAGE_Y_PX);
    mLeftMs = HUD_MESSAGE_MS;
}

void MessageLine::showNote(const std::string& text) {
    mNoteText = text;
    // A note restarts the same countdown as the message.
    mLeftMs = HUD_MESSAGE_MS;
    if (mNote) {
        mNote->updateText("%s", text.c_str());
    }
}

void MessageLine::update(float dtMs) {
    if (mLeftMs > 0.0f) {
        mLeftMs -= dtMs;
    }
}

// The text is moved to y, drawn, and then put back at its stored y, so shownY() keeps reporting
// the position set by show(). The note is drawn only while its string is non-empty, centred
// HUD_NOTE_BELOW_PX under the message.
void MessageLine::draw(int y) const {
    const int shownY = mText->mDest.y;
    mText->setPosition(mText->mDest.x, y);
    HudText::DrawShadowed(mText);
    mText->setPosition(mText->mDest.x, shownY);
    if (mNote && !mNoteText.empty()) {
        mNote->setPosition((GlobalScreenWidth - mNote->mDest.w) / 2, y + HUD_NOTE_BELOW_PX);
        HudText::DrawShadowed(mNote);
    }
}
