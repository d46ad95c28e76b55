/*
 * Appends triangle shapes to a GeometryBatch: Glow fans segments triangles about the centre, with
 * the inner colour there and the outer colour at the rim, and Disc is a Glow with one colour; Line
 * is a quad offset half the width to each side; Quadratic evaluates a quadratic Bézier.
 */
#include "GearShapes.hpp"

#include "MathUtil.hpp"

#include <cmath>

namespace GearShapes {

void Disc(GeometryBatch& batch, Vec2 centre, float radius, SDL_Color colour, int segments) {
    Glow(batch, centre, radius, colour, colour, segments);
}

void Glow(GeometryBatch& batch, Vec2 centre, float radius, SDL_Color inner, SDL_Color outer, int segments) {
    // Fewer than 3 segments, or a radius that is zero, negative or NaN, draws nothing.
    if (segments < 3 || !(radius > 0.0f)) {
        return;
    }
    Vec2 prev{centre.x + radius, centre.y};
    for (int i = 1; i <= segments; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(segments) * TWO_PI_F;
        Vec2 p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        batch.tri(centre, prev, p, inner, outer, outer);
        prev = p;
    }
}

void Line(GeometryBatch& batch, Vec2 a, Vec2 b, float width, SDL_Color colour) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.0001f) {
        return;
    }
    float nx = -dy / len * width * 0.5f;
    float ny = dx / len * width * 0.5f;
    batch.quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, colour,
               colour, colour, colour);
}

Vec2 Quadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
    float u = 1.0f - t;
    return {u * u * a.x + 2.0f * u * t * b.x + t * t * c.x, u * u * a.y + 2.0f * u * t * b.y + t * t * c.y};
}

} // namespace GearShapes
