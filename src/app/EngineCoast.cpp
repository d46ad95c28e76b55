// The engine's passes of the painted home coast: the land on the horizon, the lighthouse's light,
// the pier with the waterfront and the fish hall, whose name board carries the hall sign.
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Sky.hpp"
#include "Text.hpp"

#include <cmath>

namespace {

constexpr float COAST_SKIP_CAM_X = 1030.0f;
constexpr float PIER_DECK_Y = -13.0f;
constexpr float HALL_HALF_W = 52.0f;
constexpr float NO_LAMP_Y = -200.0f; // what the backdrop reports while the harbour is out of view

} // namespace

void KelvoraEngine::renderDistantLand(const FrameView& view) {
    float toTwilight = 0.0f;
    float toDay = 0.0f;
    Sky::BlendFactors(mTime, toTwilight, toDay);
    if (view.mWorldIndex == WORLD_SOUTH) {
        Ice::DrawMountains(view.mW, -view.mCamY, view.mCamX, toTwilight, toDay);
    } else {
        Harbour::DrawHorizonHills(view, toTwilight, toDay);
    }
}

void KelvoraEngine::renderBackdrop(const FrameView& view) {
    const float lamp = Harbour::DrawBackdrop(view, view.mW, Harbour::LIGHTHOUSE_WX);
    // Out of view the backdrop reports no lantern; the beam keeps the last real height.
    if (lamp != NO_LAMP_Y) {
        mLampY = lamp;
    }
}

float KelvoraEngine::lighthouseLampY() const {
    return mLampY != NO_LAMP_Y ? mLampY : Harbour::LanternWorldY(Harbour::LIGHTHOUSE_WX);
}

void KelvoraEngine::renderCoast(const FrameView& view) {
    if (view.mWorldIndex != WORLD_HOME || view.mCamX > COAST_SKIP_CAM_X) {
        return;
    }
    Harbour::DrawLighthouseLight(view, Harbour::LIGHTHOUSE_WX, lighthouseLampY());
    Harbour::DrawPier(view, view.mW);
    Harbour::DrawWaterfront(view, view.mW, PIER_DECK_Y);
    renderFishHall(view);
    Harbour::DrawPierPeople(view, PIER_DECK_Y);
    Harbour::DrawBollard(view);
}

void KelvoraEngine::renderFishHall(const FrameView& view) {
    const float boardY =
        Harbour::DrawFishHall(view, Harbour::HALL_WX, HALL_HALF_W, PIER_DECK_Y, Harbour::PIER_DECK_END_X);
    if (!mHallSign) {
        return;
    }
    const float sx = Harbour::HALL_WX - view.mCamX;
    const float sy = boardY - view.mCamY;
    if (sx < -100.0f || sx > view.mW + 100.0f) {
        return;
    }
    mHallSign->setPosition(static_cast<int>(std::lround(sx - 0.5f * static_cast<float>(mHallSign->mDest.w))),
                           static_cast<int>(std::lround(sy - 0.5f * static_cast<float>(mHallSign->mDest.h))));
    mHallSign->draw();
}
