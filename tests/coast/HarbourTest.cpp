// Walkable coast: the harbour hill and village, stairs, the beach island and the ruin island.
#include "Harbour.hpp"
#include "Islands.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The fixture holds no state; every test calls the Harbour functions directly on fixed worlds.
class HarbourTest : public ::testing::Test {};

// Both ground profiles fall to exactly zero past their ends, while the hill peaks above 230 near
// the church.
TEST_F(HarbourTest, HillAndTerraceEndWhereTheyShould) {
    EXPECT_EQ(Harbour::MainHillHeight(701.0f), 0.0f);
    EXPECT_EQ(Harbour::FrontTerraceHeight(301.0f), 0.0f);
    EXPECT_GT(Harbour::MainHillHeight(100.0f), 230.0f); // the church plateau
    EXPECT_NEAR(Harbour::MainHillHeight(300.0f), 165.0f, 12.0f);
    EXPECT_NEAR(Harbour::MainHillHeight(520.0f), 198.0f, 12.0f);
}

// VillageStairs fills its four out-parameters with the foot (300, -17) and the top (424, about
// -160.9). The rise of about -143.9 splits into 45 steps of roughly -3.2 each. StairFootY clamps
// to the foot height west of bx and to the top height east of tx.
TEST_F(HarbourTest, VillageStairsClimbFortyFiveWholeSteps) {
    float bx = 0, by = 0, tx = 0, ty = 0;
    Harbour::VillageStairs(bx, by, tx, ty);
    EXPECT_EQ(bx, 300.0f);
    EXPECT_EQ(by, -17.0f);
    EXPECT_EQ(tx, 424.0f);
    EXPECT_NEAR(ty, -160.9f, 0.1f);
    const int n = Harbour::StairSteps(by, ty);
    EXPECT_EQ(n, 45);
    EXPECT_EQ(Harbour::StairFootY(bx, by, tx, ty, bx), by);
    EXPECT_EQ(Harbour::StairFootY(bx, by, tx, ty, tx), ty);
    EXPECT_EQ(Harbour::StairFootY(bx, by, tx, ty, bx - 50.0f), by);
    EXPECT_EQ(Harbour::StairFootY(bx, by, tx, ty, tx + 50.0f), ty);
    // Dividing each height above the foot by one step must give a whole number within 1e-3, so the
    // path rises in discrete treads and never along a slope.
    const float step = (ty - by) / static_cast<float>(n);
    for (float x = bx; x <= tx; x += 1.7f) {
        const float k = (Harbour::StairFootY(bx, by, tx, ty, x) - by) / step;
        EXPECT_NEAR(k, std::round(k), 1e-3f) << "x " << x;
    }
    // A flight with no rise is one step; one without run stays at its foot.
    EXPECT_EQ(Harbour::StairSteps(-10.0f, -10.0f), 1);
    // With no run (bx equals tx), StairFootY answers the foot height -10 rather than the top.
    EXPECT_EQ(Harbour::StairFootY(5.0f, -10.0f, 5.0f, -30.0f, 5.0f), -10.0f);
}

// VillageDoors returns five doors in a fixed order: two terrace houses, the keeper's house, the
// lighthouse and the church. DoorX gives each front house's door from its definition and seed.
TEST_F(HarbourTest, DoorsSitInTheirBays) {
    const std::vector<Harbour::VillageDoor> doors = Harbour::VillageDoors();
    ASSERT_EQ(doors.size(), 5u);
    const float xs[5] = {315.0f, 397.0f, 504.0f, 556.0f, 91.0f};
    const Harbour::VillageDoorKind kinds[5] = {Harbour::DOOR_HOUSE, Harbour::DOOR_HOUSE, Harbour::DOOR_KEEPER,
                                               Harbour::DOOR_LIGHTHOUSE, Harbour::DOOR_CHURCH};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(doors[i].x, xs[i], 1e-3f) << i;
        EXPECT_EQ(doors[i].kind, kinds[i]) << i;
    }
    const float front[3] = {45.5f, 108.5f, 241.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Harbour::DoorX(Harbour::kFrontHouses[i], Harbour::FRONT_HOUSE_SEEDS[i]), front[i], 1e-3f)
            << i;
    }
    // KeeperHouse builds the keeper's house west of the given lighthouse x. For 556 it spans 464
    // to 534, ending 22 short of the lighthouse door.
    const Harbour::HouseDef keeper = Harbour::KeeperHouse(556.0f);
    EXPECT_EQ(keeper.mX, 464.0f);
    EXPECT_EQ(keeper.mX + keeper.mGableW + keeper.mLongW, 534.0f);
}

// HillWalkY holds the first terrace house's height from 4 units before its mX up to 316. There the
// next house's flat begins to blend in.
TEST_F(HarbourTest, VillagePathIsFlatAtTheHouses) {
    const Harbour::HouseDef& h = Harbour::kTerraceHouses[0];
    const float y0 = Harbour::HillWalkY(h.mX);
    // The next house's flat starts blending in 10 before its own edge at 326.
    for (float x = h.mX - 4.0f; x < 316.0f; x += 3.0f) {
        EXPECT_NEAR(Harbour::HillWalkY(x), y0, 1e-3f) << x;
    }
    EXPECT_EQ(Harbour::VillageFootY(333.0f), Harbour::HillWalkY(333.0f));
    // The lighthouse base sits 5.4 above the hill flat around it.
    EXPECT_NEAR(Harbour::HillWalkY(556.0f), 4.0f - Harbour::MainHillHeight(556.0f) - 5.4f, 1e-3f);
}

// The beach island centres on 11600, and its jetty deck runs at -10 from 11240 to 11378. The foot
// height there is -14. Half a unit past the jetty end it is about -13.3, and at the centre it
// climbs to about -92. FootRange limits walking to 11245 to 11906.
TEST_F(HarbourTest, BeachIslandJettyGroundHutsAndPalms) {
    EXPECT_NEAR(Harbour::BeachCenterX(WORLD_HOME), 11600.0f, 1e-2f);
    float x0 = 0, x1 = 0, deck = 0;
    Harbour::IslandJetty(WORLD_HOME, x0, x1, deck);
    EXPECT_NEAR(x0, 11240.0f, 1e-2f);
    EXPECT_NEAR(x1, 11378.0f, 1e-2f);
    EXPECT_EQ(deck, -10.0f);
    EXPECT_EQ(Harbour::FootY(WORLD_HOME, 11378.0f), -14.0f);
    EXPECT_NEAR(Harbour::FootY(WORLD_HOME, 11378.5f), -13.3f, 0.3f);
    EXPECT_NEAR(Harbour::FootY(WORLD_HOME, 11600.0f), -92.0f, 4.0f);
    float lo = 0, hi = 0;
    Harbour::FootRange(WORLD_HOME, lo, hi);
    EXPECT_NEAR(lo, 11245.0f, 1e-2f);
    EXPECT_NEAR(hi, 11906.0f, 1e-2f);

    // The huts are placed from the centre by fractions of 320. The west hut starts at 11600 -
    // 198.4 = 11401.6 and the east hut at 11600 + 128 = 11728. Each door sits 0.3 of the width in,
    // and the stairs stand 9 west of the hut on the sand.
    const std::vector<Harbour::IslandHut> huts = Harbour::IslandHuts(WORLD_HOME);
    ASSERT_EQ(huts.size(), 2u);
    EXPECT_NEAR(huts[0].x0, 11600.0f - 0.62f * 320.0f, 1e-2f);
    EXPECT_NEAR(huts[1].x0, 11600.0f + 0.4f * 320.0f, 1e-2f);
    for (const Harbour::IslandHut& hut : huts) {
        EXPECT_NEAR(hut.door, hut.x0 + 0.3f * hut.w, 1e-3f);
        EXPECT_EQ(hut.stairsX, hut.x0 - 9.0f);
        EXPECT_EQ(hut.stairsY, Harbour::BeachGroundY(WORLD_HOME, hut.stairsX));
    }
    // The platform stands 8.5 above the lowest sand under it; the east hut's ladder starts higher
    // up the dune than its floor.
    EXPECT_LT(huts[0].floorY, Harbour::BeachGroundY(WORLD_HOME, huts[0].x0) - 8.0f);
    // Smaller y is higher up, so the east hut's stairs at -59.3 start above its floor at -41.6.
    EXPECT_NEAR(huts[1].floorY, -41.6f, 0.1f);
    EXPECT_NEAR(huts[1].stairsY, -59.3f, 0.1f);

    // A trunk parameter of 0 gives the palm's base and 1 its crown, and the vertical gap between
    // them equals the palm's h. All 14 bases lie at least 9 apart.
    ASSERT_EQ(Harbour::IslandPalmCount(WORLD_HOME), 14);
    for (int i = 0; i < Harbour::IslandPalmCount(WORLD_HOME); ++i) {
        float fx = 0, fy = 0, cx = 0, cy = 0;
        Harbour::IslandPalmTrunk(WORLD_HOME, i, 0.0f, fx, fy);
        Harbour::IslandPalmTrunk(WORLD_HOME, i, 1.0f, cx, cy);
        EXPECT_EQ(fx, Harbour::IslandPalmBaseX(WORLD_HOME, i));
        EXPECT_NEAR(fy - cy, Harbour::BeachPalms(WORLD_HOME)[i].h, 1e-3f);
        for (int j = 0; j < i; ++j) {
            EXPECT_GE(std::fabs(Harbour::IslandPalmBaseX(WORLD_HOME, j) - fx), 9.0f);
        }
    }
    float px = 0, py = 0;
    // An index past the palm count falls back to the island centre and does not fail.
    Harbour::IslandPalmTrunk(WORLD_HOME, 99, 0.5f, px, py); // no such palm: the ground at the centre
    EXPECT_EQ(px, Harbour::BeachCenterX(WORLD_HOME));
}

// The ruin pontoon runs from 9580 to 9716. Its floats end at 9682 and the gangway reaches the
// landing at 9702. The stairs climb from (9716, -14) to the top's own height at 9784, and the top
// is walkable from 9784 to 10224.
TEST_F(HarbourTest, RuinPontoonGangwayLandingStairsAndTop) {
    EXPECT_EQ(Harbour::RuinCenterWorldX(WORLD_HOME), 10000.0f);
    float x0 = 0, x1 = 0, deck = 0;
    Harbour::RuinJetty(WORLD_HOME, x0, x1, deck);
    EXPECT_EQ(x0, 9580.0f);
    EXPECT_EQ(x1, 9716.0f);
    EXPECT_EQ(Harbour::RuinFloatEndX(WORLD_HOME), 9682.0f);
    EXPECT_EQ(Harbour::RuinGangwayEndX(WORLD_HOME), 9702.0f);
    EXPECT_EQ(Harbour::RuinLandingX(WORLD_HOME), 9702.0f);
    float bx = 0, by = 0, tx = 0, ty = 0;
    Harbour::RuinStairs(WORLD_HOME, bx, by, tx, ty);
    EXPECT_EQ(bx, 9716.0f);
    EXPECT_EQ(by, -14.0f);
    EXPECT_EQ(tx, 9784.0f);
    EXPECT_EQ(ty, Harbour::RuinTopY(WORLD_HOME, 9784.0f));
    float lo = 0, hi = 0;
    Harbour::RuinTopRange(WORLD_HOME, lo, hi);
    EXPECT_EQ(lo, 9784.0f);
    EXPECT_EQ(hi, 10224.0f);
    // Flat top from 90 west to 105 east of the centre, one unit below the crest.
    const float crest = Harbour::RuinTopY(WORLD_HOME, 10000.0f);
    EXPECT_EQ(Harbour::RuinTopY(WORLD_HOME, 9911.0f), crest);
    EXPECT_EQ(Harbour::RuinTopY(WORLD_HOME, 10104.0f), crest);
    EXPECT_GT(Harbour::RuinTopY(WORLD_HOME, 10224.0f), crest);

    // On calm water the floats sit at -5. The gangway then ramps linearly from 9682 to the landing
    // at 9702, so its midpoint 9692 is (-5 + -14) / 2 = -9.5.
    Water calm;
    calm.mRoughness = 0.0f;
    EXPECT_NEAR(Harbour::RuinDeckFootY(WORLD_HOME, 9600.0f, calm), -5.0f, 1e-4f);
    EXPECT_NEAR(Harbour::RuinDeckFootY(WORLD_HOME, 9692.0f, calm), -9.5f, 1e-4f);
    EXPECT_EQ(Harbour::RuinDeckFootY(WORLD_HOME, 9702.0f, calm), -14.0f);
    // Beyond the pontoon's ends the first and last sections carry on.
    Water rough;
    // On a moving sea the deck height is clamped to the first float west of 9580 and to the last
    // float east of 9682. Waves move it off the fixed value -4.
    rough.mTime = 7.3f;
    EXPECT_EQ(Harbour::RuinFloatDeckY(WORLD_HOME, 9500.0f, rough),
              Harbour::RuinFloatDeckY(WORLD_HOME, 9580.0f, rough));
    EXPECT_NEAR(Harbour::RuinFloatDeckY(WORLD_HOME, 9800.0f, rough),
                Harbour::RuinFloatDeckY(WORLD_HOME, 9681.99f, rough), 0.01f);
    EXPECT_NE(Harbour::RuinFloatDeckY(WORLD_HOME, 9600.0f, rough), -4.0f);
}

// The south world has neither walkable island. BeachIsland and RuinIsland then both return its
// first island, and the height queries still give finite numbers.
TEST_F(HarbourTest, SouthHasNoWalkableIslandsButStillAnswers) {
    EXPECT_FALSE(Harbour::HasBeachIsland(WORLD_SOUTH));
    EXPECT_FALSE(Harbour::HasRuinIsland(WORLD_SOUTH));
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_SOUTH, count);
    EXPECT_EQ(&Harbour::BeachIsland(WORLD_SOUTH), &islands[0]);
    EXPECT_EQ(&Harbour::RuinIsland(WORLD_SOUTH), &islands[0]);
    EXPECT_TRUE(std::isfinite(Harbour::FootY(WORLD_SOUTH, 11500.0f)));
    EXPECT_TRUE(std::isfinite(Harbour::RuinTopY(WORLD_SOUTH, 10000.0f)));
    const int southPalms = Harbour::IslandPalmCount(WORLD_SOUTH);
    // The palm count is cached per world, so asking home after south gives 14 and asking south
    // again gives the same count as before.
    EXPECT_EQ(Harbour::IslandPalmCount(WORLD_HOME), 14); // the cache follows the world asked for
    EXPECT_EQ(Harbour::IslandPalmCount(WORLD_SOUTH), southPalms);
    EXPECT_GE(southPalms, 0);
    // The home answers do not depend on which world was asked just before.
    EXPECT_TRUE(std::isfinite(Harbour::BeachCenterX(WORLD_SOUTH)));
    EXPECT_TRUE(Harbour::HasBeachIsland(WORLD_HOME));
    EXPECT_NEAR(Harbour::BeachCenterX(WORLD_HOME), 11600.0f, 1e-2f);
}

// Every home island's profile is zero at its west edge and beyond its east edge, and never
// negative between them. Its peak lies between 0.4 and 1.15 of mHeight.
TEST_F(HarbourTest, IslandProfilesStayWithinTheirIslands) {
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_HOME, count);
    for (int i = 0; i < count; ++i) {
        const IslandDef& isl = islands[i];
        const float half = isl.mWidth / 2.0f;
        EXPECT_EQ(Harbour::IslandProfile(isl, 0.0f, -half), 0.0f) << i;
        EXPECT_EQ(Harbour::IslandProfile(isl, 0.0f, half + 1.0f), 0.0f) << i;
        float top = 0.0f;
        for (float x = -half; x <= half; x += 2.0f) {
            const float h = Harbour::IslandProfile(isl, 0.0f, x);
            EXPECT_GE(h, 0.0f);
            top = std::max(top, h);
        }
        EXPECT_GT(top, 0.4f * isl.mHeight) << i;
        EXPECT_LT(top, 1.15f * isl.mHeight) << i;
    }
}

} // namespace
