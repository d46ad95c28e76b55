/*
 * Draws the boat, its wake and smoke, a parked boat and the captain, using two file-wide geometry
 * batches that each method fills and flushes before returning. Boat-local points go through
 * toScreen(), so rod, windows, lamps and captain follow turn and pitch. The hull and lit-window
 * rows come from the variant's sheet, at the column chosen by yawColumn(). Daylight enters through
 * mAmbient and mWarm: lightColor() grades opaque parts, while window and lamp glows scale with
 * night = 1 - mAmbient and go through the glow batch additively.
 */
#include "Boat.hpp"
#include "GearShapes.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Shared by every method here; each flushes what it added before returning, so no geometry carries
// over between calls.
GeometryBatch sBatch;
GeometryBatch sGlowBatch;

// Alpha of the lit-window row: a faint glow by day, full at night.
float GlowFor(float night) {
    // Night 0 gives 0.12, night 0.5 gives 0.67, and from night 0.8 up the glow is full.
    return std::min(1.0f, 0.12f + 1.1f * night);
}

Uint8 ClampByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

SDL_Color Boat::lightColor(int r, int g, int b, int a) const {
    // Ambient 0 still leaves 20% brightness. Warm light boosts red by 18% and green by 2% and
    // cools blue by 12%, while darkness adds up to 15% blue. With mAmbient 0 and mWarm 0, white
    // becomes 51, 51, 58.
    float amb = 0.2f + 0.8f * mAmbient;
    int red = std::min(255, static_cast<int>(r * amb * (1.0f + 0.18f * mWarm)));
    int green = std::min(255, static_cast<int>(g * amb * (1.0f + 0.02f * mWarm)));
    int blue = std::min(255, static_cast<int>(b * amb * (1.0f - 0.12f * mWarm + 0.15f * (1.0f - mAmbient))));
    // The lower bound keeps every channel non-negative whatever mWarm is.
    return Rgba(std::max(0, red), std::max(0, green), std::max(0, blue), a);
}

const SpriteSheet& Boat::sheetFor(int variant) const {
    // Only BOAT_NET selects the net sheet; every other variant draws with the cutter's.
    return variant == BOAT_NET ? mNetSheet : mSheet;
}

void Boat::drawWake(const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    if (mWake.empty()) {
        return;
    }
    sBatch.reserve(mWake.size() * 8);
    for (const WakeParticle& p : mWake) {
        // t is the share of life used, and a zero lifetime counts as spent.
        float t = p.mLifeMs > 0.0f ? p.mAgeMs / p.mLifeMs : 1.0f;
        // Alpha fades from 170 to 0 while the disc grows from 1 to 2.5 times its size.
        SDL_Color c = Rgba(225, 236, 238, static_cast<int>(170.0f * (1.0f - t)));
        GearShapes::Disc(sBatch, {p.mX - camX, p.mY - camY}, (1.0f + 1.5f * t) * p.mSize, c, 8);
    }
    sBatch.flush();
}

void Boat::drawSmoke(const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    if (mSmoke.empty()) {
        return;
    }
    sBatch.reserve(mSmoke.size() * 14);
    float light = 0.2f + 0.8f * mAmbient;
    for (const SmokeParticle& p : mSmoke) {
        float t = p.mLifeMs > 0.0f ? p.mAgeMs / p.mLifeMs : 1.0f;
        // Darker smoke is greyer: the grey level drops from 125 to 70 as mDarkness goes from 0 to
        // 1, scaled by the same 0.2...1 daylight factor.
        int g = static_cast<int>((125.0f - 55.0f * p.mDarkness) * light);
        // Alpha ramps in over the first twelfth of life, then fades linearly. At t = 0.5 with
        // mDarkness 0 it is 150*0.5*1 = 75.
        int alpha = static_cast<int>((150.0f + 30.0f * p.mDarkness) * (1.0f - t) * std::min(1.0f, 12.0f * t));
        SDL_Color inner = Rgba(g, g, g + 4, alpha);
        SDL_Color outer = Rgba(g, g, g + 4, 0);
        // The sqrt makes puffs swell fast early: the radius is 25% of size at birth and 62.5% at a
        // quarter of life.
        GearShapes::Glow(sBatch, {p.mX - camX, p.mY - camY}, (0.25f + 0.75f * std::sqrt(t)) * p.mSize, inner,
                         outer, 14);
    }
    sBatch.flush();
}

void Boat::draw(const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    // Without its sheet the hull is missing, but rod, lamps and captain still show where the boat is.
    const SpriteSheet& sheet = sheetFor(mVariant);
    bool flip = yawFlipped();
    int column = yawColumn();
    float night = 1.0f - mAmbient;
    float glow = GlowFor(night);
    // nearSign picks the lz side facing the viewer, so windows and captain stay on the visible
    // flank after a turn.
    float nearSign = flip ? -1.0f : 1.0f;

    if (mVariant == BOAT_CUTTER) {
        // The rod bends from the butt towards the tip pulled by the line.
        Vec2 butt = toScreen(-42.0f, -12.0f, 0.0f, camX, camY);
        Vec2 straightTip = toScreen(-78.0f, -58.0f, 0.0f, camX, camY);
        Vec2 tipWorld = rodTipWorld();
        Vec2 tip{tipWorld.x - camX, tipWorld.y - camY};
        // A control point 60% along the unbent rod keeps the butt straight and puts the curve
        // toward the pulled tip.
        Vec2 ctrl{butt.x + 0.6f * (straightTip.x - butt.x), butt.y + 0.6f * (straightTip.y - butt.y)};
        SDL_Color rod = lightColor(70, 52, 36);
        Vec2 prev = butt;
        for (int i = 1; i <= 8; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            Vec2 p = GearShapes::Quadratic(butt, ctrl, tip, t);
            float segMid = (static_cast<float>(i) - 0.5f) / 8.0f;
            // Width tapers from 1.925 px in the first of the 8 segments to 0.875 px at the tip.
            GearShapes::Line(sBatch, prev, p, 2.0f - 1.2f * segMid, rod);
            prev = p;
        }
        GearShapes::Disc(sBatch, toScreen(-47.0f, -19.0f, 0.0f, camX, camY), 2.4f, lightColor(150, 150, 140),
                         10);
        // The rod is flushed before the hull so that the sprite covers its butt.
        sBatch.flush();
    }

    Vec2 origin = toScreen(0.0f, 0.0f, 0.0f, camX, camY);
    // Row 0 is the hull, graded by lightColor. Row 1 is laid on top with alpha from GlowFor, so
    // the windows stay faint by day.
    sheet.draw(column, 0, origin.x, origin.y, BOAT_ANCHOR_X, BOAT_ANCHOR_Y, BOAT_SPRITE_SCALE, mAngle, flip,
               lightColor(255, 255, 255));
    sheet.draw(column, 1, origin.x, origin.y, BOAT_ANCHOR_X, BOAT_ANCHOR_Y, BOAT_SPRITE_SCALE, mAngle, flip,
               Rgba(255, 255, 255, static_cast<int>(255.0f * glow)));

    if (night > 0.05f) {
        // Wheelhouse windows flicker a little, like a lamp behind glass.
        const float base[3] = {1.0f, 0.86f, 0.94f};
        float lz = 12.0f * nearSign;
        for (int i = 0; i < 3; ++i) {
            float fi = static_cast<float>(i);
            // Each window flickers between 97% and 100% of its base level, with its own rate and
            // phase.
            float level = base[i] * (0.97f + 0.03f * std::sin(mClockS * (0.23f + 0.07f * fi) + 2.1f * fi));
            float x0 = 9.0f * fi - 28.0f;
            float x1 = 9.0f * fi - 22.0f;
            Vec2 a = toScreen(x0, -33.0f, lz, camX, camY);
            Vec2 b = toScreen(x1, -33.0f, lz, camX, camY);
            Vec2 c = toScreen(x1, -25.0f, lz, camX, camY);
            Vec2 d = toScreen(x0, -25.0f, lz, camX, camY);
            // A window below full level gets a dark overlay whose alpha tracks the shortfall;
            // level 0.97 at full glow gives alpha 7. Only at level 1 does a window get the warm
            // additive quad instead.
            if (level < 1.0f) {
                SDL_Color dark = Rgba(24, 16, 10, static_cast<int>(255.0f * (1.0f - level) * glow));
                sBatch.quad(a, b, c, d, dark, dark, dark, dark);
            } else {
                SDL_Color warm = Rgba(255, 190, 110, static_cast<int>(60.0f * glow * night));
                sGlowBatch.quad(a, b, c, d, warm, warm, warm, warm);
            }
        }
        sBatch.flush();
        sGlowBatch.flushAdditive();
    }

    // The captain is drawn after the windows, so the figure stands in front of them.
    if (mCaptainAboard) {
        drawCaptain(camX, camY, nearSign, glow);
    }

    if (night > 0.05f) {
        // This is cabin spill light: a 34 px radial glow at the wheelhouse whose alpha reaches 90
        // at full night.
        SDL_Color inner = Rgba(150, 110, 50, static_cast<int>(90.0f * night));
        SDL_Color outer = Rgba(150, 110, 50, 0);
        GearShapes::Glow(sGlowBatch, toScreen(-15.0f, -29.0f, 12.0f * nearSign, camX, camY), 34.0f, inner,
                         outer, 20);
    }
    Vec2 lamp = toScreen(12.0f, -67.0f, 0.0f, camX, camY);
    // The masthead lamp shows even by day, with radius 7 px and alpha 110 in full daylight, rising
    // to 17 px and 210 at full night. A solid core disc is drawn after the additive pass.
    GearShapes::Glow(sGlowBatch, lamp, 7.0f + 10.0f * night,
                     Rgba(255, 220, 150, static_cast<int>(110.0f + 100.0f * night)), Rgba(255, 220, 150, 0),
                     16);
    sGlowBatch.flushAdditive();
    GearShapes::Disc(sBatch, lamp, 1.8f, Rgba(255, 236, 190, 255), 8);
    sBatch.flush();
}

void Boat::drawCaptain(float camX, float camY, float nearSign, float glow) const {
    // The figure is lit by daylight and, at night, by the window glow: k is 0.72 in full daylight
    // and 0.694 at full night with glow 1.
    float k = 0.72f * (0.2f + 0.8f * mAmbient) + (1.0f - mAmbient) * glow * 0.55f;
    auto shade = [k](int r, int g, int b) {
        return SDL_Color{ClampByte(r * k), ClampByte(g * k), ClampByte(b * k), 255};
    };
    float lz = 12.0f * nearSign;
    // A 0.15 px bob; at() adds it to ly so the whole figure moves together.
    float bob = 0.15f * std::sin(1.7f * mClockS);
    auto at = [&](float lx, float ly) { return toScreen(lx, ly + bob, lz, camX, camY); };

    // Head centre in boat-local coordinates; every part of the figure is placed relative to it.
    const float hx = -6.6f;
    const float hy = -30.0f;
    // Coat: shoulders and body below the head, the back half in shadow.
    SDL_Color coat = shade(220, 178, 40);
    SDL_Color coatDark = shade(168, 128, 24);
    sBatch.quad(at(hx - 3.2f, hy + 2.2f), at(hx + 2.8f, hy + 2.2f), at(hx + 3.0f, hy + 8.0f),
                at(hx - 3.4f, hy + 8.0f), coat, coat, coat, coat);
    sBatch.quad(at(hx - 3.2f, hy + 2.2f), at(hx - 1.0f, hy + 2.2f), at(hx - 1.0f, hy + 8.0f),
                at(hx - 3.4f, hy + 8.0f), coatDark, coatDark, coatDark, coatDark);
    // Face and eye, looking towards the bow.
    GearShapes::Disc(sBatch, at(hx, hy), 2.2f, shade(236, 190, 150), 10);
    GearShapes::Disc(sBatch, at(hx + 1.1f, hy - 0.3f), 0.45f, shade(30, 24, 20), 6);
    // Sou'wester hat: crown and a brim that droops at the back.
    SDL_Color hat = shade(250, 206, 50);
    sBatch.quad(at(hx - 2.0f, hy - 3.8f), at(hx + 1.8f, hy - 3.8f), at(hx + 2.2f, hy - 1.4f),
                at(hx - 2.4f, hy - 1.4f), hat, hat, hat, hat);
    GearShapes::Line(sBatch, at(hx - 3.6f, hy - 0.6f), at(hx + 3.2f, hy - 1.6f), 1.0f, hat);
    sBatch.flush();
}

void Boat::drawParked(int variant, float x, float facing, float y, float angle, const FrameView& view) const {
    const float camX = view.mCamX;
    const float camY = view.mCamY;
    float sx = x - camX;
    // Culls on x only, 150 px beyond either screen edge.
    if (sx < -150.0f || sx > static_cast<float>(GlobalScreenWidth) + 150.0f) {
        return;
    }
    const SpriteSheet& sheet = sheetFor(variant);
    float sy = y - camY;
    // Parked boats skip the yaw model: facing only mirrors lx, and column 0 is always used.
    float dir = facing < 0.0f ? -1.0f : 1.0f;
    float ca = std::cos(angle);
    float sa = std::sin(angle);
    auto local = [&](float lx, float ly) {
        float px = dir * lx;
        return Vec2{sx + px * ca - ly * sa, sy + px * sa + ly * ca};
    };
    if (variant == BOAT_CUTTER) {
        // The rod is drawn straight with no bend, and the hull is tinted plain grey instead of
        // using lightColor, so warm light does not touch parked boats.
        GearShapes::Line(sBatch, local(-42.0f, -12.0f), local(-78.0f, -58.0f), 1.5f, lightColor(70, 52, 36));
        GearShapes::Disc(sBatch, local(-47.0f, -19.0f), 2.4f, lightColor(150, 150, 140), 10);
        sBatch.flush();
    }
    int grey = static_cast<int>(255.0f * (0.2f + 0.8f * mAmbient));
    sheet.draw(0, 0, sx, sy, BOAT_ANCHOR_X, BOAT_ANCHOR_Y, BOAT_SPRITE_SCALE, angle, dir < 0.0f,
               Rgba(grey, grey, grey, 255));
    float glow = GlowFor(1.0f - mAmbient);
    sheet.draw(0, 1, sx, sy, BOAT_ANCHOR_X, BOAT_ANCHOR_Y, BOAT_SPRITE_SCALE, angle, dir < 0.0f,
               Rgba(255, 255, 255, static_cast<int>(255.0f * glow)));
}
