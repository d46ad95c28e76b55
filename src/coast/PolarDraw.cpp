// Painting the polar animals from ellipses and triangles, each in its own small frame.
#include "Polar.hpp"
#include "PolarInternal.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Ice.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "WaterColor.hpp"

#include <cmath>

namespace Polar {
namespace {

// Each ellipse is a fan of this many triangles about its centre. The ring table below holds one
// entry more, so its last point lands on the angle 2π and closes the fan back on the first point.
constexpr int ELLIPSE_SEGMENTS = 10;

// Each Draw function below queues all of its animals here and calls flush() once, at its end.
GeometryBatch sBatch; // reused by every pass: flush() keeps its storage

// Colours of an animal in the air or under water.
struct Colorer {
    // Held by reference. Every Colorer here is built on the stack inside a Draw function and is
    // gone before that call returns.
    const HarbourView& mView;
    // With the defaults, `Colorer col{view}` takes the above-water path. The under-water passes
    // set all three fields: the depth is the animal's world y divided by WORLD_UNITS_PER_M, and
    // the visibility is the value already tested against MIN_VISIBILITY.
    bool mUnder = false;
    float mDepthM = 0.0f;
    float mVis = 1.0f;

    // Every part's base colour goes through here before it is queued, so the same shape code
    // serves both the air and the sea.
    SDL_Color operator()(SDL_Color c) const {
        return mUnder ? LitUnderwater(mView, c, mDepthM, mVis) : Ice::LitColor(mView, c, 0.0f);
    }
};

// A drawing frame for one animal: unit coordinates scaled by k, mirrored by dir, rotated.
struct Pen {
    GeometryBatch& mBatch;
    float mOx;
    float mOy;
    // World units per pen unit. The shapes are drawn one unit tall or long, so a penguin drawn
    // with a Look's height as k stands exactly that many world units high.
    float mK;
    float mDir; // +1 or -1
    // Cosine and sine of the frame's turn. They are taken once in the constructor, so at() needs
    // only products and sums.
    float mCa;
    float mSa;

    Pen(GeometryBatch& batch, float ox, float oy, float k, float dir, float angle)
        : mBatch(batch), mOx(ox), mOy(oy), mK(k), mDir(dir), mCa(std::cos(angle)), mSa(std::sin(angle)) {}

    // Scales, then mirrors x, then rotates, then moves to the origin. Because the mirror comes
    // before the turn, a positive angle tips the nose down when dir is +1 but up when dir is -1.
    // Example: k = 13, dir = -1, angle 0 and the point (0.1, -0.5) give (ox - 1.3, oy - 6.5).
    Vec2 at(float lx, float ly) const {
        const float x = mK * mDir * lx;
        const float y = mK * ly;
        return Vec2{mOx + mCa * x - mSa * y, mOy + mSa * x + mCa * y};
    }

    // The same flat colour goes on all three corners.
    void tri(float ax, float ay, float bx, float by, float cx, float cy, SDL_Color c) {
        mBatch.tri(at(ax, ay), at(bx, by), at(cx, cy), c, c, c);
    }

    // An ellipse about (cx, cy) with radii rx, ry, turned by `rot` within the frame; the rim may
    // take another colour than the centre.
    void ell(float cx, float cy, float rx, float ry, SDL_Color c, float rot = 0.0f) {
        ell2(cx, cy, rx, ry, c, c, rot);
    }

    // The fan runs from the centre, coloured `centre`, to rim points coloured `rim`, so the two
    // colours meet across each triangle. The turn `rot` is applied in pen units before at(), so
    // the pen's mirror and rotation still act on the whole ellipse.
    void ell2(float cx, float cy, float rx, float ry, SDL_Color centre, SDL_Color rim, float rot = 0.0f) {
        // The unit circle is sampled once, on the first call, and is shared by every ellipse after
        // that.
        static const struct Ring {
            float mCos[ELLIPSE_SEGMENTS + 1];
            float mSin[ELLIPSE_SEGMENTS + 1];
            Ring() {
                for (int s = 0; s <= ELLIPSE_SEGMENTS; ++s) {
                    const float a = TWO_PI_F * static_cast<float>(s) / ELLIPSE_SEGMENTS;
                    mCos[s] = std::cos(a);
                    mSin[s] = std::sin(a);
                }
            }
        } sRing;
        const float cr = std::cos(rot);
        const float sr = std::sin(rot);
        const Vec2 middle = at(cx, cy);
        Vec2 prev{};
        for (int s = 0; s <= ELLIPSE_SEGMENTS; ++s) {
            const float ex = rx * sRing.mCos[s];
            const float ey = ry * sRing.mSin[s];
            const Vec2 p = at(cx + cr * ex - sr * ey, cy + sr * ex + cr * ey);
            // The first pass of the loop only sets prev, so exactly ELLIPSE_SEGMENTS triangles are
            // queued.
            if (s > 0) {
                mBatch.tri(middle, prev, p, centre, rim, rim);
            }
            prev = p;
        }
    }
};

// A penguin standing with its feet at the pen's origin, one unit tall, facing +x.
void StandingPenguin(Pen& pen, Kind kind, bool walking, const Colorer& col) {
    const Look& look = LookOf(kind);
    // In radians: a walker leans further into its step. Screen y grows downward, so negative pen y
    // is up, and -0.86 puts the head near the top of the unit height.
    const float lean = walking ? 0.1f : 0.04f;
    // Body points lean forward about the feet.
    const float cl = std::cos(lean);
    const float sl = std::sin(lean);
    // These turn a body point by the lean about the feet at the origin. The feet ellipse is queued
    // without them, so it stays flat on the ground.
    auto lx = [&](float x, float y) { return cl * x - sl * y; };
    auto ly = [&](float x, float y) { return sl * x + cl * y; };
    const SDL_Color feet = col(look.mFeet);
    pen.ell(0.08f, -0.02f, 0.15f, 0.04f, feet);
    pen.ell(lx(0.0f, -0.42f), ly(0.0f, -0.42f), 0.23f, 0.42f, col(look.mBack), lean);
    pen.ell(lx(0.08f, -0.38f), ly(0.08f, -0.38f), 0.15f, 0.33f, col(look.mBelly), lean);
    // Flipper hanging at the side.
    pen.tri(lx(-0.06f, -0.66f), ly(-0.06f, -0.66f), lx(0.04f, -0.62f), ly(0.04f, -0.62f), lx(-0.12f, -0.24f),
            ly(-0.12f, -0.24f), col(MixColor(look.mBack, look.mHead, 0.4f)));
    // The head centre is leaned, but the head's own details are offset from it without the lean.
    const float hx = lx(0.05f, -0.86f);
    const float hy = ly(0.05f, -0.86f);
    // Only kings get the neck patch. It is queued before the head, which is laid over its upper
    // edge.
    if (kind == KING) {
        pen.ell2(lx(0.13f, -0.66f), ly(0.13f, -0.66f), 0.08f, 0.11f, col(Rgba(250, 196, 80, 255)),
                 col(Rgba(246, 230, 190, 255)), lean);
    }
    pen.ell(hx, hy, 0.14f, 0.13f, col(look.mHead));
    pen.tri(hx + 0.1f, hy - 0.03f, hx + 0.1f, hy + 0.03f, hx + 0.33f, hy + 0.01f, col(look.mBill));
    if (kind == KING) {
        pen.ell2(hx - 0.05f, hy + 0.02f, 0.045f, 0.06f, col(Rgba(252, 170, 40, 255)),
                 col(Rgba(240, 140, 30, 255)));
        pen.tri(hx + 0.12f, hy + 0.01f, hx + 0.12f, hy + 0.03f, hx + 0.27f, hy + 0.015f,
                col(Rgba(236, 120, 50, 255)));
    } else {
        pen.ell(hx - 0.01f, hy - 0.07f, 0.1f, 0.03f, col(Rgba(240, 240, 240, 255)));
    }
    pen.ell(hx + 0.06f, hy - 0.02f, 0.022f, 0.022f, col(Rgba(10, 10, 10, 255)));
}

// A penguin swimming along +x, one unit long, centred on the pen's origin.
void SwimmingPenguin(Pen& pen, Kind kind, float beat, const Colorer& col) {
    const Look& look = LookOf(kind);
    const SDL_Color back = col(look.mBack);
    // The feet sit at the rear end, -0.5 being the back of the unit length. The bill reaches past
    // +0.5, out to 0.62.
    pen.tri(-0.5f, -0.02f, -0.36f, -0.06f, -0.36f, 0.05f, col(look.mFeet));
    pen.ell(0.0f, 0.0f, 0.42f, 0.13f, back);
    pen.ell(0.03f, 0.045f, 0.36f, 0.075f, col(look.mBelly));
    if (kind == KING) {
        pen.ell2(0.26f, 0.03f, 0.08f, 0.06f, col(Rgba(250, 196, 80, 255)), col(Rgba(246, 230, 190, 255)));
    }
    pen.ell(0.38f, -0.01f, 0.12f, 0.09f, col(look.mHead));
    pen.tri(0.47f, -0.03f, 0.47f, 0.02f, 0.62f, 0.0f, col(look.mBill));
    if (kind == KING) {
        pen.ell(0.35f, 0.0f, 0.035f, 0.04f, col(Rgba(252, 170, 40, 255)));
    } else {
        pen.ell(0.37f, -0.07f, 0.07f, 0.02f, col(Rgba(240, 240, 240, 255)));
    }
    pen.ell(0.43f, -0.03f, 0.018f, 0.018f, col(Rgba(10, 10, 10, 255)));
    // The flipper sweeps up and down from the shoulder.
    const float sweep = 0.5f * std::sin(beat);
    const float tx = 0.1f - 0.28f * std::cos(sweep);
    const float ty = 0.28f * std::sin(sweep);
    pen.tri(0.16f, -0.02f, 0.08f, 0.03f, tx, ty, col(MixColor(look.mBack, look.mHead, 0.4f)));
}

// A fur seal sitting up on its fore flippers, one unit tall, facing +x, rump at the origin.
void FurSeal(Pen& pen, const Colorer& col) {
    // Each of the three browns goes through the colorer once and is then reused for every part.
    const SDL_Color brown = col(Rgba(72, 60, 52, 255));
    const SDL_Color light = col(Rgba(118, 98, 78, 255));
    const SDL_Color dark = col(Rgba(44, 36, 32, 255));
    pen.tri(-0.55f, -0.05f, -0.8f, 0.0f, -0.62f, -0.16f, dark); // hind flippers
    // The body ellipses carry their own turns, so the seal rises from the flat rump towards the
    // raised head.
    pen.ell(-0.12f, -0.22f, 0.48f, 0.22f, brown, -0.35f);
    pen.ell(0.22f, -0.52f, 0.2f, 0.34f, brown, 0.25f);
    pen.ell(0.28f, -0.5f, 0.12f, 0.26f, light, 0.25f);
    pen.tri(0.3f, -0.3f, 0.44f, 0.0f, 0.22f, 0.0f, dark); // fore flipper
    pen.ell(0.34f, -0.9f, 0.15f, 0.13f, brown);
    pen.ell(0.5f, -0.86f, 0.1f, 0.06f, light);
    pen.ell(0.59f, -0.87f, 0.025f, 0.022f, dark);
    pen.ell(0.39f, -0.94f, 0.022f, 0.022f, col(Rgba(10, 10, 10, 255)));
    pen.tri(0.22f, -1.0f, 0.27f, -1.04f, 0.27f, -0.99f, dark); // ear
}

// A leopard seal along +x, one unit long, its body waving.
void LeopardSeal(Pen& pen, float wave, unsigned seed, const Colorer& col) {
    const SDL_Color back = col(Rgba(110, 116, 124, 255));
    const SDL_Color belly = col(Rgba(184, 186, 184, 255));
    const SDL_Color dark = col(Rgba(58, 62, 68, 255));
    // Bend grows towards the tail.
    auto bend = [&](float x) {
        const float d = std::max(0.0f, -x + 0.1f);
        return 0.07f * wave * d * d;
    };
    // The two fluke triangles share the tail point at bend(-0.6) and spread 0.09 above and below
    // it, so they swing together with the tail.
    pen.tri(-0.46f, bend(-0.46f), -0.66f, bend(-0.6f) - 0.09f, -0.62f, bend(-0.6f), dark);
    pen.tri(-0.46f, bend(-0.46f), -0.66f, bend(-0.6f) + 0.09f, -0.62f, bend(-0.6f), dark);
    // The outline and the main body ellipse take no bend. Only the rear ellipse, the spots, the
    // flukes and the flipper follow the wave.
    pen.ell(-0.02f, 0.0f, 0.45f, 0.1f, dark); // outline
    pen.ell(-0.3f, bend(-0.3f), 0.2f, 0.07f, back, -0.15f * wave);
    pen.ell(0.02f, 0.0f, 0.42f, 0.085f, back);
    pen.ell(0.04f, 0.035f, 0.34f, 0.045f, belly);
    // Nine spots are placed by hashes of the seed. Each seal keeps the same pattern from frame to
    // frame while the two seals differ, and every spot rides the bend at its own x.
    for (int k = 0; k < 9; ++k) {
        const float sx = -0.32f + 0.6f * Hash01(k, seed + 1u);
        const float sy = -0.05f + 0.08f * Hash01(k + 20, seed + 1u);
        pen.ell(sx, sy + bend(sx), 0.018f, 0.012f, dark);
    }
    pen.ell(0.44f, -0.01f, 0.11f, 0.075f, back);
    pen.tri(0.42f, 0.02f, 0.56f, 0.01f, 0.42f, 0.035f, dark); // the long gape
    pen.ell(0.48f, -0.04f, 0.015f, 0.015f, col(Rgba(10, 10, 10, 255)));
    // The flipper tip moves 0.03 with the wave, so it paddles in step with the body.
    pen.tri(0.2f, 0.04f, 0.28f, 0.05f, 0.08f, 0.16f + 0.03f * wave, dark); // fore flipper
}

// An albatross from its projected pose: body along fwd, wings along tip.
void AlbatrossShape(GeometryBatch& batch, float sx, float sy, const AlbatrossPose& pose, float span,
                    bool wandering, const Colorer& col) {
    // f is the full forward direction times k. w is half of k along the tip direction, so out = ±1
    // reaches each wing tip, and the two tips lie k apart when the tip direction has unit length,
    // closer when it is foreshortened.
    const float k = span * pose.mScale;
    const Vec2 f{pose.mFwd.x * k, pose.mFwd.y * k};
    const Vec2 w{pose.mTip.x * 0.5f * k, pose.mTip.y * 0.5f * k};
    auto P = [&](float along, float out) {
        return Vec2{sx + f.x * along + w.x * out, sy + f.y * along + w.y * out};
    };
    const SDL_Color edge = col(Rgba(34, 34, 38, 255));
    const SDL_Color upper = col(wandering ? Rgba(226, 226, 222, 255) : Rgba(58, 58, 64, 255));
    const SDL_Color under = col(Rgba(240, 240, 236, 255));
    const SDL_Color wing = pose.mTopVisible ? upper : under;
    // Each wing: a long narrow blade, the dark tip beyond 70 % of it and a dark trailing edge.
    for (float side : {1.0f, -1.0f}) {
        batch.tri(P(0.05f, 0.0f), P(0.0f, 0.7f * side), P(-0.07f, 0.0f), wing, wing, wing);
        batch.tri(P(0.0f, 0.7f * side), P(-0.02f, 1.0f * side), P(-0.05f, 0.68f * side), edge, edge, edge);
        // The dark trailing band is thin only when the upper side of a wandering albatross faces
        // the viewer; every other case gets the wider band.
        const float band = pose.mTopVisible && wandering ? 0.012f : 0.03f;
        batch.tri(P(-0.07f, 0.0f), P(0.0f, 0.7f * side), P(-0.07f + band, 0.0f), edge, edge, edge);
        batch.tri(P(0.0f, 0.7f * side), P(-0.07f, 0.0f), P(-0.05f, 0.68f * side), edge, edge, edge);
    }
    // Body and head along the flight line with their thickness across it on screen, so a bird
    // whose wings point at the viewer still shows its body.
    const float fl = std::sqrt(f.x * f.x + f.y * f.y);
    // n is the screen perpendicular to f, at full length k whatever f's own projected length.
    // Example: f = (k, 0) gives n = (0, k). When f almost vanishes, as when the bird flies
    // straight at the viewer, n falls back to vertical.
    const Vec2 n = fl > 1e-4f ? Vec2{-f.y / fl * k, f.x / fl * k} : Vec2{0.0f, k};
    // `along` follows f, so the body shortens with the flight direction, while `across` uses n and
    // keeps its width.
    auto Q = [&](float along, float across) {
        return Vec2{sx + f.x * along + n.x * across, sy + f.y * along + n.y * across};
    };
    const SDL_Color body = col(Rgba(240, 240, 236, 255));
    const Vec2 nose = Q(0.2f, 0.0f);
    const Vec2 tail = Q(-0.17f, 0.0f);
    const Vec2 l = Q(0.0f, 0.045f);
    const Vec2 r = Q(0.0f, -0.045f);
    batch.tri(nose, l, tail, body, body, body);
    batch.tri(nose, r, tail, body, body, body);
    batch.tri(tail, Q(-0.22f, 0.03f), Q(-0.22f, -0.03f), edge, edge, edge);
    const SDL_Color head = col(Rgba(244, 244, 240, 255));
    const SDL_Color headShade = col(Rgba(200, 202, 204, 255));
    batch.tri(Q(0.21f, 0.0f), Q(0.12f, 0.035f), Q(0.12f, -0.035f), head, headShade, headShade);
    // Only the black-browed albatross gets the dark brow over the eye.
    if (!wandering) {
        const SDL_Color brow = col(Rgba(70, 70, 74, 255));
        batch.tri(Q(0.2f, 0.01f), Q(0.15f, 0.03f), Q(0.15f, 0.0f), brow, brow, brow);
    }
    const SDL_Color bill = col(wandering ? Rgba(232, 182, 168, 255) : Rgba(236, 184, 80, 255));
    batch.tri(Q(0.2f, 0.012f), Q(0.2f, -0.012f), Q(0.29f, 0.0f), bill, bill, bill);
}

// True when sx lies more than `margin` outside [0, W]. The margin lets an animal whose origin is
// just off screen still show the part that reaches in.
bool OffScreenX(float sx, float margin, float W) {
    return sx < -margin || sx > W + margin;
}

} // namespace

void DrawOnBerg(const HarbourView& view, float W) {
    // The feet height is read through the water, so without a sea surface nothing is drawn.
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float t = view.mTime;
    const Colorer col{view};
    for (int i = 0; i < BERG_BIRD_COUNT; ++i) {
        const LandBirdPlace p = BergBirdAt(i, t);
        const float sx = p.mX - view.mCamX;
        // Only x is culled here.
        if (OffScreenX(sx, 20.0f, W)) {
            continue;
        }
        const float sy = BergBirdFeetY(water, p) - view.mCamY;
        // A walker rocks 0.12 rad in step with its walk phase. A stander sways 0.02 rad slowly,
        // each one out of step with the others by 9 times its phase.
        const float waddle =
            p.mWalking ? 0.12f * std::sin(p.mWalkPhase) : 0.02f * std::sin(0.6f * t + 9.0f * p.mPhase);
        Pen pen(sBatch, sx, sy, LookOf(p.mKind).mHeight, p.mFacing, waddle);
        StandingPenguin(pen, p.mKind, p.mWalking, col);
    }
    sBatch.flush();
}

void DrawOnFloes(const HarbourView& view, float W) {
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float t = view.mTime;
    const Colorer col{view};
    const int floes = Ice::FloeCount();
    for (int i = 0; i < floes; ++i) {
        float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
        Ice::FloeAt(i, water, t, x, top, w, angle);
        const float sx = x - view.mCamX;
        // Narrow floes are skipped before FloeRiderOf is called, which would return RIDER_NONE for
        // them anyway.
        if (w < FLOE_MIN_RIDE_W || OffScreenX(sx, 40.0f, W)) {
            continue;
        }
        const float sy = top - view.mCamY;
        int count = 0;
        const FloeRider rider = FloeRiderOf(i, w, count);
        if (rider == RIDER_FUR_SEAL) {
            // The seal's facing is hashed from the floe index, so it stays fixed while the floe
            // drifts. The rump sits 0.5 below the floe top, and the floe's tilt turns the frame.
            Pen pen(sBatch, sx, sy + 0.5f, 11.0f, Hash01(i, 602) < 0.5f ? 1.0f : -1.0f, angle);
            FurSeal(pen, col);
        } else if (rider == RIDER_GENTOOS) {
            for (int k = 0; k < count; ++k) {
                // The offset runs along the tilted top by the cos and sin of the floe angle, so
                // each gentoo stands on the slope.
                const float off = GentooOffset(w, k, count);
                const float px = sx + std::cos(angle) * off;
                const float py = sy + std::sin(angle) * off;
                // The hash key 5i + k is distinct for every floe and bird while k stays below 5,
                // which covers every count FloeRiderOf returns.
                const float dir = Hash01(5 * i + k, 604) < 0.5f ? 1.0f : -1.0f;
                Pen pen(sBatch, px, py, LookOf(GENTOO).mHeight, dir,
                        angle + 0.02f * std::sin(0.8f * t + static_cast<float>(k)));
                StandingPenguin(pen, GENTOO, false, col);
            }
        }
    }
    sBatch.flush();
}

void DrawUnderwater(const HarbourView& view, const Lighting& light, float W, float H) {
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float t = view.mTime;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        float x0 = 0.0f, x1 = 0.0f;
        GroupStretch(g, x0, x1);
        // The whole group is culled first, against its stretch widened by 100. Members lie within
        // 45 + 6 = 51 of the group centre, and the centre stays inside the stretch, so no member
        // of a culled group can reach the screen.
        if (x1 + 100.0f < view.mCamX || x0 - 100.0f > view.mCamX + W) {
            continue;
        }
        const Kind kind = GroupKind(g);
        for (int i = 0; i < GroupMembers(g); ++i) {
            const SwimmerPlace p = SwimmerAt(g, i, water, t);
            const float sx = p.mX - view.mCamX;
            const float sy = p.mY - view.mCamY;
            // Airborne penguins are left to DrawAir.
            if (p.mAirborne || OffScreenX(sx, 20.0f, W) || sy < -20.0f || sy > H + 40.0f) {
                continue;
            }
            const float vis = light.visibilityAt({p.mX, p.mY});
            // Written as a negated test, so a NaN visibility is skipped as well.
            if (!(vis >= MIN_VISIBILITY)) {
                continue;
            }
            const Colorer col{view, true, p.mY / WORLD_UNITS_PER_M, vis};
            // The turn -pitch·facing undoes the mirror in Pen::at. With facing +1, a pitch of 0.5
            // turns by -0.5 and lifts the nose. With facing -1, it turns by +0.5, which lifts the
            // mirrored nose too.
            Pen pen(sBatch, sx, sy, LookOf(kind).mLength, p.mFacing, -p.mPitch * p.mFacing);
            // The flipper beats at 14 rad/s, each member offset by its index so the flippers are
            // out of step.
            SwimmingPenguin(pen, kind, static_cast<float>(i) + 14.0f * t, col);
        }
    }
    for (int i = 0; i < LEOPARD_COUNT; ++i) {
        const LeopardPlace p = LeopardAt(i, t);
        const float sx = p.mX - view.mCamX;
        const float sy = p.mY - view.mCamY;
        if (OffScreenX(sx, 40.0f, W) || sy < -40.0f || sy > H + 40.0f) {
            continue;
        }
        const float vis = light.visibilityAt({p.mX, p.mY});
        if (!(vis >= MIN_VISIBILITY)) {
            continue;
        }
        const Colorer col{view, true, p.mY / WORLD_UNITS_PER_M, vis};
        // Leopard seals are drawn 38 world units long and roll 0.05 rad with their body wave.
        // Their seed fixes their spots.
        Pen pen(sBatch, sx, sy, 38.0f, p.mFacing, 0.05f * p.mWave);
        LeopardSeal(pen, p.mWave, LeopardSeed(i), col);
    }
    sBatch.flush();
}

void DrawAir(const HarbourView& view, float W) {
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float t = view.mTime;
    const Colorer col{view};
    for (int g = 0; g < GROUP_COUNT; ++g) {
        float x0 = 0.0f, x1 = 0.0f;
        GroupStretch(g, x0, x1);
        if (x1 + 100.0f < view.mCamX || x0 - 100.0f > view.mCamX + W) {
            continue;
        }
        const Kind kind = GroupKind(g);
        for (int i = 0; i < GroupMembers(g); ++i) {
            const SwimmerPlace p = SwimmerAt(g, i, water, t);
            const float sx = p.mX - view.mCamX;
            if (OffScreenX(sx, 20.0f, W)) {
                continue;
            }
            if (p.mAirborne) {
                Pen pen(sBatch, sx, p.mY - view.mCamY, LookOf(kind).mLength, p.mFacing,
                        -p.mPitch * p.mFacing);
                SwimmingPenguin(pen, kind, static_cast<float>(i) + 14.0f * t, col);
            }
            // The splash is tested apart from the airborne flag, because its window runs 0.02
            // either side of leaving and re-entering the water. It therefore also shows while the
            // bird is still below the surface.
            if (p.mSplash > 0.0f) {
                // Alpha falls with the splash, from 220 at its peak. The spray colour is not
                // passed through the colorer.
                const SDL_Color spray = Rgba(236, 244, 248, static_cast<int>(220.0f * p.mSplash));
                for (int k = 0; k < 5; ++k) {
                    // Five spray blades stand 2.2 apart, centred on the bird at k = 2. Each stands
                    // on the wave at its own x, is 3 to 6 units tall at full splash depending on
                    // the hash, and leans outward by 0.4 per step from the centre.
                    const float kx = p.mX + 2.2f * static_cast<float>(k - 2);
                    const float base = water.surfaceY(kx) - view.mCamY;
                    const float h = p.mSplash * (3.0f + 3.0f * Hash01(k, static_cast<unsigned>(i)));
                    const float lean = 0.4f * static_cast<float>(k - 2);
                    sBatch.tri({kx - view.mCamX - 0.6f, base}, {kx - view.mCamX + 0.6f, base},
                               {kx - view.mCamX + lean, base - h}, spray, spray, spray);
                }
            }
        }
    }
    // The albatrosses are queued last in this pass, after the leaping penguins and their spray.
    for (int i = 0; i < ALBATROSS_COUNT; ++i) {
        const AlbatrossPose pose = AlbatrossAt(i, water, t);
        const float sx = pose.mX - view.mCamX;
        if (OffScreenX(sx, 40.0f, W)) {
            continue;
        }
        AlbatrossShape(sBatch, sx, pose.mY - view.mCamY, pose, AlbatrossSpan(i), AlbatrossWandering(i), col);
    }
    sBatch.flush();
}

} // namespace Polar
