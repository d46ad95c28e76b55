// Developer mode: jumps along the coast, the free camera, full light, money and hours, and the panel
// that lists the shortcuts.
#include "KelvoraEngine.hpp"

#include "Draw.hpp"
#include "EngineHudText.hpp"
#include "Forage.hpp"
#include "Harbour.hpp"
#include "Lang.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Developer-only controls. Number keys jump the boat to eight named places on the current coast;
// other keys add money, an hour or a bait ball; arrows and the wheel move a free camera. Every
// jump goes through devTeleport, which clamps the position, leaves the shore, the harbour panel
// and any cast net, resets boat, net and rod, and moves the camera back onto the boat. The free
// camera copies the followed camera's position on first use and keeps its own until key 0 hands
// control back. renderDevPanel redraws its four text lines only when a packed key of what they
// show changes.
constexpr int DEV_TARGET_COUNT = 8;
// Jump targets are clamped into this range, in world units at ten per metre.
constexpr float TELEPORT_MIN_X = 45.0f;
constexpr float TELEPORT_MAX_X = 19880.0f;
// Pan speed in world units per second while an arrow is held; at 16 ms a frame that is 11.2 units.
constexpr float DEV_PAN_PER_S = 700.0f;
// World units per wheel notch; the sign of wheelY sets the direction.
constexpr float DEV_WHEEL_STEP = 60.0f;

// Places on the home coast, for its jump targets.
float AnchorX(IslandKind kind) {
    // Takes the first island of the given kind on the home coast and converts its anchor to world
    // units at ten per metre; with no match it returns 0, which devTeleport clamps to the west
    // limit.
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_HOME, count);
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind == kind) {
            return 10.0f * islands[i].mAnchorM;
        }
    }
    return 0.0f;
}

// Calls a span function such as a jetty's for the home world and returns the middle of its two
// ends; the deck height is read and dropped.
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

// Index 7 and anything above falls to the default, the far end of the coast; the island targets
// are looked up in the island table on every call.
DevTarget HomeTarget(int i) {
    switch (i) {
    case 0:
        return {"harbour", "Hafen", 820.0f};
    case 1:
        return {"forest island", "Waldinsel", AnchorX(ISLAND_FOREST)};
    case 2:
        return {"rock needle", "Felsnadel", AnchorX(ISLAND_NEEDLE)};
    case 3:
        return {"ruin island jetty", "Steg Ruineninsel", Middle(Harbour::RuinJetty)};
    case 4:
        return {"South Sea jetty", "Südsee-Steg", Middle(Harbour::IslandJetty)};
    case 5:
        return {"lighthouse island", "Leuchtturminsel", AnchorX(ISLAND_LIGHTHOUSE)};
    case 6:
        return {"rock arch", "Felsbogen", AnchorX(ISLAND_ARCH)};
    default:
        return {"end of the world", "Ende der Welt", 19860.0f};
    }
}

// devJumpTo checks the index before calling this.
DevTarget SouthTarget(int i) {
    static const DevTarget targets[DEV_TARGET_COUNT] = {
        {"west end", "Westende", 1200.0f},
        {"near iceberg", "naher Eisberg", 4700.0f},
        {"iceberg (dome)", "Eisberg (Kuppel)", 6400.0f},
        {"iceberg (pinnacle)", "Eisberg (Zacken)", 9000.0f},
        {"near tabular iceberg", "naher Tafeleisberg", 10800.0f},
        {"tabular iceberg", "Tafeleisberg", 12500.0f},
        {"rock arch", "Felsbogen", 18500.0f},
        {"end of the world", "Ende der Welt", 19860.0f},
    };
    return targets[i];
}

} // namespace

// Returns true when the key was a developer shortcut. Keys 1 to 8 on the main row or keypad map to
// jump indices 0 to 7; e.g. key 3 gives index 2, the rock needle at home.
bool KelvoraEngine::handleDevKey(SDL_Keycode key) {
    if (key >= SDLK_1 && key <= SDLK_8) {
        devJumpTo(static_cast<int>(key - SDLK_1));
        return true;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_8) {
        devJumpTo(static_cast<int>(key - SDLK_KP_1));
        return true;
    }
    switch (key) {
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        // Money is held in cents, so 10000 is the 100 € shown; the catch HUD and an open harbour
        // panel are refreshed so the new sum appears at once.
        mMoneyCents += 10000;
        updateCatchHud();
        if (mHarbourOpen) {
            updateHarbourPanel();
        }
        showMessage("%s", "DEV: +100 €");
        return true;
    case SDLK_0:
    case SDLK_KP_0:
        mDevCamFree = false;
        showMessage("%s", Tr("DEV: camera follows the boat", "DEV: Kamera folgt dem Boot"));
        return true;
    case SDLK_b:
        // A bait ball 15 m ahead of the boat.
        Forage::SpawnAt(mWorld, mBoat.mX + 150.0f * mBoat.facingDir());
        showMessage("%s", Tr("DEV: bait ball", "DEV: Futterfischballen"));
        return true;
    case SDLK_n:
        // fmod wraps the hour, e.g. 23.5 becomes 0.5; setting the shown minute to -1 makes it
        // differ from any real minute, so the clock text is rebuilt.
        mTime.setHour(std::fmod(mTime.hour() + 1.0f, 24.0f));
        mShownClockMinute = -1;
        showMessage("%s", Tr("DEV: +1 hour", "DEV: +1 Stunde"));
        return true;
    case SDLK_v:
        mDevFullBright = !mDevFullBright;
        showMessage("%s", mDevFullBright ? Tr("DEV: full light", "DEV: volles Licht")
                                         : Tr("DEV: normal light", "DEV: normales Licht"));
        return true;
    case SDLK_PAGEUP:
        // 1000 units is 100 m; devTeleport clamps the result, so paging past either end stops at
        // the coast limits.
        devTeleport(mBoat.mX + 1000.0f, "+100 m");
        return true;
    case SDLK_PAGEDOWN:
        devTeleport(mBoat.mX - 1000.0f, "-100 m");
        return true;
    default:
        return false;
    }
}

void KelvoraEngine::devJumpTo(int index) {
    if (index < 0 || index >= DEV_TARGET_COUNT) {
        return;
    }
    // The south world has its own table; every other world kind uses the home targets.
    const DevTarget t = mWorld.kind() == WORLD_SOUTH ? SouthTarget(index) : HomeTarget(index);
    devTeleport(t.mX, Tr(t.mEn, t.mDe));
}

void KelvoraEngine::devTeleport(float worldX, const char* name) {
    // E.g. a target of 20500 becomes 19880; NaN or infinity lands at 45.
    const float x =
        std::isfinite(worldX) ? std::clamp(worldX, TELEPORT_MIN_X, TELEPORT_MAX_X) : TELEPORT_MIN_X;
    mOnFoot = false;
    mFootMode = FOOT_GROUND;
    mHarbourOpen = false;
    // A net in the water is hauled before the net is reset.
    if (netOut()) {
        netHauled();
    }
    mNet.reset();
    mBoat.reset(x, mBoat.facingDir());
    mRod.reset(mBoat.rodTipWorld());
    mDevCamFree = false;
    updateCamera(100000);
    mHudRefreshMs = 0.0f;
    showMessage(Tr("DEV: jump to %s (%.0f m)", "DEV: Sprung zu %s (%.0f m)"), name ? name : "", x / 10.0f);
}

void KelvoraEngine::devStartFreeCamera() {
    // Only the first call copies the followed camera, so repeated pans and wheel steps add up
    // instead of restarting from it.
    if (!mDevCamFree) {
        mDevCamFree = true;
        mDevCamX = mCamX;
        mDevCamY = mCamY;
    }
}

void KelvoraEngine::devPanCamera(const HeldInput& held, float dtMs) {
    // E.g. 16 ms gives a step of 11.2; holding left and right together cancels to zero and leaves
    // the camera mode untouched.
    const float step = DEV_PAN_PER_S * dtMs / 1000.0f;
    const float dx = (held.mRight ? step : 0.0f) - (held.mLeft ? step : 0.0f);
    const float dy = (held.mDown ? step : 0.0f) - (held.mUp ? step : 0.0f);
    if (dx == 0.0f && dy == 0.0f) {
        return;
    }
    devStartFreeCamera();
    mDevCamX += dx;
    mDevCamY += dy;
}

void KelvoraEngine::devWheel(float wheelY) {
    devStartFreeCamera();
    mDevCamY -= DEV_WHEEL_STEP * wheelY;
}

void KelvoraEngine::renderDevPanel() {
    if (!mDevMode || !mHudDev[0]) {
        return;
    }
    const float playerX = mOnFoot ? mFootX : mBoat.mX;
    const int m = static_cast<int>(playerX / 10.0f);
    // The world y at the middle of the screen, in metres.
    const int view =
        static_cast<int>((unzoomY(static_cast<float>(GlobalScreenHeight) / 2.0f) + mCamY) / 10.0f);
    // One key for everything the lines show: position, view, both flags and the language.
    const int key = ((m * 4096 + (view & 4095)) * 2 + (mDevCamFree ? 1 : 0)) * 4 + (mDevFullBright ? 2 : 0) +
                    (CurrentLanguage() == LANG_DE ? 1 : 0);
    // E.g. x 82 m, view 5 m, free camera, full light, English: ((82*4096+5)*2+1)*4+2 = 2687022.
    if (key != mDevShownM) {
        mDevShownM = key;
        mHudDev[0]->updateText(
            Tr("DEV  ·  x %d m  ·  depth %.0f m  ·  view %d m%s%s  ·  Ctrl+Shift+D: off",
               "DEV  ·  x %d m  ·  Tiefe %.0f m  ·  Blick %d m%s%s  ·  Strg+Umschalt+D: aus"),
            m, mWorld.groundDepthM(mBoat.mX), view, mDevCamFree ? Tr(" (free)", " (frei)") : "",
            mDevFullBright ? Tr(" · full light", " · volles Licht") : "");
        mHudDev[1]->updateText(
            "%s", Tr("1 harbour  2 forest  3 needle  4 ruin  5 jetty  6 lighthouse  7 arch  8 end",
                     "1 Hafen  2 Wald  3 Nadel  4 Ruine  5 Steg  6 Leuchtturm  7 Bogen  8 Ende"));
        mHudDev[2]->updateText(
            "%s", Tr("PgUp/PgDn ±100 m  ·  click chart  ·  N +1 h  ·  + 100 €  ·  B bait ball",
                     "Bild↑/↓ ±100 m  ·  Karte klicken  ·  N +1 h  ·  + 100 €  ·  B Futterfisch"));
        mHudDev[3]->updateText("%s",
                               Tr("Shift+arrows / wheel: camera  ·  0: follow boat  ·  V: full light",
                                  "Umschalt+Pfeile / Rad: Kamera  ·  0: Boot folgen  ·  V: volles Licht"));
        // Lines are stacked 17 pixels apart from y 44, inside the 74-pixel panel drawn below.
        for (int j = 0; j < DEV_TEXT_COUNT; ++j) {
            mHudDev[j]->setPosition(20, 44 + 17 * j);
        }
    }
    // The panel width follows the widest line, measured every frame from the texts' destination
    // rectangles.
    int widest = 0;
    for (const Text* line : mHudDev) {
        widest = std::max(widest, line->mDest.w);
    }
    // One static batch reused each frame; flush draws the dark background and its one-pixel orange
    // top edge before the text goes over them.
    static GeometryBatch panel;
    panel.rect(12.0f, 40.0f, static_cast<float>(16 + widest), 74.0f, SDL_Color{60, 20, 10, 190});
    panel.rect(12.0f, 40.0f, static_cast<float>(16 + widest), 1.0f, SDL_Color{255, 170, 80, 200});
    panel.flush();
    for (const Text* line : mHudDev) {
        line->draw();
    }
}
