// The harbour: hill, terrace, village path, doors and stairs.
#include "Harbour.hpp"

#include "Hash.hpp"
#include "Noise.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

using WorldMath::SmoothStep;

// Pulls y towards target inside [a, b], blending over r on each side.
float Flatten(float y, float x, float a, float b, float target, float r) {
    // Inside [a, b] the distance is zero and the target is returned exactly; r or more outside, y
    // is untouched. Between the two, a smoothstep weight blends: with r 10 and 5 outside, f is 0.5
    // and the weight 0.5.
    float d = 0.0f;
    if (x < a) {
        d = a - x;
    } else if (x > b) {
        d = x - b;
    }
    if (d >= r) {
        return y;
    }
    const float f = 1.0f - d / r;
    return y + (target - y) * f * f * (3.0f - 2.0f * f);
}

// Lowest hill height under a house, sampled every 4 units with integer steps.
float LowestHillUnder(float x0, float x1) {
    float g = MainHillHeight(x0);
    // x is x0 plus k times 4 rather than a running sum, so float error does not pile up. x1 itself
    // is sampled only when x1 - x0 is a multiple of 4.
    for (int k = 1;; ++k) {
        const float x = x0 + 4.0f * static_cast<float>(k);
        if (x > x1) {
            break;
        }
        g = std::min(g, MainHillHeight(x));
    }
    return g;
}

} // namespace

float MainHillHeight(float x) {
    if (x > HILL_END_X) {
        return 0.0f;
    }
    // Three smooth steps shape the hill: 250 in the west, down 85 at 175–235, up 33 at 425–470,
    // down 198 at 615–700. They sum to 0, so past 700 only noise remains, and the final clamp
    // keeps that from going negative.
    float h = 250.0f - 85.0f * SmoothStep(175.0f, 235.0f, x) + 33.0f * SmoothStep(425.0f, 470.0f, x) -
              198.0f * SmoothStep(615.0f, 700.0f, x);
    h += 6.0f * ValueNoise1D(0.02f * x, 901u) + 3.0f * ValueNoise1D(0.09f * x, 902u);
    // The edge weight adds rough noise on the steep parts. It is 1 from 640 on and between 200 and
    // 215, and fades out around those spans.
    const float edge = SmoothStep(600.0f, 640.0f, x) +
                       SmoothStep(160.0f, 200.0f, x) * (1.0f - SmoothStep(215.0f, 240.0f, x));
    h += 9.0f * edge * ValueNoise1D(0.15f * x, 903u);
    return std::max(0.0f, h);
}

float FrontTerraceHeight(float x) {
    if (x > 300.0f) {
        return 0.0f;
    }
    // A 70-unit shelf with slight noise that drops away between 282 and 300 and is zero past 300.
    return 2.0f * ValueNoise1D(0.05f * x, 904u) + 70.0f * (1.0f - SmoothStep(282.0f, 300.0f, x));
}

float HillWalkY(float x) {
    // y grows downward, so the walk line sits 3 units under the hill top.
    float y = 3.0f - MainHillHeight(x);
    const HouseDef houses[3] = {kTerraceHouses[0], kTerraceHouses[1], KeeperHouse(LIGHTHOUSE_WX)};
    for (const HouseDef& h : houses) {
        const float x0 = h.mX;
        const float x1 = h.mX + h.mGableW + h.mLongW;
        // Each house pad is flattened to 4 below its lowest ground, reaching 4 units beyond its
        // walls and blended over 10.
        const float g = LowestHillUnder(x0, x1);
        y = Flatten(y, x, x0 - 4.0f, x1 + 4.0f, 4.0f - g, 10.0f);
    }
    // Later flattenings override earlier ones where they overlap. The lighthouse pad comes last,
    // 5.4 above the ground at its foot, with a tighter blend of 5.
    y = Flatten(y, x, 80.0f, 162.0f, 4.0f - MainHillHeight(104.0f), 10.0f);
    const float lg = 4.0f - MainHillHeight(LIGHTHOUSE_WX);
    y = Flatten(y, x, 539.0f, 573.0f, lg - 5.4f, 5.0f);
    return y;
}

float VillageFootY(float x) {
    return HillWalkY(x);
}

void VillageStairs(float& bottomX, float& bottomY, float& topX, float& topY) {
    bottomX = 300.0f;
    bottomY = PIER_FOOT_Y;
    topX = 424.0f;
    // The stair top stands 1 unit above the walk line there: 2 rather than 3 under the hill top.
    topY = 2.0f - MainHillHeight(424.0f);
}

void VillageRange(float& lo, float& hi) {
    lo = 40.0f;
    hi = 612.0f;
}

HouseDef KeeperHouse(float lighthouseX) {
    // The keeper's house starts 92 units west of the lighthouse.
    return HouseDef{lighthouseX - 92.0f, 30.0f, 40.0f, 1, true, {226, 214, 188, 255}, {186, 50, 40, 255},
                    {120, 60, 48, 255}};
}

float DoorX(const HouseDef& h, unsigned seed) {
    const float left = h.mGableLeft ? h.mX + h.mGableW : h.mX;
    // The long wall is cut into slots about 22 wide, at least 2 of them, and the door is centred
    // in the slot the hash picks. A long wall of 40 gives 2 slots centred 10 and 30 from its
    // start.
    const int n = std::max(2, static_cast<int>(h.mLongW / 22.0f));
    const int slot = static_cast<int>(Hash01(3, seed) * static_cast<float>(n));
    return left + (0.5f + static_cast<float>(slot)) * h.mLongW / static_cast<float>(n);
}

std::vector<VillageDoor> VillageDoors() {
    return {
        {DoorX(kTerraceHouses[0], TERRACE_HOUSE_SEEDS[0]), DOOR_HOUSE},
        {DoorX(kTerraceHouses[1], TERRACE_HOUSE_SEEDS[1]), DOOR_HOUSE},
        {DoorX(KeeperHouse(LIGHTHOUSE_WX), KEEPER_HOUSE_SEED), DOOR_KEEPER},
        {LIGHTHOUSE_WX, DOOR_LIGHTHOUSE},
        {CHURCH_DOOR_X, DOOR_CHURCH},
    };
}

int StairSteps(float yBottom, float yTop) {
    // The rise over STAIR_RISE, rounded to the nearest step and never fewer than 1.
    return std::max(1, static_cast<int>(std::lround(std::fabs(yTop - yBottom) / STAIR_RISE)));
}

float StairFootY(float xBottom, float yBottom, float xTop, float yTop, float x) {
    const int n = StairSteps(yBottom, yTop);
    float u = 0.0f;
    // Equal x at both ends leaves u at 0, the bottom.
    if (xTop != xBottom) {
        u = std::clamp((x - xBottom) / (xTop - xBottom), 0.0f, 1.0f);
    }
    if (!std::isfinite(u)) {
        u = 0.0f;
    }
    // Picks the nearest step: with 4 steps and u 0.3, floor(1.2 + 0.5) gives step 1, a quarter of
    // the rise. When k equals n, yTop is returned exactly instead of a computed value.
    const int k = std::clamp(static_cast<int>(std::floor(static_cast<float>(n) * u + 0.5f)), 0, n);
    if (k == n) {
        return yTop;
    }
    return yBottom + static_cast<float>(k) * (yTop - yBottom) / static_cast<float>(n);
}

} // namespace Harbour
