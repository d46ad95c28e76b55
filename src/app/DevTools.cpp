/*
 * Maps developer keys to money, the hour, full light, the camera and jumps. Each jump reads the
 * current world's target table and goes through teleport, which moves the game, hands the camera
 * back to the boat and announces the boat's new position. The free camera starts from the current
 * view on its first pan. Each frame it goes to the camera through cameraInputs and is taken back,
 * clamped, through cameraClamped.
 */
#include "DevTools.hpp"

#include "Forage.hpp"
#include "Game.hpp"
#include "Harbour.hpp"
#include "Lang.hpp"
#include "Units.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DEV_PAN_PER_S = 700.0f;
constexpr float DEV_WHEEL_STEP = 60.0f;
constexpr int DEV_MONEY_CENTS = 10000;
constexpr float DEV_BAIT_BALL_AHEAD_PX = 150.0f;

// Returns the first island of that kind in the world, with its anchor converted from metres to
// world units, or 0 when the world has no such island.
float AnchorX(int world, IslandKind kind) {
    int count = 0;
    const IslandDef* islands = GetIslands(world, count);
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind == kind) {
            return WORLD_UNITS_PER_M * islands[i].mAnchorM;
        }
    }
    return 0.0f;
}

// span reports a jetty's ends and deck for the home world; only the midpoint of the ends is used.
float Middle(void (*span)(int, float&, float&, float&)) {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    span(WORLD_HOME, x0, x1, deck);
    return 0.5f * (x0 + x1);
}

struct DevTarget {
    const char* mEn;
    const char* mDe;
    float mX;
};

// Index 7, and any index outside 0 to 6, gives the end of the world.
DevTarget HomeTarget(int i) {
    switch (i) {
    case 0:
        return {"harbour", "Hafen", 820.0f};
    case 1:
        return {"forest island", "Waldinsel", AnchorX(WORLD_HOME, ISLAND_FOREST)};
    case 2:
        return {"rock needle", "Felsnadel", AnchorX(WORLD_HOME, ISLAND_NEEDLE)};
    case 3:
        return {"ruin island jetty", "Steg Ruineninsel", Middle(Harbour::RuinJetty)};
    case 4:
        return {"South Sea jetty", "Südsee-Steg", Middle(Harbour::IslandJetty)};
    case 5:
        return {"lighthouse island", "Leuchtturminsel", AnchorX(WORLD_HOME, ISLAND_LIGHTHOUSE)};
    case 6:
        return {"rock arch", "Felsbogen", AnchorX(WORLD_HOME, ISLAND_ARCH)};
    default:
        return {"end of the world", "Ende der Welt", 19860.0f};
    }
}

// Fixed world x positions in the order of keys 1 to 8.
constexpr DevTarget SOUTH_TARGETS[DEV_TARGET_COUNT] = {
    {"west end", "Westende", 1200.0f},
    {"near iceberg", "naher Eisberg", 4700.0f},
    {"iceberg (dome)", "Eisberg (Kuppel)", 6400.0f},
    {"iceberg (pinnacle)", "Eisberg (Zacken)", 9000.0f},
    {"near tabular iceberg", "naher Tafeleisberg", 10800.0f},
    {"tabular iceberg", "Tafeleisberg", 12500.0f},
    {"rock arch", "Felsbogen", 18500.0f},
    {"end of the world", "Ende der Welt", 19860.0f},
};

} // namespace

void DevTools::toggle(Events& events) {
    mOn = !mOn;
    events.say("%s", mOn ? Tr("Developer mode on", "Entwicklermodus an")
                         : Tr("Developer mode off", "Entwicklermodus aus"));
}

DevTools::Result DevTools::handleKey(SDL_Keycode key, Game& game, Events& events) {
    // SDL's keycodes for 1 to 8 are consecutive, so key 1 maps to index 0 and key 8 to index 7.
    if (key >= SDLK_1 && key <= SDLK_8) {
        jumpTo(static_cast<int>(key - SDLK_1), game, events);
        return JUMPED;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_8) {
        jumpTo(static_cast<int>(key - SDLK_KP_1), game, events);
        return JUMPED;
    }
    switch (key) {
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        // 10000 cents is the 100 € the message names; holdChanged lets listeners see the new
        // purse.
        game.mHold.mutablePurse().mMoneyCents += DEV_MONEY_CENTS;
        events.holdChanged();
        events.say("%s", "DEV: +100 €");
        return HANDLED;
    case SDLK_0:
    case SDLK_KP_0:
        mCamFree = false;
        events.say("%s", Tr("DEV: camera follows the boat", "DEV: Kamera folgt dem Boot"));
        return HANDLED;
    case SDLK_b:
        // A bait ball ahead of the boat.
        Forage::SpawnAt(game.mForage, game.mWorld,
                        game.mBoat.mX + DEV_BAIT_BALL_AHEAD_PX * game.mBoat.facingDir(), game.mRng);
        events.say("%s", Tr("DEV: bait ball", "DEV: Futterfischballen"));
        return HANDLED;
    case SDLK_n:
        // The hour wraps at 24, so 23.5 becomes 0.5.
        game.mTime.setHour(std::fmod(game.mTime.hour() + 1.0f, 24.0f));
        events.say("%s", Tr("DEV: +1 hour", "DEV: +1 Stunde"));
        return HANDLED;
    case SDLK_v:
        mFullBright = !mFullBright;
        events.say("%s", mFullBright ? Tr("DEV: full light", "DEV: volles Licht")
                                     : Tr("DEV: normal light", "DEV: normales Licht"));
        return HANDLED;
    case SDLK_PAGEUP:
        // The message reports the boat's actual position after game.teleport, not the requested x.
        teleport(game.mBoat.mX + 1000.0f, "+100 m", game, events);
        return JUMPED;
    case SDLK_PAGEDOWN:
        teleport(game.mBoat.mX - 1000.0f, "-100 m", game, events);
        return JUMPED;
    default:
        return IGNORED;
    }
}

void DevTools::jumpTo(int index, Game& game, Events& events) {
    // An index outside the table is ignored, which keeps both table lookups in bounds.
    if (index < 0 || index >= DEV_TARGET_COUNT) {
        return;
    }
    // The South world uses the fixed table; any other world uses the home targets.
    const DevTarget t = game.worldKind() == WORLD_SOUTH ? SOUTH_TARGETS[index] : HomeTarget(index);
    teleport(t.mX, Tr(t.mEn, t.mDe), game, events);
}

void DevTools::teleport(float worldX, const char* name, Game& game, Events& events) {
    game.teleport(worldX, events);
    // Each jump returns the view to the boat, so a free camera does not stay behind at the old
    // place.
    mCamFree = false;
    // A null name prints as empty.
    events.say(Tr("DEV: jump to %s (%.0f m)", "DEV: Sprung zu %s (%.0f m)"), name ? name : "",
               static_cast<double>(game.mBoat.mX / WORLD_UNITS_PER_M));
}

void DevTools::startFreeCamera(const CameraState& camera) {
    // Only the first call copies the view; later pans keep adding to the free position.
    if (!mCamFree) {
        mCamFree = true;
        mCamX = camera.mCamX;
        mCamY = camera.mCamY;
    }
}

void DevTools::pan(const Controls& held, float dtMs, const CameraState& camera) {
    // At 700 px/s a 16 ms frame moves 11.2 px; opposite keys cancel out, and with no movement the
    // camera keeps following the boat.
    const float step = DEV_PAN_PER_S * dtMs / 1000.0f;
    const float dx = (held.mRight ? step : 0.0f) - (held.mLeft ? step : 0.0f);
    const float dy = (held.mDown ? step : 0.0f) - (held.mUp ? step : 0.0f);
    if (dx == 0.0f && dy == 0.0f) {
        return;
    }
    startFreeCamera(camera);
    mCamX += dx;
    mCamY += dy;
}

void DevTools::wheel(float wheelY, const CameraState& camera) {
    startFreeCamera(camera);
    // Each positive wheel notch moves the view 60 px up.
    mCamY -= DEV_WHEEL_STEP * wheelY;
}

void DevTools::cameraInputs(CameraInputs& in) const {
    // The camera is free only while developer mode is on, though the position is passed on either
    // way.
    in.mDevFreeCam = mOn && mCamFree;
    in.mDevCamX = mCamX;
    in.mDevCamY = mCamY;
}

void DevTools::cameraClamped(const CameraInputs& in) {
    // The clamped position is taken back only while the camera is free.
    if (in.mDevFreeCam) {
        mCamX = in.mDevCamX;
        mCamY = in.mDevCamY;
    }
}
