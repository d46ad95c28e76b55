/*
 * Lays out and runs the controls page, a centred panel with one row per key action split into two
 * columns. createTexts allocates the row texts, and refresh fills them from the bindings and the
 * language; draw shows nothing until both createTexts has run and the page is open. key and click
 * share the cursor and the picking flag: while picking, the next key press binds to the cursor's
 * action. RowRect serves both the click hit test and draw, so a click lands on the row drawn
 * there.
 */
#include "ControlsPage.hpp"

#include "Draw.hpp"
#include "HudBoard.hpp"
#include "Lang.hpp"

namespace {

// Half the actions rounded up, so with an odd count the first column holds one more row; with 13
// actions it is 7, and action 7 opens the second column.
constexpr int CONTROLS_ROWS_PER_COLUMN = (KEY_ACTION_COUNT + 1) / 2;
constexpr int CONTROLS_ROW_H_PX = 22;
constexpr int CONTROLS_PANEL_W_PX = 1180;
constexpr int CONTROLS_PANEL_H_PX = 560;
constexpr int CONTROLS_PANEL_Y_PX = 70;
constexpr int CONTROLS_COLUMN_W_PX = 570;

} // namespace

SDL_Rect ControlsPage::PanelRect() {
    return {(GlobalScreenWidth - CONTROLS_PANEL_W_PX) / 2, CONTROLS_PANEL_Y_PX, CONTROLS_PANEL_W_PX,
            CONTROLS_PANEL_H_PX};
}

// The button's right edge sits 20 px inside the panel's right edge ((W + 1120) / 2 - 210 + 190),
// and its bottom 12 px above the panel's bottom (561 + 30 against 603).
SDL_Rect ControlsPage::HelpButtonRect() {
    // Bottom right inside the help panel (1120 × 505 from y 98).
    return {(GlobalScreenWidth + 1120) / 2 - 210, 98 + 505 - 42, 190, 30};
}

// With 7 rows per column, i = 9 gives column 1 and row 2, so x = panel.x + 16 + 570 and y =
// panel.y + 62 + 44; the 558 px width leaves a 12 px gap between columns.
SDL_Rect ControlsPage::RowRect(int i) {
    const SDL_Rect panel = PanelRect();
    const int column = i / CONTROLS_ROWS_PER_COLUMN;
    const int row = i % CONTROLS_ROWS_PER_COLUMN;
    return {panel.x + 16 + CONTROLS_COLUMN_W_PX * column, panel.y + 62 + CONTROLS_ROW_H_PX * row,
            CONTROLS_COLUMN_W_PX - 12, CONTROLS_ROW_H_PX};
}

// The texts start empty; refresh must run before draw shows any words.
void ControlsPage::createTexts() {
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        mNames[i] = new Text(0, 0, 0, 0, 15, 0, 0, 0, 0, 236, 230, 212, 245);
        mKeys[i] = new Text(0, 0, 0, 0, 15, 0, 0, 0, 0, 255, 196, 160, 255);
        mPads[i] = new Text(0, 0, 0, 0, 14, 0, 0, 0, 0, 160, 200, 220, 235);
    }
    mTitle = new Text(0, 0, 0, 0, 20, 0, 0, 0, 0, 240, 226, 190, 255);
    mFooter = new Text(0, 0, 0, 0, 14, 0, 0, 0, 0, 170, 190, 196, 230);
    mPrompt = new Text(0, 0, 0, 0, 15, 0, 0, 0, 0, 255, 230, 120, 255);
}

// Every pointer is nulled, so a later call or the destructor's call deletes nothing twice, and
// refresh and draw see mTitle null and skip.
void ControlsPage::destroyTexts() {
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        delete mNames[i];
        delete mKeys[i];
        delete mPads[i];
        mNames[i] = mKeys[i] = mPads[i] = nullptr;
    }
    delete mTitle;
    delete mFooter;
    delete mPrompt;
    mTitle = mFooter = mPrompt = nullptr;
}

// Opening or closing always drops a pending pick, so the page never reopens waiting for a key.
void ControlsPage::setOpen(bool open) {
    mOpen = open;
    mPicking = false;
}

// While picking, every key but Escape is bound, arrows and Enter included, and the pick ends
// either way.
ControlsPage::Result ControlsPage::key(SDL_Keycode sym, SDL_Scancode code, KeyBindings& keys) {
    const KeyAction action = static_cast<KeyAction>(mCursor);
    if (mPicking) {
        mPicking = false;
        if (sym == SDLK_ESCAPE) {
            return CANCELLED;
        }
        keys.bind(action, sym, code);
        return BOUND;
    }
    switch (sym) {
    case SDLK_ESCAPE:
        setOpen(false);
        return CLOSED;
    case SDLK_UP:
        // Adding KEY_ACTION_COUNT - 1 before the modulo keeps the result non-negative, so Up from
        // row 0 wraps to the last action.
        mCursor = (mCursor + KEY_ACTION_COUNT - 1) % KEY_ACTION_COUNT;
        return MOVED;
    case SDLK_DOWN:
        mCursor = (mCursor + 1) % KEY_ACTION_COUNT;
        return MOVED;
    case SDLK_LEFT:
    case SDLK_RIGHT: {
        // Left and Right both swap columns at the same row; with 13 actions and 7 rows, cursor 6
        // maps to 13, which is past the end and is clamped to 12.
        const int row = mCursor % CONTROLS_ROWS_PER_COLUMN;
        const int other = mCursor < CONTROLS_ROWS_PER_COLUMN ? row + CONTROLS_ROWS_PER_COLUMN : row;
        mCursor = other < KEY_ACTION_COUNT ? other : KEY_ACTION_COUNT - 1;
        return MOVED;
    }
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        mPicking = true;
        return PICKING;
    case SDLK_BACKSPACE:
        keys.restore(action);
        return RESTORED;
    default:
        return NOTHING;
    }
}

// A row starts a pick at once, even while another pick is pending; a click inside the panel but
// off the rows only cancels the pick.
ControlsPage::Result ControlsPage::click(int x, int y) {
    const SDL_Point p{x, y};
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        const SDL_Rect r = RowRect(i);
        if (SDL_PointInRect(&p, &r)) {
            mCursor = i;
            mPicking = true;
            return PICKING;
        }
    }
    const SDL_Rect panel = PanelRect();
    if (SDL_PointInRect(&p, &panel)) {
        mPicking = false;
        return NOTHING;
    }
    setOpen(false);
    return CLOSED;
}

// Runs only after createTexts; the key labels come from the bindings in the current language.
void ControlsPage::refresh(const KeyBindings& keys) {
    if (!mTitle) {
        return;
    }
    const Language lang = CurrentLanguage();
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        const KeyAction action = static_cast<KeyAction>(i);
        const KeyActionInfo& info = KeyActionAt(action);
        mNames[i]->updateText("%s", Tr(info.mEn, info.mDe));
        mKeys[i]->updateText("%s", keys.fullLabel(action, lang).c_str());
        const char* pad = Tr(info.mPadEn, info.mPadDe);
        // An empty pad entry is replaced by a space, so the pad text is never empty.
        mPads[i]->updateText("%s", pad[0] ? pad : " ");
    }
    mTitle->updateText("%s", Tr("Controls  ·  key  ·  gamepad", "Steuerung  ·  Taste  ·  Gamepad"));
    mPrompt->updateText("%s", Tr("press a key …", "Taste drücken …"));
    mFooter->updateText("%s",
                        Tr("↑/↓/←/→: choose  ·  Enter or click: new key  ·  Backspace: first key  ·  "
                           "Esc: back  ·  saved at once",
                           "↑/↓/←/→: wählen  ·  Enter oder Klick: neue Taste  ·  Rücktaste: erste Taste  ·  "
                           "Esc: zurück  ·  sofort gespeichert"));
}

void ControlsPage::draw() {
    if (!mOpen || !mTitle) {
        return;
    }
    const SDL_Rect panel = PanelRect();
    // Static, so one batch is shared by every page and every frame.
    static GeometryBatch sBatch; // scratch: flush() keeps its storage
    HudText::FramePanel(sBatch, static_cast<float>(panel.x), static_cast<float>(panel.y),
                        static_cast<float>(panel.w), static_cast<float>(panel.h), Rgba(10, 20, 28, 255));
    // The cursor's row gets a stronger highlight while it waits for a key.
    const SDL_Rect cur = RowRect(mCursor);
    sBatch.rect(static_cast<float>(cur.x), static_cast<float>(cur.y), static_cast<float>(cur.w),
                static_cast<float>(cur.h), mPicking ? Rgba(255, 200, 90, 90) : Rgba(255, 196, 160, 50));
    sBatch.flush();

    mTitle->setPosition(panel.x + 28, panel.y + 20);
    mTitle->draw();
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        const SDL_Rect r = RowRect(i);
        mNames[i]->setPosition(r.x + 10, r.y + 2);
        mNames[i]->draw();
        // The single prompt text takes the key column of the cursor's row only, since one row is
        // picked at a time.
        Text* key = mPicking && i == mCursor ? mPrompt : mKeys[i];
        key->setPosition(r.x + 275, r.y + 2);
        key->draw();
        mPads[i]->setPosition(r.x + 420, r.y + 3);
        mPads[i]->draw();
    }
    // Centring uses the width of the footer's last rendered text, so refresh must have run first.
    mFooter->setPosition((GlobalScreenWidth - mFooter->mDest.w) / 2, panel.y + panel.h - 30);
    mFooter->draw();
}
