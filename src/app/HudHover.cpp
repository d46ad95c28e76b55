// The label naming whatever is under the mouse pointer: looked up with the HUD update, drawn with the
// HUD.
#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Forage.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "Ice.hpp"
#include "Jellyfish.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Polar.hpp"
#include "Scene.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

#include <algorithm>

void HoverLabel::createText() {
    mText = new Text(0, 0, 0, 0, 15, 0, 0, 0, 0, 240, 232, 214, 255);
    mText->updateText(" ");
}

void HoverLabel::destroyText() {
    delete mText;
    mText = nullptr;
}

// The first lookup that returns a name wins, in this order: fish species, deep sea, sea life,
// jellyfish, forage, then polar and ice only in WORLD_SOUTH. Seabed comes last, and only when the
// pointer is off the catch board and chart and the light there reaches HOVER_MIN_VISIBILITY.
// Pointer pixels are turned into world coordinates by unzooming and adding the camera offset.
void HoverLabel::update(const Game& game, const HudFrame& frame, bool blocked) {
    // Nothing to name through the fish-hall panel or the help panel; off it, the label waits afresh.
    if (blocked) {
        // Clearing the name here means the first name found after unblocking counts as a change,
        // so the delay restarts.
        mName.clear();
    }
    if (!mInside || blocked || frame.mTouchLayout || !mText) {
        return;
    }
    const int W = GlobalScreenWidth;
    const int H = GlobalScreenHeight;
    const CameraState& cam = frame.mCamera;
    const Vec2 p{cam.unzoomX(static_cast<float>(mMouseX)) + cam.mCamX,
                 cam.unzoomY(static_cast<float>(mMouseY)) + cam.mCamY};
    const float time = game.mWater.mTime;

    const char* name = nullptr;
    const int species = game.mFishes.speciesAt(p.x, p.y, game.mLight);
    if (species >= 0) {
        name = SpeciesName(species);
    }
    if (!name) {
        name = DeepSea::NameAt(game.mWorld, p.x, p.y, time);
    }
    if (!name) {
        name = SeaLife::NameAt(game.mSeaLife, game.mWorld, game.mLight, p.x, p.y, time);
    }
    if (!name) {
        name = Jellyfish::NameAt(game.mWorld, game.mLight, p.x, p.y, time);
    }
    if (!name) {
        name = Forage::NameAt(game.mForage, game.worldKind(), game.mWater, game.mLight, p.x, p.y, time,
                              game.daylight());
    }
    if (!name && game.worldKind() == WORLD_SOUTH) {
        const FrameView view = SceneView(game, cam);
        name = Polar::NameAt(view, game.mLight, p.x, p.y);
        if (!name) {
            name = Ice::NameAt(view, view.mW, p.x, p.y);
        }
    }
    if (!name && !HudText::HoverOverPanels(mMouseX, mMouseY, W, H, frame.mShowChart) &&
        game.mLight.visibilityAt(p) >= HudText::HOVER_MIN_VISIBILITY) {
        name = Seabed::NameAt(game.mWorld, p.x, p.y, time);
    }

    const char* current = name ? name : "";
    // Any change of name, including to empty, restarts the hover delay. An empty name leaves the
    // old text in place, since draw() skips empty names anyway.
    if (mName != current) {
        mName = current;
        mSinceMs = SDL_GetTicks();
        if (!mName.empty()) {
            mText->updateText("%s", mName.c_str());
            LOG_INFO("hover: %s", mName.c_str());
        }
    }
}

// The label shows only after the name has stayed the same for the hover delay. Its backing quad
// pads the text by 6 px on each side and 3 px above and below.
void HoverLabel::draw(const HudFrame& frame, bool blocked) {
    if (!mInside || blocked || frame.mTouchLayout || !mText) {
        return;
    }
    if (mName.empty() || !HudText::HoverDelayPassed(SDL_GetTicks(), mSinceMs)) {
        return;
    }
    const SDL_Rect& size = mText->mDest;
    const SDL_Point at =
        HudText::HoverLabelPos(mMouseX, mMouseY, size.w, size.h, GlobalScreenWidth, GlobalScreenHeight);
    const float bx = static_cast<float>(at.x) - 6.0f;
    const float by = static_cast<float>(at.y) - 3.0f;
    const float bw = static_cast<float>(size.w) + 12.0f;
    const float bh = static_cast<float>(size.h) + 6.0f;
    const SDL_Color back = Rgba(10, 20, 28, 225);
    static GeometryBatch sBatch; // scratch
    sBatch.quad({bx, by}, {bx + bw, by}, {bx + bw, by + bh}, {bx, by + bh}, back, back, back, back);
    sBatch.flush();
    mText->setPosition(at.x, at.y);
    mText->draw();
}
