// The painted figures: what each painter hands the batch (inside its sheet cell, mirrored by the
// facing, faded and lit, a pure function of its inputs with the stated cycles) and what shows on a
// software canvas (the colours by look, children smaller than grown-ups).
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Figures.hpp"
#include "HarbourPaint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Harbour;

// Single-precision π, used to turn FrameTime's fractions of a cycle into clock times.
constexpr float PI = 3.14159265358979f;
// The sheet cell's size as floats, to compare with vertex positions.
constexpr float CELL_W = static_cast<float>(FIG_CELL_W);
constexpr float CELL_H = static_cast<float>(FIG_CELL_H);

// A view that puts a foot at the world origin where a sheet cell has it, so that vertices come
// out in cell units.
FrameView CellView(float t = 0.0f) {
    FrameView v = FrameViewAt(-0.5f * CELL_W, -static_cast<float>(FIG_FOOT_Y));
    // mTime is the view's clock. The sit, drum, perch and spear poses are timed by it rather than
    // by the phase argument.
    v.mTime = t;
    return v;
}

// A painter call's body vertices, plus their triangle count, the glow vertex count, whether the
// painter's offsets survived, the bounding box, and the largest alpha and colour channel. The
// bounds start inverted, so an empty shape has min > max.
struct Shape {
    std::vector<SDL_Vertex> verts;
    size_t triangles = 0;
    size_t glow = 0;
    bool restored = false;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    int maxAlpha = 0;
    int maxChannel = 0;
};

// What one painter call puts into a fresh painter, taken before anything is drawn.
Shape Capture(const FrameView& view, const std::function<void(Painter&)>& paint) {
    Painter p(view);
    p.mOx = 3.0f; // whatever scaling the caller had must be back afterwards
    p.mOy = -2.0f;
    p.mSc = 1.7f;
    paint(p);
    Shape s;
    // Only the body batch's vertices are kept. The glow batch is only counted, and must stay
    // empty.
    s.verts = p.body.mVerts;
    s.triangles = p.body.triangleCount();
    s.glow = p.glow.mVerts.size();
    // The painter's offsets and scale are compared exactly, so the painter must restore them bit
    // for bit.
    s.restored = p.mOx == 3.0f && p.mOy == -2.0f && p.mSc == 1.7f;
    for (const SDL_Vertex& v : s.verts) {
        s.minX = std::min(s.minX, v.position.x);
        s.maxX = std::max(s.maxX, v.position.x);
        s.minY = std::min(s.minY, v.position.y);
        s.maxY = std::max(s.maxY, v.position.y);
        s.maxAlpha = std::max<int>(s.maxAlpha, v.color.a);
        s.maxChannel = std::max<int>(s.maxChannel, std::max({v.color.r, v.color.g, v.color.b}));
    }
    return s;
}

// Largest distance between matching vertices; infinite when the shapes differ in make-up.
float Distance(const Shape& a, const Shape& b) {
    // Empty shapes give infinity, so a painter that draws nothing can never pass a closeness
    // check.
    if (a.verts.size() != b.verts.size() || a.verts.empty()) {
        return INFINITY;
    }
    float d = 0.0f;
    // Vertices are matched by index and compared per axis, so the two shapes must also emit their
    // vertices in the same order.
    for (size_t i = 0; i < a.verts.size(); ++i) {
        d = std::max(d, std::fabs(a.verts[i].position.x - b.verts[i].position.x));
        d = std::max(d, std::fabs(a.verts[i].position.y - b.verts[i].position.y));
    }
    return d;
}

// How far the vertices of a lie from b's mirrored about the cell's middle, and back: a mirrored
// strip may wind its triangles the other way round.
float MirrorDistance(const Shape& a, const Shape& b) {
    // This is a two-way nearest-vertex distance against the mirror image x → CELL_W - x. Because
    // it ignores order, differently wound strips still match, at the cost of a quadratic scan.
    if (a.verts.size() != b.verts.size() || a.verts.empty()) {
        return INFINITY;
    }
    const auto oneWay = [](const Shape& from, const Shape& to) {
        float worst = 0.0f;
        for (const SDL_Vertex& v : from.verts) {
            float best = INFINITY;
            for (const SDL_Vertex& w : to.verts) {
                best = std::min(
                    best, std::hypot(v.position.x - (CELL_W - w.position.x), v.position.y - w.position.y));
            }
            worst = std::max(worst, best);
        }
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

using PaintAt = std::function<void(Painter&, float facing, float phase, unsigned look, float alpha)>;

struct Pose {
    std::string name;
    PersonKind kind;
    FigureMode mode;
    PaintAt paint;
    unsigned looks; // looks 0 ... looks - 1 are tried
};

// Every kind and pose the sheet holds, painted at the world origin.
std::vector<Pose> AllPoses() {
    // The list holds 22 poses: 9 person poses with 12 looks each, 5 islander poses with 8, the
    // dance and 2 hula poses with 3, and 5 monkey poses with 1.
    std::vector<Pose> poses;
    for (PersonKind kind : {PERSON_ADULT, PERSON_CHILD, PERSON_ELDER}) {
        for (FigureMode mode : {FIG_STAND, FIG_WALK, FIG_RUN}) {
            poses.push_back({"person " + std::to_string(kind) + " mode " + std::to_string(mode), kind, mode,
                             [kind, mode](Painter& p, float f, float walk, unsigned look, float alpha) {
                                 // A person moves in every mode but standing, and runs only in run
                                 // mode.
                                 PaintPerson(p, 0.0f, 0.0f, f, walk, mode != FIG_STAND, look, alpha, kind,
                                             mode == FIG_RUN);
                             },
                             12});
        }
    }
    // Each islander mode is paired with the act code PaintNative takes, and only walking is
    // moving.
    const struct {
        FigureMode mode;
        int act;
    } island[] = {{FIG_STAND, ACT_NONE},
                  {FIG_WALK, ACT_NONE},
                  {FIG_SIT, ACT_SIT},
                  {FIG_DRUM, ACT_DRUM},
                  {FIG_SPEAR, ACT_SPEAR}};
    for (const auto& is : island) {
        const int act = is.act;
        const bool moving = is.mode == FIG_WALK;
        poses.push_back({"islander mode " + std::to_string(is.mode), PERSON_NATIVE, is.mode,
                         [act, moving](Painter& p, float f, float walk, unsigned look, float alpha) {
                             PaintNative(p, 0.0f, 0.0f, f, walk, moving, look, alpha, act);
                         },
                         8});
    }
    poses.push_back({"hula dance", PERSON_HULA, FIG_DANCE,
                     [](Painter& p, float, float phase, unsigned look, float alpha) {
                         PaintHulaDancer(p, 0.0f, 0.0f, phase, look, alpha);
                     },
                     3});
    for (FigureMode mode : {FIG_STAND, FIG_WALK}) {
        const bool moving = mode == FIG_WALK;
        poses.push_back({"hula mode " + std::to_string(mode), PERSON_HULA, mode,
                         [moving](Painter& p, float f, float walk, unsigned look, float alpha) {
                             PaintHulaWalk(p, 0.0f, 0.0f, f, walk, moving, look, alpha);
                         },
                         3});
    }
    // Each monkey mode comes with its moving and climbing flags and an act code. Sleep is the only
    // mode with act -1.
    const struct {
        FigureMode mode;
        bool moving;
        bool climbing;
        int act;
    } monkey[] = {{FIG_SLEEP, false, false, -1},
                  {FIG_STAND, false, false, ACT_NONE},
                  {FIG_PERCH, false, false, ACT_PERCH},
                  {FIG_HOP, true, false, ACT_NONE},
                  {FIG_CLIMB, true, true, ACT_NONE}};
    for (const auto& m : monkey) {
        // The row is copied into the lambda, because m refers into the local array, which is gone
        // once AllPoses returns.
        const auto mk = m;
        poses.push_back({"monkey mode " + std::to_string(m.mode), PERSON_MONKEY, m.mode,
                         [mk](Painter& p, float f, float walk, unsigned, float alpha) {
                             PaintMonkey(p, 0.0f, 0.0f, f, walk, mk.moving, mk.climbing, mk.act, alpha);
                         },
                         1});
    }
    return poses;
}

// The clock and the phase a sheet frame is painted at (u: the frame's share of its cycle).
float FrameTime(FigureMode mode, int frame, int frames, unsigned look) {
    const float u = static_cast<float>(frame) / static_cast<float>(frames);
    // Only clock-timed poses get a non-zero clock, and the rest are painted at 0.
    switch (mode) {
    case FIG_SIT:
        return 2.0f * PI * u / 3.0f;
    case FIG_DRUM:
        return PI * u / 7.0f;
    case FIG_PERCH:
        return 2.0f * PI * u / 9.0f;
    case FIG_SPEAR:
        // Frame 0 sits in the spear's resting part of the cycle, and later frames spread over its
        // last 0.6 s, from 3.4 s on. Subtracting 1.7 s per look cancels the per-look shift. For
        // example, look 1, frame 2 of 4 gives 403.7 - 1.7 = 402.0.
        return (frame == 0 ? 0.0f : 3.4f + 0.6f * static_cast<float>(frame) / static_cast<float>(frames)) -
               1.7f * static_cast<float>(look) + 400.0f;
    default:
        return 0.0f;
    }
}

float FramePhase(FigureMode mode, int frame, int frames) {
    // Frames spread evenly over one period of the phase. For example, frame 3 of 8 gets 3/8 of
    // WALK_PERIOD.
    const float u = static_cast<float>(frame) / static_cast<float>(frames);
    switch (mode) {
    case FIG_DANCE:
        return DANCE_PERIOD * u;
    case FIG_HOP:
        return HOP_PERIOD * u;
    case FIG_CLIMB:
        return CLIMB_PERIOD * u;
    default:
        return WALK_PERIOD * u;
    }
}

// Every pose, look, frame and facing must draw 21–90 triangles, use no glow, restore the painter
// and keep every vertex inside the cell.
TEST(FigurePaintTest, EveryFrameStaysInsideItsCellWithFewTriangles) {
    for (const Pose& pose : AllPoses()) {
        const int frames = FigureFrames(pose.kind, pose.mode);
        for (unsigned look = 0; look < pose.looks; ++look) {
            for (int frame = 0; frame < frames; ++frame) {
                for (float facing : {-1.0f, 1.0f}) {
                    const float phase = FramePhase(pose.mode, frame, frames);
                    const Shape s = Capture(CellView(FrameTime(pose.mode, frame, frames, look)),
                                            [&](Painter& p) { pose.paint(p, facing, phase, look, 1.0f); });
                    const std::string where = pose.name + " look " + std::to_string(look) + " frame " +
                                              std::to_string(frame) + " facing " + std::to_string(facing);
                    // ASSERT stops at the first frame with too few triangles, because its bounds
                    // would be the inverted defaults.
                    ASSERT_GT(s.triangles, 20u) << where;
                    EXPECT_LE(s.triangles, 90u) << where;
                    EXPECT_EQ(s.glow, 0u) << where;
                    EXPECT_TRUE(s.restored) << where;
                    EXPECT_GE(s.minX, 0.0f) << where;
                    EXPECT_LE(s.maxX, CELL_W) << where;
                    EXPECT_GE(s.minY, 0.0f) << where;
                    EXPECT_LE(s.maxY, CELL_H) << where;
                }
            }
        }
    }
}

TEST(FigurePaintTest, FacingMirrorsTheFigureAboutItsFoot) {
    for (const Pose& pose : AllPoses()) {
        if (pose.mode == FIG_DANCE || pose.mode == FIG_SLEEP) {
            continue; // danced and slept facing the same way always
        }
        // The clock 1.3, phase 0.9 and look 1 are held fixed, so that only the facing differs
        // between the two paintings.
        const auto paint = [&](float facing) {
            return Capture(CellView(1.3f), [&](Painter& p) { pose.paint(p, facing, 0.9f, 1, 1.0f); });
        };
        EXPECT_LT(MirrorDistance(paint(1.0f), paint(-1.0f)), 1e-3f) << pose.name;
    }
    // The tail painted apart turns with the monkey too.
    const struct {
        bool moving;
        int act;
    } tails[] = {{false, ACT_NONE}, {false, ACT_PERCH}, {true, ACT_NONE}};
    for (const auto& tc : tails) {
        const auto tail = [&](float facing) {
            return Capture(CellView(2.0f), [&](Painter& p) {
                PaintMonkeyTail(p, 0.0f, 0.0f, facing, 1.1f, tc.moving, tc.act, 1.0f);
            });
        };
        EXPECT_LT(MirrorDistance(tail(1.0f), tail(-1.0f)), 1e-3f) << tc.moving << " " << tc.act;
    }
}

TEST(FigurePaintTest, FadedByAlphaAndLitLikeTheLand) {
    // A night view: daylight 0.05 and land light 0.2.
    FrameView night = CellView(0.7f);
    night.mDaylight = 0.05f;
    night.mLandLight = 0.2f;
    // The land light's night grading at most lifts blue by this much.
    const int nightLimit = static_cast<int>(255.0f * 0.2f * (1.0f + 0.35f * 0.95f)) + 1;
    for (const Pose& pose : AllPoses()) {
        const auto paint = [&](const FrameView& view, float alpha) {
            return Capture(view, [&](Painter& p) { pose.paint(p, 1.0f, 0.4f, 0, alpha); });
        };
        const Shape day = paint(CellView(0.7f), 1.0f);
        const Shape half = paint(CellView(0.7f), 0.5f);
        const Shape dark = paint(night, 1.0f);
        // By day some vertex is nearly opaque and bright. At alpha 0.5 the largest alpha lies in
        // 120–128, about half of 255.
        EXPECT_GE(day.maxAlpha, 250) << pose.name;
        EXPECT_GT(day.maxChannel, 150) << pose.name;
        EXPECT_LE(half.maxAlpha, 128) << pose.name;
        EXPECT_GE(half.maxAlpha, 120) << pose.name;
        EXPECT_LE(dark.maxChannel, nightLimit) << pose.name;
        // Nothing at all when faded out.
        EXPECT_EQ(paint(CellView(0.7f), 0.0f).verts.size(), 0u) << pose.name;
    }
    // The tail painted alone must be faded by its alpha too.
    const Shape tail = Capture(
        CellView(), [](Painter& p) { PaintMonkeyTail(p, 0.0f, 0.0f, 1.0f, 0.0f, false, ACT_NONE, 0.5f); });
    EXPECT_GT(tail.maxAlpha, 0);
    EXPECT_LE(tail.maxAlpha, 128);
}

// Each animated pose must repeat exactly for the same inputs, match again one period later, differ
// by more than 0.3 half a period on, and ignore the clock that does not drive it.
TEST(FigurePaintTest, PosesRepeatWithTheirPeriodsAndIgnoreTheOtherClock) {
    struct Case {
        const char* name;
        bool byClock; // timed by the view's clock, else by the phase argument
        float period;
        std::function<void(Painter&, float phase)> paint;
    };
    const Case cases[] = {
        {"walk", false, WALK_PERIOD,
         [](Painter& p, float w) { PaintPerson(p, 0, 0, 1, w, true, 3, 1, PERSON_ADULT, false); }},
        {"child run", false, WALK_PERIOD,
         [](Painter& p, float w) { PaintPerson(p, 0, 0, 1, w, true, 1, 1, PERSON_CHILD, true); }},
        {"islander walk", false, WALK_PERIOD,
         [](Painter& p, float w) { PaintNative(p, 0, 0, 1, w, true, 2, 1, ACT_NONE); }},
        {"hula walk", false, WALK_PERIOD,
         [](Painter& p, float w) { PaintHulaWalk(p, 0, 0, 1, w, true, 1, 1); }},
        {"hula dance", false, DANCE_PERIOD, [](Painter& p, float ph) { PaintHulaDancer(p, 0, 0, ph, 2, 1); }},
        {"monkey hop", false, HOP_PERIOD,
         [](Painter& p, float w) { PaintMonkey(p, 0, 0, 1, w, true, false, ACT_NONE, 1); }},
        {"monkey climb", false, CLIMB_PERIOD,
         [](Painter& p, float w) { PaintMonkey(p, 0, 0, 1, w, true, true, ACT_NONE, 1); }},
        {"sit", true, SIT_PERIOD_S,
         [](Painter& p, float w) { PaintNative(p, 0, 0, 1, w, false, 6, 1, ACT_SIT); }},
        {"drum", true, DRUM_PERIOD_S,
         [](Painter& p, float w) { PaintNative(p, 0, 0, 1, w, false, 4, 1, ACT_DRUM); }},
        {"perch", true, PERCH_PERIOD_S,
         [](Painter& p, float w) { PaintMonkey(p, 0, 0, 1, w, false, false, ACT_PERCH, 1); }},
    };
    const float start = 0.37f;
    for (const Case& c : cases) {
        const auto at = [&](float clock, float phase) {
            return Capture(CellView(clock), [&](Painter& p) { c.paint(p, phase); });
        };
        const auto shifted = [&](float by) {
            // Only the clock that drives the pose is advanced.
            return c.byClock ? at(start + by, start) : at(start, start + by);
        };
        const Shape base = at(start, start);
        EXPECT_LT(Distance(base, at(start, start)), 1e-6f) << c.name << ": the same inputs, the same figure";
        EXPECT_LT(Distance(base, shifted(c.period)), 2e-3f) << c.name << ": one period on";
        EXPECT_GT(Distance(base, shifted(0.5f * c.period)), 0.3f) << c.name << ": half a period on";
        // The other clock does nothing, so a sheet frame shows what the painting shows.
        const Shape other = c.byClock ? at(start, start + 1.9f) : at(start + 1.9f, start);
        EXPECT_LT(Distance(base, other), 1e-6f) << c.name;
    }
}

TEST(FigurePaintTest, SpearThrustsDownInTheLastPartOfEachFiguresCycle) {
    // Looks 0 and 3 wear the same shapes; the cycle is shifted by 1.7 s per look.
    const auto spear = [](unsigned look, float t) {
        return Capture(CellView(t), [&](Painter& p) {
            PaintNative(p, 0.0f, 0.0f, 1.0f, 0.0f, false, look, 1.0f, ACT_SPEAR);
        });
    };
    // 400.2 lies 0.2 s into the cycle, and 403.3 lies 3.3 s in, still before the thrust.
    const Shape rest = spear(0, 400.2f);
    EXPECT_LT(Distance(rest, spear(0, 403.3f)), 1e-3f) << "still poised until 3.4 s into the cycle";
    // At 3.55 s and 3.95 s into the cycle the spear reaches further forward; facing is +1, so that
    // is towards larger x.
    const Shape early = spear(0, 403.55f);
    const Shape late = spear(0, 403.95f);
    EXPECT_GT(early.maxX, rest.maxX + 0.5f);
    EXPECT_GT(late.maxX, early.maxX + 0.5f) << "the tip goes on driving to the end of the cycle";
    EXPECT_GT(late.maxY, rest.maxY + 0.5f) << "into the water below the feet";
    EXPECT_LT(Distance(late, spear(0, 407.95f)), 2e-3f) << "every 4 seconds";
    // Look 3 is shifted by 3 × 1.7 = 5.1 s, so look 3 at that earlier clock matches look 0.
    EXPECT_LT(Distance(late, spear(3, 407.95f - 5.1f)), 2e-3f);
}

// The lit pixels' bounding box of a figure on a software canvas.
struct Box {
    // The box starts inverted, so a blank canvas leaves left > right.
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
};

// Every pixel that is not black counts as lit.
Box LitBox(const SoftwareCanvas& c, int w, int h) {
    Box b;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!c.isBlack(x, y)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    return b;
}

// The pixel on the 120 × 200 canvas where a figure's foot is placed.
constexpr int FOOT_PX_X = 60;
constexpr int FOOT_PX_Y = 150;

void PaintOnCanvas(const std::function<void(Painter&)>& paint, float t = 0.0f) {
    // The view's offsets put the world origin, where the painters place the foot, at pixel (60,
    // 150).
    FrameView v = FrameViewAt(-FOOT_PX_X, -FOOT_PX_Y, 120.0f, 200.0f);
    v.mTime = t;
    Painter p(v);
    paint(p);
    // flush sends the batched triangles out so the canvas holds pixels to read.
    p.flush();
}

// Each case paints a figure on a canvas and looks for the expected colour at its height in the
// foot's column. The look picks the colour by modulo: for grown-ups, look 7 gives 7 mod 6 = 1 and
// look 15 gives 3, and for children, look 4 gives 0 and look 6 gives 2.
TEST(FigurePaintTest, ColoursByLookWhereTheyBelong) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> paint;
        float height; // above the feet, units before scaling
        SDL_Color colour;
    };
    const float child = CHILD_SCALE;
    const Case cases[] = {
        // Coats at the chest, grown-ups' by look mod 6, children's by look mod 4.
        {"adult 0",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 6, 1, PERSON_ADULT, false); },
         9.0f,
         {220, 178, 40, 255}},
        {"adult 1",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 7, 1, PERSON_ADULT, false); },
         9.0f,
         {170, 52, 42, 255}},
        {"adult 2",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 2, 1, PERSON_ADULT, false); },
         9.0f,
         {44, 56, 84, 255}},
        {"adult 3",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 15, 1, PERSON_ADULT, false); },
         9.0f,
         {64, 92, 62, 255}},
        {"adult 4",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 4, 1, PERSON_ADULT, false); },
         9.0f,
         {112, 82, 58, 255}},
        {"elder 5",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 5, 1, PERSON_ELDER, false); },
         9.0f,
         {104, 106, 114, 255}},
        {"child 0",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 4, 1, PERSON_CHILD, false); },
         9.0f * child,
         {226, 60, 52, 255}},
        {"child 1",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 1, 1, PERSON_CHILD, false); },
         9.0f * child,
         {246, 196, 40, 255}},
        {"child 2",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 6, 1, PERSON_CHILD, false); },
         9.0f * child,
         {80, 150, 220, 255}},
        {"child 3",
         [](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, 3, 1, PERSON_CHILD, false); },
         9.0f * child,
         {226, 120, 170, 255}},
        // Islanders' wraps round the hips.
        {"wrap 0",
         [](Painter& p) { PaintNative(p, 0, 0, 1, 0, false, 0, 1, ACT_NONE); },
         4.0f,
         {200, 60, 50, 255}},
        {"wrap 1",
         [](Painter& p) { PaintNative(p, 0, 0, 1, 0, false, 5, 1, ACT_NONE); },
         4.0f,
         {230, 170, 50, 255}},
        {"wrap 2",
         [](Painter& p) { PaintNative(p, 0, 0, -1, 0, false, 2, 1, ACT_NONE); },
         4.0f,
         {60, 120, 170, 255}},
        {"wrap 3",
         [](Painter& p) { PaintNative(p, 0, 0, 1, 0, false, 7, 1, ACT_NONE); },
         4.0f,
         {240, 236, 220, 255}},
        // Dancers' tops across the chest and their skin at the belly, by look mod 3.
        {"top 0", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 0, 1); }, 9.1f, {220, 60, 70, 255}},
        {"top 1", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 4, 1); }, 9.1f, {240, 150, 40, 255}},
        {"top 2", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 2, 1); }, 9.1f, {60, 150, 190, 255}},
        {"skin 0", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 3, 1); }, 8.0f, {214, 164, 120, 255}},
        {"skin 1", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 1, 1); }, 8.0f, {190, 136, 96, 255}},
        {"skin 2", [](Painter& p) { PaintHulaDancer(p, 0, 0, 0, 5, 1); }, 8.0f, {226, 180, 140, 255}},
    };
    for (const Case& c : cases) {
        SoftwareCanvas canvas(120, 200);
        PaintOnCanvas(c.paint);
        // The height in figure units is scaled by PERSON_SCALE, rounded, and taken above the foot
        // row.
        const int y = FOOT_PX_Y - static_cast<int>(std::lround(c.height * PERSON_SCALE));
        // A pixel near (60, y) within 24 of each channel passes. On failure, the colour actually
        // at that pixel is printed.
        EXPECT_TRUE(AnyNear(canvas, FOOT_PX_X, y, 1, c.colour.r, c.colour.g, c.colour.b, 24))
            << c.name << " at " << y << ": " << int(canvas.at(FOOT_PX_X, y).r) << " "
            << int(canvas.at(FOOT_PX_X, y).g) << " " << int(canvas.at(FOOT_PX_X, y).b);
    }
}

TEST(FigurePaintTest, DancerFlowersByLook) {
    // The flower colours, picked by look mod 3, so looks 0–5 try each colour twice.
    const SDL_Color flowers[3] = {{250, 230, 120, 255}, {240, 120, 150, 255}, {250, 250, 240, 255}};
    for (unsigned look = 0; look < 6; ++look) {
        SoftwareCanvas canvas(120, 200);
        PaintOnCanvas([&](Painter& p) { PaintHulaWalk(p, 0, 0, 1, 0, false, look, 1); });
        // Somewhere about the head and neck: the lei and the flower in the hair.
        bool found = false;
        // The search covers a band 12–20 px above the foot and 5 px to each side of the foot
        // column, with a tolerance of 12.
        for (int y = FOOT_PX_Y - 20; y < FOOT_PX_Y - 12 && !found; ++y) {
            for (int x = FOOT_PX_X - 5; x <= FOOT_PX_X + 5 && !found; ++x) {
                found =
                    Near(canvas.at(x, y), flowers[look % 3].r, flowers[look % 3].g, flowers[look % 3].b, 12);
            }
        }
        EXPECT_TRUE(found) << look;
    }
}

TEST(FigurePaintTest, ChildrenStandAboutTwoThirdsAsTallAsGrownUps) {
    // The height is measured from the foot row up to the topmost lit pixel, and nothing may be lit
    // more than 1 px below the foot.
    const auto height = [](PersonKind kind, unsigned look) {
        SoftwareCanvas canvas(120, 200);
        PaintOnCanvas([&](Painter& p) { PaintPerson(p, 0, 0, 1, 0, false, look, 1, kind, false); });
        const Box b = LitBox(canvas, 120, 200);
        EXPECT_LE(b.bottom, FOOT_PX_Y + 1);
        return static_cast<float>(FOOT_PX_Y - b.top);
    };
    for (unsigned look = 0; look < 6; ++look) {
        const float adult = height(PERSON_ADULT, look);
        const float child = height(PERSON_CHILD, look);
        // About 16 units tall, about 21 pixels drawn.
        EXPECT_GT(adult, 19.0f) << look;
        EXPECT_LT(adult, 25.0f) << look;
        // The child-to-adult height ratio must stay between 0.62 and 0.82 for each of looks 0–5.
        EXPECT_GT(child / adult, 0.62f) << look;
        EXPECT_LT(child / adult, 0.82f) << look;
    }
}

} // namespace
