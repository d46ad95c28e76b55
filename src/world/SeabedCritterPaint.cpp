// Crab and octopus bodies, shared by the seabed and the net.
#include "SeabedPaint.hpp"

#include "Hash.hpp"

#include <algorithm>
#include <cmath>

namespace SeabedPaint {

namespace {

// Shell colours for the three crab variants, indexed through Variant(mColor).
const SDL_Color sCrabShells[3] = {{196, 74, 44, 255}, {120, 104, 58, 255}, {154, 62, 58, 255}};
const SDL_Color sOctopusSkins[3] = {{164, 82, 58, 255}, {176, 142, 104, 255}, {126, 52, 54, 255}};

// Maps any int into 0..2, negatives included. C++ % keeps the dividend's sign, so for -4 the first
// % gives -1, adding 3 gives 2, and the second % gives 2. A single % would index before the table
// for a negative mColor.
int Variant(int v) {
    return ((v % 3) + 3) % 3;
}

// Body-local coordinates (u right, v up negative) turned by the body's tilt, in screen space.
struct BodyFrame {
    // Screen point of the foot, which is where body-local (0,0) lands.
    Vec2 mOrigin;
    // Cosine and sine of the tilt. The octopus passes 1 and 0, which makes the frame a plain
    // translation.
    float mCos;
    float mSin;
    // Rotates (u,v) by the stored angle, then adds the origin. For example, a crab on slope 1 has
    // a 45° tilt, so local (1,0) maps to origin + (0.707, 0.707).
    Vec2 operator()(float u, float v) const {
        return Vec2{mOrigin.x + u * mCos - v * mSin, mOrigin.y + u * mSin + v * mCos};
    }
};

// Fills an ellipse as a fan of segs triangles around its centre (cu,cv), with colour in at the
// centre and out at the rim. Radii ru and rv are turned by turn inside the body, then the whole
// shape is turned again by the frame's tilt. The final rim(segs % segs) is rim(0), so the last
// triangle closes the ring onto the first.
void FanLocal(GeometryBatch& batch, const BodyFrame& fr, float cu, float cv, float ru, float rv, float turn,
              SDL_Color in, SDL_Color out, int segs) {
    const Vec2* u = UnitCircle(segs);
    float ct = std::cos(turn);
    float st = std::sin(turn);
    auto rim = [&](int i) {
        float a = u[i].x * ru;
        float b = u[i].y * rv;
        // Each rim point is turned by turn about the ellipse centre before the body frame maps it
        // to the screen.
        return fr(cu + a * ct - b * st, cv + a * st + b * ct);
    };
    Vec2 c = fr(cu, cv);
    Vec2 prev = rim(0);
    for (int i = 1; i <= segs; ++i) {
        Vec2 next = rim(i % segs);
        Tri(batch, c, prev, next, in, out, out);
        prev = next;
    }
}

} // namespace

// Slope is ground rise per unit x at the foot, step drives the leg cycle and clock drives the
// claws. Pieces are painted shadow, legs, eye stalks, carapace, highlight, claws, so each later
// piece covers the roots of the earlier ones.
void PaintCrab(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footX, float footY,
               float slope, float step, float clock) {
    const float s = c.mSize;
    // Turns the rise into an angle so the body lies along the ground; slope 0 leaves the crab
    // upright.
    float tilt = std::atan(slope);
    BodyFrame fr{ToScreen(view, footX, footY), std::cos(tilt), std::sin(tilt)};
    // Light is sampled at mid-carapace, 0.8 size above the foot, so the whole shell shares one lit
    // colour.
    SDL_Color shell = Lit(view, sCrabShells[Variant(c.mColor)], footX, footY - 0.8f * s);
    SDL_Color legC = Scale(shell, 0.68f);
    SDL_Color hiC = Scale(shell, 1.25f);
    SDL_Color rimC = Scale(shell, 0.78f);

    // The shadow uses the untilted screen origin and fades to alpha 0 at its rim.
    Ellipse(batch, fr.mOrigin.x, fr.mOrigin.y + 0.3f, 1.7f * s, 0.28f * s, Rgba(0, 0, 0, 90),
            Rgba(0, 0, 0, 0), 12);

    // Four legs a side; the gait comes from the distance walked, so a resting crab stands still.
    for (int side = -1; side <= 1; side += 2) {
        float sd = static_cast<float>(side);
        // The outer legs (larger i sit further out) are painted first, so the inner legs overlap
        // them.
        for (int i = 3; i >= 0; --i) {
            float fi = static_cast<float>(i);
            // Each leg is a quarter turn (1.57) ahead of its neighbour, and the right side is
            // shifted another 0.8. The tip lifts only while cos(phase) is positive, so each leg is
            // raised for half its cycle.
            float phase = step + fi * 1.57f + (side > 0 ? 0.8f : 0.0f);
            float swing = std::sin(phase);
            float lift = std::max(0.0f, std::cos(phase));
            Vec2 hip = fr(sd * (0.45f + 0.12f * fi) * s, -0.62f * s);
            Vec2 knee = fr(sd * (1.05f + 0.14f * fi) * s + 0.12f * s * swing,
                           -(1.08f - 0.1f * fi) * s - 0.1f * s * lift);
            Vec2 tip = fr(sd * (1.32f + 0.16f * fi) * s + 0.25f * s * swing, -0.28f * s * lift);
            // Every other leg is darkened so neighbouring legs stay distinguishable where they
            // cross.
            SDL_Color lc = i % 2 ? Scale(legC, 0.9f) : legC;
            Segment(batch, hip, knee, 0.2f * s, 0.16f * s, lc, lc);
            Segment(batch, knee, tip, 0.16f * s, 0.05f * s, lc, rimC);
        }
    }

    // Eye stalks behind the carapace edge.
    SDL_Color eyeC = Rgb(16, 14, 14);
    for (int side = -1; side <= 1; side += 2) {
        float sd = static_cast<float>(side);
        Segment(batch, fr(sd * 0.22f * s, -1.1f * s), fr(sd * 0.3f * s, -1.52f * s), 0.13f * s, 0.1f * s,
                shell, hiC);
        FanLocal(batch, fr, sd * 0.31f * s, -1.58f * s, 0.13f * s, 0.13f * s, 0.0f, eyeC, eyeC, 6);
    }

    // The carapace is painted after the legs and eye stalks so it hides where they join the body.
    FanLocal(batch, fr, 0.0f, -0.8f * s, 1.02f * s, 0.5f * s, 0.0f, shell, rimC, 16);
    // The highlight is shifted up and to the left, toward the light, and turned slightly.
    FanLocal(batch, fr, -0.22f * s, -0.98f * s, 0.45f * s, 0.15f * s, -0.08f, hiC, shell, 10);

    // Claws: the arms rise from time to time and the pincers snap open now and then.
    SDL_Color fingerTip = Scale(shell, 0.55f);
    for (int side = -1; side <= 1; side += 2) {
        float sd = static_cast<float>(side);
        // The two claws run on clocks 1.8 apart, so they never rise in step.
        float cc = clock + sd * 0.9f;
        float rise = SmoothStep01(0.1f, 0.9f, std::sin(0.5f * cc));
        // The product of two sines with unrelated rates only rarely passes 0.55, so the pincers
        // snap open at irregular moments.
        float open = SmoothStep01(0.55f, 0.95f, std::sin(2.3f * cc) * std::sin(0.41f * cc + 1.0f));
        Vec2 shoulder = fr(sd * 0.72f * s, -0.7f * s);
        Vec2 elbow = fr(sd * 1.28f * s, -(0.75f + 0.25f * rise) * s);
        float wu = sd * (1.22f - 0.08f * rise) * s;
        float wv = -(1.05f + 0.4f * rise) * s;
        Segment(batch, shoulder, elbow, 0.26f * s, 0.24f * s, legC, shell);
        Segment(batch, elbow, fr(wu, wv), 0.24f * s, 0.22f * s, shell, shell);
        // Palm, then a fixed finger and a movable one that swings open.
        float pu = wu;
        // The palm centre sits 0.28 size above the wrist.
        float pv = wv - 0.28f * s;
        FanLocal(batch, fr, pu, pv, 0.28f * s, 0.36f * s, sd * 0.3f, hiC, shell, 10);
        // Finger angles are measured from straight up, since tips add sin to u and subtract cos
        // from v. The fixed finger leans 0.25 rad toward the body's centre line.
        float fixedA = -sd * 0.25f;
        // The movable finger sits 0.15 rad from the fixed one when closed and opens to 0.9 rad at
        // open = 1.
        float moveA = fixedA - sd * (0.15f + 0.75f * open);
        float fl = 0.5f * s;
        Vec2 fixedRoot = fr(pu + sd * 0.1f * s, pv - 0.28f * s);
        Vec2 fixedTip =
            fr(pu + sd * 0.1f * s + std::sin(fixedA) * fl, pv - 0.28f * s - std::cos(fixedA) * fl);
        Segment(batch, fixedRoot, fixedTip, 0.22f * s, 0.03f * s, shell, fingerTip);
        Vec2 moveRoot = fr(pu - sd * 0.12f * s, pv - 0.2f * s);
        Vec2 moveTip = fr(pu - sd * 0.12f * s + std::sin(moveA) * fl * 0.9f,
                          pv - 0.2f * s - std::cos(moveA) * fl * 0.9f);
        Segment(batch, moveRoot, moveTip, 0.2f * s, 0.03f * s, shell, fingerTip);
    }
}

// Facing is ±1, fright runs 0..1 and pales the skin and uncurls the arms, and crawling lengthens
// them. Far arms are painted before the mantle and near arms after it, so the body sits between
// the two layers.
void PaintOctopus(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footX, float footY,
                  float facing, float fright, bool crawling, float time) {
    const float s = c.mSize;
    int v = Variant(c.mColor);
    // The skin drifts slowly between its own variant and the next. mPhase offsets the cycle, so
    // neighbouring octopuses differ.
    SDL_Color skin = Mix(sOctopusSkins[v], sOctopusSkins[(v + 1) % 3],
                         0.5f + 0.5f * std::sin(0.21f * (time + 5.0f * c.mPhase)));
    // Full fright blends 85% of the way toward pale.
    skin = Mix(skin, Rgb(226, 216, 200), 0.85f * fright);
    // One Shade, sampled near the body's middle, colours every part so the animal is lit as a
    // whole.
    Shade sh = ShadeAt(view, footX, footY - 0.6f * s);
    SDL_Color col = sh(skin);
    SDL_Color back = Scale(col, 0.68f);
    SDL_Color light = Scale(col, 1.12f);
    SDL_Color under = sh(Mix(skin, Rgb(236, 206, 180), 0.45f));

    unsigned sd = c.mSeed % 9973u;
    float breath = 1.0f + 0.06f * std::sin(1.6f * time);
    // Fright shrinks the reach down to 45%, and crawling stretches it 1.3 times. For example, size
    // 10 at fright 0.5 while crawling gives 10 × 0.725 × 1.3 ≈ 9.4.
    float reach = s * (1.0f - 0.55f * fright) * (crawling ? 1.3f : 1.0f);
    BodyFrame fr{ToScreen(view, footX, footY), 1.0f, 0.0f};
    // Arm points are clamped so they never go below 0.4 under the foot; arms that reach down lie
    // flat along the ground instead.
    float groundV = 0.4f;

    // Arms: odd ones are the far side, drawn darker behind the body.
    auto arm = [&](int k, SDL_Color base, SDL_Color tip) {
        // Arms 0..3 go on the left and 4..7 on the right; j is the arm's slot on its side.
        float side = k < 4 ? -1.0f : 1.0f;
        int j = k % 4;
        float fj = static_cast<float>(j);
        // This is the length of one of the seven segments, hashed per arm so arms are uneven.
        float len = reach * (0.95f + 0.35f * Hash01(k, sd)) / 7.0f;
        // While crawling, the arms on the leading side reach a further 1.3 times.
        if (crawling && side == facing) {
            len *= 1.3f;
        }
        float a = side * (0.3f + 0.32f * fj);
        float u = facing * 0.1f * s + side * 0.08f * s * (fj + 0.5f);
        float vv = -0.35f * s;
        float w0 = 0.26f * s;
        for (int seg = 0; seg < 7; ++seg) {
            float fs = static_cast<float>(seg);
            // The curl adds up segment by segment, so an arm bends most toward its tip. Fright
            // weakens the curl by up to 40%, making the arms straighter.
            float curl = 0.2f + 0.1f * std::sin(1.1f * time + 0.9f * static_cast<float>(k) + 0.5f * fs);
            a += side * curl * (1.0f - 0.4f * fright);
            if (crawling) {
                a += 0.22f * std::sin(4.0f * time + 1.3f * static_cast<float>(k) - 0.6f * fs);
            }
            float nu = u + std::sin(a) * len;
            float nv = std::min(groundV, vv + std::cos(a) * len);
            // The width tapers from 0.26 size at the root to 0.26 × (1 − 7/7.5) ≈ 0.017 size at
            // the tip.
            float w1 = 0.26f * s * (1.0f - (fs + 1.0f) / 7.5f);
            float f1 = (fs + 1.0f) / 7.0f;
            Segment(batch, fr(u, vv), fr(nu, nv), w0, w1, Mix(base, tip, f1 - 1.0f / 7.0f),
                    Mix(base, tip, f1));
            u = nu;
            vv = nv;
            w0 = w1;
        }
    };
    // The far, odd-numbered arms are painted darker and before the mantle.
    for (int k = 1; k < 8; k += 2) {
        arm(k, back, Scale(under, 0.75f));
    }

    // Mantle, leaning back against the way it faces, breathing slowly.
    FanLocal(batch, fr, -facing * 0.42f * s, -0.98f * s * breath, 0.52f * s * breath, 0.62f * s * breath,
             -facing * 0.55f, light, Scale(col, 0.95f), 14);
    FanLocal(batch, fr, facing * 0.05f * s, -0.5f * s, 0.48f * s, 0.36f * s, 0.0f, Scale(col, 1.05f),
             Scale(col, 0.88f), 12);

    // The near, even-numbered arms are painted over the mantle.
    for (int k = 0; k < 8; k += 2) {
        arm(k, col, under);
    }

    SDL_Color eyeIn = sh(Rgb(226, 204, 136));
    SDL_Color eyeOut = sh(Rgb(190, 160, 92));
    float eu = facing * 0.3f * s;
    float ev = -0.64f * s;
    // The eye sits on the side the octopus faces, with a horizontal slit pupil across it.
    FanLocal(batch, fr, eu, ev, 0.15f * s, 0.13f * s, 0.0f, eyeIn, eyeOut, 8);
    SDL_Color slit = Rgb(10, 8, 10);
    Segment(batch, fr(eu - 0.1f * s, ev), fr(eu + 0.1f * s, ev), 0.05f * s, 0.05f * s, slit, slit);
}

} // namespace SeabedPaint
