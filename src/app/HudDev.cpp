// The developer's lines: where the boat is and what the developer keys do.
#include "Draw.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "Lang.hpp"
#include "Units.hpp"

#include <algorithm>

void Hud::updateDevLines(const Game& game, const HudFrame& frame) {
    // Only mDevLines[0] is checked; the other three lines are used without their own check.
    if (!frame.mDevMode || !mDevLines[0]) {
        return;
    }
    const float playerX = game.onFoot() ? game.ashore().x() : game.mBoat.mX;
    const int m = static_cast<int>(playerX / WORLD_UNITS_PER_M);
    const CameraState& cam = frame.mCamera;
    // The view is the world height at the middle of the screen, in whole metres.
    const int view = static_cast<int>(
        (cam.unzoomY(static_cast<float>(GlobalScreenHeight) / 2.0f) + cam.mCamY) / WORLD_UNITS_PER_M);
    // One key for everything the lines show: position, view, world, both flags and the language.
    const int key =
        (((m * 4096 + (view & 4095)) * 2 + game.worldKind()) * 2 + (frame.mDevCamFree ? 1 : 0)) * 4 +
        (frame.mDevFullBright ? 2 : 0) + (CurrentLanguage() == LANG_DE ? 1 : 0);
    // An unchanged key skips rebuilding all four texts.
    if (key == mShownDevKey) {
        return;
    }
    mShownDevKey = key;
    mDevLines[0]->updateText(
        Tr("DEV  ·  x %d m  ·  depth %.0f m  ·  view %d m%s%s  ·  Ctrl+Shift+D: off",
           "DEV  ·  x %d m  ·  Tiefe %.0f m  ·  Blick %d m%s%s  ·  Strg+Umschalt+D: aus"),
        m, static_cast<double>(game.mWorld.groundDepthM(game.mBoat.mX)), view,
        frame.mDevCamFree ? Tr(" (free)", " (frei)") : "",
        frame.mDevFullBright ? Tr(" · full light", " · volles Licht") : "");
    // The fixed lines are rewritten with the first one, so a change of language reaches them too.
    mDevLines[1]->updateText("%s",
                             Tr("1 harbour  2 forest  3 needle  4 ruin  5 jetty  6 lighthouse  7 arch  8 end",
                                "1 Hafen  2 Wald  3 Nadel  4 Ruine  5 Steg  6 Leuchtturm  7 Bogen  8 Ende"));
    mDevLines[2]->updateText("%s",
                             Tr("PgUp/PgDn ±100 m  ·  click chart  ·  N +1 h  ·  + 100 €  ·  B bait ball",
                                "Bild↑/↓ ±100 m  ·  Karte klicken  ·  N +1 h  ·  + 100 €  ·  B Futterfisch"));
    mDevLines[3]->updateText("%s",
                             Tr("Shift+arrows / wheel: camera  ·  0: follow boat  ·  V: full light",
                                "Umschalt+Pfeile / Rad: Kamera  ·  0: Boot folgen  ·  V: volles Licht"));
    // The lines are stacked 17 px apart, starting at y 44.
    for (int j = 0; j < HUD_DEV_TEXT_COUNT; ++j) {
        mDevLines[j]->setPosition(20, 44 + 17 * j);
    }
}

void Hud::drawDevPanel(const HudFrame& frame) {
    if (!frame.mDevMode || !mDevLines[0]) {
        return;
    }
    int widest = 0;
    for (const Text* line : mDevLines) {
        widest = std::max(widest, line->mDest.w);
    }
    static GeometryBatch sPanel; // scratch
    // The panel is the widest line plus 16 px wide and 74 px tall from y 40, which covers the four
    // stacked rows.
    sPanel.rect(12.0f, 40.0f, static_cast<float>(16 + widest), 74.0f, SDL_Color{60, 20, 10, 190});
    sPanel.rect(12.0f, 40.0f, static_cast<float>(16 + widest), 1.0f, SDL_Color{255, 170, 80, 200});
    sPanel.flush();
    for (const Text* line : mDevLines) {
        line->draw();
    }
}
