/*
 * Draws living fish from per-species sprite sheets, with one sheet per species loaded and unloaded
 * together. draw culls fish that are off view or too dark and passes the rest to drawFish.
 * drawFish maps the turn animation to a sheet row and mirroring, the tail phase to a column and
 * vertical speed to a tilt. It tints the sprite and its silhouette by depth fog and visibility.
 * drawCaught reuses drawFish for a fish held outside the population, and speciesAt finds the
 * nearest visible fish under a point.
 */
#include "Fish.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "WaterColor.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Clamping to 0..255 before the cast keeps the float-to-byte conversion in range.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

void FishPopulation::loadSprites() {
    for (int id = 0; id < SPECIES_COUNT; ++id) {
        const FishSprite& sprite = GetFishSprite(id);
        mSheets[id].load(sprite.mFile, sprite.mCellW, sprite.mCellH, true);
    }
}

void FishPopulation::unloadSprites() {
    for (SpriteSheet& sheet : mSheets) {
        sheet.unload();
    }
}

void FishPopulation::drawFish(const Fish& fish, const FrameView& view, float visibility) const {
    if (fish.mSpecies < 0 || fish.mSpecies >= SPECIES_COUNT) {
        return;
    }
    const SpriteSheet& sheet = mSheets[fish.mSpecies];
    if (!sheet.loaded()) {
        return;
    }
    const FishSprite& sprite = GetFishSprite(fish.mSpecies);
    float scale = LengthPx(fish) / sprite.mPxPerLength;

    // Yaw as for the boat: 0 is the side view facing east, pi facing west.
    float t = 0.5f * (1.0f - Clamp(fish.mTurnPos, -1.0f, 1.0f));
    float yaw = t * t * (3.0f - 2.0f * t) * PI_F;
    // Past a quarter turn the sprite is mirrored, and the yaw is folded back into 0..pi/2 and
    // quantised to rows 0..4, clamped to the sheet's row count.
    bool mirrored = yaw > 0.5f * PI_F;
    float folded = mirrored ? PI_F - yaw : yaw;
    int row =
        std::clamp(static_cast<int>(std::lround(folded / (0.5f * PI_F) * 4.0f)), 0, FISH_SHEET_ROWS - 1);
    float phase = std::fmod(fish.mTailPhase, TWO_PI_F);
    if (phase < 0.0f) {
        phase += TWO_PI_F;
    }
    // One tail cycle of 2 pi passes through every column.
    int col = static_cast<int>(phase / TWO_PI_F * FISH_SHEET_COLUMNS) % FISH_SHEET_COLUMNS;
    // The tilt is 0.6 of the path angle, capped at 0.5 rad; flooring horizontal speed at 5 stops
    // slow fish from pointing straight up or down.
    float angle = Clamp(0.6f * std::atan2(fish.mVel.y, std::max(std::fabs(fish.mVel.x), 5.0f)), -0.5f, 0.5f);
    if (mirrored) {
        angle = -angle;
    }

    // The sprite maps onto black ... white of the fogged depth, the silhouette adds the dark end,
    // so with falling visibility the fish fades into the water colour.
    float depthM = std::max(0.0f, fish.mPos.y / WORLD_UNITS_PER_M);
    float fog = 0.6f * depthM;
    SDL_Color black = FoggedByDepthDay(view.mWorldIndex, Rgba(0, 0, 0, 255), fog);
    SDL_Color white = FoggedByDepthDay(view.mWorldIndex, Rgba(255, 255, 255, 255), fog);
    // The tint scales the span between fogged white and fogged black by visibility.
    SDL_Color tint{Channel((white.r - black.r) * visibility), Channel((white.g - black.g) * visibility),
                   Channel((white.b - black.b) * visibility), 255};
    SDL_Color glow = MixColor(WaterColorAtDepth(view, depthM), black, visibility);
    glow.a = 255;

    float x = fish.mPos.x - view.mCamX;
    float y = fish.mPos.y - view.mCamY;
    float ox = 0.5f * static_cast<float>(sprite.mCellW);
    float oy = 0.5f * static_cast<float>(sprite.mCellH);
    sheet.draw(col, row, x, y, ox, oy, scale, angle, mirrored, tint);
    sheet.drawSilhouette(col, row, x, y, ox, oy, scale, angle, mirrored, glow);
}

void FishPopulation::draw(const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    for (const Fish& fish : mFish) {
        if (!fish.mAlive) {
            continue;
        }
        float len = LengthPx(fish);
        // Fish are culled with one body length of margin around the view.
        if (fish.mPos.x + len < camX || fish.mPos.x - len > camX + view.mW || fish.mPos.y + len < camY ||
            fish.mPos.y - len > camY + view.mH) {
            continue;
        }
        // Fish in the dark are invisible.
        float visibility = view.mLight ? view.mLight->visibilityAt(fish.mPos) : 1.0f;
        if (visibility < FISH_MIN_VISIBILITY) {
            continue;
        }
        drawFish(fish, view, visibility);
    }
}

void FishPopulation::drawCaught(int species, float lengthCm, Vec2 pos, float turnPos, float vx, float vy,
                                float tailPhase, const FrameView& view, float visibility) const {
    // The first fish supplies the fields not set below, or a default fish is used when the list is
    // empty.
    Fish fish = mFish.empty() ? Fish{} : mFish[0];
    fish.mSpecies = species;
    fish.mLengthCm = lengthCm;
    fish.mPos = pos;
    fish.mTurnPos = turnPos;
    fish.mVel = {vx, vy};
    fish.mTailPhase = tailPhase;
    drawFish(fish, view, visibility);
}

// Returns the species of the nearest living, visible fish whose box (half its length plus 4 px
// wide, a fifth plus 4 px high) contains the point, or -1; visibility is checked only for closer
// candidates.
int FishPopulation::speciesAt(float wx, float wy, const Lighting& light) const {
    int best = -1;
    float bestD2 = 0.0f;
    for (const Fish& fish : mFish) {
        if (!fish.mAlive) {
            continue;
        }
        float len = LengthPx(fish);
        float dx = fish.mPos.x - wx;
        float dy = fish.mPos.y - wy;
        if (std::fabs(dx) > 0.5f * len + 4.0f || std::fabs(dy) > 0.2f * len + 4.0f) {
            continue;
        }
        float d2 = dx * dx + dy * dy;
        if (best >= 0 && d2 >= bestD2) {
            continue;
        }
        if (light.visibilityAt(fish.mPos) < FISH_MIN_VISIBILITY) {
            continue;
        }
        best = fish.mSpecies;
        bestD2 = d2;
    }
    return best;
}
