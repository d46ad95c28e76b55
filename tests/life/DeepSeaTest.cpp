#include "DeepSea.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/ProcessState.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "Draw.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace DeepSea;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Seabed queries need only the seed.
class DeepSeaTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mBright.setFullBright(true);
        // No light at all under water, not even the faint glow of the top metres at night.
        mPitch.begin(-1.0f);
    }
    void TearDown() override { ResetProcessState(); }

    // The sheets for as long as it lives; declared after the canvas, so they go before its renderer.
    struct Sheets {
        Sheets() { LoadSprites(); }
        ~Sheets() { UnloadSprites(); }
        Sheets(const Sheets&) = delete;
        Sheets& operator=(const Sheets&) = delete;
    };

    // Draws the deep sea into the canvas with a view of the canvas's size whose top-left corner is
    // at (camX, camY); returns the triangles handed over.
    unsigned long long draw(SoftwareCanvas& canvas, float camX, float camY, float time, const Lighting* light,
                            int worldIndex = WORLD_HOME) {
        canvas.clear();
        FrameView view = FrameViewAt(camX, camY, static_cast<float>(canvas.mSurface->w),
                                     static_cast<float>(canvas.mSurface->h), light);
        view.mWorld = &mWorld;
        view.mWorldIndex = worldIndex;
        view.mTime = time;
        ResetSubmittedTriangles();
        Draw(view);
        return SubmittedTriangles();
    }

    // Lit pixels of the canvas: their count and the x extent.
    struct Lit {
        int mCount = 0;
        int mMinX = 1 << 20;
        int mMaxX = -1;
        double mSumX = 0.0;
    };
    static Lit LitPixels(const SoftwareCanvas& canvas) {
        Lit lit;
        for (int y = 0; y < canvas.mSurface->h; ++y) {
            for (int x = 0; x < canvas.mSurface->w; ++x) {
                if (!canvas.isBlack(x, y)) {
                    ++lit.mCount;
                    lit.mMinX = std::min(lit.mMinX, x);
                    lit.mMaxX = std::max(lit.mMaxX, x);
                    lit.mSumX += x;
                }
            }
        }
        return lit;
    }

    // The water clock at which creature i is at beat phase s (cycles) in its current round.
    static float TimeAtPhase(int i, float s) {
        const Creature& c = GetCreature(i);
        return (s - c.mPhase) / c.mSpeed;
    }

    World mWorld;
    Lighting mBright;
    Lighting mPitch;
};

} // namespace

TEST_F(DeepSeaTest, CreaturesKeepTheirBeatAndTheirHeightOverTheGround) {
    float x = 0.0f;
    float y = 0.0f;
    CreaturePos(mWorld, GetCreature(0), 0.0f, x, y);
    EXPECT_NEAR(x, 17800.0f, 1e-3f);
    EXPECT_NEAR(y, mWorld.groundY(17800.0f) - 15.0f, 1e-3f);
    // A quarter cycle later it is at the east end of its beat, turned to face the viewer.
    CreaturePos(mWorld, GetCreature(0), 12.5f, x, y);
    EXPECT_NEAR(x, 17860.0f, 1e-2f);
    EXPECT_EQ(CellFor(ANGLER, TurnFrom(0.02f * 12.5f), 0.0f).mRow, 4);

    // Over any ground, at any time, each creature hovers its height over the ground under it,
    // give or take its slow bob, and stays on its beat.
    for (int i = 0; i < CREATURE_COUNT; ++i) {
        const Creature& c = GetCreature(i);
        for (float t : {0.0f, 7.3f, 61.0f, 1234.5f}) {
            CreaturePos(mWorld, c, t, x, y);
            EXPECT_LE(std::fabs(x - 10.0f * c.mHomeM), 10.0f * c.mRangeM + 1e-2f) << i << " at " << t;
            EXPECT_NEAR(mWorld.groundY(x) - y, 10.0f * c.mAboveM, 4.0f + 1e-3f) << i << " at " << t;
        }
    }
    // A broken clock places it as at clock zero.
    float x0 = 0.0f;
    float y0 = 0.0f;
    CreaturePos(mWorld, GetCreature(5), 0.0f, x0, y0);
    CreaturePos(mWorld, GetCreature(5), NaN, x, y);
    EXPECT_FLOAT_EQ(x, x0);
    EXPECT_FLOAT_EQ(y, y0);
}

TEST_F(DeepSeaTest, LanternfishSwimInALooseSchoolOverTheGroundUnderItsCentre) {
    // At clock zero school 0's centre is at its home: half a cycle into its beat.
    int west = 0;
    int east = 0;
    for (int k = 0; k < SCHOOL_COUNT; ++k) {
        const School& school = GetSchool(k);
        for (float t : {0.0f, 40.0f, 333.0f}) {
            const float centre =
                10.0f * (school.mHomeM + std::sin(TWO_PI_F * (school.mPhase + 0.022f * t)) * school.mRangeM);
            const float above = mWorld.groundY(centre) - 10.0f * school.mAboveM;
            for (int i = 0; i < school.mCount; ++i) {
                float x = 0.0f;
                float y = 0.0f;
                LanternPos(mWorld, k, i, t, x, y);
                EXPECT_LE(std::fabs(x - centre), 70.0f + 6.0f + 1e-2f) << k << "/" << i;
                EXPECT_LE(std::fabs(y - above), 35.0f + 4.0f + 1e-2f) << k << "/" << i;
                if (k == 0 && t == 0.0f) {
                    EXPECT_NEAR(centre, 18150.0f, 1e-2f);
                    (x < centre ? west : east) += 1;
                }
                const float len = LanternLength(k, i);
                EXPECT_GE(len, 13.0f);
                EXPECT_LT(len, 17.0f);
            }
        }
    }
    // The members spread round the centre, not all to one side.
    EXPECT_GE(west, 3);
    EXPECT_GE(east, 3);
}

TEST_F(DeepSeaTest, TheBeatTurnsTheBodyThroughTheViewerAndMirrorsItOnTheWayBack) {
    struct Case {
        float mS;
        int mRow;
        bool mMirrored;
    };
    const Case cases[] = {
        {0.0f, 0, false}, {0.23f, 1, false}, {0.24f, 3, false}, {0.26f, 3, true},
        {0.5f, 0, true},  {1.0f, 0, false},  {0.74f, 3, true},  {0.76f, 3, false},
    };
    for (const Case& c : cases) {
        const BodyCell cell = CellFor(VIPER, TurnFrom(c.mS), 0.0f);
        EXPECT_EQ(cell.mRow, c.mRow) << c.mS;
        EXPECT_EQ(cell.mMirrored, c.mMirrored) << c.mS;
        // Light organs shrink towards the middle as the body turns; mirrored, they swap sides.
        const float facing = std::cos(static_cast<float>(c.mRow) * PI_F / 8.0f);
        EXPECT_NEAR(cell.mFacing, c.mMirrored ? -facing : facing, 1e-6f) << c.mS;
    }
    // Right at the end of the beat it faces the viewer, whichever way it is about to go.
    const BodyCell end = CellFor(VIPER, TurnFrom(0.25f), 0.0f);
    EXPECT_EQ(end.mRow, 4);
    EXPECT_NEAR(end.mFacing, 0.0f, 1e-6f);

    // Columns: the frame of the cycle, each kind with its own count; the light organs follow the
    // frame shown, not the exact phase.
    struct ColCase {
        Kind mKind;
        float mAnim;
        int mCol;
    };
    const ColCase cols[] = {
        {ANGLER, TWO_PI_F * 5.5f / 18.0f, 5},
        {GULPER, TWO_PI_F * 5.9f / 6.0f, 5},
        {LANTERN, TWO_PI_F * 3.0f + 0.01f, 0},
        {DRAGON, -0.1f, 11},
        {VIPER, NaN, 0},
        {VIPER, 1.0e9f, -1},
    };
    for (const ColCase& c : cols) {
        const BodyCell cell = CellFor(c.mKind, 1.0f, c.mAnim);
        const int n = GetSheetAsset(GetKindSprite(c.mKind).mSheet).mCols;
        if (c.mCol >= 0) {
            EXPECT_EQ(cell.mCol, c.mCol) << c.mKind << " " << c.mAnim;
        }
        EXPECT_GE(cell.mCol, 0);
        EXPECT_LT(cell.mCol, n);
        EXPECT_FLOAT_EQ(cell.mBendPhase, static_cast<float>(cell.mCol) * TWO_PI_F / static_cast<float>(n));
    }
    // Whatever the turn, the row stays on the sheet.
    for (float turn : {NaN, INF, -INF, 7.0f, -7.0f}) {
        const BodyCell cell = CellFor(DRAGON, turn, 0.0f);
        EXPECT_GE(cell.mRow, 0) << turn;
        EXPECT_LT(cell.mRow, SHEET_ROWS) << turn;
    }
}

namespace {

// Every body of the deep sea at a moment: the creatures in table order, then the lanternfish.
struct Body {
    Kind mKind;
    float mX, mY, mLen;
};

std::vector<Body> Bodies(const World& world, float t) {
    std::vector<Body> out;
    for (int i = 0; i < CREATURE_COUNT; ++i) {
        Body b{GetCreature(i).mKind, 0.0f, 0.0f, GetCreature(i).mSizePx};
        CreaturePos(world, GetCreature(i), t, b.mX, b.mY);
        out.push_back(b);
    }
    for (int k = 0; k < SCHOOL_COUNT; ++k) {
        for (int i = 0; i < GetSchool(k).mCount; ++i) {
            Body b{LANTERN, 0.0f, 0.0f, LanternLength(k, i)};
            LanternPos(world, k, i, t, b.mX, b.mY);
            out.push_back(b);
        }
    }
    return out;
}

// Whether the hover at (x, y) falls on the body: its length and height, and four units to spare.
bool Inside(const Body& b, float x, float y) {
    return std::fabs(x - b.mX) <= 0.5f * b.mLen + 4.0f &&
           std::fabs(y - b.mY) <= 0.5f * GetKindSprite(b.mKind).mHeight * b.mLen + 4.0f;
}

// Whether no body but `self` reaches within `radius` of (x, y) at clock t, its whip tail and
// glows included (they stay within one and a half body lengths of its centre).
bool AloneAt(const World& world, float t, int self, float x, float y, float radius) {
    const std::vector<Body> all = Bodies(world, t);
    for (size_t j = 0; j < all.size(); ++j) {
        const float reach = radius + 1.5f * all[j].mLen;
        if (static_cast<int>(j) != self && std::fabs(all[j].mX - x) < reach &&
            std::fabs(all[j].mY - y) < reach) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(DeepSeaTest, NamesEachKindAtItsBodyInBothLanguagesDayOrNightAtHomeOnly) {
    struct Case {
        int mBody; // index into Bodies()
        const char* mEn;
        const char* mDe;
    };
    const Case cases[] = {
        {0, "Anglerfish", "Anglerfisch"},     {3, "Viperfish", "Viperfisch"},
        {6, "Gulper eel", "Pelikanaal"},      {8, "Dragonfish", "Drachenfisch"},
        {11, "Lanternfish", "Laternenfisch"},
    };
    const float t = 30.0f;
    const std::vector<Body> all = Bodies(mWorld, t);
    ASSERT_EQ(all.size(), 31u);
    for (const Case& c : cases) {
        const Body& b = all[static_cast<size_t>(c.mBody)];
        // No light is asked for: the name is the same however dark the water.
        EXPECT_STREQ(NameAt(mWorld, b.mX, b.mY, t), c.mEn) << c.mBody;
        SetLanguage(LANG_DE);
        EXPECT_STREQ(NameAt(mWorld, b.mX, b.mY, t), c.mDe) << c.mBody;
        SetLanguage(LANG_EN);
    }

    // The box: half the length and half the kind's height, four units to spare; tried on viperfish 3
    // when no other body is near it.
    float tAlone = 0.0f;
    while (tAlone < 2000.0f) {
        const Body v = Bodies(mWorld, tAlone)[3];
        if (AloneAt(mWorld, tAlone, 3, v.mX, v.mY, 30.0f)) {
            break;
        }
        tAlone += 1.0f;
    }
    ASSERT_LT(tAlone, 2000.0f);
    const Body viper = Bodies(mWorld, tAlone)[3];
    const float halfW = 0.5f * viper.mLen + 4.0f;
    const float halfH = 0.5f * 0.165f * viper.mLen + 4.0f;
    struct Edge {
        float mDx, mDy;
        bool mHit;
    };
    const Edge edges[] = {{halfW - 0.05f, 0.0f, true},  {halfW + 0.05f, 0.0f, false},
                          {-halfW + 0.05f, 0.0f, true}, {0.0f, halfH - 0.05f, true},
                          {0.0f, halfH + 0.05f, false}, {0.0f, -halfH - 0.05f, false}};
    for (const Edge& edge : edges) {
        EXPECT_EQ(NameAt(mWorld, viper.mX + edge.mDx, viper.mY + edge.mDy, tAlone) != nullptr, edge.mHit)
            << edge.mDx << ", " << edge.mDy;
    }

    EXPECT_EQ(NameAt(mWorld, NaN, viper.mY, tAlone), nullptr);
    EXPECT_EQ(NameAt(mWorld, viper.mX, INF, tAlone), nullptr);
    // Far to the west nothing lives down there.
    EXPECT_EQ(NameAt(mWorld, 9000.0f, mWorld.groundY(9000.0f) - 15.0f, t), nullptr);
    // The Southern Ocean has none of them; the home sea keeps its own, asked right after.
    ASSERT_STREQ(NameAt(mWorld, viper.mX, viper.mY, tAlone), "Viperfish");
    GameRandom rng;
    World south;
    south.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    EXPECT_EQ(NameAt(south, viper.mX, viper.mY, tAlone), nullptr);
    EXPECT_STREQ(NameAt(mWorld, viper.mX, viper.mY, tAlone), "Viperfish");
}

TEST_F(DeepSeaTest, WhereTwoBodiesOverlapTheNearerCentreGivesTheName) {
    // Find a moment at which bodies of two kinds overlap, with no third one near.
    int found = 0;
    for (float t = 0.0f; t < 4000.0f && found < 3; t += 0.5f) {
        const std::vector<Body> all = Bodies(mWorld, t);
        for (size_t a = 0; a < all.size() && found < 3; ++a) {
            for (size_t b = a + 1; b < all.size() && found < 3; ++b) {
                if (all[a].mKind == all[b].mKind) {
                    continue;
                }
                const float dx = all[b].mX - all[a].mX;
                const float dy = all[b].mY - all[a].mY;
                const float nearA[2] = {all[a].mX + 0.3f * dx, all[a].mY + 0.3f * dy};
                const float nearB[2] = {all[a].mX + 0.7f * dx, all[a].mY + 0.7f * dy};
                bool clear = true;
                for (size_t c = 0; c < all.size(); ++c) {
                    if (c != a && c != b &&
                        (Inside(all[c], nearA[0], nearA[1]) || Inside(all[c], nearB[0], nearB[1]))) {
                        clear = false;
                    }
                }
                if (!clear || !Inside(all[a], nearA[0], nearA[1]) || !Inside(all[b], nearA[0], nearA[1]) ||
                    !Inside(all[a], nearB[0], nearB[1]) || !Inside(all[b], nearB[0], nearB[1]) ||
                    dx * dx + dy * dy < 4.0f) {
                    continue;
                }
                ++found;
                EXPECT_STREQ(NameAt(mWorld, nearA[0], nearA[1], t), KindName(all[a].mKind)) << t;
                EXPECT_STREQ(NameAt(mWorld, nearB[0], nearB[1], t), KindName(all[b].mKind)) << t;
            }
        }
    }
    EXPECT_EQ(found, 3);
}

TEST_F(DeepSeaTest, NothingIsDrawnUntilTheViewReachesTheDeepWaterAtTheEastEnd) {
    SoftwareCanvas canvas(1280, 720);
    // Dragonfish 8 at the west end of its beat, right on x 17400, turned to face the viewer.
    const float tWest = TimeAtPhase(8, 2.75f);
    float x = 0.0f;
    float y = 0.0f;
    CreaturePos(mWorld, GetCreature(8), tWest, x, y);
    ASSERT_NEAR(x, ZONE_WEST_PX, 0.05f);
    const float camY = y - 360.0f;
    EXPECT_EQ(draw(canvas, ZONE_WEST_PX - 1280.0f, camY, tWest, &mPitch), 0u);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    EXPECT_GT(draw(canvas, ZONE_WEST_PX - 1279.0f, camY, tWest, &mPitch), 0u);
    EXPECT_GT(canvas.countNonBlack(), 0);

    // The highest lanternfish of school 1 reach above 80 m.
    float best = INF;
    int member = -1;
    float tHigh = 0.0f;
    for (float t = 0.0f; t < 300.0f; t += 5.0f) {
        for (int i = 0; i < GetSchool(1).mCount; ++i) {
            LanternPos(mWorld, 1, i, t, x, y);
            if (y < best) {
                best = y;
                member = i;
                tHigh = t;
            }
        }
    }
    ASSERT_LT(best, ZONE_TOP_PX - 10.0f);
    LanternPos(mWorld, 1, member, tHigh, x, y);
    EXPECT_EQ(draw(canvas, x - 640.0f, ZONE_TOP_PX - 720.0f, tHigh, &mBright), 0u);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    EXPECT_GT(draw(canvas, x - 640.0f, ZONE_TOP_PX - 719.0f, tHigh, &mBright), 0u);

    // Zoomed in twice, what the zoom leaves of the screen counts: with the camera west of the deep
    // water by half a screen, the zoomed view about the left half shows nothing of it.
    FrameView view = FrameViewAt(ZONE_WEST_PX - 1279.0f, camY, 1280.0f, 720.0f, &mPitch);
    view.mWorld = &mWorld;
    view.mTime = tWest;
    view.mZoom = 2.0f;
    SetViewZoom(2.0f, 0.0f, 0.0f);
    ResetSubmittedTriangles();
    Draw(view);
    EXPECT_EQ(SubmittedTriangles(), 0u);
    ResetViewZoom();

    // Not in the Southern Ocean, and not without a world.
    EXPECT_EQ(draw(canvas, 17600.0f, 400.0f, 0.0f, &mBright, WORLD_SOUTH), 0u);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    view.mZoom = 1.0f;
    view.mWorld = nullptr;
    ResetSubmittedTriangles();
    Draw(view);
    EXPECT_EQ(SubmittedTriangles(), 0u);
}

TEST_F(DeepSeaTest, InTotalDarknessTheBodiesShowAtAThirdOfDaylightWithTheirLightsOnTop) {
    SoftwareCanvas canvas(120, 80);
    const Sheets sheets;
    float x = 0.0f;
    float y = 0.0f;
    CreaturePos(mWorld, GetCreature(0), 0.0f, x, y);
    ASSERT_TRUE(AloneAt(mWorld, 0.0f, 0, x, y, 60.0f));
    ASSERT_LT(mPitch.visibilityAt({x, y}), 0.01f);

    draw(canvas, x - 60.0f, y - 40.0f, 0.0f, &mBright);
    SDL_Color day[3];
    const int probes[3][2] = {{60, 40}, {56, 42}, {64, 44}}; // the body, clear of the stalk and lure
    for (int k = 0; k < 3; ++k) {
        day[k] = canvas.at(probes[k][0], probes[k][1]);
        ASSERT_GT(day[k].r, 40) << k;
    }
    draw(canvas, x - 60.0f, y - 40.0f, 0.0f, &mPitch);
    for (int k = 0; k < 3; ++k) {
        const SDL_Color night = canvas.at(probes[k][0], probes[k][1]);
        const int v = static_cast<int>(255.0f * MIN_VISIBILITY);
        EXPECT_TRUE(Near(night, day[k].r * v / 255, day[k].g * v / 255, day[k].b * v / 255, 2))
            << k << ": " << int(night.r) << " " << int(night.g) << " " << int(night.b);
    }
    // The lure glows teal above and ahead of the head.
    int teal = 0;
    for (int py = 0; py < 40; ++py) {
        for (int px = 60; px < 120; ++px) {
            const SDL_Color c = canvas.at(px, py);
            teal += c.g > 120 && c.b > 100 && c.r < c.g ? 1 : 0;
        }
    }
    EXPECT_GT(teal, 3);
}

TEST_F(DeepSeaTest, LightOrgansFollowTheTurnAndStayWhenTheSheetIsMissing) {
    // Viperfish 3 on three moments of a clear stretch: swimming right, facing the viewer at the east
    // end, swimming left. Without its sheet only the lights are drawn.
    SoftwareCanvas canvas(90, 50);
    struct Seen {
        float mT;
        float mX;
        Lit mLit;
    };
    Seen seen[3];
    int cycle = -1;
    for (int k = 1; k < 60 && cycle < 0; ++k) {
        bool clear = true;
        for (int m = 0; m < 3; ++m) {
            const float t = TimeAtPhase(3, static_cast<float>(k) + 0.25f * static_cast<float>(m));
            float x = 0.0f;
            float y = 0.0f;
            CreaturePos(mWorld, GetCreature(3), t, x, y);
            clear = clear && AloneAt(mWorld, t, 3, x, y, 50.0f);
        }
        cycle = clear ? k : -1;
    }
    ASSERT_GE(cycle, 0);
    for (int m = 0; m < 3; ++m) {
        const float t = TimeAtPhase(3, static_cast<float>(cycle) + 0.25f * static_cast<float>(m));
        float x = 0.0f;
        float y = 0.0f;
        CreaturePos(mWorld, GetCreature(3), t, x, y);
        EXPECT_GT(draw(canvas, x - 45.0f, y - 25.0f, t, &mPitch), 0u);
        seen[m] = {t, x, LitPixels(canvas)};
        ASSERT_GT(seen[m].mLit.mCount, 10) << m;
    }
    // Swimming right the head light leads: the lights weigh to the right of the centre; swimming
    // left, to the left. Facing the viewer they crowd together in the middle.
    EXPECT_GT(seen[0].mLit.mSumX / seen[0].mLit.mCount, 45.5);
    EXPECT_LT(seen[2].mLit.mSumX / seen[2].mLit.mCount, 44.5);
    const int wide = seen[0].mLit.mMaxX - seen[0].mLit.mMinX;
    EXPECT_GT(wide, 30);
    EXPECT_LT(seen[1].mLit.mMaxX - seen[1].mLit.mMinX, wide / 3);
    // Every light adds blue.
    for (int py = 0; py < 50; ++py) {
        for (int px = 0; px < 90; ++px) {
            const SDL_Color c = canvas.at(px, py);
            EXPECT_GE(c.b, c.r);
        }
    }

    // With the sheet, the body shows round the lights.
    const Sheets sheets;
    const Lit lightsOnly = seen[0].mLit;
    float x = 0.0f;
    float y = 0.0f;
    CreaturePos(mWorld, GetCreature(3), seen[0].mT, x, y);
    draw(canvas, x - 45.0f, y - 25.0f, seen[0].mT, &mPitch);
    EXPECT_GT(LitPixels(canvas).mCount, lightsOnly.mCount + 100);
}
