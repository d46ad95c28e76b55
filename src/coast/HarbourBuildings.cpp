// The scenery's buildings: the gabled houses of the village, the lighthouse and stone stairs with
// a hand rail. Every door, floor and step sits where the walkable geometry puts it.
#include "HarbourPaint.hpp"

#include "Hash.hpp"
#include "MathUtil.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

constexpr SDL_Color TRIM_WHITE{236, 232, 222, 255};
constexpr SDL_Color PLINTH_TOP{150, 144, 134, 255};
constexpr SDL_Color PLINTH_BOTTOM{108, 102, 94, 255};
constexpr SDL_Color TOWER_WHITE{236, 230, 218, 255};
constexpr SDL_Color TOWER_RED{176, 50, 42, 255};
constexpr SDL_Color IRON{52, 50, 54, 255};
constexpr SDL_Color STONE{150, 146, 138, 255};
constexpr SDL_Color WOOD{118, 84, 56, 255};

// A storey's height; walls are 3 plus this per floor.
constexpr float FLOOR_H = 19.0f;
// Walls start this far above the ground, on a stone plinth.
constexpr float PLINTH_H = 4.0f;
constexpr float DOOR_W = 7.0f;
constexpr float DOOR_H = 15.5f;

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A closed plank door with a handle, its top at y0 and its bottom at y1.
void ClosedDoor(Painter& p, float x0, float y0, float x1, float y1, SDL_Color leaf) {
    // Two grooves split the leaf into thirds; the handle sits at half height near the right edge.
    const SDL_Color l = p.lit(leaf);
    p.rect(x0, y0, x1, y1, l);
    const SDL_Color groove = Scale(l, 0.78f);
    const float w = x1 - x0;
    p.rect(x0 + 0.33f * w - 0.2f, y0 + 1.0f, x0 + 0.33f * w + 0.2f, y1 - 0.5f, groove);
    p.rect(x0 + 0.67f * w - 0.2f, y0 + 1.0f, x0 + 0.67f * w + 0.2f, y1 - 0.5f, groove);
    p.rect(x1 - 1.8f, 0.5f * (y0 + y1), x1 - 1.0f, 0.5f * (y0 + y1) + 0.8f,
           p.lit(SDL_Color{212, 182, 96, 255}));
}

// Where the parts of a house stand.
struct HouseFrame {
    // Heights are y values; gx0–gx1 is the gable end, lx0–lx1 the long side, gc the gable's
    // centre, x0–x1 the whole house.
    float wallH, roofH, base, eave, ridge;
    float gx0, gx1, lx0, lx1, gc, x0, x1;
};

// For the first terrace house (x 238, gable 38, long 52, two floors, gable left) on ground -50:
// wallH 41, roofH 23.56, base -54, eave -95, ridge -118.56, gable 238–276, long side 276–328. With
// the gable on the right, as in the second front house (x 96, gable 36, long 50), the long side is
// 96–146 and the gable 146–182.
HouseFrame FrameOf(const HouseDef& h, float ground) {
    HouseFrame f{};
    f.wallH = 3.0f + FLOOR_H * static_cast<float>(h.mFloors);
    f.roofH = 0.62f * h.mGableW;
    f.base = ground - PLINTH_H; // foot of the walls
    f.eave = f.base - f.wallH;
    f.ridge = f.eave - f.roofH;
    f.gx0 = h.mX;
    f.lx0 = h.mX + h.mGableW;
    if (!h.mGableLeft) {
        f.lx0 = h.mX;
        f.gx0 = h.mX + h.mLongW;
    }
    f.gx1 = f.gx0 + h.mGableW;
    f.lx1 = f.lx0 + h.mLongW;
    f.gc = 0.5f * (f.gx0 + f.gx1);
    f.x0 = std::min(f.gx0, f.lx0);
    f.x1 = std::max(f.gx1, f.lx1);
    return f;
}

// The chimney on the long side's roof.
float ChimneyX(const HouseDef& h, const HouseFrame& f) {
    // The chimney always stands 0.6 of the long side's width away from the gable end, whichever
    // side the gable is on.
    return f.lx0 + (h.mGableLeft ? 0.6f : 0.4f) * h.mLongW;
}

float ChimneyBase(const HouseFrame& f) {
    // HouseRoof and HouseSmoke both place the chimney through these two functions, so the smoke
    // leaves the chimney that is drawn.
    return f.eave - 0.6f * f.roofH;
}

} // namespace

void HouseWalls(Painter& p, const HouseDef& h, float ground) {
    const HouseFrame f = FrameOf(h, ground);
    // The plinth runs 1 past the house each side, from the wall foot to 0.5 below the ground.
    p.rectV(f.x0 - 1.0f, f.base, f.x1 + 1.0f, ground + 0.5f, p.lit(PLINTH_TOP), p.lit(PLINTH_BOTTOM));

    const SDL_Color wall = p.lit(h.mWall);
    // A gable on the left is brighter than the long side; on the right it is darker than the long
    // side.
    const SDL_Color gableCol = Scale(wall, h.mGableLeft ? 1.06f : 0.84f);
    const SDL_Color longCol = Scale(wall, h.mGableLeft ? 0.9f : 1.02f);
    p.rect(f.gx0, f.eave, f.gx1, f.base, gableCol);
    p.tri(p.S(f.gx0, f.eave), p.S(f.gc, f.ridge), p.S(f.gx1, f.eave), gableCol);
    p.rect(f.lx0, f.eave, f.lx1, f.base, longCol);
    const SDL_Color board = Scale(longCol, 0.88f);
    // Vertical boards every 4 across the long side, stopping 0.5 short of its far end.
    for (float bx = f.lx0 + 4.0f; bx < f.lx1 - 0.5f; bx += 4.0f) {
        p.rect(bx - 0.25f, f.eave, bx + 0.25f, f.base, board);
    }
    // A shadow band 4 deep under the eave.
    p.rectV(f.lx0, f.eave, f.lx1, f.eave + 4.0f, Scale(longCol, 0.55f), longCol);
    const SDL_Color trim = p.lit(TRIM_WHITE);
    // Trim strips at both outer corners and at the join of gable and long side.
    const float corner = h.mGableLeft ? f.gx1 : f.gx0;
    p.rect(f.x0, f.eave, f.x0 + 1.2f, f.base, trim);
    p.rect(corner - 0.6f, f.eave, corner + 0.6f, f.base, trim);
    p.rect(f.x1 - 1.2f, f.eave, f.x1, f.base, trim);
}

void HouseOpenings(Painter& p, const HouseDef& h, float ground, unsigned seed, float doorOpen) {
    const HouseFrame f = FrameOf(h, ground);
    const SDL_Color trim = p.lit(TRIM_WHITE);
    // Windows floor by floor; on the ground floor one bay of the long side holds the door.
    const int bays = std::max(2, static_cast<int>(h.mLongW / 22.0f));
    // The hash picks the ground-floor bay that holds the door.
    const int doorBay = static_cast<int>(Hash01(3, seed) * static_cast<float>(bays));
    const float bayW = h.mLongW / static_cast<float>(bays);
    // Each window gets the next id so each has its own light; the door bay takes no id.
    int id = 0;
    for (int fl = 0; fl < h.mFloors; ++fl) {
        // Window tops are 5 below the top of their storey.
        const float top = ground - PLINTH_H - FLOOR_H * static_cast<float>(fl + 1) + 5.0f;
        p.window(f.gc - 3.75f, top, 7.5f, 9.5f, id++, seed, 16.0f);
        for (int b = 0; b < bays; ++b) {
            const float cx = f.lx0 + (0.5f + static_cast<float>(b)) * bayW;
            if (fl == 0 && b == doorBay) {
                const float dx0 = cx - 0.5f * DOOR_W;
                const float dx1 = cx + 0.5f * DOOR_W;
                const float dTop = f.base - DOOR_H;
                p.rect(dx0 - 1.0f, dTop - 1.0f, dx1 + 1.0f, f.base, trim);
                // Below 0.02 open, the door is painted closed, with its grooves and handle.
                if (doorOpen > 0.02f) {
                    OpenDoor(p, dx0, dTop, dx1, f.base, doorOpen, h.mDoor);
                } else {
                    ClosedDoor(p, dx0, dTop, dx1, f.base, h.mDoor);
                }
                // At night a small lamp burns 2.2 to 4.2 above the door, with a halo.
                if (p.night()) {
                    p.rect(cx - 0.8f, dTop - 4.2f, cx + 0.8f, dTop - 2.2f, SDL_Color{255, 214, 140, 255});
                    p.halo(cx, dTop - 3.2f, 12.0f, SDL_Color{100, 72, 34, 255});
                }
                continue;
            }
            p.window(cx - 3.75f, top, 7.5f, 9.5f, id++, seed, 16.0f);
        }
    }
    // The attic window in the gable has a fixed id of 90, apart from the counted ids.
    p.window(f.gc - 3.0f, f.eave - 0.3f * f.roofH - 7.0f, 6.0f, 7.0f, 90, seed, 12.0f);
}

void HouseRoof(Painter& p, const HouseDef& h, float ground) {
    const HouseFrame f = FrameOf(h, ground);
    // The roof over the long side, seen slanting away from the gable.
    const float half = 0.5f * h.mGableW;
    const float side = h.mGableLeft ? 1.0f : -1.0f;
    const float farEave = h.mGableLeft ? f.lx1 + 1.5f : f.lx0 - 1.5f;
    const float nearEave = h.mGableLeft ? f.gx1 + 0.8f : f.gx0 - 0.8f;
    const Vec2 a{f.gc, f.ridge};
    const Vec2 b{farEave - side * half, f.ridge};
    const Vec2 c{farEave, f.eave + 1.2f};
    const Vec2 d{nearEave, f.eave + 1.2f};
    const SDL_Color roof = p.lit(h.mRoof);
    const SDL_Color roofHi = Scale(roof, 1.08f);
    const SDL_Color roofLo = Scale(roof, 0.78f);
    p.quad(p.S(a.x, a.y), p.S(b.x, b.y), p.S(c.x, c.y), p.S(d.x, d.y), roofHi, roofHi, roofLo, roofLo);
    const SDL_Color tile = Scale(roof, 0.68f);
    // Tile courses at 0.2, 0.4, 0.6 and 0.8 of the way from the eave to the ridge.
    for (int k = 1; k <= 4; ++k) {
        const float s = 0.2f * static_cast<float>(k);
        const Vec2 u = Lerp(d, a, s);
        const Vec2 w = Lerp(c, b, s);
        p.line(u.x, u.y, w.x, w.y, 0.6f, tile);
    }
    p.line(a.x, a.y, b.x, b.y, 1.2f, Scale(roof, 0.6f));
    p.line(d.x, d.y, c.x, c.y, 1.0f, Scale(roof, 0.5f));
    const SDL_Color trim = p.lit(TRIM_WHITE);
    // White barge boards along both slopes of the gable.
    p.line(f.gx0 - 0.8f, f.eave + 1.2f, f.gc, f.ridge - 0.6f, 1.6f, trim);
    p.line(f.gc, f.ridge - 0.6f, f.gx1 + 0.8f, f.eave + 1.2f, 1.6f, trim);

    // The chimney stands on the long side's roof.
    const float chX = ChimneyX(h, f);
    const float chBase = ChimneyBase(f);
    const SDL_Color brick = p.lit(SDL_Color{150, 82, 64, 255});
    p.rect(chX - 2.5f, chBase - 10.0f, chX + 2.5f, chBase + 2.0f, brick);
    p.rect(chX - 3.2f, chBase - 11.5f, chX + 3.2f, chBase - 10.0f, Scale(brick, 0.7f));
}

void HouseSmoke(Painter& p, const HouseDef& h, float ground, unsigned seed) {
    // The smoke leaves 12 above the chimney's foot on the roof.
    const HouseFrame f = FrameOf(h, ground);
    // The chimney's cap reaches 11.5 above its foot, so the smoke starts just above it.
    p.smoke(ChimneyX(h, f), ChimneyBase(f) - 12.0f, seed);
}

// The same layering as GardenHouse without the shelf and shrubs: walls under part firstPart and
// roof under firstPart+1 go through CachedPart with the given cache, while openings and smoke are
// painted live between them.
void DrawHouse(Painter& p, const HouseDef& h, float ground, unsigned seed, float doorOpen,
               SceneryCache* cache, int firstPart) {
    CachedPart(p, cache, firstPart, [&](Painter& q) { HouseWalls(q, h, ground); });
    HouseOpenings(p, h, ground, seed, doorOpen);
    CachedPart(p, cache, firstPart + 1, [&](Painter& q) { HouseRoof(q, h, ground); });
    HouseSmoke(p, h, ground, seed);
}

namespace {

// Height of the lighthouse tower in its local units.
constexpr float TOWER_H = 48.0f;

// The plinth and the banded tower with the frame round its door.
void LighthouseTower(Painter& p, float lx, float ground) {
    // The tower stands on a plinth 3.4 high and 30 wide.
    const float base = ground - 3.4f;
    const float towerH = TOWER_H;
    p.rectV(lx - 15.0f, base, lx + 15.0f, ground + 1.5f, p.lit(PLINTH_TOP), p.lit(PLINTH_BOTTOM));
    p.rect(lx - 15.0f, base, lx + 15.0f, base + 0.8f, p.lit(SDL_Color{176, 170, 160, 255}));

    // Five bands, white at the foot and then alternating with red, tapering from a half-width of 9
    // at the foot to 6 at the top. Each band splits 0.3 of its half-width left of centre into a
    // brighter left face and a darker right face.
    constexpr int BANDS = 5;
    for (int k = 0; k < BANDS; ++k) {
        const float f0 = static_cast<float>(k) / BANDS;
        const float f1 = static_cast<float>(k + 1) / BANDS;
        const float y0 = base - towerH * f0;
        const float y1 = base - towerH * f1;
        const float w0 = 9.0f - 3.0f * f0;
        const float w1 = 9.0f - 3.0f * f1;
        const SDL_Color c = p.lit(k % 2 == 0 ? TOWER_WHITE : TOWER_RED);
        const SDL_Color left = Scale(c, 0.92f);
        const SDL_Color mid = Scale(c, 1.08f);
        const SDL_Color right = Scale(c, 0.66f);
        const float m0 = lx - 0.3f * w0;
        const float m1 = lx - 0.3f * w1;
        p.quad(p.S(lx - w0, y0), p.S(m0, y0), p.S(m1, y1), p.S(lx - w1, y1), left, mid, mid, left);
        p.quad(p.S(m0, y0), p.S(lx + w0, y0), p.S(lx + w1, y1), p.S(m1, y1), mid, right, right, mid);
    }
    // The door frame is 10 tall and 6.4 wide; DrawLighthouse puts a door 9 tall and 5 wide inside
    // it.
    p.rect(lx - 3.2f, base - 10.0f, lx + 3.2f, base, p.lit(TRIM_WHITE));
}

// Gallery, lantern room, dome and finial.
void LighthouseTop(Painter& p, float lx, float ground) {
    // The gallery sits on the tower's top; the lantern room reaches 12 above it.
    const float top = ground - 3.4f - TOWER_H;
    const SDL_Color iron = p.lit(IRON);
    p.rect(lx - 9.5f, top - 1.5f, lx + 9.5f, top + 0.8f, iron);
    // Railing posts every 2.25 from -9 to +9, nine in all; the 0.01 lets float stepping reach the
    // last one.
    for (float x = lx - 9.0f; x <= lx + 9.01f; x += 2.25f) {
        p.rect(x - 0.25f, top - 5.5f, x + 0.25f, top - 1.5f, iron);
    }
    p.rect(lx - 9.0f, top - 5.8f, lx + 9.0f, top - 5.1f, iron);
    const float lampTop = top - 12.0f;
    const float lampBottom = top - 1.5f;
    // The glass glows at full colour at night without lighting; by day it is pale and lit like the
    // rest.
    if (p.night()) {
        p.rectV(lx - 4.5f, lampTop, lx + 4.5f, lampBottom, SDL_Color{255, 230, 140, 255},
                SDL_Color{255, 214, 80, 255});
    } else {
        p.rectV(lx - 4.5f, lampTop, lx + 4.5f, lampBottom, p.lit(SDL_Color{170, 200, 214, 255}),
                p.lit(SDL_Color{120, 150, 170, 255}));
    }
    p.rect(lx - 0.35f, lampTop, lx + 0.35f, lampBottom, iron);
    p.rect(lx - 4.5f, lampTop, lx - 3.8f, lampBottom, iron);
    p.rect(lx + 3.8f, lampTop, lx + 4.5f, lampBottom, iron);
    const SDL_Color red = p.lit(TOWER_RED);
    // The dome: a half disc over the lantern room.
    constexpr int DOME_SEGMENTS = 8;
    const Vec2 domeC = p.S(lx, lampTop);
    for (int i = 0; i < DOME_SEGMENTS; ++i) {
        // The dome is a fan of eight triangles from the left eave over the top to the right; the
        // shade falls from 1.1 on the left to 0.75 on the last segment.
        const float a0 = PI_F * static_cast<float>(i) / DOME_SEGMENTS;
        const float a1 = PI_F * static_cast<float>(i + 1) / DOME_SEGMENTS;
        const SDL_Color shade = Scale(red, 1.1f - 0.4f * static_cast<float>(i) / DOME_SEGMENTS);
        p.tri(domeC, p.S(lx - 5.5f * std::cos(a0), lampTop - 5.0f * std::sin(a0)),
              p.S(lx - 5.5f * std::cos(a1), lampTop - 5.0f * std::sin(a1)), shade);
    }
    p.line(lx, lampTop - 4.5f, lx, lampTop - 8.5f, 0.7f, iron);
    p.disc(lx, lampTop - 8.8f, 0.9f, iron, 6);
}

} // namespace

// Everything here is in local units about (lx, ground); the caller sets the painter's scale. The
// tower and the top are cached parts firstPart and firstPart+1, while the door and the two small
// windows are painted each frame between them. The returned lamp y is local too, and DrawBackdrop
// scales it to the world.
float DrawLighthouse(Painter& p, float lx, float ground, float doorOpen, SceneryCache* cache, int firstPart) {
    // Local units: the painter's scale about (lx, ground) makes it its real size.
    const float base = ground - 3.4f;
    CachedPart(p, cache, firstPart, [&](Painter& q) { LighthouseTower(q, lx, ground); });
    OpenDoor(p, lx - 2.5f, base - 9.0f, lx + 2.5f, base, doorOpen, SDL_Color{96, 62, 44, 255});
    p.window(lx - 1.5f, base - 22.0f, 3.0f, 4.0f, 1, 4711u, 8.0f);
    p.window(lx - 1.3f, base - 36.0f, 2.6f, 3.6f, 2, 4711u, 8.0f);
    CachedPart(p, cache, firstPart + 1, [&](Painter& q) { LighthouseTop(q, lx, ground); });

    const float lampY = ground - LIGHTHOUSE_LAMP_H; // the middle of the lantern room
    if (p.night()) {
        // The glow grows as daylight falls: k is 1 minus daylight, and the outer halo pulses
        // between 0.7 and 1.0 of that over time.
        const float k = 1.0f - p.v.mDaylight;
        const float pulse = 0.85f + 0.15f * std::sin(1.5f * p.v.mTime);
        p.halo(lx, lampY, 26.0f,
               SDL_Color{static_cast<Uint8>(220.0f * k * pulse), static_cast<Uint8>(170.0f * k * pulse),
                         static_cast<Uint8>(30.0f * k), 255});
        p.halo(lx, lampY, 9.0f,
               SDL_Color{static_cast<Uint8>(255.0f * k), static_cast<Uint8>(230.0f * k),
                         static_cast<Uint8>(120.0f * k), 255});
    }
    return lampY;
}

// Steps come from StairSteps, and stepW and rise may be negative: the pier flight from (302, -17)
// to (283, -67) runs leftwards and up. halfW uses the step's absolute width so the treads keep
// their size either way. Treads go at k = 0 to n, the bottom and the top included.
void DrawStairs(Painter& p, float xBottom, float yBottom, float xTop, float yTop) {
    const int n = StairSteps(yBottom, yTop);
    const float stepW = (xTop - xBottom) / static_cast<float>(n);
    const float rise = (yTop - yBottom) / static_cast<float>(n);
    const float halfW = 0.4f + 0.5f * std::fabs(stepW);
    const SDL_Color stone = p.lit(STONE);
    const SDL_Color dark = Scale(stone, 0.62f);

    // The stringer under the treads and the shadow it casts.
    const float depth = 7.0f;
    // A translucent shadow 1 below the stringer and 3 deeper than it.
    p.quad(p.S(xBottom, yBottom + 1.0f), p.S(xTop, yTop + 1.0f), p.S(xTop, yTop + depth + 3.0f),
           p.S(xBottom, yBottom + depth + 3.0f), SDL_Color{0, 0, 0, 60});
    p.quad(p.S(xBottom, yBottom), p.S(xTop, yTop), p.S(xTop, yTop + depth), p.S(xBottom, yBottom + depth),
           Scale(stone, 0.8f), Scale(stone, 0.8f), dark, dark);

    const SDL_Color highlight = Scale(stone, 1.18f);
    const SDL_Color riser = Scale(stone, 0.55f);
    for (int k = 0; k <= n; ++k) {
        const float x = xBottom + stepW * static_cast<float>(k);
        const float y = yBottom + rise * static_cast<float>(k);
        p.rectV(x - halfW, y - 0.2f, x + halfW, y + 1.6f, highlight, stone);
        p.rect(x - halfW, y + 1.6f, x + halfW, y + 2.1f, riser);
    }

    // The hand rail, 9 above the steps, on posts.
    const SDL_Color wood = p.lit(WOOD);
    // Posts every max(3, n/8) steps: n = 16 gives posts at steps 0, 3 … 15, so the top gets a post
    // only when n is a multiple. The rail itself always spans the whole flight.
    const int every = std::max(3, n / 8);
    for (int k = 0; k <= n; k += every) {
        const float x = xBottom + stepW * static_cast<float>(k);
        const float y = yBottom + rise * static_cast<float>(k);
        p.rect(x - 0.5f, y - 9.0f, x + 0.5f, y, wood);
    }
    p.line(xBottom, yBottom - 9.0f, xTop, yTop - 9.0f, 1.0f, wood);
}

} // namespace Harbour
