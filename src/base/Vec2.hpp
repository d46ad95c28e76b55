// A point or direction in the plane: world units, screen pixels or velocities.
#pragma once

#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
