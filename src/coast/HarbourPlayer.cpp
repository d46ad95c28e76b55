// The player ashore: a plain adult in a yellow oilskin coat, painted from triangles, drawn larger
// than its unit size about the feet and lit like the land around it.
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

#include <cmath>

namespace Harbour {
namespace {

constexpr float PLAYER_SCALE = 1.3f;
constexpr float HIP_Y = 5.5f; // above the feet, in unit size
constexpr float SHOULDER_Y = 11.0f;
constexpr float LEG_SWING = 2.6f;
constexpr float RUN_SWING = 1.5f;
constexpr float BOB = 0.6f;
constexpr float RUN_BOB = 2.2f;
constexpr float LEAN_MOVING = 0.7f;
constexpr float LEAN_RUNNING = 1.1f;
// Beyond this many units off the screen edge nothing of the figure can show.
constexpr float CULL_MARGIN = 40.0f;

constexpr SDL_Color COAT{220, 178, 40, 255};
constexpr SDL_Color COAT_SHADE{176, 136, 28, 255};
constexpr SDL_Color TROUSERS{52, 56, 70, 255};
constexpr SDL_Color SHOES{40, 30, 26, 255};
constexpr SDL_Color SKIN{226, 180, 146, 255};
constexpr SDL_Color HAIR{92, 62, 40, 255};
constexpr SDL_Color SHADOW{0, 0, 0, 70};

} // namespace

void DrawPlayer(const HarbourView& v, float x, float footY, float facing, float walk, bool moving,
                bool running) {
    const float sx = x - v.mCamX;
    const float sy = footY - v.mCamY;
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx < -CULL_MARGIN || sx > v.mW + CULL_MARGIN ||
        sy < -CULL_MARGIN || sy > v.mH + CULL_MARGIN) {
        return;
    }
    Painter p(v);
    p.mOx = x;
    p.mOy = footY;
    p.mSc = PLAYER_SCALE;
    const float f = facing < 0.0f ? -1.0f : 1.0f;
    const float swing = moving ? std::sin(walk) * LEG_SWING * (running ? RUN_SWING : 1.0f) : 0.0f;
    const float bob = moving ? std::fabs(std::sin(walk)) * BOB * (running ? RUN_BOB : 1.0f) : 0.0f;
    const float lean = moving ? LEAN_MOVING + (running ? LEAN_RUNNING : 0.0f) : 0.0f;

    p.disc(x, footY, 5.0f, 1.2f, SHADOW, SDL_Color{0, 0, 0, 0}, 12);

    // Legs from the hip to the feet, swinging in opposite phase; the far leg darker.
    const float hipY = footY - HIP_Y - bob;
    const float hipX = x + 0.3f * lean * f;
    const SDL_Color trousers = p.lit(TROUSERS);
    const SDL_Color farLeg = Scale(trousers, 0.75f);
    p.line(hipX, hipY, x - swing * f, footY - 0.6f, 1.8f, farLeg);
    p.line(hipX, hipY, x + swing * f, footY - 0.6f, 1.8f, trousers);
    const SDL_Color shoes = p.lit(SHOES);
    p.rect(x - swing * f - 0.9f + 0.5f * f, footY - 0.9f, x - swing * f + 0.9f + 0.5f * f, footY, shoes);
    p.rect(x + swing * f - 0.9f + 0.5f * f, footY - 0.9f, x + swing * f + 0.9f + 0.5f * f, footY, shoes);

    // The coat: hips to shoulders, leaning into the walk, a little longer than the hips.
    const float shoulderY = footY - SHOULDER_Y - bob;
    const float shoulderX = x + lean * f;
    const SDL_Color coat = p.lit(COAT);
    const SDL_Color coatShade = p.lit(COAT_SHADE);
    p.quad(p.S(hipX - 2.6f, hipY + 1.2f), p.S(hipX + 2.6f, hipY + 1.2f), p.S(shoulderX + 2.2f, shoulderY),
           p.S(shoulderX - 2.2f, shoulderY), coatShade, coatShade, coat, coat);
    // The near arm swings against the near leg.
    const float armSwing = -0.6f * swing * f;
    p.line(shoulderX, shoulderY + 0.8f, shoulderX + armSwing, shoulderY + 5.8f, 1.5f, coatShade);
    const SDL_Color skin = p.lit(SKIN);
    p.disc(shoulderX + armSwing, shoulderY + 6.2f, 0.7f, skin, 6);

    // Head, hair and the nose on the side it faces.
    const float headX = shoulderX + 0.3f * f;
    const float headY = shoulderY - 2.4f;
    p.disc(headX, headY, 2.1f, skin, 12);
    p.disc(headX - 0.5f * f, headY - 0.9f, 1.9f, 1.3f, p.lit(HAIR), p.lit(HAIR), 10);
    p.tri(p.S(headX + 1.9f * f, headY - 0.2f), p.S(headX + 2.6f * f, headY + 0.5f),
          p.S(headX + 1.9f * f, headY + 0.8f), skin);
    p.flush();
}

} // namespace Harbour
