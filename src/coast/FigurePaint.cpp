// Painted figures: people in coats, islanders in wraps, hula dancers and monkeys, from triangles.
// A first cut: every kind is painted as a plain person until the proper shapes arrive.
#include "Figures.hpp"
#include "HarbourPaint.hpp"

#include <cmath>

namespace Harbour {
namespace {

constexpr float HIP_Y = 5.5f; // above the feet, in unit size
constexpr float SHOULDER_Y = 11.0f;
constexpr float LEG_SWING = 2.6f;
constexpr float RUN_SWING = 1.5f;
constexpr float BOB = 0.6f;
constexpr float RUN_BOB = 2.2f;
constexpr float LEAN_MOVING = 0.7f;
constexpr float LEAN_RUNNING = 1.1f;

constexpr SDL_Color ADULT_COATS[6] = {{220, 178, 40, 255}, {170, 52, 42, 255}, {44, 56, 84, 255},
                                      {64, 92, 62, 255},   {112, 82, 58, 255}, {104, 106, 114, 255}};
constexpr SDL_Color TROUSERS{52, 56, 70, 255};
constexpr SDL_Color SHOES{40, 30, 26, 255};
constexpr SDL_Color SKIN{226, 180, 146, 255};
constexpr SDL_Color HAIR{92, 62, 40, 255};
constexpr SDL_Color SHADOW{0, 0, 0, 70};

SDL_Color Faded(SDL_Color c, float alpha) {
    c.a = static_cast<Uint8>(c.a * std::fmin(1.0f, std::fmax(0.0f, alpha)));
    return c;
}

void PaintPlain(Painter& p, float x, float foot, float facing, float walk, bool moving, SDL_Color coatColour,
                float alpha, bool running) {
    const float ox = p.mOx, oy = p.mOy, sc = p.mSc;
    p.mOx = x;
    p.mOy = foot;
    p.mSc = PERSON_SCALE;
    const float f = facing < 0.0f ? -1.0f : 1.0f;
    const float swing = moving ? std::sin(walk) * LEG_SWING * (running ? RUN_SWING : 1.0f) : 0.0f;
    const float bob = moving ? std::fabs(std::sin(walk)) * BOB * (running ? RUN_BOB : 1.0f) : 0.0f;
    const float lean = moving ? LEAN_MOVING + (running ? LEAN_RUNNING : 0.0f) : 0.0f;

    p.disc(x, foot, 5.0f, 1.2f, Faded(SHADOW, alpha), SDL_Color{0, 0, 0, 0}, 12);
    const float hipY = foot - HIP_Y - bob;
    const float hipX = x + 0.3f * lean * f;
    const SDL_Color trousers = Faded(p.lit(TROUSERS), alpha);
    p.line(hipX, hipY, x - swing * f, foot - 0.6f, 1.8f, Faded(Scale(trousers, 0.75f), alpha));
    p.line(hipX, hipY, x + swing * f, foot - 0.6f, 1.8f, trousers);
    const SDL_Color shoes = Faded(p.lit(SHOES), alpha);
    p.rect(x - swing * f - 0.9f + 0.5f * f, foot - 0.9f, x - swing * f + 0.9f + 0.5f * f, foot, shoes);
    p.rect(x + swing * f - 0.9f + 0.5f * f, foot - 0.9f, x + swing * f + 0.9f + 0.5f * f, foot, shoes);
    const float shoulderY = foot - SHOULDER_Y - bob;
    const float shoulderX = x + lean * f;
    const SDL_Color coat = Faded(p.lit(coatColour), alpha);
    const SDL_Color coatShade = Faded(Scale(coat, 0.8f), alpha);
    p.quad(p.S(hipX - 2.6f, hipY + 1.2f), p.S(hipX + 2.6f, hipY + 1.2f), p.S(shoulderX + 2.2f, shoulderY),
           p.S(shoulderX - 2.2f, shoulderY), coatShade, coatShade, coat, coat);
    const SDL_Color skin = Faded(p.lit(SKIN), alpha);
    const float headX = shoulderX + 0.3f * f;
    const float headY = shoulderY - 2.4f;
    p.disc(headX, headY, 2.1f, skin, 12);
    p.disc(headX - 0.5f * f, headY - 0.9f, 1.9f, 1.3f, Faded(p.lit(HAIR), alpha), Faded(p.lit(HAIR), alpha),
           10);
    p.mOx = ox;
    p.mOy = oy;
    p.mSc = sc;
}

} // namespace

void PaintPerson(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, PersonKind, bool running) {
    PaintPlain(p, x, foot, facing, walk, moving, ADULT_COATS[look % 6], alpha, running);
}

void PaintNative(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, int) {
    PaintPlain(p, x, foot, facing, walk, moving, ADULT_COATS[(look + 1) % 6], alpha, false);
}

void PaintHulaDancer(Painter& p, float x, float foot, float phase, unsigned look, float alpha) {
    PaintPlain(p, x, foot, 1.0f, phase, true, ADULT_COATS[(look + 2) % 6], alpha, false);
}

void PaintHulaWalk(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                   float alpha) {
    PaintPlain(p, x, foot, facing, walk, moving, ADULT_COATS[(look + 2) % 6], alpha, false);
}

void PaintMonkey(Painter& p, float x, float foot, float facing, float walk, bool moving, bool, int,
                 float alpha) {
    PaintPlain(p, x, foot, facing, walk, moving, ADULT_COATS[4], alpha, false);
}

void PaintMonkeyTail(Painter&, float, float, float, float, bool, int, float) {}

} // namespace Harbour
