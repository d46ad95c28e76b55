// The label naming whatever is under the mouse pointer: looked up with the HUD update, drawn with the HUD.
#include "DeepSea.hpp"
#include "EngineHudText.hpp"
#include "Forage.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "Jellyfish.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Polar.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

void KelvoraEngine::updateHoverLabel() {
    // Nothing to name through the fish-hall panel or the paused help panel.
    if (!mMouseInside || mHarbourOpen || mHelpOpen || hudTouchLayout() || !mHoverLabel) {
        return;
    }
    const int W = GlobalScreenWidth;
    const int H = GlobalScreenHeight;
    // The mouse goes from screen to world coordinates by undoing the zoom and adding the camera.
    const Vec2 p{unzoomX(static_cast<float>(mMouseX)) + mCamX, unzoomY(static_cast<float>(mMouseY)) + mCamY};

    const char* name = nullptr;
    // Fish are looked up first, then each layer in turn until one names something; the south world
    // adds its polar and ice layers.
    const int species = mFishes.speciesAt(p.x, p.y, mLight);
    if (species >= 0) {
        name = SpeciesName(species);
    }
    if (!name) {
        name = DeepSea::NameAt(mWorld, p.x, p.y, mWater.mTime);
    }
    if (!name) {
        name = SeaLife::NameAt(mWorld, mLight, p.x, p.y, mWater.mTime);
    }
    if (!name) {
        name = Jellyfish::NameAt(mWorld, mLight, p.x, p.y, mWater.mTime);
    }
    if (!name) {
        name = Forage::NameAt(mWater, mLight, p.x, p.y, mWater.mTime, mDaylight);
    }
    if (!name && mWorld.kind() == WORLD_SOUTH) {
        const FrameView view = frameView();
        name = Polar::NameAt(view, mLight, p.x, p.y);
        if (!name) {
            name = Ice::NameAt(view, view.mW, p.x, p.y);
        }
    }
    // The seabed comes last and only away from the HUD panels and where the light reaches at least
    // Hud::HOVER_MIN_VISIBILITY.
    if (!name && !Hud::HoverOverPanels(mMouseX, mMouseY, W, H, mShowMinimap) &&
        mLight.visibilityAt(p) >= Hud::HOVER_MIN_VISIBILITY) {
        name = Seabed::NameAt(mWorld, p.x, p.y, mWater.mTime);
    }

    const std::string current = name ? name : "";
    // The hover time restarts on every change, also to nothing, so the delay begins again for each
    // new thing; the label text is only replaced for a name.
    if (current != mHoverName) {
        mHoverName = current;
        mHoverSinceMs = SDL_GetTicks();
        if (!current.empty()) {
            mHoverLabel->updateText("%s", current.c_str());
            LOG_INFO("hover: %s", current.c_str());
        }
    }
}

void KelvoraEngine::renderHoverLabel() {
    if (!mMouseInside || mHarbourOpen || mHelpOpen || hudTouchLayout() || !mHoverLabel) {
        return;
    }
    // The label appears only after the hover delay from the last change of name.
    if (mHoverName.empty() || !Hud::HoverDelayPassed(SDL_GetTicks(), mHoverSinceMs)) {
        return;
    }
    const SDL_Rect& size = mHoverLabel->mDest;
    const SDL_Point at =
        Hud::HoverLabelPos(mMouseX, mMouseY, size.w, size.h, GlobalScreenWidth, GlobalScreenHeight);
    // The backing box reaches 6 pixels beyond the text on each side and 3 above and below.
    const float bx = static_cast<float>(at.x) - 6.0f;
    const float by = static_cast<float>(at.y) - 3.0f;
    const float bw = static_cast<float>(size.w) + 12.0f;
    const float bh = static_cast<float>(size.h) + 6.0f;
    const SDL_Color back = Rgba(10, 20, 28, 225);
    static GeometryBatch sBatch;
    sBatch.quad({bx, by}, {bx + bw, by}, {bx + bw, by + bh}, {bx, by + bh}, back, back, back, back);
    sBatch.flush();
    mHoverLabel->setPosition(at.x, at.y);
    mHoverLabel->draw();
}
