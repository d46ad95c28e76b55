/*
 * Provides round on-screen buttons whose home positions, radii, font sizes and English/German
 * labels come from a table indexed by TouchAction. handleEvent keeps a list of screen-touching
 * fingers in logical pixels, and update() resolves each finger to at most one visible button once
 * per frame. update() keeps the previous frame's held flags so that pressed() and released()
 * report edges. Each frame should feed events in, call update(), and only then query held(),
 * pressed() and released(). init() creates the label texts that draw() shows over the circles, and
 * close() releases them.
 */
#include "TouchControls.hpp"

#include "Draw.hpp"
#include "Lang.hpp"
#include "Text.hpp"

#include <algorithm>
#include <cmath>

namespace {

struct LayoutEntry {
    float mX;
    float mY;
    float mRadius;
    int mFontSize;
    const char* mEn; // null: an arrow, no label
    const char* mDe;
};

// Rows follow TouchAction order: the first two are the label-less arrows, and the buy rows sit at
// 0,0 because show() supplies their position.
const LayoutEntry sLayout[TOUCH_ACTION_COUNT] = {
    {85.0f, 620.0f, 66.0f, 15, nullptr, nullptr},
    {240.0f, 620.0f, 66.0f, 15, nullptr, nullptr},
    {1190.0f, 620.0f, 72.0f, 16, "Cast", "Werfen"},
    {1050.0f, 655.0f, 54.0f, 15, "Line out", "Schnur"},
    {1050.0f, 525.0f, 54.0f, 15, "Reel in", "Einholen"},
    {915.0f, 655.0f, 46.0f, 14, "Drag -", "Bremse -"},
    {915.0f, 540.0f, 46.0f, 14, "Drag +", "Bremse +"},
    {1236.0f, 182.0f, 34.0f, 12, "Light", "Licht"},
    {1160.0f, 182.0f, 34.0f, 12, "Camera", "Kamera"},
    {1084.0f, 182.0f, 34.0f, 12, "Time", "Zeit"},
    {640.0f, 235.0f, 58.0f, 15, "Fish hall", "Fischhalle"},
    {520.0f, 470.0f, 58.0f, 15, "Sell", "Verkaufen"},
    {1008.0f, 182.0f, 34.0f, 11, "Deutsch", "English"}, // names the language it switches to
    {640.0f, 235.0f, 58.0f, 15, "Ashore", "An Land"},
    {932.0f, 182.0f, 34.0f, 12, "Catch", "Fang"},
    {640.0f, 235.0f, 58.0f, 14, "Rock arch", "Felsbogen"},
    {0.0f, 0.0f, 18.0f, 11, "Buy", "Kaufen"},
    {0.0f, 0.0f, 18.0f, 11, "Buy", "Kaufen"},
    {0.0f, 0.0f, 18.0f, 11, "Buy", "Kaufen"},
    {0.0f, 0.0f, 18.0f, 11, "Buy", "Kaufen"},
    {0.0f, 0.0f, 18.0f, 11, "Buy", "Kaufen"},
    {856.0f, 182.0f, 34.0f, 11, "Journal", "Fangbuch"}, // beside the catch list
};

// For example, the Cast button of radius 72 is held by a finger up to 79.2 pixels from its centre.
constexpr float HOLD_REACH = 1.1f; // a finger holds a button this many radii from its centre

bool ValidAction(TouchAction a) {
    return a >= 0 && a < TOUCH_ACTION_COUNT;
}

bool IsFingerEvent(const SDL_Event& e) {
    return e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP;
}

// Touchpads report fingers too, but they move the pointer rather than touch the picture.
bool FromTouchpad(SDL_TouchID device) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return false; // SDL looks touch devices up through the video driver
    }
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// Fills the disc as a fan of 40 triangles, each 9 degrees wide; the last point lands back on the
// starting angle, closing the circle.
void AddCircle(GeometryBatch& batch, float cx, float cy, float r, SDL_Color c) {
    constexpr int SEGMENTS = 40;
    Vec2 prev{cx + r, cy};
    for (int i = 1; i <= SEGMENTS; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(SEGMENTS);
        const Vec2 next{cx + r * std::cos(a), cy + r * std::sin(a)};
        batch.tri(Vec2{cx, cy}, prev, next, c, c, c);
        prev = next;
    }
}

// Shifts the text by half its rendered size so the label's centre sits on the button centre.
void CentreText(Text& text, float x, float y) {
    text.setPosition(static_cast<int>(std::lround(x - text.mDest.w / 2.0f)),
                     static_cast<int>(std::lround(y - text.mDest.h / 2.0f)));
}

} // namespace

// Only positions are set here; the texts wait for init(), so before that setLabel stores labels
// without rendering them.
TouchControls::TouchControls() {
    for (int i = 0; i < TOUCH_ACTION_COUNT; ++i) {
        Button& b = mButtons[static_cast<size_t>(i)];
        b.mX = sLayout[i].mX;
        b.mY = sLayout[i].mY;
        b.mRadius = sLayout[i].mRadius;
    }
}

TouchControls::~TouchControls() = default;

void TouchControls::init() {
    for (int i = 0; i < TOUCH_ACTION_COUNT; ++i) {
        const LayoutEntry& l = sLayout[i];
        if (!l.mEn) {
            continue;
        }
        Button& b = mButtons[static_cast<size_t>(i)];
        // The label colour matches the arrow colour used in draw().
        b.mText = std::make_unique<Text>(0, 0, 0, 0, l.mFontSize, 0, 0, 0, 0, 244, 238, 220, 255);
        b.mLabel.clear();
        setLabel(b, Tr(l.mEn, l.mDe), l.mFontSize);
    }
}

void TouchControls::close() {
    for (Button& b : mButtons) {
        b.mText.reset();
        b.mLabel.clear();
    }
}

void TouchControls::setEnabled(bool on) {
    // The held and wasHeld flags are cleared too, so released() cannot fire for a touch made
    // before the switch.
    mEnabled = on;
    if (!on) {
        forgetFingers();
        for (Button& b : mButtons) {
            b.mHeld = false;
            b.mWasHeld = false;
        }
    }
}

void TouchControls::forgetFingers() {
    mFingers.clear();
    mIgnored.clear();
}

void TouchControls::ignoreFinger(SDL_FingerID id) {
    // A finger is listed once; dropping it from mFingers makes it hold nothing from the next
    // update() until it is lifted.
    if (std::find(mIgnored.begin(), mIgnored.end(), id) == mIgnored.end()) {
        mIgnored.push_back(id);
    }
    mFingers.erase(
        std::remove_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.mId == id; }),
        mFingers.end());
}

void TouchControls::handleEvent(const SDL_Event& e) {
    if (!IsFingerEvent(e) || FromTouchpad(e.tfinger.touchId)) {
        return;
    }
    const SDL_FingerID id = e.tfinger.fingerId;
    auto found =
        std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.mId == id; });
    const auto ignored = std::find(mIgnored.begin(), mIgnored.end(), id);
    // Lifting a finger clears it from both lists, so its id can touch normally again.
    if (e.type == SDL_FINGERUP) {
        if (found != mFingers.end()) {
            mFingers.erase(found);
        }
        if (ignored != mIgnored.end()) {
            mIgnored.erase(ignored);
        }
        return;
    }
    // Ignored fingers are never tracked, and a non-finite coordinate is dropped rather than
    // clamped.
    if (ignored != mIgnored.end() || !std::isfinite(e.tfinger.x) || !std::isfinite(e.tfinger.y)) {
        return;
    }
    const float w = static_cast<float>(GlobalScreenWidth);
    const float h = static_cast<float>(GlobalScreenHeight);
    // Normalised coordinates scale to logical pixels; for example, 0.5 on a width of 1280 gives
    // 640.
    const float x = std::clamp(e.tfinger.x * w, 0.0f, w);
    const float y = std::clamp(e.tfinger.y * h, 0.0f, h);
    // A motion event for an untracked finger adds it just as a down event would.
    if (found == mFingers.end()) {
        // Fingers are appended in order, so the front is the oldest and is the one pushed out.
        if (mFingers.size() >= MAX_FINGERS) {
            mFingers.erase(mFingers.begin());
        }
        mFingers.push_back(Finger{id, x, y});
        return;
    }
    found->mX = x;
    found->mY = y;
}

void TouchControls::hideAll() {
    for (Button& b : mButtons) {
        b.mVisible = false;
        b.mHighlight = false;
    }
}

void TouchControls::show(TouchAction a, const char* label, float x, float y) {
    if (!ValidAction(a)) {
        return;
    }
    Button& b = mButtons[static_cast<size_t>(a)];
    b.mVisible = true;
    // A negative x keeps the last position, whether that came from the layout or from an earlier
    // show().
    if (x >= 0.0f) {
        b.mX = x;
        b.mY = y;
    }
    // A null label keeps the current one, and an unchanged label skips re-rendering its text.
    if (label && b.mLabel != label) {
        setLabel(b, label, sLayout[a].mFontSize);
    }
}

void TouchControls::setHighlight(TouchAction a, bool on) {
    if (ValidAction(a)) {
        mButtons[static_cast<size_t>(a)].mHighlight = on;
    }
}

void TouchControls::relabel() {
    for (int i = 0; i < TOUCH_ACTION_COUNT; ++i) {
        // This overwrites any label an earlier show() set; the arrows have none to change.
        if (sLayout[i].mEn) {
            setLabel(mButtons[static_cast<size_t>(i)], Tr(sLayout[i].mEn, sLayout[i].mDe),
                     sLayout[i].mFontSize);
        }
    }
}

void TouchControls::setLabel(Button& b, const char* label, int) {
    // Without a text object (before init or after close) the label is only stored.
    b.mLabel = label ? label : "";
    if (b.mText) {
        b.mText->updateText("%s", b.mLabel.c_str());
    }
}

void TouchControls::update() {
    for (Button& b : mButtons) {
        // The previous frame's state is saved before clearing, so pressed() and released() compare
        // two consecutive updates.
        b.mWasHeld = b.mHeld;
        b.mHeld = false;
    }
    if (!mEnabled) {
        return;
    }
    // Each finger holds the nearest visible button within reach (the lower index on a tie), so one
    // tap never presses two neighbours at once.
    for (const Finger& f : mFingers) {
        // For example, a finger at (1120, 637) is 72.0 pixels from Cast and 72.3 from Line out;
        // only Cast's reach of 79.2 covers it, so Cast is held, while Line out's reach is 59.4.
        int best = -1;
        float bestD = 0.0f;
        for (int i = 0; i < TOUCH_ACTION_COUNT; ++i) {
            const Button& b = mButtons[static_cast<size_t>(i)];
            if (!b.mVisible) {
                continue;
            }
            const float d = std::hypot(f.mX - b.mX, f.mY - b.mY);
            if (d < HOLD_REACH * b.mRadius && (best < 0 || d < bestD)) {
                best = i;
                bestD = d;
            }
        }
        if (best >= 0) {
            mButtons[static_cast<size_t>(best)].mHeld = true;
        }
    }
}

bool TouchControls::held(TouchAction a) const {
    return mEnabled && ValidAction(a) && mButtons[static_cast<size_t>(a)].mHeld;
}

// True only on the first update in which some finger holds the button.
bool TouchControls::pressed(TouchAction a) const {
    if (!mEnabled || !ValidAction(a)) {
        return false;
    }
    const Button& b = mButtons[static_cast<size_t>(a)];
    return b.mHeld && !b.mWasHeld;
}

bool TouchControls::released(TouchAction a) const {
    if (!mEnabled || !ValidAction(a)) {
        return false;
    }
    const Button& b = mButtons[static_cast<size_t>(a)];
    return !b.mHeld && b.mWasHeld;
}

void TouchControls::draw() const {
    if (!mEnabled) {
        return;
    }
    // The static batch is reused across frames, and flush() empties it every call.
    static GeometryBatch batch;
    for (int i = 0; i < TOUCH_ACTION_COUNT; ++i) {
        const Button& b = mButtons[static_cast<size_t>(i)];
        if (!b.mVisible) {
            continue;
        }
        // A held button gets a more opaque fill and rim, and a highlighted one swaps the dark fill
        // for a warm one.
        const Uint8 fillA = b.mHeld ? 190 : 120;
        const SDL_Color fill = b.mHighlight ? SDL_Color{170, 96, 30, fillA} : SDL_Color{14, 30, 40, fillA};
        AddCircle(batch, b.mX, b.mY, b.mRadius,
                  SDL_Color{236, 230, 212, static_cast<Uint8>(b.mHeld ? 200 : 120)});
        // Drawing the fill 3 pixels smaller over the light disc leaves a 3-pixel rim.
        AddCircle(batch, b.mX, b.mY, b.mRadius - 3.0f, fill);
        if (i == TOUCH_LEFT || i == TOUCH_RIGHT) {
            const float d = i == TOUCH_LEFT ? -1.0f : 1.0f;
            const SDL_Color arrow{244, 238, 220, 230};
            // The tip sits 26 pixels out on the side of d, so the left arrow points left and the
            // right arrow points right.
            batch.tri(Vec2{b.mX + 26.0f * d, b.mY}, Vec2{b.mX - 16.0f * d, b.mY - 26.0f},
                      Vec2{b.mX - 16.0f * d, b.mY + 26.0f}, arrow, arrow, arrow);
        }
    }
    // The circles are flushed before any text, so labels are drawn over their buttons.
    batch.flush();
    for (const Button& b : mButtons) {
        // Buttons without a rendered image, such as the arrows or any button before init, are
        // skipped.
        if (b.mVisible && b.mText && b.mText->mImage) {
            CentreText(*b.mText, b.mX, b.mY);
            b.mText->draw();
        }
    }
}
