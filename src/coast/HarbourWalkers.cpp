// The harbour's and the beach island's people on screen: each figure layer drawn where the clock
// puts its walkers, the anglers on the pier, and the doors that swing open as people pass through.
#include "Figures.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"
#include "Water.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// NearDoor counts a waypoint as passing through the door only if it is marked inside and lies
// within 1.5 units of the door's x, on either side.
constexpr float DOOR_REACH = 1.5f;     // an inside waypoint this close to a door goes through it
// DoorOpen turns distance into openness as 1 minus SmoothStep over 5 to 15 units: a walker 5 units
// or closer opens the door fully, and one at 15 or more leaves it shut.
constexpr float DOOR_OPEN_NEAR = 5.0f; // fully open this close
constexpr float DOOR_OPEN_FAR = 15.0f; // shut from here on
// DrawWalkers skips any walker whose alpha is at or below this, so figures fading in or out are
// not drawn at all.
constexpr float MIN_ALPHA = 0.02f;
// The horizontal margin goes to VisibleRange, and CULL_Y pads the visible band above and below, so
// figures and rods that reach past their feet are not cut off at the screen edge.
constexpr float CULL_X = 60.0f; // beyond this off the screen no figure, rod or float shows
constexpr float CULL_Y = 70.0f;
// DrawPierPeople draws nothing once the camera's x passes this.
constexpr float PIER_PEOPLE_MAX_CAM_X = 1300.0f;
// DanceClock::step never advances the phase by more than 0.1 s at once, so a long frame does not
// make dancers jump.
constexpr float MAX_DANCE_STEP_S = 0.1f;

// A carried rod, from the hand up past the head.
constexpr SDL_Color ROD{70, 52, 40, 255};
constexpr float ROD_WIDTH = 0.9f;
constexpr float HAND_DX = 2.86f;
constexpr float HAND_DY = 6.1f;
constexpr float CARRIED_TIP_DX = 5.86f;
constexpr float CARRIED_TIP_DY = 31.1f;

// Fishing from the pier.
constexpr float ROD_LENGTH = 31.2f;
constexpr float ROD_ANGLE = 0.6f;   // radians above the horizontal
constexpr float BITE_DIP = 0.25f;   // the tip pulled down on a bite
constexpr float LAND_LIFT = 0.5f;   // and lifted while the catch comes up
constexpr float ROD_SWAY = 1.5f;    // units the tip sways
constexpr float FLOAT_REACH = 8.0f; // the float lies this far beyond the tip
// The bite window runs from 9 s before the end of the cycle to 4 s before it, and the last 4 s are
// the landing. With a 140 s period that is a bite from 131 to 136 s and landing from 136 to 140 s.
constexpr float BITE_FROM_END_S = 9.0f;
constexpr float LANDING_S = 4.0f;
// At the end of the landing the fish hangs this far under the rod tip. Larger y is lower on
// screen.
constexpr float FISH_BELOW_TIP = 14.0f;
// The box and the lantern are placed behind the angler, on the side opposite his facing.
constexpr float BOX_BEHIND = 8.0f;
constexpr float LANTERN_BEHIND = 13.0f;
constexpr float LANTERN_DAYLIGHT = 0.55f;
constexpr float LANTERN_HALO = 20.0f;

constexpr SDL_Color BOX{128, 92, 58, 255};
constexpr SDL_Color LINE{214, 214, 206, 170};
constexpr SDL_Color FLOAT_RED{220, 40, 36, 255};
constexpr SDL_Color FLOAT_WHITE{244, 242, 236, 255};
constexpr SDL_Color FISH{168, 182, 192, 255};
constexpr SDL_Color LANTERN_FRAME{52, 48, 44, 255};
constexpr SDL_Color LANTERN_GLASS{255, 214, 130, 255};
constexpr SDL_Color LANTERN_GLOW{255, 180, 90, 110};

// Only alpha is scaled, by the factor clamped to 0...1, and the colour channels are left as they
// are. Example: alpha 255 with factor 0.5 gives 127.
SDL_Color Faded(SDL_Color c, float alpha) {
    c.a = static_cast<Uint8>(static_cast<float>(c.a) * std::clamp(alpha, 0.0f, 1.0f));
    return c;
}

bool NearDoor(const Waypoint& wp, float doorX) {
    return wp.mInside && std::fabs(wp.mX - doorX) <= DOOR_REACH;
}

// Whether the walker's route goes in or out of the door at all: only those are evaluated.
bool UsesDoor(const Walker& wk, float doorX) {
    return std::any_of(wk.mRoute.begin(), wk.mRoute.end(),
                       [doorX](const Waypoint& wp) { return NearDoor(wp, doorX); });
}

// end 0 is the segment's start and end 1 its finish. The modulo wraps the index, so the segment
// that starts at the last waypoint finishes at the first.
const Waypoint& SegmentEnd(const Walker& wk, int seg, int end) {
    const size_t n = wk.mRoute.size();
    return wk.mRoute[(static_cast<size_t>(seg) + static_cast<size_t>(end)) % n];
}

// A segment counts as a climb when either of its ends is a PATH_FIXED waypoint. A negative seg
// means the walker is on no segment.
bool Climbing(const Walker& wk, const RouteState& st) {
    return st.seg >= 0 &&
           (SegmentEnd(wk, st.seg, 0).mKind == PATH_FIXED || SegmentEnd(wk, st.seg, 1).mKind == PATH_FIXED);
}

// A world-space rectangle; holds() includes its edges.
struct ViewBox {
    float mLo, mHi, mTop, mBottom;
    bool holds(float x, float y) const { return x >= mLo && x <= mHi && y >= mTop && y <= mBottom; }
};

// Horizontal limits come from VisibleRange with the CULL_X margin. The vertical band is the camera
// y plus the view offset, through the view height divided by zoom, padded by CULL_Y on each side.
// It is then mapped back through the painter's scale about mOy, and a zoom or scale of zero or
// less counts as 1. Example: sc 2, mOy 100, top 300 gives (300-100)/2+100 = 200.
ViewBox VisibleBox(const Painter& p) {
    ViewBox box{};
    VisibleRange(p, p.v.mW, CULL_X, box.mLo, box.mHi);
    const float zoom = p.v.mZoom > 0.0f ? p.v.mZoom : 1.0f;
    const float sc = p.mSc > 0.0f ? p.mSc : 1.0f;
    const float top = p.v.mCamY + p.v.mViewOY - CULL_Y;
    const float bottom = p.v.mCamY + p.v.mViewOY + p.v.mH / zoom + CULL_Y;
    box.mTop = (top - p.mOy) / sc + p.mOy;
    box.mBottom = (bottom - p.mOy) / sc + p.mOy;
    return box;
}

// The walker's act comes from the waypoint it waits at, or ACT_NONE while moving. Hula dancers,
// natives and monkeys each have their own painter. Everyone else is either a seated angler or a
// standing or walking person, with an optional carried rod.
void DrawWalker(Painter& p, const Walker& wk, const RouteState& st, int idx, float deckY, float dance) {
    const int act = st.waitAt >= 0 ? wk.mRoute[static_cast<size_t>(st.waitAt)].mAct : ACT_NONE;
    switch (wk.mKind) {
    case PERSON_HULA:
        if (st.waitAt >= 0 && act == ACT_DANCE) {
            // A dancer waiting at a dance waypoint uses the shared dance phase, shifted by 0.9 per
            // walker index so the dancers are not all in step.
            DrawHulaDancer(p, st.x, st.y, dance + 0.9f * static_cast<float>(idx), wk.mLook, 0, 1.0f,
                           st.alpha);
        } else {
            DrawHulaDancer(p, st.x, st.y, st.walk, wk.mLook, st.moving ? 1 : 2, st.facing, st.alpha);
        }
        return;
    case PERSON_NATIVE:
        DrawNative(p, st.x, st.y, st.facing, st.walk, st.moving, wk.mLook, st.alpha, act);
        return;
    case PERSON_MONKEY:
        DrawMonkey(p, st.x, st.y, st.facing, st.walk, st.moving, Climbing(wk, st), act, st.alpha);
        return;
    default:
        break;
    }
    // A waypoint with a non-zero mFish seats the walker as an angler at the deck height instead of
    // st.y. The cycle period is 140, 180 or 220 s by index mod 3, and the phase is offset 37 s per
    // index.
    if (st.waitAt >= 0 && wk.mRoute[static_cast<size_t>(st.waitAt)].mFish != 0.0f) {
        const float period = 140.0f + 40.0f * static_cast<float>(idx % 3);
        DrawAngler(p, st.x, deckY, st.facing, wk.mLook, period, 37.0f * static_cast<float>(idx));
        return;
    }
    DrawPerson(p, st.x, st.y, st.facing, st.walk, st.moving, wk.mLook, st.alpha, wk.mKind, false);
    if (wk.mRod) {
        // The rod's offsets from the body are mirrored to the side the walker faces.
        const float f = st.facing < 0.0f ? -1.0f : 1.0f;
        p.line(st.x + HAND_DX * f, st.y - HAND_DY, st.x + CARRIED_TIP_DX * f, st.y - CARRIED_TIP_DY,
               ROD_WIDTH, Faded(p.lit(ROD), st.alpha));
    }
}

} // namespace

// Non-finite phase is reset to 0 and a non-finite step is ignored. The rate is (0.55 + 0.45 *
// daylight) * 2, which gives 1.1 per second at night and 2.0 in full day, and daylight that is not
// finite counts as full.
void DanceClock::step(float dtS, float daylight) {
    if (!std::isfinite(mPhase)) {
        mPhase = 0.0f;
    }
    if (!std::isfinite(dtS)) {
        return;
    }
    const float dt = std::clamp(dtS, 0.0f, MAX_DANCE_STEP_S);
    const float light = std::isfinite(daylight) ? std::clamp(daylight, 0.0f, 1.0f) : 1.0f;
    mPhase += dt * (0.55f + 0.45f * light) * 2.0f;
    // Keep it small enough for float steps to stay fine; the dance repeats long before this.
    if (mPhase > 1.0e4f) {
        // Wrapping by a whole multiple of DANCE_PERIOD leaves the phase within that period
        // unchanged.
        mPhase = std::fmod(mPhase, 6.0f * DANCE_PERIOD);
    }
}

// Returns the largest openness over walkers whose route passes the door, that WalkerState reports
// active at the current hour, and whose current segment starts or ends at the door. If there are
// none it returns 0. Walkers are placed here with WALKER_PIER_DECK_Y, not the deck height of any
// particular draw call.
float DoorOpen(const Painter& p, float doorX) {
    float open = 0.0f;
    for (const Walker& wk : Walkers()) {
        if (!UsesDoor(wk, doorX)) {
            continue;
        }
        RouteState st;
        if (!WalkerState(wk, p.v.mHour, WALKER_PIER_DECK_Y, st) || st.seg < 0) {
            continue;
        }
        if (!NearDoor(SegmentEnd(wk, st.seg, 0), doorX) && !NearDoor(SegmentEnd(wk, st.seg, 1), doorX)) {
            continue;
        }
        open = std::max(open,
                        1.0f - WorldMath::SmoothStep(DOOR_OPEN_NEAR, DOOR_OPEN_FAR, std::fabs(st.x - doorX)));
    }
    return open;
}

void DrawWalkers(Painter& p, int layer, float deckY) {
    const ViewBox box = VisibleBox(p);
    // Only layer 3 receives the running dance phase; every other layer dances at phase 0.
    const float dance = layer == 3 ? p.v.mDancePhase : 0.0f;
    int idx = 0;
    for (const Walker& wk : Walkers()) {
        // The index is advanced before the layer filter, so each walker's index is its 1-based
        // place in the whole Walkers() list. Its dance and angling offsets stay the same whichever
        // layer is drawn.
        ++idx;
        if (wk.mLayer != layer) {
            continue;
        }
        RouteState st;
        // WalkerState returning false means the walker has no position at this hour.
        if (!WalkerState(wk, p.v.mHour, deckY, st)) {
            // A monkey off duty sleeps where its day starts.
            if (wk.mKind == PERSON_MONKEY && !wk.mRoute.empty()) {
                const Waypoint& first = wk.mRoute.front();
                const float y = PathY(first, first.mX, deckY);
                if (box.holds(first.mX, y)) {
                    DrawMonkey(p, first.mX, y, 1.0f, 0.0f, false, false, -1, 1.0f);
                }
            }
            continue;
        }
        if (st.alpha <= MIN_ALPHA || !box.holds(st.x, st.y)) {
            continue;
        }
        DrawWalker(p, wk, st, idx, deckY, dance);
    }
}

// Layer 2 is painted through a Painter of its own and flushed before returning.
void DrawPierPeople(const HarbourView& v, float deckY) {
    if (v.mCamX > PIER_PEOPLE_MAX_CAM_X) {
        return;
    }
    Painter p(v);
    DrawWalkers(p, 2, deckY);
    p.flush();
}

// The angler sits with his feet 4 units above deckY. The pose comes from his place in a repeating
// cycle: waiting with the float, a bite with the rod dipped and the float bobbing, then landing
// with the rod lifted and the fish rising to the tip.
void DrawAngler(Painter& p, float x, float deckY, float facing, unsigned look, float periodS, float phaseS) {
    const float f = facing < 0.0f ? -1.0f : 1.0f;
    const float foot = deckY - 4.0f;
    const float t = p.v.mTime;

    // The box he sits on between bites, and at night his lantern.
    const float bx = x - BOX_BEHIND * f;
    const SDL_Color box = p.lit(BOX);
    p.rect(bx - 3.0f, foot - 4.6f, bx + 3.0f, foot, box);
    p.rect(bx - 3.3f, foot - 5.2f, bx + 3.3f, foot - 4.4f, Scale(box, 1.2f));
    p.rect(bx - 3.0f, foot - 2.5f, bx + 3.0f, foot - 2.1f, Scale(box, 0.7f));
    if (p.v.mDaylight < LANTERN_DAYLIGHT) {
        const float lx = x - LANTERN_BEHIND * f;
        const SDL_Color frame = p.lit(LANTERN_FRAME);
        p.rect(lx - 1.4f, foot - 0.8f, lx + 1.4f, foot, frame);
        p.rect(lx - 1.1f, foot - 4.0f, lx + 1.1f, foot - 0.8f, LANTERN_GLASS);
        p.rect(lx - 1.4f, foot - 4.6f, lx + 1.4f, foot - 4.0f, frame);
        p.line(lx, foot - 4.6f, lx, foot - 5.8f, 0.4f, frame);
        p.halo(lx, foot - 2.4f, LANTERN_HALO, LANTERN_GLOW);
    }

    DrawPerson(p, x, foot, f, 0.0f, false, look, 1.0f, PERSON_ADULT, false);

    // Where in his cycle he is: waiting, a bite, or the catch coming up.
    const float period = periodS > LANDING_S ? periodS : LANDING_S;
    // fmod keeps the sign of a negative t + phase, so one period is added back, and a non-finite
    // result starts the cycle at 0.
    float cyc = std::fmod(t + phaseS, period);
    if (!std::isfinite(cyc)) {
        cyc = 0.0f;
    } else if (cyc < 0.0f) {
        cyc += period;
    }
    const bool bite = cyc > period - BITE_FROM_END_S && cyc < period - LANDING_S;
    // The landing fraction runs from 0 to 1 over the last 4 s of the cycle and is -1 outside it.
    // Example: 138 s into a 140 s period gives (138-136)/4 = 0.5.
    const float landing = cyc >= period - LANDING_S ? (cyc - (period - LANDING_S)) / LANDING_S : -1.0f;
    float angle = ROD_ANGLE;
    if (bite) {
        angle -= BITE_DIP;
    } else if (landing >= 0.0f) {
        angle += LAND_LIFT * std::min(1.0f, landing);
    }
    const float hx = x + HAND_DX * f;
    const float hy = foot - HAND_DY;
    const float tipX = hx + ROD_LENGTH * std::cos(angle) * f;
    // Subtracting the sine raises the tip on screen. The sway adds up to 1.5 units up or down,
    // shifted by the angler's phase.
    const float tipY = hy - ROD_LENGTH * std::sin(angle) + ROD_SWAY * std::sin(0.8f * t + phaseS);
    p.line(hx, hy, tipX, tipY, ROD_WIDTH, p.lit(ROD));

    const SDL_Color line = p.lit(LINE);
    if (landing >= 0.0f) {
        // The catch rises from the water to hang under the tip, wriggling.
        const float surface = p.v.mWater != nullptr ? p.v.mWater->surfaceY(tipX) : 0.0f;
        const float u = std::min(1.0f, landing);
        // The fish moves linearly from the surface to 14 units under the tip as u goes from 0 to
        // 1.
        const float fy = surface + u * (tipY + FISH_BELOW_TIP - surface);
        const float wriggle = 1.2f * std::sin(14.0f * t);
        p.line(tipX, tipY, tipX, fy - 0.6f, 0.35f, line);
        const SDL_Color fish = p.lit(FISH);
        p.quad(p.S(tipX - 0.9f, fy), p.S(tipX + 0.9f, fy), p.S(tipX + 0.8f + 0.5f * wriggle, fy + 3.6f),
               p.S(tipX - 0.8f + 0.5f * wriggle, fy + 3.6f), fish, fish, Scale(fish, 0.8f),
               Scale(fish, 0.8f));
        p.disc(tipX + 0.3f * wriggle, fy + 2.0f, 1.3f, 2.4f, fish, Scale(fish, 0.85f), 10);
        p.tri(p.S(tipX + wriggle, fy + 4.0f), p.S(tipX + wriggle - 1.6f, fy + 6.2f),
              p.S(tipX + wriggle + 1.6f, fy + 6.2f), Scale(fish, 0.75f));
        // No float is drawn while the catch comes up.
        return;
    }
    const float fx = tipX + FLOAT_REACH * f;
    float fy = p.v.mWater != nullptr ? p.v.mWater->surfaceY(fx) : 0.0f;
    if (bite) {
        // During a bite the float is pulled 0 to 2 units down at a 9 rad/s wobble.
        fy += 2.0f * (0.5f + 0.5f * std::sin(9.0f * t));
    }
    p.line(tipX, tipY, fx, fy - 1.6f, 0.35f, line);
    p.disc(fx, fy - 0.4f, 1.1f, p.lit(FLOAT_WHITE), 10);
    p.rect(fx - 0.9f, fy - 2.0f, fx + 0.9f, fy - 0.8f, p.lit(FLOAT_RED));
    p.line(fx, fy - 2.0f, fx, fy - 3.0f, 0.3f, p.lit(FLOAT_RED));
}

} // namespace Harbour
