// Painted figures: villagers in coats, islanders in wraps, hula dancers in grass skirts and monkeys,
// all from a few dozen triangles. Each figure is laid out in its own frame: x forward (the way it
// faces), y up from the foot, in unit size; the painter scales it about the foot. The same painting
// is baked into the figure sheet, so every shape stays inside a sheet cell and depends only on the
// arguments and the view (its clock for the timed poses, its light).
#include "Figures.hpp"
#include "HarbourPaint.hpp"
#include "MathUtil.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// --- proportions and motion ----------------------------------------------------------------------

constexpr float HIP_Y = 5.5f; // above the feet, in unit size
// With HIP_Y the torso is 5.5 units long; the seated pose tips exactly that length by its lean.
constexpr float SHOULDER_Y = 11.0f;
// Walking amplitudes, multiplied by RUN_SWING and RUN_BOB when running: an adult's stride goes
// from 2.6 to 3.9 units.
constexpr float LEG_SWING = 2.6f;
constexpr float CHILD_LEG_SWING = 3.0f;
constexpr float RUN_SWING = 1.5f;
constexpr float BOB = 0.6f;
constexpr float CHILD_BOB = 1.4f;
constexpr float RUN_BOB = 2.2f;
// Lean terms add up: a running villager leans 0.7 + 1.1 = 1.8 units, an elder 1.1 even when
// standing.
constexpr float LEAN_MOVING = 0.7f;
constexpr float LEAN_RUNNING = 1.1f;
constexpr float LEAN_ELDER = 1.1f;
// Bone lengths; Arm and ArmTo use the arm pair, Knee the leg pair, and Joint stretches a pair
// straight when its target is out of reach.
constexpr float UPPER_ARM = 3.0f;
constexpr float FOREARM = 2.8f;
constexpr float THIGH = 2.6f;
constexpr float SHIN = 2.6f;
// Children get a larger head on a figure scaled by CHILD_SCALE.
constexpr float HEAD_R = 2.05f;
constexpr float CHILD_HEAD_R = 2.35f;
constexpr float TWO_PI = 2.0f * FIG_PI;

// Pose rates: the argument of each timed pose's sine runs 2 pi per period.
constexpr float SIT_RATE = TWO_PI / SIT_PERIOD_S;
constexpr float DRUM_RATE = TWO_PI / DRUM_PERIOD_S;
constexpr float PERCH_RATE = TWO_PI / PERCH_PERIOD_S;
constexpr float DANCE_RATE = TWO_PI / DANCE_PERIOD;
constexpr float HOP_RATE = TWO_PI / HOP_PERIOD;
constexpr float CLIMB_RATE = TWO_PI / CLIMB_PERIOD;
constexpr float SPEAR_THRUST_S = 0.6f; // the last 0.6 s of the cycle
constexpr float SPEAR_LENGTH = 15.0f;
constexpr float SPEAR_REACH = 4.0f; // how far the tip drives down at the end of a thrust

// --- colours --------------------------------------------------------------------------------------

constexpr SDL_Color ADULT_COATS[6] = {{220, 178, 40, 255}, {170, 52, 42, 255}, {44, 56, 84, 255},
                                      {64, 92, 62, 255},   {112, 82, 58, 255}, {104, 106, 114, 255}};
// Palettes are picked from look with different divisors (see PaintVillager), each index taken
// modulo its array's size.
constexpr SDL_Color CHILD_COATS[4] = {
    {226, 60, 52, 255}, {246, 196, 40, 255}, {80, 150, 220, 255}, {226, 120, 170, 255}};
constexpr SDL_Color TROUSERS[4] = {
    {52, 56, 70, 255}, {74, 64, 52, 255}, {38, 38, 44, 255}, {86, 94, 108, 255}};
constexpr SDL_Color SHOES{40, 30, 26, 255};
constexpr SDL_Color SKINS[4] = {
    {226, 180, 146, 255}, {204, 152, 112, 255}, {160, 112, 78, 255}, {236, 198, 168, 255}};
constexpr SDL_Color HAIRS[4] = {
    {92, 62, 40, 255}, {40, 32, 28, 255}, {196, 158, 92, 255}, {136, 70, 38, 255}};
constexpr SDL_Color GREY_HAIR{206, 204, 198, 255};
constexpr SDL_Color CAPS[4] = {
    {168, 48, 40, 255}, {44, 56, 84, 255}, {70, 72, 76, 255}, {204, 194, 172, 255}};
constexpr SDL_Color SOUWESTER{220, 178, 40, 255};
constexpr SDL_Color STICK{110, 80, 52, 255};
constexpr SDL_Color EYE{34, 26, 24, 255};
// Alpha 70 at the centre; shadow() fades it to 0 at the rim.
constexpr SDL_Color SHADOW{0, 0, 0, 70};

constexpr SDL_Color WRAPS[4] = {
    {200, 60, 50, 255}, {230, 170, 50, 255}, {60, 120, 170, 255}, {240, 236, 220, 255}};
constexpr SDL_Color ISLAND_SKINS[4] = {
    {170, 112, 72, 255}, {148, 96, 62, 255}, {188, 130, 88, 255}, {128, 84, 54, 255}};
constexpr SDL_Color ISLAND_HAIR{30, 24, 22, 255};
constexpr SDL_Color SHELLS{236, 226, 196, 255};
constexpr SDL_Color DRUM_WOOD{118, 74, 42, 255};
constexpr SDL_Color DRUM_HEAD{226, 206, 166, 255};
constexpr SDL_Color SPEAR_SHAFT{150, 116, 70, 255};
constexpr SDL_Color SPEAR_POINT{206, 204, 192, 255};

constexpr SDL_Color HULA_TOPS[3] = {{220, 60, 70, 255}, {240, 150, 40, 255}, {60, 150, 190, 255}};
constexpr SDL_Color HULA_SKINS[3] = {{214, 164, 120, 255}, {190, 136, 96, 255}, {226, 180, 140, 255}};
constexpr SDL_Color HULA_FLOWERS[3] = {{250, 230, 120, 255}, {240, 120, 150, 255}, {250, 250, 240, 255}};
constexpr SDL_Color GRASS{196, 168, 92, 255};
constexpr SDL_Color GRASS_DARK{148, 118, 58, 255};

constexpr SDL_Color FUR{118, 78, 46, 255};
constexpr SDL_Color FUR_LIGHT{206, 166, 124, 255};
constexpr SDL_Color MONKEY_FACE{196, 150, 112, 255};

enum HairStyle { HAIR_SHORT, HAIR_LONG, HAIR_BUN, CAP_KNIT, CAP_FLAT, CAP_SOUWESTER };
// Indexed by (look + look / 6) % 6, so the style shifts by one every six looks while the coat
// index look % 6 does not, and coat and style do not always pair the same way.
constexpr HairStyle ADULT_STYLES[6] = {HAIR_SHORT, HAIR_LONG, CAP_KNIT, CAP_FLAT, CAP_SOUWESTER, HAIR_BUN};
constexpr HairStyle CHILD_STYLES[3] = {HAIR_SHORT, HAIR_LONG, CAP_KNIT};

// Whether anything of a figure at the foot can show: faded out or far off the screen it cannot.
bool Showing(const Painter& p, float x, float foot, float alpha) {
    // Nearly transparent figures, or those FigureInView rejects, cost nothing.
    return alpha > 0.002f && FigureInView(p, x, foot);
}

// Points in the figure's local frame, before mirroring and mapping; Vec2 holds the mapped points
// that at() returns.
struct Pt {
    float x;
    float y;
};

Pt Lerp(Pt a, Pt b, float t) {
    return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The elbow (or knee) of a two-bone limb from s to h, bent to the side `bend` (+1 forward / up of
// the line s-h, -1 the other way); a limb too short to reach is stretched straight.
Pt Joint(Pt s, Pt h, float l1, float l2, float bend) {
    const float dx = h.x - s.x;
    const float dy = h.y - s.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Start and end coincide: the first bone hangs straight down.
    if (d < 1e-4f) {
        return Pt{s.x, s.y - l1};
    }
    if (d >= l1 + l2) {
        // Out of reach: the joint lies on the straight line, split in proportion to the two bones.
        return Pt{s.x + dx * l1 / (l1 + l2), s.y + dy * l1 / (l1 + l2)};
    }
    // Circle intersection: a is how far along s-h the joint's foot lies and hgt its offset across,
    // put on the left normal for bend +1. Hip (0, 5.5) to ankle (0, 0.5) with bones of 2.6 gives d
    // = 5, a = 2.5, hgt ≈ 0.71, so the knee is at (0.71, 3.0), forward.
    const float a = (l1 * l1 - l2 * l2 + d * d) / (2.0f * d);
    const float hgt = std::sqrt(std::max(0.0f, l1 * l1 - a * a));
    const float ux = dx / d;
    const float uy = dy / d;
    return Pt{s.x + ux * a - uy * hgt * bend, s.y + uy * a + ux * hgt * bend};
}

// One figure being painted: local coordinates (forward, up) from the foot, mirrored by the facing;
// the painter is scaled about the foot for as long as the figure lives and restored after.
class Figure {
  public:
    // Saves the painter's origin and scale and sets them to this figure's foot and scale; a facing
    // below zero mirrors, and zero counts as facing forward.
    Figure(Painter& p, float x, float foot, float facing, float alpha, float scale)
        : mP(p), mX(x), mFoot(foot), mF(facing < 0.0f ? -1.0f : 1.0f), mAlpha(Clamp01(alpha)), mOx(p.mOx),
          mOy(p.mOy), mSc(p.mSc) {
        p.mOx = x;
        p.mOy = foot;
        p.mSc = scale;
    }
    // Restores them so figures can be painted one after another; copying is deleted so the restore
    // runs once per construction.
    ~Figure() {
        mP.mOx = mOx;
        mP.mOy = mOy;
        mP.mSc = mSc;
    }
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // A colour lit like the land, darkened by shade, faded by the figure's alpha.
    SDL_Color col(SDL_Color c, float shade = 1.0f) const {
        // Shade 1 skips Scale. The alpha replaces whatever lit returns: base alpha times the
        // figure's, rounded, so SHADOW's 70 at alpha 0.5 gives 35.
        SDL_Color out = mP.lit(shade == 1.0f ? c : Scale(c, shade));
        out.a = static_cast<Uint8>(static_cast<float>(c.a) * mAlpha + 0.5f);
        return out;
    }
    // Local x is mirrored by the facing and local y (up) is subtracted from the foot, so a larger
    // local y lands higher on the screen.
    Vec2 at(Pt q) const { return mP.S(mX + mF * q.x, mFoot - q.y); }

    // Unlike tri and quad, which go through at(), line hands the mirrored world coordinates to the
    // painter's own line.
    void line(Pt a, Pt b, float width, SDL_Color c) {
        mP.line(mX + mF * a.x, mFoot - a.y, mX + mF * b.x, mFoot - b.y, width, c);
    }
    // Two bones a-b-c; the first runs on half a width past b so the bend shows no notch.
    void limb(Pt a, Pt b, Pt c, float width, SDL_Color col) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // The first bone runs on past b by half the width: for width 1.8 on a 2.6 long bone ext ≈
        // 0.35, which reaches 0.9 units beyond b.
        const float ext = len > 1e-4f ? 0.5f * width / len : 0.0f;
        line(a, Pt{b.x + dx * ext, b.y + dy * ext}, width, col);
        line(b, c, width, col);
    }
    void tri(Pt a, Pt b, Pt c, SDL_Color col) { mP.tri(at(a), at(b), at(c), col); }
    void quad(Pt a, Pt b, Pt c, Pt d, SDL_Color col) { mP.quad(at(a), at(b), at(c), at(d), col); }
    void quad(Pt a, Pt b, Pt c, Pt d, SDL_Color ca, SDL_Color cb, SDL_Color cc, SDL_Color cd) {
        mP.quad(at(a), at(b), at(c), at(d), ca, cb, cc, cd);
    }
    // A fan of n triangles over the angles a0 ... a1 of an ellipse turned by tilt (radians,
    // counter-clockwise in the figure's frame); 0 ... pi is the upper half.
    void oval(Pt c, float rx, float ry, SDL_Color centre, SDL_Color rim, int n, float tilt = 0.0f,
              float a0 = 0.0f, float a1 = TWO_PI) {
        const float ct = std::cos(tilt);
        const float st = std::sin(tilt);
        const Vec2 mid = at(c);
        Vec2 prev{};
        for (int i = 0; i <= n; ++i) {
            // n + 1 points make n triangles; the first point only seeds prev. Points are rotated
            // by tilt in local space before at(), so the tilt mirrors with the facing.
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
            const float ex = std::cos(a) * rx;
            const float ey = std::sin(a) * ry;
            const Vec2 next = at(Pt{c.x + ex * ct - ey * st, c.y + ex * st + ey * ct});
            if (i > 0) {
                mP.tri(mid, prev, next, centre, rim, rim);
            }
            prev = next;
        }
    }
    void oval(Pt c, float rx, float ry, SDL_Color col, int n, float tilt = 0.0f) {
        oval(c, rx, ry, col, col, n, tilt);
    }
    void dome(Pt c, float rx, float ry, SDL_Color col, int n, float tilt = 0.0f) {
        oval(c, rx, ry, col, col, n, tilt, 0.0f, FIG_PI);
    }
    void shadow(float rx) {
        const SDL_Color centre = col(SHADOW);
        SDL_Color rim = centre;
        rim.a = 0;
        // A flat ellipse at the foot, 0.22 as tall as it is wide, fading from SHADOW at the centre
        // to transparent at the rim.
        oval(Pt{0.0f, 0.0f}, rx, 0.22f * rx, centre, rim, 8);
    }

  private:
    Painter& mP;
    float mX;
    float mFoot;
    float mF;
    float mAlpha;
    float mOx;
    float mOy;
    float mSc;
};

// --- the walking skeleton shared by people, islanders and hula dancers -----------------------------

struct Gait {
    // All positions are in the figure's local frame, in unit size.
    Pt hip;
    Pt shoulder;
    Pt foot[2];   // 0 the far leg, 1 the near one; y is how far the foot is lifted
    float arm[2]; // swing of the far and the near arm, radians forward from hanging
    float elbow;  // forearm bend
    float stride; // sin of the walk phase (0 standing)
};

// swing and bob are the walking amplitudes; a bounding gait (children, running) rises at the
// widest stride, a plain walk sinks there, keeping the legs at their length.
Gait MakeGait(float walk, bool moving, bool running, float swing, float bob, bool bounding, float lean) {
    Gait g{};
    // Standing zeroes both the sine and the cosine: no stride, no bob, no lifted foot.
    const float s = moving ? std::sin(walk) : 0.0f;
    const float c = moving ? std::cos(walk) : 0.0f;
    const float legSwing = swing * (running ? RUN_SWING : 1.0f);
    // Rises at the widest stride for bounding or running, sinks for a plain walk. At walk π/2 an
    // adult's hip drops 0.6 to 4.9, a child's rises 1.4 to 6.9 and a running adult's rises 1.32.
    const float bodyBob =
        std::fabs(s) * bob * (running ? RUN_BOB : 1.0f) * (bounding || running ? 1.0f : -1.0f);
    const float lift = running ? 1.9f : bounding ? 1.2f : 0.8f;
    g.stride = s;
    g.hip = Pt{0.3f * lean, HIP_Y + bodyBob};
    g.shoulder = Pt{lean, SHOULDER_Y + bodyBob};
    // The foot swinging forward (the phase's cosine positive) is the one in the air.
    g.foot[1] = Pt{legSwing * s, std::max(0.0f, c) * lift};
    g.foot[0] = Pt{-legSwing * s, std::max(0.0f, -c) * lift};
    const float armSwing = running ? 0.95f : 0.5f;
    // Each arm swings against the leg on its own side: the near arm goes back as the near foot
    // steps forward.
    g.arm[1] = -s * armSwing;
    g.arm[0] = s * armSwing;
    // Running bends the forearm most; a standing figure keeps a slight bend.
    g.elbow = running ? 1.5f : moving ? 0.35f : 0.15f;
    return g;
}

Pt Knee(const Gait& g, int i) {
    const Pt& f = g.foot[i];
    // The ankle sits 0.5 above the foot point, inside the shoe's height; bend +1 puts the knee
    // forward.
    const Pt ankle{f.x, f.y + 0.5f};
    return Joint(g.hip, ankle, THIGH, SHIN, 1.0f);
}

void Leg(Figure& fig, const Gait& g, int i, float width, SDL_Color col) {
    const Pt& f = g.foot[i];
    fig.limb(g.hip, Knee(g, i), Pt{f.x, f.y + 0.5f}, width, col);
}

void Shoe(Figure& fig, Pt f, SDL_Color col) {
    // The shoe reaches 1.4 ahead of the foot point and 0.8 behind it.
    fig.quad(Pt{f.x - 0.8f, f.y}, Pt{f.x + 1.4f, f.y}, Pt{f.x + 1.2f, f.y + 0.8f}, Pt{f.x - 0.7f, f.y + 1.0f},
             col);
}

void BareFoot(Figure& fig, Pt f, SDL_Color col) {
    fig.quad(Pt{f.x - 0.6f, f.y}, Pt{f.x + 1.2f, f.y}, Pt{f.x + 0.6f, f.y + 0.6f}, Pt{f.x - 0.5f, f.y + 0.8f},
             col);
}

// An arm from the shoulder swung by angle (forward from hanging) with the forearm bent further.
void Arm(Figure& fig, Pt sh, float angle, float bend, float width, SDL_Color sleeve, SDL_Color hand) {
    // Angle 0 hangs the upper arm straight down; a positive angle swings it towards local +x.
    const Pt e{sh.x + UPPER_ARM * std::sin(angle), sh.y - UPPER_ARM * std::cos(angle)};
    const float fa = angle + bend;
    // The sleeve stops 0.8 short of the forearm's end and the hand fills the rest in skin colour,
    // a little narrower.
    const Pt wrist{e.x + (FOREARM - 0.8f) * std::sin(fa), e.y - (FOREARM - 0.8f) * std::cos(fa)};
    const Pt h{e.x + FOREARM * std::sin(fa), e.y - FOREARM * std::cos(fa)};
    fig.limb(sh, e, wrist, width, sleeve);
    fig.line(wrist, h, width * 0.85f, hand);
}

// An arm reaching for a point, the elbow bent down and back.
void ArmTo(Figure& fig, Pt sh, Pt h, float width, SDL_Color sleeve, SDL_Color hand) {
    const Pt e = Joint(sh, h, UPPER_ARM, FOREARM, -1.0f);
    // The wrist lies 0.8 from the hand towards the elbow (0.8 / 2.8 of a reachable forearm), so
    // the hand keeps the same length as in Arm.
    const Pt wrist = Lerp(h, e, std::min(0.8f, 0.5f * FOREARM) / FOREARM);
    fig.limb(sh, e, wrist, width, sleeve);
    fig.line(wrist, h, width * 0.85f, hand);
}

void Face(Figure& fig, Pt head, float r, SDL_Color skin) {
    // A nose triangle past the head's front edge, then a small square eye; the eye colour goes
    // through col, while skin arrives already lit.
    fig.tri(Pt{head.x + 0.9f * r, head.y + 0.3f}, Pt{head.x + r + 0.55f, head.y - 0.45f},
            Pt{head.x + 0.85f * r, head.y - 0.7f}, skin);
    fig.quad(Pt{head.x + 0.45f * r, head.y + 0.15f}, Pt{head.x + 0.45f * r + 0.5f, head.y + 0.15f},
             Pt{head.x + 0.45f * r + 0.5f, head.y + 0.65f}, Pt{head.x + 0.45f * r, head.y + 0.65f},
             fig.col(EYE));
}

// Hair at the back and top of a side-view head (the long back part is drawn before the head).
void HairBack(Figure& fig, Pt head, float r, float length, SDL_Color hair) {
    // A quad hanging from behind the crown down to length below the head's centre.
    fig.quad(Pt{head.x - r - 0.15f, head.y + 0.2f}, Pt{head.x - 0.2f, head.y + 0.6f},
             Pt{head.x - 0.5f, head.y - length}, Pt{head.x - r - 0.5f, head.y - length + 0.3f}, hair);
}

void HairTop(Figure& fig, Pt head, float r, SDL_Color hair) {
    // A tilted upper half-ellipse a little wider than the head, set slightly back.
    fig.dome(Pt{head.x - 0.2f, head.y + 0.3f}, r + 0.12f, r * 0.88f, hair, 7, 0.3f);
}

void Headgear(Figure& fig, Pt head, float r, HairStyle style, SDL_Color hair, SDL_Color cap) {
    // The flat cap and the bun add to the hair top; CAP_KNIT and CAP_SOUWESTER replace it.
    switch (style) {
    case HAIR_SHORT:
    case HAIR_LONG:
        HairTop(fig, head, r, hair);
        break;
    case HAIR_BUN:
        HairTop(fig, head, r, hair);
        // The bun is an oval at the back of the crown, about three quarters of the radius up.
        fig.oval(Pt{head.x - 0.85f * r, head.y + 0.75f * r}, 0.95f, 0.85f, hair, 6);
        break;
    case CAP_KNIT:
        fig.dome(Pt{head.x - 0.1f, head.y + 0.5f}, r + 0.2f, r + 0.35f, cap, 7, 0.15f);
        // A darker band slants across the knit cap's lower edge, low at the back and high at the
        // front.
        fig.line(Pt{head.x - r - 0.2f, head.y + 0.25f}, Pt{head.x + r + 0.1f, head.y + 0.95f}, 0.9f,
                 Scale(cap, 0.8f));
        break;
    case CAP_FLAT:
        HairTop(fig, head, r, hair);
        fig.dome(Pt{head.x - 0.2f, head.y + 0.75f}, r + 0.25f, 0.62f * r, cap, 6, 0.12f);
        fig.tri(Pt{head.x + r - 0.4f, head.y + 1.15f}, Pt{head.x + r + 1.3f, head.y + 0.8f},
                Pt{head.x + r - 0.3f, head.y + 0.55f}, Scale(cap, 0.85f));
        break;
    case CAP_SOUWESTER:
        fig.dome(Pt{head.x - 0.15f, head.y + 0.45f}, r + 0.15f, r + 0.2f, cap, 7, 0.1f);
        // The brim runs from above the face down behind the neck.
        fig.quad(Pt{head.x + r + 0.7f, head.y + 0.85f}, Pt{head.x + r + 0.7f, head.y + 0.4f},
                 Pt{head.x - r - 1.5f, head.y - 1.1f}, Pt{head.x - r - 1.4f, head.y - 0.3f},
                 Scale(cap, 0.88f));
        break;
    }
}

// --- villagers --------------------------------------------------------------------------------------

void PaintVillager(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                   float alpha, PersonKind kind, bool running) {
    const bool child = kind == PERSON_CHILD;
    const bool elder = kind == PERSON_ELDER;
    // The scale applies to the whole figure about its foot; a child is the same skeleton at
    // CHILD_SCALE.
    Figure fig(p, x, foot, facing, alpha, PERSON_SCALE * (child ? CHILD_SCALE : 1.0f));
    const float lean = (moving ? LEAN_MOVING : 0.0f) + (moving && running ? LEAN_RUNNING : 0.0f) +
                       (elder ? LEAN_ELDER : 0.0f);
    const Gait g = MakeGait(walk, moving, running, child ? CHILD_LEG_SWING : LEG_SWING,
                            child ? CHILD_BOB : BOB, child, lean);

    // Different divisors decorrelate the picks: for look 7 an adult gets coat 1, trousers 0, skin
    // 3, hair 1, CAP_KNIT and cap 2.
    const SDL_Color coatBase = child ? CHILD_COATS[look % 4] : ADULT_COATS[look % 6];
    const SDL_Color coat = fig.col(coatBase);
    const SDL_Color coatShade = fig.col(coatBase, 0.82f);
    const SDL_Color coatFar = fig.col(coatBase, 0.68f);
    const SDL_Color sleeve = fig.col(coatBase, 0.9f);
    const SDL_Color trouserBase = TROUSERS[(look / 2 + 1) % 4];
    const SDL_Color trousers = fig.col(trouserBase);
    const SDL_Color trousersFar = fig.col(trouserBase, 0.72f);
    const SDL_Color shoes = fig.col(SHOES);
    const SDL_Color skin = fig.col(SKINS[(look / 2) % 4]);
    const SDL_Color skinFar = fig.col(SKINS[(look / 2) % 4], 0.8f);
    const SDL_Color hair = fig.col(elder ? GREY_HAIR : HAIRS[(look / 3 + look) % 4]);
    // Elders alternate a flat cap and short hair by odd and even look, with grey hair either way.
    const HairStyle style = elder   ? (look % 2 != 0 ? CAP_FLAT : HAIR_SHORT)
                            : child ? CHILD_STYLES[look % 3]
                                    : ADULT_STYLES[(look + look / 6) % 6];
    const SDL_Color cap = fig.col(style == CAP_SOUWESTER ? SOUWESTER : CAPS[(look / 3) % 4]);
    const float r = child ? CHILD_HEAD_R : HEAD_R;
    const Pt& sh = g.shoulder;
    // An elder's head sits forward of and lower on the shoulders than an adult's; a child's sits
    // higher, to fit its larger head.
    const Pt head{sh.x + 0.45f + (elder ? 0.5f : 0.0f), sh.y + (elder ? 2.2f : child ? 2.75f : 2.55f)};
    // Both arms hang from just behind and below the shoulder point.
    const Pt armRoot{sh.x - 0.25f, sh.y - 0.6f};

    // Painting runs back to front: shadow, far arm, far leg, near leg, long hair, coat, neck and
    // head, then the near arm or the stick over the coat.
    fig.shadow(4.6f);
    Arm(fig, armRoot, g.arm[0], g.elbow, 1.45f, coatFar, skinFar);
    Leg(fig, g, 0, 1.8f, trousersFar);
    Shoe(fig, g.foot[0], shoes);
    Leg(fig, g, 1, 1.8f, trousers);
    Shoe(fig, g.foot[1], shoes);
    if (style == HAIR_LONG) {
        HairBack(fig, head, r, 3.2f, hair);
    }
    // The coat: hem below the hips, narrowing to the shoulders, lit from above.
    const Pt& hp = g.hip;
    // The hem hangs 1.5 below the hip for adults and 1.0 for children, so it moves with the bob.
    const float hemY = hp.y - (child ? 1.0f : 1.5f);
    const Pt hemBack{hp.x - 2.5f, hemY};
    const Pt hemFront{hp.x + 2.4f, hemY};
    const Pt chest{sh.x + 2.05f, sh.y - 2.2f};
    const Pt backMid{sh.x - 2.3f, sh.y - 2.4f};
    const Pt shFront{sh.x + 1.3f, sh.y + 0.35f};
    const Pt shBack{sh.x - 1.7f, sh.y + 0.2f};
    // The lower panel runs from the hem to the chest, shaded at the hem; the upper panel from the
    // chest to the shoulders; then a seam line runs down the front.
    fig.quad(hemBack, hemFront, chest, backMid, coatShade, coatShade, coat, coat);
    fig.quad(backMid, chest, shFront, shBack, coat, coat, coat, coat);
    fig.line(Pt{hemFront.x - 0.35f, hemY + 0.1f}, Pt{chest.x - 0.35f, chest.y}, 0.4f, coatFar);

    fig.line(Pt{sh.x + 0.35f, sh.y - 0.2f}, Pt{head.x - 0.1f, head.y - r + 0.3f}, 1.3f, skin);
    fig.oval(head, r, r, skin, 10);
    Face(fig, head, r, skin);
    Headgear(fig, head, r, style, hair, cap);

    if (elder) {
        // The walking stick in the near hand, planted ahead and swinging on with the stride.
        const Pt hand{sh.x + 3.1f, sh.y - 5.1f};
        // The stick's tip stays on the ground (y 0) ahead of the shoulder and moves with the
        // stride's sine; the hand is fixed, so ArmTo takes the place of the swinging near arm.
        const Pt tip{sh.x + 3.7f + 0.9f * g.stride, 0.0f};
        fig.line(Pt{hand.x - 0.05f, hand.y + 0.7f}, tip, 0.7f, fig.col(STICK));
        ArmTo(fig, armRoot, hand, 1.45f, sleeve, skin);
    } else {
        Arm(fig, armRoot, g.arm[1], g.elbow, 1.45f, sleeve, skin);
    }
}

// --- islanders -----------------------------------------------------------------------------------

struct IslandLook {
    SDL_Color wrap;
    SDL_Color wrapHem;
    SDL_Color skin;
    SDL_Color skinFar;
    SDL_Color hair;
    SDL_Color shells;
    bool headband;
};

IslandLook IslanderLook(const Figure& fig, unsigned look) {
    const SDL_Color wrap = WRAPS[look % 4];
    // Skin uses (look / 2 + look / 4), so it changes on a different rhythm than the wrap; one look
    // in three wears a headband in the wrap's colour.
    const SDL_Color skin = ISLAND_SKINS[(look / 2 + look / 4) % 4];
    return IslandLook{fig.col(wrap),        fig.col(wrap, 0.72f), fig.col(skin), fig.col(skin, 0.8f),
                      fig.col(ISLAND_HAIR), fig.col(SHELLS),      look % 3 == 1};
}

// Torso, neck and head of an islander; returns the head's centre.
Pt IslandUpperBody(Figure& fig, const IslandLook& lk, Pt waist, Pt sh, float headLean) {
    // Two skin quads form the bare torso, waist to chest and chest to shoulders.
    fig.quad(Pt{waist.x - 1.8f, waist.y}, Pt{waist.x + 1.7f, waist.y}, Pt{sh.x + 1.9f, sh.y - 1.9f},
             Pt{sh.x - 2.0f, sh.y - 1.6f}, lk.skin);
    fig.quad(Pt{sh.x - 2.0f, sh.y - 1.6f}, Pt{sh.x + 1.9f, sh.y - 1.9f}, Pt{sh.x + 1.2f, sh.y + 0.3f},
             Pt{sh.x - 1.5f, sh.y + 0.2f}, lk.skin);
    // A string of shells across the chest.
    fig.line(Pt{sh.x - 0.4f, sh.y - 0.1f}, Pt{sh.x + 1.3f, sh.y - 1.3f}, 0.5f, lk.shells);
    const Pt head{sh.x + 0.45f + headLean, sh.y + 2.55f};
    fig.line(Pt{sh.x + 0.35f, sh.y - 0.2f}, Pt{head.x - 0.1f, head.y - HEAD_R + 0.3f}, 1.3f, lk.skin);
    fig.oval(head, HEAD_R, HEAD_R, lk.skin, 10);
    Face(fig, head, HEAD_R, lk.skin);
    fig.dome(Pt{head.x - 0.25f, head.y + 0.2f}, HEAD_R + 0.25f, HEAD_R, lk.hair, 7, 0.35f);
    if (lk.headband) {
        fig.line(Pt{head.x - HEAD_R - 0.1f, head.y + 0.45f}, Pt{head.x + HEAD_R - 0.1f, head.y + 1.3f}, 0.6f,
                 lk.wrap);
    }
    return head;
}

// The wrap from the waist to the knees, flaring with the stride.
void Wrap(Figure& fig, const IslandLook& lk, Pt waist, float hemY, float hemBack, float hemFront) {
    // The hem's height and ends come from the caller, so the wrap can follow the knees or a
    // crouch.
    fig.quad(Pt{waist.x - 2.15f, waist.y + 0.3f}, Pt{waist.x + 2.05f, waist.y + 0.3f}, Pt{hemFront, hemY},
             Pt{hemBack, hemY}, lk.wrap);
    fig.line(Pt{hemBack, hemY + 0.3f}, Pt{hemFront, hemY + 0.3f}, 0.6f, lk.wrapHem);
    fig.line(Pt{waist.x + 1.3f, waist.y + 0.2f}, Pt{waist.x + 0.2f, hemY + 0.6f}, 0.35f, lk.wrapHem);
}

// Sitting cross-legged on the ground; lean tips the body forward (radians); returns the shoulder.
Pt IslandSeat(Figure& fig, const IslandLook& lk, float lean, float bob) {
    // The hip is fixed 1.5 above the ground with the shins folded in front; bob lifts only the
    // hip, and the callers here pass 0.
    const Pt hip{-0.6f, 1.5f + bob};
    // Far leg, then near leg, folded in front.
    fig.limb(hip, Pt{2.4f, 2.2f}, Pt{0.6f, 0.6f}, 1.7f, lk.skinFar);
    BareFoot(fig, Pt{0.3f, 0.1f}, lk.skinFar);
    fig.limb(hip, Pt{2.9f, 1.7f}, Pt{1.2f, 0.5f}, 1.8f, lk.skin);
    BareFoot(fig, Pt{1.3f, 0.0f}, lk.skin);
    const float len = SHOULDER_Y - HIP_Y;
    // The torso tips forward by lean radians about the hip: at the drummer's lean of 0.14 the
    // shoulder lands at about (0.17, 6.95).
    return Pt{hip.x + len * std::sin(lean), hip.y + len * std::cos(lean)};
}

void SeatWrap(Figure& fig, const IslandLook& lk, float bob) {
    // Covers the hip and thighs from behind the hip to past the knees; callers draw it after the
    // upper body so it hides the torso's lower edge.
    fig.quad(Pt{-2.5f, 0.3f + bob}, Pt{3.4f, 1.0f}, Pt{3.4f, 2.8f}, Pt{-2.1f, 3.4f + bob}, lk.wrap);
    fig.line(Pt{3.1f, 1.0f}, Pt{3.1f, 2.8f}, 0.6f, lk.wrapHem);
}

void PaintIslanderSitting(Figure& fig, const IslandLook& lk, float t) {
    // A slow, gentle sway.
    const float sway = std::sin(SIT_RATE * t);
    fig.shadow(4.8f);
    const Pt sh = IslandSeat(fig, lk, 0.06f * sway, 0.0f);
    const Pt root{sh.x - 0.2f, sh.y - 0.6f};
    // The far arm is painted before the torso and the near arm after the wrap, so both hands rest
    // near the knees in front.
    ArmTo(fig, root, Pt{2.2f, 2.9f}, 1.35f, lk.skinFar, lk.skinFar);
    IslandUpperBody(fig, lk, Pt{-0.5f, 2.6f}, sh, 0.25f * sway);
    SeatWrap(fig, lk, 0.0f);
    ArmTo(fig, root, Pt{2.9f, 2.7f}, 1.4f, lk.skin, lk.skin);
}

void PaintIslanderDrumming(Figure& fig, const IslandLook& lk, float t) {
    // The hands beat in turn; the body rocks a little with them.
    const float beat = std::sin(DRUM_RATE * t);
    // The positive half of the beat raises the near hand and the negative half the far one, so at
    // most one hand is up at a time, up to 2.2 above the drum head.
    const float nearUp = std::max(0.0f, beat);
    const float farUp = std::max(0.0f, -beat);
    fig.shadow(5.2f);
    const Pt sh = IslandSeat(fig, lk, 0.14f + 0.03f * std::fabs(beat), 0.0f);
    const Pt root{sh.x - 0.2f, sh.y - 0.6f};
    // Height of the drum head; both hands' targets are measured from it.
    const float top = 4.9f;
    ArmTo(fig, root, Pt{3.6f, top + 0.3f + 2.2f * farUp}, 1.35f, lk.skinFar, lk.skinFar);
    IslandUpperBody(fig, lk, Pt{-0.3f, 2.6f}, sh, 0.3f);
    SeatWrap(fig, lk, 0.0f);
    // The drum stands in front: a wooden body on a narrow foot, a pale skin head laced down.
    const SDL_Color wood = fig.col(DRUM_WOOD);
    const SDL_Color woodDark = fig.col(DRUM_WOOD, 0.7f);
    fig.quad(Pt{3.4f, 0.0f}, Pt{5.8f, 0.0f}, Pt{5.4f, 1.2f}, Pt{3.8f, 1.2f}, woodDark);
    // The drum body is dark at its left edge and lit at its right, with two laces in a V under the
    // head.
    fig.quad(Pt{3.0f, 1.2f}, Pt{6.2f, 1.2f}, Pt{6.4f, top}, Pt{2.8f, top}, woodDark, wood, wood, woodDark);
    fig.line(Pt{3.0f, top - 0.3f}, Pt{4.6f, 1.6f}, 0.35f, fig.col(DRUM_HEAD, 0.8f));
    fig.line(Pt{4.6f, 1.6f}, Pt{6.2f, top - 0.3f}, 0.35f, fig.col(DRUM_HEAD, 0.8f));
    fig.oval(Pt{4.6f, top}, 1.8f, 0.45f, fig.col(DRUM_HEAD), 8);
    ArmTo(fig, root, Pt{5.3f, top + 0.3f + 2.2f * nearUp}, 1.4f, lk.skin, lk.skin);
}

void PaintIslanderSpear(Figure& fig, const IslandLook& lk, unsigned look, float t) {
    // Offsetting by 1.7 s per look keeps spear fishers out of step; fmod keeps the sign of its
    // first argument, hence the wrap to a positive phase.
    float cyc = std::fmod(1.7f * static_cast<float>(look) + t, SPEAR_CYCLE_S);
    if (cyc < 0.0f) {
        cyc += SPEAR_CYCLE_S;
    }
    const float start = SPEAR_CYCLE_S - SPEAR_THRUST_S;
    // The thrust runs only over the cycle's last SPEAR_THRUST_S: 0.3 s into it, thrust is 0.5 and
    // drive sin(π/4) ≈ 0.71, so the figure crouches 0.78 and the tip moves 2.83 along the spear.
    const float thrust = cyc > start ? std::min(1.0f, (cyc - start) / SPEAR_THRUST_S) : 0.0f;
    // A quick drive that slows towards its end.
    const float drive = std::sin(0.5f * FIG_PI * thrust);
    const float crouch = 1.1f * drive;
    const Pt hip{0.3f + 0.4f * drive, HIP_Y - crouch};
    const Pt sh{0.8f + 1.8f * drive, SHOULDER_Y - crouch};
    // The feet stay planted apart, far one behind and near one ahead, while hip and shoulders move
    // over them.
    const Pt feet[2] = {Pt{-1.5f, 0.0f}, Pt{2.0f, 0.0f}};
    // The spear points down and ahead; the near hand holds it halfway, the far hand near its butt.
    const Pt dir{0.72f, -0.69f};
    const Pt tip{7.2f + SPEAR_REACH * drive * dir.x, 1.8f + SPEAR_REACH * drive * dir.y};
    // At rest the butt is at about (-3.6, 12.15), above and behind the shoulder.
    const Pt butt{tip.x - SPEAR_LENGTH * dir.x, tip.y - SPEAR_LENGTH * dir.y};
    const Pt nearHand{tip.x - 7.0f * dir.x, tip.y - 7.0f * dir.y};
    const Pt farHand{tip.x - 10.2f * dir.x, tip.y - 10.2f * dir.y};
    const Pt root{sh.x - 0.2f, sh.y - 0.6f};

    fig.shadow(4.8f);
    ArmTo(fig, root, farHand, 1.35f, lk.skinFar, lk.skinFar);
    for (int i = 0; i < 2; ++i) {
        const Pt ankle{feet[i].x, 0.5f};
        const SDL_Color c = i == 0 ? lk.skinFar : lk.skin;
        fig.limb(hip, Joint(hip, ankle, THIGH, SHIN, 1.0f), ankle, i == 0 ? 1.7f : 1.8f, c);
        BareFoot(fig, feet[i], c);
    }
    IslandUpperBody(fig, lk, Pt{hip.x + 0.1f, hip.y + 1.0f}, sh, 0.2f);
    // The wrap's hem rises with the crouch, by 0.44 at full drive.
    Wrap(fig, lk, Pt{hip.x + 0.1f, hip.y + 1.0f}, 2.9f - 0.4f * crouch, -2.3f, 3.0f);
    fig.line(butt, tip, 0.7f, fig.col(SPEAR_SHAFT));
    const Pt side{-dir.y * 0.45f, dir.x * 0.45f};
    // The point reaches 1.3 past the tip on a base 0.9 wide.
    fig.tri(Pt{tip.x + dir.x * 1.3f, tip.y + dir.y * 1.3f}, Pt{tip.x + side.x, tip.y + side.y},
            Pt{tip.x - side.x, tip.y - side.y}, fig.col(SPEAR_POINT));
    ArmTo(fig, root, nearHand, 1.4f, lk.skin, lk.skin);
}

void PaintIslanderWalking(Figure& fig, const IslandLook& lk, float walk, bool moving) {
    const Gait g = MakeGait(walk, moving, false, LEG_SWING, BOB, false, moving ? LEAN_MOVING : 0.0f);
    const Pt root{g.shoulder.x - 0.25f, g.shoulder.y - 0.6f};
    fig.shadow(4.6f);
    Arm(fig, root, g.arm[0], g.elbow, 1.35f, lk.skinFar, lk.skinFar);
    for (int i = 0; i < 2; ++i) {
        const SDL_Color c = i == 0 ? lk.skinFar : lk.skin;
        Leg(fig, g, i, i == 0 ? 1.65f : 1.75f, c);
        BareFoot(fig, g.foot[i], c);
    }
    const Pt waist{g.hip.x + 0.1f, g.hip.y + 1.0f};
    IslandUpperBody(fig, lk, waist, g.shoulder, 0.0f);
    const Pt k0 = Knee(g, 0);
    const Pt k1 = Knee(g, 1);
    // The hem rides 0.1 above the lower knee and spans both knees with margins, so the wrap widens
    // as the legs part.
    Wrap(fig, lk, waist, std::min(k0.y, k1.y) + 0.1f, std::min(k0.x, k1.x) - 1.2f,
         std::max(k0.x, k1.x) + 1.0f);
    Arm(fig, root, g.arm[1], g.elbow, 1.4f, lk.skin, lk.skin);
}

// --- hula dancers --------------------------------------------------------------------------------

struct HulaLook {
    SDL_Color top;
    SDL_Color skin;
    SDL_Color skinFar;
    SDL_Color flower;
    SDL_Color hair;
    SDL_Color grass;
    SDL_Color grassDark;
};

HulaLook DancerLook(const Figure& fig, unsigned look) {
    // One index picks top, skin and flower together, so the three always come as a set.
    const unsigned i = look % 3;
    return HulaLook{fig.col(HULA_TOPS[i]),    fig.col(HULA_SKINS[i]), fig.col(HULA_SKINS[i], 0.8f),
                    fig.col(HULA_FLOWERS[i]), fig.col(ISLAND_HAIR),   fig.col(GRASS),
                    fig.col(GRASS_DARK)};
}

// A grass skirt from the waist (wl ... wr at wy) to the hem (hl ... hr at hy), in strands.
void GrassSkirt(Figure& fig, const HulaLook& lk, float wl, float wr, float wy, float hl, float hr, float hy) {
    // Light at the waist and dark at the hem, with three strands at the quarter points and a
    // waistband in the top's colour.
    fig.quad(Pt{wl, wy}, Pt{wr, wy}, Pt{hr, hy}, Pt{hl, hy}, lk.grass, lk.grass, lk.grassDark, lk.grassDark);
    for (int i = 1; i <= 3; ++i) {
        const float u = static_cast<float>(i) / 4.0f;
        fig.line(Pt{wl + (wr - wl) * u, wy - 0.4f}, Pt{hl + (hr - hl) * u, hy + 0.15f}, 0.3f, lk.grassDark);
    }
    fig.line(Pt{wl - 0.1f, wy - 0.2f}, Pt{wr + 0.1f, wy - 0.2f}, 0.6f, lk.top);
}

void PaintDancing(Figure& fig, const HulaLook& lk, float phase) {
    // Seen from the front: the hips sway side to side, both arms flow out towards the swaying side.
    const float s = std::sin(DANCE_RATE * phase);
    const float wave = std::sin(2.0f * DANCE_RATE * phase);
    // The hips move 1.3 for every 0.35 of the shoulders, and the skirt hem 1.4 times the hips, so
    // the sway grows towards the ground.
    const float hipX = 1.3f * s;
    const float shX = 0.35f * s;
    const float waistY = 7.0f;
    // The head follows the shoulders plus a little extra sway.
    const Pt sh{shX, SHOULDER_Y - 0.2f};
    const Pt head{shX + 0.15f * s, 13.2f};

    fig.shadow(4.4f);
    // Long hair hangs behind the whole body, so it is painted first.
    fig.oval(Pt{head.x, head.y - 1.8f}, 2.3f, 3.2f, lk.hair, 8);
    for (int side = -1; side <= 1; side += 2) {
        const float sd = static_cast<float>(side);
        const Pt hip{hipX + 0.9f * sd, 5.2f};
        const Pt foot{1.3f * sd + 0.35f * s, 0.4f};
        const Pt knee{0.5f * hipX + 1.65f * sd, 2.7f};
        fig.limb(hip, knee, foot, 1.5f, lk.skin);
        fig.quad(Pt{foot.x - 0.55f, 0.0f}, Pt{foot.x + 0.55f, 0.0f}, Pt{foot.x + 0.45f, 0.7f},
                 Pt{foot.x - 0.45f, 0.7f}, lk.skinFar);
    }
    GrassSkirt(fig, lk, hipX - 2.0f, hipX + 2.0f, waistY, 1.4f * hipX - 3.2f, 1.4f * hipX + 3.2f, 2.5f);
    fig.quad(Pt{0.7f * hipX - 1.4f, waistY - 0.1f}, Pt{0.7f * hipX + 1.4f, waistY - 0.1f},
             Pt{sh.x + 2.0f, sh.y - 0.3f}, Pt{sh.x - 2.0f, sh.y - 0.3f}, lk.skin);
    fig.quad(Pt{sh.x - 1.8f, 8.6f}, Pt{sh.x + 1.8f, 8.6f}, Pt{sh.x + 1.95f, 9.7f}, Pt{sh.x - 1.95f, 9.7f},
             lk.top);
    fig.line(Pt{head.x, sh.y - 0.5f}, Pt{head.x, head.y - 1.5f}, 1.2f, lk.skin);
    // The lei.
    fig.line(Pt{sh.x - 1.7f, sh.y - 0.1f}, Pt{sh.x, sh.y - 0.7f}, 0.9f, lk.flower);
    fig.line(Pt{sh.x, sh.y - 0.7f}, Pt{sh.x + 1.7f, sh.y - 0.1f}, 0.9f, lk.flower);
    fig.oval(head, 1.85f, 2.05f, lk.skin, 10);
    fig.dome(Pt{head.x, head.y + 0.45f}, 2.05f, 1.75f, lk.hair, 7);
    fig.oval(Pt{head.x + 1.6f, head.y + 0.9f}, 0.75f, 0.75f, lk.flower, 6);
    for (int side = -1; side <= 1; side += 2) {
        const float sd = static_cast<float>(side);
        // 1 when this arm leads the sway, 0 when it trails across the chest.
        const float lead = 0.5f * (sd * s + 1.0f);
        const Pt root{sh.x + 1.75f * sd, sh.y - 0.3f};
        const Pt elbow{root.x + sd * (0.6f + 1.9f * lead), root.y - 1.6f + 1.5f * lead};
        // The wave lifts one hand while it lowers the other.
        const Pt hand{elbow.x + sd * (-2.4f + 4.4f * lead), elbow.y + 0.4f + 0.6f * lead + 0.45f * wave * sd};
        fig.limb(root, elbow, hand, 1.25f, lk.skin);
    }
}

void PaintHulaStride(Figure& fig, const HulaLook& lk, float walk, bool moving) {
    const Gait g = MakeGait(walk, moving, false, LEG_SWING, BOB, false, moving ? LEAN_MOVING : 0.0f);
    const Pt root{g.shoulder.x - 0.25f, g.shoulder.y - 0.6f};
    const Pt& sh = g.shoulder;
    const Pt head{sh.x + 0.4f, sh.y + 2.45f};
    fig.shadow(4.4f);
    // Long hair hangs 4.6 below the head's centre, behind everything else.
    HairBack(fig, head, HEAD_R, 4.6f, lk.hair);
    Arm(fig, root, g.arm[0], g.elbow, 1.25f, lk.skinFar, lk.skinFar);
    for (int i = 0; i < 2; ++i) {
        const SDL_Color c = i == 0 ? lk.skinFar : lk.skin;
        Leg(fig, g, i, i == 0 ? 1.5f : 1.6f, c);
        BareFoot(fig, g.foot[i], c);
    }
    const float waistY = g.hip.y + 1.4f;
    fig.quad(Pt{g.hip.x - 1.5f, waistY}, Pt{g.hip.x + 1.4f, waistY}, Pt{sh.x + 1.8f, sh.y - 1.8f},
             Pt{sh.x - 1.8f, sh.y - 1.5f}, lk.skin);
    fig.quad(Pt{sh.x - 1.8f, sh.y - 1.5f}, Pt{sh.x + 1.8f, sh.y - 1.8f}, Pt{sh.x + 1.1f, sh.y + 0.3f},
             Pt{sh.x - 1.4f, sh.y + 0.2f}, lk.skin);
    fig.quad(Pt{sh.x - 1.85f, sh.y - 2.6f}, Pt{sh.x + 2.1f, sh.y - 2.8f}, Pt{sh.x + 1.9f, sh.y - 1.5f},
             Pt{sh.x - 1.8f, sh.y - 1.3f}, lk.top);
    // The skirt's hem trails the stride a little.
    const float trail = -0.6f * g.stride;
    GrassSkirt(fig, lk, g.hip.x - 2.1f, g.hip.x + 2.0f, waistY, g.hip.x - 2.9f + trail,
               g.hip.x + 2.8f + trail, 2.6f);
    fig.line(Pt{sh.x + 0.35f, sh.y - 0.2f}, Pt{head.x - 0.1f, head.y - HEAD_R + 0.3f}, 1.2f, lk.skin);
    fig.line(Pt{sh.x - 0.8f, sh.y - 0.1f}, Pt{sh.x + 1.5f, sh.y - 1.0f}, 0.9f, lk.flower);
    fig.oval(head, HEAD_R - 0.1f, HEAD_R, lk.skin, 10);
    Face(fig, head, HEAD_R - 0.1f, lk.skin);
    HairTop(fig, head, HEAD_R, lk.hair);
    fig.oval(Pt{head.x - 0.6f, head.y + 1.1f}, 0.75f, 0.75f, lk.flower, 6);
    Arm(fig, root, g.arm[1], g.elbow, 1.3f, lk.skin, lk.skin);
}

// --- monkeys -------------------------------------------------------------------------------------

struct MonkeyLook {
    SDL_Color fur;
    SDL_Color furFar;
    SDL_Color light;
    SDL_Color face;
    SDL_Color eye;
};

MonkeyLook MonkeyColours(const Figure& fig) {
    return MonkeyLook{fig.col(FUR), fig.col(FUR, 0.72f), fig.col(FUR_LIGHT), fig.col(MONKEY_FACE),
                      fig.col(EYE)};
}

void MonkeyHead(Figure& fig, const MonkeyLook& lk, Pt c, bool asleep) {
    // A small face-coloured oval above and behind is painted first so the fur head covers most of
    // it; the muzzle goes in front.
    fig.oval(Pt{c.x - 0.55f, c.y + 0.55f}, 0.6f, 0.6f, lk.face, 6);
    fig.oval(c, 1.5f, 1.4f, lk.fur, 8);
    fig.oval(Pt{c.x + 0.75f, c.y - 0.2f}, 0.95f, 0.8f, lk.face, 6);
    if (asleep) {
        // Asleep, a short line closes the eye.
        fig.line(Pt{c.x + 0.35f, c.y + 0.25f}, Pt{c.x + 0.95f, c.y + 0.2f}, 0.25f, lk.eye);
    } else {
        fig.oval(Pt{c.x + 0.7f, c.y + 0.35f}, 0.25f, 0.25f, lk.eye, 4);
    }
}

// Where the tail leaves the body, and its sway, for the poses that draw it apart.
void MonkeyTailPath(float walk, bool moving, int act, float t, Pt pts[4]) {
    // Two sines at different rates (1.7 and 2.9 per unit of t) keep the tail's sway and flick from
    // repeating in step.
    const float sway = std::sin(1.7f * t);
    const float flick = std::sin(2.9f * t + 1.0f);
    if (moving) {
        // Uses the same hop phase as PaintMonkeyHopping, so the tail's root rises with the body by
        // up to 2.4.
        const float air = std::max(0.0f, std::sin(HOP_RATE * walk));
        const float up = 2.4f * air;
        pts[0] = Pt{-2.2f, 3.7f + up};
        pts[1] = Pt{-4.0f, 4.6f + up + 0.3f * sway};
        pts[2] = Pt{-5.3f, 6.2f + up + 0.5f * sway};
        pts[3] = Pt{-5.0f + 0.4f * flick, 7.6f + up + 0.4f * sway};
    } else if (act == ACT_PERCH) {
        // Perched, the tail lies along the ground behind and curls up at its end.
        pts[0] = Pt{-1.4f, 1.2f};
        pts[1] = Pt{-3.2f, 0.3f};
        pts[2] = Pt{-5.0f + 0.3f * sway, 0.5f};
        pts[3] = Pt{-5.6f + 0.4f * flick, 1.7f + 0.3f * sway};
    } else {
        pts[0] = Pt{-2.2f, 3.9f};
        pts[1] = Pt{-3.9f + 0.3f * sway, 5.2f};
        pts[2] = Pt{-4.4f + 0.7f * sway, 7.0f};
        pts[3] = Pt{-3.6f + 0.8f * sway + 0.3f * flick, 8.1f};
    }
}

void MonkeyTail(Figure& fig, const MonkeyLook& lk, const Pt pts[4]) {
    // The strokes taper from 0.75 at the root to 0.55 at the tip.
    fig.line(pts[0], pts[1], 0.75f, lk.fur);
    fig.line(pts[1], pts[2], 0.65f, lk.fur);
    fig.line(pts[2], pts[3], 0.55f, lk.fur);
}

void PaintMonkeyStanding(Figure& fig, const MonkeyLook& lk) {
    fig.shadow(3.6f);
    // Far legs first, then the body and belly, the near legs and the head.
    fig.limb(Pt{-1.6f, 3.4f}, Pt{-0.8f, 1.7f}, Pt{-1.5f, 0.3f}, 0.85f, lk.furFar);
    fig.line(Pt{1.4f, 3.4f}, Pt{1.9f, 0.3f}, 0.8f, lk.furFar);
    // The body is an ellipse tilted slightly up at the front, with a lighter belly patch below its
    // centre.
    fig.oval(Pt{-0.2f, 3.6f}, 2.6f, 1.55f, lk.fur, 10, 0.1f);
    fig.oval(Pt{0.1f, 3.0f}, 1.6f, 0.7f, lk.light, 6, 0.1f);
    fig.limb(Pt{-2.0f, 3.5f}, Pt{-1.2f, 1.6f}, Pt{-2.0f, 0.3f}, 0.95f, lk.fur);
    fig.line(Pt{1.8f, 3.5f}, Pt{2.4f, 0.3f}, 0.9f, lk.fur);
    MonkeyHead(fig, lk, Pt{2.7f, 5.0f}, false);
}

void PaintMonkeyPerching(Figure& fig, const MonkeyLook& lk, float t) {
    // Sitting up, nibbling at something: the near hand goes to the mouth and back, the head bobs.
    const float nibble = 0.5f + 0.5f * std::sin(PERCH_RATE * t);
    fig.shadow(3.0f);
    fig.limb(Pt{-0.6f, 1.4f}, Pt{1.4f, 2.0f}, Pt{1.0f, 0.3f}, 0.85f, lk.furFar);
    fig.line(Pt{0.2f, 4.6f}, Pt{1.4f, 2.6f}, 0.8f, lk.furFar);
    fig.oval(Pt{-0.3f, 3.3f}, 1.75f, 2.45f, lk.fur, 10, -0.15f);
    fig.oval(Pt{0.4f, 3.1f}, 0.9f, 1.6f, lk.light, 6, -0.15f);
    fig.limb(Pt{-0.3f, 1.4f}, Pt{1.8f, 2.1f}, Pt{1.5f, 0.3f}, 0.95f, lk.fur);
    MonkeyHead(fig, lk, Pt{0.5f + 0.15f * nibble, 6.6f - 0.2f * nibble}, false);
    const Pt hand{1.7f + 0.2f * nibble, 3.4f + 2.3f * nibble};
    fig.limb(Pt{0.4f, 4.8f}, Pt{1.9f, 3.4f + 0.4f * nibble}, hand, 0.9f, lk.fur);
}

void PaintMonkeyHopping(Figure& fig, const MonkeyLook& lk, float walk) {
    // Bounding: stretched out in the air, gathered on the ground.
    const float ph = HOP_RATE * walk;
    // air and gather take the sine's two halves, so the body is either stretched aloft or bunched
    // on the ground, never both; the hind feet swing 1.4 back in the air and 1.6 forward when
    // gathered.
    const float air = std::max(0.0f, std::sin(ph));
    const float gather = std::max(0.0f, -std::sin(ph));
    const float up = 2.4f * air;
    const float fore = 2.1f + 1.3f * air - 0.3f * gather;
    const float hind = -2.0f - 1.4f * air + 1.6f * gather;
    // The shadow shrinks from 3.6 to 2.8 at the top of a hop.
    fig.shadow(3.6f - 0.8f * air);
    fig.limb(Pt{-1.6f, 3.4f + up}, Pt{-1.0f + 0.4f * gather, 1.8f + up}, Pt{hind + 0.4f, 0.3f + 0.7f * air},
             0.85f, lk.furFar);
    fig.line(Pt{1.4f, 3.4f + up}, Pt{fore - 0.4f, 0.3f + 0.9f * air}, 0.8f, lk.furFar);
    fig.oval(Pt{-0.2f, 3.6f + up}, 2.6f + 0.3f * air - 0.3f * gather, 1.55f + 0.2f * gather, lk.fur, 10,
             0.12f * air);
    fig.oval(Pt{0.1f, 3.0f + up}, 1.6f, 0.7f, lk.light, 6, 0.12f * air);
    fig.limb(Pt{-2.0f, 3.5f + up}, Pt{-1.3f + 0.4f * gather, 1.7f + up}, Pt{hind, 0.3f + 0.5f * air}, 0.95f,
             lk.fur);
    fig.line(Pt{1.8f, 3.5f + up}, Pt{fore, 0.3f + 0.7f * air}, 0.9f, lk.fur);
    MonkeyHead(fig, lk, Pt{2.8f + 0.3f * air, 5.0f + up + 0.2f * air}, false);
}

void PaintMonkeyClimbing(Figure& fig, const MonkeyLook& lk, float walk) {
    // Hugging the trunk: hands reach up by turns, the feet grip below, the tail hangs.
    const float ph = CLIMB_RATE * walk;
    const float reach = std::sin(ph);
    // In this pose the tail is three strokes hanging below the foot into negative y.
    fig.line(Pt{-0.5f, 1.6f}, Pt{-1.3f, -1.2f}, 0.75f, lk.fur);
    fig.line(Pt{-1.3f, -1.2f}, Pt{-0.9f, -3.6f}, 0.65f, lk.fur);
    fig.line(Pt{-0.9f, -3.6f}, Pt{0.1f, -4.4f}, 0.55f, lk.fur);
    // The far hand and the near foot move together, against the near hand and the far foot, so the
    // limbs grip in diagonal pairs.
    fig.limb(Pt{-0.3f, 6.0f}, Pt{-1.3f, 7.4f - 0.6f * reach}, Pt{-0.3f, 8.6f - 1.3f * reach}, 0.85f,
             lk.furFar);
    fig.limb(Pt{-0.2f, 1.8f}, Pt{-1.4f, 1.4f + 0.5f * reach}, Pt{-0.4f, 0.3f + 0.8f * reach}, 0.9f,
             lk.furFar);
    fig.oval(Pt{0.0f, 3.8f}, 1.55f, 2.5f, lk.fur, 10, 0.08f);
    fig.oval(Pt{0.6f, 3.8f}, 0.7f, 1.7f, lk.light, 6, 0.08f);
    MonkeyHead(fig, lk, Pt{0.5f, 7.3f}, false);
    fig.limb(Pt{0.3f, 5.9f}, Pt{1.5f, 7.3f + 0.6f * reach}, Pt{0.8f, 8.6f + 1.3f * reach}, 0.95f, lk.fur);
    fig.limb(Pt{0.2f, 1.9f}, Pt{1.6f, 1.5f - 0.5f * reach}, Pt{0.9f, 0.3f - 0.8f * reach}, 0.95f, lk.fur);
}

void PaintMonkeyAsleep(Figure& fig, const MonkeyLook& lk) {
    // Curled up on the ground, the tail laid round the front.
    fig.shadow(3.8f);
    fig.oval(Pt{-0.3f, 1.9f}, 2.8f, 1.85f, lk.fur, 10);
    fig.oval(Pt{0.2f, 1.5f}, 1.5f, 0.9f, lk.light, 6);
    // The tail is three strokes along the ground in front, ending up by the head.
    fig.line(Pt{-2.9f, 0.5f}, Pt{0.0f, 0.2f}, 0.7f, lk.furFar);
    fig.line(Pt{0.0f, 0.2f}, Pt{2.6f, 0.4f}, 0.65f, lk.furFar);
    fig.line(Pt{2.6f, 0.4f}, Pt{3.6f, 1.4f}, 0.55f, lk.furFar);
    MonkeyHead(fig, lk, Pt{2.0f, 1.9f}, true);
}

} // namespace

void PaintPerson(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, PersonKind kind, bool running) {
    if (!Showing(p, x, foot, alpha)) {
        return;
    }
    // Only filters, then hands over to PaintVillager, which builds the Figure.
    PaintVillager(p, x, foot, facing, walk, moving, look, alpha, kind, running);
}

void PaintNative(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                 float alpha, int act) {
    if (!Showing(p, x, foot, alpha)) {
        return;
    }
    // Constructed after the visibility check, so a hidden figure never changes the painter.
    Figure fig(p, x, foot, facing, alpha, PERSON_SCALE);
    const IslandLook lk = IslanderLook(fig, look);
    const float t = p.v.mTime;
    // A pose act applies only while standing; a moving islander always walks.
    if (!moving && act == ACT_SIT) {
        PaintIslanderSitting(fig, lk, t);
    } else if (!moving && act == ACT_DRUM) {
        PaintIslanderDrumming(fig, lk, t);
    } else if (!moving && act == ACT_SPEAR) {
        PaintIslanderSpear(fig, lk, look, t);
    } else {
        PaintIslanderWalking(fig, lk, walk, moving);
    }
}

void PaintHulaDancer(Painter& p, float x, float foot, float phase, unsigned look, float alpha) {
    if (!Showing(p, x, foot, alpha)) {
        return;
    }
    Figure fig(p, x, foot, 1.0f, alpha, PERSON_SCALE);
    PaintDancing(fig, DancerLook(fig, look), phase);
}

void PaintHulaWalk(Painter& p, float x, float foot, float facing, float walk, bool moving, unsigned look,
                   float alpha) {
    if (!Showing(p, x, foot, alpha)) {
        return;
    }
    Figure fig(p, x, foot, facing, alpha, PERSON_SCALE);
    PaintHulaStride(fig, DancerLook(fig, look), walk, moving);
}

void PaintMonkey(Painter& p, float x, float foot, float facing, float walk, bool moving, bool climbing,
                 int act, float alpha) {
    if (!Showing(p, x, foot, alpha)) {
        return;
    }
    // A sleeping monkey always faces forward, and act < 0 wins over climbing and moving.
    Figure fig(p, x, foot, act < 0 ? 1.0f : facing, alpha, PERSON_SCALE);
    const MonkeyLook lk = MonkeyColours(fig);
    if (act < 0) {
        PaintMonkeyAsleep(fig, lk);
    } else if (climbing) {
        PaintMonkeyClimbing(fig, lk, walk);
    } else if (moving) {
        PaintMonkeyHopping(fig, lk, walk);
    } else if (act == ACT_PERCH) {
        // Perching and the tail both read the view's clock, so the nibble and the tail's sway
        // share one time base.
        PaintMonkeyPerching(fig, lk, p.v.mTime);
    } else {
        PaintMonkeyStanding(fig, lk);
    }
}

void PaintMonkeyTail(Painter& p, float x, float foot, float facing, float walk, bool moving, int act,
                     float alpha) {
    if (act < 0 || !Showing(p, x, foot, alpha)) {
        return; // asleep the tail is curled into the figure
    }
    Figure fig(p, x, foot, facing, alpha, PERSON_SCALE);
    Pt pts[4];
    // The tail is painted in its own call, mirrored and scaled like the body by a fresh Figure.
    MonkeyTailPath(walk, moving, act, p.v.mTime, pts);
    MonkeyTail(fig, MonkeyColours(fig), pts);
}

} // namespace Harbour
