// The world's units: x runs from the west end, y down from the mean sea surface, both in tenths of
// a metre ("world units" or px, one screen pixel at zoom 1).
#pragma once

constexpr float WORLD_UNITS_PER_M = 10.0f;
constexpr float WORLD_LENGTH_PX = 20000.0f; // 2 km, the same for both worlds

// Metres from world units and back.
constexpr float MetresFromPx(float px) {
    return px / WORLD_UNITS_PER_M;
}
constexpr float PxFromMetres(float metres) {
    return metres * WORLD_UNITS_PER_M;
}
