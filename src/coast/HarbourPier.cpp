// On and by the pier: the small fishing boat moored at the quay, the crane with its net bag, the
// rocks in the surf, and the fish hall with its sliding doors, lamp and name board.
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

#include "MathUtil.hpp"
#include "Water.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// DrawWaterfront returns before building a painter once the raw camera x (v.mCamX) is past this
// value, so the boat, crane and rocks cost nothing there.
constexpr float WATERFRONT_SKIP_CAM_X = 1300.0f;

// One rock standing in the surf: centre x, full width and height above the water line, all in
// world units.
struct SurfRock {
    float mX;
    float mW;
    float mH;
};
// The rocks cover world x 679 to 774, and their foam discs reach about 675 to 778 at scale 1,
// inside the 660 to 790 range that DrawWaterfront tests.
constexpr SurfRock SURF_ROCKS[4] = {{690, 22, 14}, {716, 16, 9}, {742, 26, 12}, {768, 12, 6}};

// Base colours; each use passes them through lit() first, and any Scale() shading is applied to
// the lit colour.
constexpr SDL_Color HULL_BLUE{42, 74, 132, 255};
constexpr SDL_Color WHITE{236, 234, 226, 255};
constexpr SDL_Color RED{176, 50, 42, 255};
constexpr SDL_Color IRON{52, 50, 54, 255};
constexpr SDL_Color ROPE{150, 130, 96, 255};
constexpr SDL_Color HALL_PLANKS{74, 98, 102, 255};
constexpr SDL_Color HALL_ROOF{112, 44, 38, 255};
constexpr SDL_Color WOOD{118, 84, 56, 255};

// With no water model the surface is the flat line y = 0, which is also the base line of the surf
// rocks.
float SurfaceAt(const HarbourView& v, float x) {
    return v.mWater ? v.mWater->surfaceY(x) : 0.0f;
}

// Points of the moored boat, in its own frame (x along the hull, y down), turned by its tilt.
struct BoatFrame {
    // Position of the hull's origin on the water, with the cosine and sine of its tilt.
    float mX;
    float mY;
    float mCos;
    float mSin;
    // at() gives a screen point for quad and tri; world() gives the same point in world
    // coordinates for line and window, which take world points. With tilt 0, at(lx, ly) is S(mX +
    // lx, mY + ly).
    Vec2 at(const Painter& p, float lx, float ly) const {
        return p.S(mX + lx * mCos - ly * mSin, mY + lx * mSin + ly * mCos);
    }
    Vec2 world(float lx, float ly) const {
        return Vec2{mX + lx * mCos - ly * mSin, mY + lx * mSin + ly * mCos};
    }
};

void MooredBoat(Painter& p, float deckY) {
    const HarbourView& v = p.v;
    const float bx = 470.0f;
    const float y = SurfaceAt(v, bx);
    // The tilt is the water's slope over 40 units around the boat. If the surface is 4 lower at x
    // 450 than at 490 (y grows downward), atan2(4, 40) is about 0.1 rad, so the stern dips and the
    // hull rides the wave.
    const float tilt = std::atan2(SurfaceAt(v, bx + 20.0f) - SurfaceAt(v, bx - 20.0f), 40.0f);
    const BoatFrame f{bx, y, std::cos(tilt), std::sin(tilt)};
    auto quad = [&](float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                    SDL_Color c) {
        p.quad(f.at(p, x0, y0), f.at(p, x1, y1), f.at(p, x2, y2), f.at(p, x3, y3), c);
    };
    const SDL_Color hull = p.lit(HULL_BLUE);
    const SDL_Color white = p.lit(WHITE);
    const SDL_Color red = p.lit(RED);
    // Hull: bow to the left, a raked stem and a rounded stern.
    quad(-34.0f, -9.0f, 28.0f, -9.0f, 22.0f, 3.0f, -24.0f, 3.0f, hull);
    // Keel under the hull, a darker point 3 below the waterline band.
    p.tri(f.at(p, -24.0f, 3.0f), f.at(p, 22.0f, 3.0f), f.at(p, 0.0f, 6.0f), Scale(hull, 0.8f));
    quad(-24.0f, 1.2f, 23.5f, 1.2f, 22.5f, 3.2f, -23.0f, 3.2f, red);
    quad(-34.5f, -10.2f, 28.5f, -10.2f, 28.0f, -8.6f, -34.0f, -8.6f, white);
    // Wheelhouse with a red roof and one window, and the mast behind it.
    const Vec2 mastFoot = f.world(-8.0f, -10.0f);
    const Vec2 mastTop = f.world(-8.0f, -46.0f);
    // The mast is a world-space line from two frame points, so it leans with the hull.
    p.line(mastFoot.x, mastFoot.y, mastTop.x, mastTop.y, 1.2f, p.lit(WOOD));
    quad(2.0f, -24.0f, 18.0f, -24.0f, 18.0f, -10.0f, 2.0f, -10.0f, white);
    quad(0.5f, -26.5f, 19.5f, -26.5f, 19.5f, -24.0f, 0.5f, -24.0f, red);
    const Vec2 win = f.world(6.0f, -21.5f);
    // Lighting comes from the shared window rule with this id and seed, like any other window of
    // the scenery.
    p.window(win.x, win.y, 6.0f, 5.5f, 7, 970u, 10.0f);
    // The mooring line from the bow to a post on the deck.
    const Vec2 bow = f.world(-33.0f, -9.5f);
    // The deck ends of both mooring lines are fixed posts at x 428 and 512, 4 above the deck,
    // while the boat ends follow the tilt, so the lines stretch and slacken as the hull rocks.
    p.line(bow.x, bow.y, 428.0f, deckY - 4.0f, 0.5f, p.lit(ROPE));
    const Vec2 stern = f.world(27.0f, -9.5f);
    p.line(stern.x, stern.y, 512.0f, deckY - 4.0f, 0.5f, p.lit(ROPE));
}

void Crane(Painter& p, float deckY) {
    const float x = 318.0f;
    const SDL_Color steel = p.lit(SDL_Color{196, 150, 52, 255});
    const SDL_Color dark = Scale(steel, 0.7f);
    p.rect(x - 3.0f, deckY - 4.0f, x + 3.0f, deckY - 2.0f, p.lit(IRON));
    p.rect(x - 1.5f, deckY - 64.0f, x + 1.5f, deckY - 2.0f, steel);
    // The right third of the 3-wide mast is painted darker over the lit steel to shade it.
    p.rect(x + 0.5f, deckY - 64.0f, x + 1.5f, deckY - 2.0f, dark);
    p.line(x, deckY - 64.0f, 362.0f, deckY - 70.0f, 2.0f, steel);
    p.line(x, deckY - 50.0f, x + 26.0f, deckY - 67.5f, 0.8f, dark);
    // The bag swings 2 units either way, one cycle every 2π / 0.9, about 7 seconds of mTime. Only
    // x swings; the bag's height stays at deckY - 38.
    const float swing = 2.0f * std::sin(0.9f * p.v.mTime);
    const float bagX = 362.0f + swing;
    const float bagY = deckY - 38.0f;
    p.line(362.0f, deckY - 70.0f, bagX, bagY - 5.0f, 0.4f, p.lit(IRON));
    p.disc(bagX, bagY, 5.5f, 5.0f, p.lit(SDL_Color{84, 138, 72, 255}), p.lit(SDL_Color{46, 92, 48, 255}), 10);
    const SDL_Color mesh = p.lit(SDL_Color{40, 70, 40, 255});
    p.line(bagX - 4.0f, bagY - 2.0f, bagX + 4.0f, bagY + 2.5f, 0.35f, mesh);
    p.line(bagX - 4.0f, bagY + 2.0f, bagX + 4.0f, bagY - 2.5f, 0.35f, mesh);
}

// Everything here follows the clock, so none of it is cached.
void SurfRocks(Painter& p) {
    const float t = p.v.mTime;
    const SDL_Color rock = p.lit(SDL_Color{92, 88, 84, 255});
    const SDL_Color rockHi = p.lit(SDL_Color{126, 120, 112, 255});
    for (const SurfRock& r : SURF_ROCKS) {
        const float h = 0.5f * r.mW;
        // Half width. The top corners sit at -0.4h and +0.3h, the right one lower (0.9 mH), and
        // the two left corners take the lighter colour.
        p.quad(p.S(r.mX - h, 3.0f), p.S(r.mX - 0.4f * h, -r.mH), p.S(r.mX + 0.3f * h, -0.9f * r.mH),
               p.S(r.mX + h, 3.0f), rockHi, rockHi, rock, Scale(rock, 0.8f));
        SDL_Color foam = p.lit(SDL_Color{236, 242, 246, 255});
        // Alpha runs from 120 to 220, so it fits a Uint8. The 0.1 × mX phase staggers neighbours:
        // rocks at 690 and 716 are 2.6 rad apart.
        foam.a = static_cast<Uint8>(120.0f + 100.0f * (0.5f + 0.5f * std::sin(1.7f * t + 0.1f * r.mX)));
        SDL_Color rim = foam;
        rim.a = 0;
        // The foam ellipse sits 0.5 under the surface at the rock, fading to alpha 0 at its rim.
        p.disc(r.mX, SurfaceAt(p.v, r.mX) + 0.5f, h + 4.0f, 2.2f, foam, rim, 12);
    }
}

} // namespace

// Each piece is tested against the visible world range (40 margin) by a fixed x extent: boat 470 ±
// 40, crane 308 to 368 (covering the jib tip at 362 and the bag's swing), rocks 660 to 790. All
// pieces share one painter, flushed once.
void DrawWaterfront(const HarbourView& v, float screenW, float deckY) {
    if (v.mCamX > WATERFRONT_SKIP_CAM_X) {
        return;
    }
    Painter p(v);
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleRange(p, screenW, 40.0f, lo, hi);
    if (470.0f + 40.0f >= lo && 470.0f - 40.0f <= hi) {
        MooredBoat(p, deckY);
    }
    if (318.0f + 50.0f >= lo && 318.0f - 10.0f <= hi) {
        Crane(p, deckY);
    }
    if (790.0f >= lo && 660.0f <= hi) {
        SurfRocks(p);
    }
    p.flush();
}

// Returns the name board's centre y (top + 7.5), even when the hall is off screen, so the board's
// text can still be placed.
float DrawFishHall(const HarbourView& v, float hallX, float halfWidth, float deckY, float pierEndX) {
    const float base = deckY - 4.0f;
    const float top = base - 32.0f;
    const float boardY = top + 7.5f;
    Painter p(v);
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleRange(p, v.mW, 40.0f, lo, hi);
    if (hallX + halfWidth < lo || hallX - halfWidth > hi) {
        return boardY;
    }
    const float x0 = hallX - halfWidth;
    const float x1 = hallX + halfWidth;
    // Walls, roof, crates and the davit never move: kept from frame to frame.
    static SceneryCache sHall;
    sHall.prepare(p, hallX + 1000.0f * halfWidth, deckY + 10000.0f * pierEndX);

    // Walls: boards every 5, white corners, the shadow under the eave.
    sHall.part(p, 0, [&](Painter& q) {
        const SDL_Color planks = q.lit(HALL_PLANKS);
        const SDL_Color white = q.lit(WHITE);
        q.rect(x0, top, x1, base, planks);
        const SDL_Color seam = Scale(planks, 0.78f);
        // With halfWidth 50, seams fall at x0 + 5 up to x0 + 95: 19 seams, none on the white
        // corners.
        for (float x = x0 + 5.0f; x < x1 - 0.5f; x += 5.0f) {
            q.rect(x - 0.25f, top, x + 0.25f, base, seam);
        }
        q.rectV(x0, top, x1, top + 4.0f, Scale(planks, 0.5f), planks);
        q.rect(x0, top, x0 + 1.5f, base, white);
        q.rect(x1 - 1.5f, top, x1, base, white);
    });

    // The sliding double door: lit inside at night, or while somebody goes in or out.
    const float doorTop = top + 9.0f;
    const float leafW = 15.0f;
    // gap is how far each leaf slides from the centre: up to 7 while people pass, and at least 5
    // at night so the lit inside shows.
    const float gap = std::max(7.0f * DoorOpen(p, hallX), p.night() ? 5.0f : 0.0f);
    // dark scales both halos, so they fade to nothing in full daylight.
    const float dark = 1.0f - v.mDaylight;
    if (gap > 0.0f) {
        // The warm inside spans both leaves' closed positions; the leaves are painted over it,
        // leaving only the opening visible.
        p.rectV(hallX - leafW, doorTop, hallX + leafW, base, SDL_Color{255, 214, 140, 255},
                SDL_Color{230, 160, 80, 255});
        p.halo(hallX, 0.5f * (doorTop + base), 46.0f,
               SDL_Color{static_cast<Uint8>(150.0f * dark), static_cast<Uint8>(110.0f * dark),
                         static_cast<Uint8>(50.0f * dark), 255});
    }
    const SDL_Color leaf = p.lit(SDL_Color{98, 122, 124, 255});
    const SDL_Color brace = Scale(leaf, 0.72f);
    for (int side = -1; side <= 1; side += 2) {
        // For hallX 600 and gap 7, the right leaf covers 607 to 622 and the left 578 to 593. min
        // and max put the left leaf's corners in order.
        const float inner = hallX + static_cast<float>(side) * gap;
        const float outer = inner + static_cast<float>(side) * leafW;
        const float lx0 = std::min(inner, outer);
        const float lx1 = std::max(inner, outer);
        p.rect(lx0, doorTop, lx1, base, leaf);
        p.rect(lx0, doorTop, lx1, doorTop + 1.0f, brace);
        p.rect(lx0, base - 1.0f, lx1, base, brace);
        p.line(lx0 + 0.5f, base - 1.0f, lx1 - 0.5f, doorTop + 1.0f, 0.8f, brace);
    }
    // The rail spans both leaves at their current opening, plus 1 on each side.
    p.rect(hallX - leafW - gap - 1.0f, doorTop - 1.0f, hallX + leafW + gap + 1.0f, doorTop, p.lit(IRON));

    // Both windows share a seed but differ in id, so each is lit by its own rule.
    p.window(x0 + 5.0f, top + 14.0f, 7.5f, 9.5f, 1, 515u, 16.0f);
    p.window(x1 - 12.5f, top + 14.0f, 7.5f, 9.5f, 2, 515u, 16.0f);

    // A net hung on the wall with three buoys.
    const SDL_Color net = p.lit(SDL_Color{60, 76, 70, 255});
    // The net hangs 4 right of the right leaf, so it shifts as the door opens. It is at most 14
    // wide, ends 15 before the corner, and is dropped when narrower than 4. For hallX 600,
    // halfWidth 50 and a shut door, it spans 619 to 633.
    const float nx0 = hallX + leafW + gap + 4.0f;
    const float nx1 = std::min(x1 - 15.0f, nx0 + 14.0f);
    if (nx1 > nx0 + 4.0f) {
        for (int k = 0; k <= 4; ++k) {
            const float fx = nx0 + (nx1 - nx0) * static_cast<float>(k) / 4.0f;
            p.line(fx, top + 13.0f, fx + 2.0f, base - 3.0f, 0.3f, net);
        }
        for (int k = 0; k < 4; ++k) {
            const float fy = top + 13.0f + 3.5f * static_cast<float>(k);
            p.line(nx0, fy, nx1 + 1.5f, fy + 0.6f, 0.3f, net);
        }
        const SDL_Color buoy = p.lit(SDL_Color{226, 96, 40, 255});
        for (int k = 0; k < 3; ++k) {
            p.disc(nx0 + 2.0f + 5.0f * static_cast<float>(k), top + 13.0f, 1.6f, buoy, 8);
        }
    }

    // Roof with the ventilator on the ridge.
    sHall.part(p, 1, [&](Painter& q) {
        const SDL_Color roof = q.lit(HALL_ROOF);
        q.quad(q.S(x0 - 3.0f, top + 0.5f), q.S(x1 + 3.0f, top + 0.5f), q.S(x1 - 10.0f, top - 15.0f),
               q.S(x0 + 10.0f, top - 15.0f), Scale(roof, 0.8f), Scale(roof, 0.8f), Scale(roof, 1.1f),
               Scale(roof, 1.1f));
        q.line(x0 + 10.0f, top - 15.0f, x1 - 10.0f, top - 15.0f, 1.0f, Scale(roof, 0.6f));
        const SDL_Color vent = q.lit(SDL_Color{120, 124, 128, 255});
        q.rect(hallX - 4.0f, top - 20.0f, hallX + 4.0f, top - 15.0f, vent);
        q.tri(q.S(hallX - 5.5f, top - 20.0f), q.S(hallX + 5.5f, top - 20.0f), q.S(hallX, top - 23.0f),
              Scale(vent, 0.8f));

        // The name board (its text is the engine's) and the lamp's bracket above the door.
        q.rect(hallX - 42.0f, top + 2.5f, hallX + 42.0f, top + 12.5f, q.lit(SDL_Color{226, 216, 190, 255}));
        q.rect(hallX - 41.0f, top + 3.5f, hallX + 41.0f, top + 11.5f, q.lit(SDL_Color{54, 46, 40, 255}));
        q.rect(hallX - 2.5f, top + 0.5f, hallX + 2.5f, top + 1.8f, q.lit(IRON));
    });
    if (p.night()) {
        // At night the lamp skips lit() and stays at full brightness, with a halo. By day it is a
        // lit grey bulb.
        p.disc(hallX, top + 2.2f, 1.6f, 1.2f, SDL_Color{255, 230, 170, 255}, SDL_Color{255, 230, 170, 255},
               8);
        p.halo(hallX, top + 2.2f, 34.0f,
               SDL_Color{static_cast<Uint8>(140.0f * dark), static_cast<Uint8>(110.0f * dark),
                         static_cast<Uint8>(60.0f * dark), 255});
    } else {
        p.disc(hallX, top + 2.2f, 1.6f, 1.2f, p.lit(SDL_Color{200, 196, 180, 255}),
               p.lit(SDL_Color{200, 196, 180, 255}), 8);
    }

    // Fish crates to the right, a barrel to the left, and the loading davit near the pier's end.
    const float dx = pierEndX - 18.0f;
    sHall.part(p, 2, [&](Painter& q) {
        const SDL_Color crate = q.lit(SDL_Color{170, 130, 84, 255});
        const float cx = x1 + 4.0f;
        for (int k = 0; k < 3; ++k) {
            // Crates 0 and 1 stand side by side, 9 apart. Crate 2 sits 4 in and 5 up, resting
            // across both.
            const float bx = cx + (k == 2 ? 4.0f : 9.0f * static_cast<float>(k));
            const float by = base - (k == 2 ? 5.0f : 0.0f);
            q.rect(bx, by - 5.0f, bx + 8.0f, by, crate);
            q.rect(bx, by - 2.8f, bx + 8.0f, by - 2.2f, Scale(crate, 0.7f));
            q.rect(bx + 0.5f, by - 5.0f, bx + 7.5f, by - 4.4f, q.lit(SDL_Color{190, 196, 204, 255}));
        }
        const SDL_Color barrel = q.lit(SDL_Color{120, 80, 50, 255});
        q.rectV(x0 - 10.0f, base - 10.0f, x0 - 3.0f, base, Scale(barrel, 1.1f), Scale(barrel, 0.8f));
        q.rect(x0 - 10.2f, base - 8.0f, x0 - 2.8f, base - 7.2f, q.lit(IRON));
        q.rect(x0 - 10.2f, base - 2.8f, x0 - 2.8f, base - 2.0f, q.lit(IRON));
        const SDL_Color iron = q.lit(IRON);
        q.rect(dx - 1.0f, base - 30.0f, dx + 1.0f, base, iron);
        q.line(dx, base - 30.0f, dx + 10.0f, base - 28.0f, 1.2f, iron);
    });

    // The davit's hook swings a little.
    const SDL_Color iron = p.lit(IRON);
    // The hook swings 0.8 either way; being time-driven, it stays out of the cache.
    const float sway = 0.8f * std::sin(1.3f * v.mTime);
    p.line(dx + 10.0f, base - 28.0f, dx + 10.0f + sway, base - 18.0f, 0.3f, iron);
    p.line(dx + 10.0f + sway, base - 18.0f, dx + 10.0f + sway, base - 16.0f, 0.7f, iron);
    p.line(dx + 10.0f + sway, base - 16.0f, dx + 11.5f + sway, base - 17.0f, 0.7f, iron);
    // Body, glow and cached parts are all drawn here; nothing of the hall is painted before this
    // call.
    p.flush();
    return boardY;
}

} // namespace Harbour
