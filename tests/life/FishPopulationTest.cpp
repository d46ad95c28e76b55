/*
 * Checks how the fish population is built, saved and restored, and how single fish react to being
 * eaten, netted, scared, released and reported by the rod. The population is built either by
 * generate() from a world and seed, or by hand through makeRow(), which puts three fish on one
 * line at y = 200. Generation reseeds the generator it is given, so the expected species counts
 * below depend only on the world and the seed. getState() and setState() pass parallel lists of
 * fish and school records, and setState() accepts them only when both lengths match the
 * population.
 */
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "FishingRod.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares the fields that generation fixes: species, size, place, facing, school membership,
// offset x, tail phase and home. Speed, state and timers are left out, so two populations agree
// here even after they have swum differently.
bool SameFish(const Fish& a, const Fish& b) {
    return a.mSpecies == b.mSpecies && a.mLengthCm == b.mLengthCm && a.mPos.x == b.mPos.x &&
           a.mPos.y == b.mPos.y && a.mFacing == b.mFacing && a.mSchool == b.mSchool &&
           a.mOffset.x == b.mOffset.x && a.mTailPhase == b.mTailPhase && a.mHomeX == b.mHomeX;
}

class FishPopulationTest : public testing::Test {
  protected:
    // Resets process-wide state after every case so that one test's settings cannot reach the
    // next.
    void TearDown() override { ResetProcessState(); }

    // Three fish in a row at 20 m depth: a small herring of a school, a cod and a mackerel.
    void makeRow() {
        // Places herring, cod and mackerel at x 5000, 5040 and 5100. That gives distances of 40 px
        // from herring to cod and 60 px from cod to mackerel, which the prey and scare cases below
        // rely on.
        mPop.mFish = {MakeFish(SPECIES_HERRING, {5000, 200}, 22), MakeFish(SPECIES_COD, {5040, 200}, 80),
                      MakeFish(SPECIES_MACKEREL, {5100, 200}, 30)};
        // A one-fish herring school around the herring, heading west (mDir -1), so tests can watch
        // the school turn.
        FishSchool school;
        school.mSpecies = SPECIES_HERRING;
        school.mCenter = {5000, 200};
        school.mDir = -1;
        school.mFishCount = 1;
        mPop.mSchools = {school};
        mPop.mFish[0].mSchool = 0;
    }

    FishPopulation mPop;
    GameRandom mRng;
};

} // namespace

// Generates the home coast from its seed and checks each school and each fish against its species
// row, then checks the school and solitary counts per species.
TEST_F(FishPopulationTest, HomeGenerationCountsRangesAndPlaces) {
    const World& world = TestWorld(WORLD_HOME);
    mPop.generate(world, WORLD_SEED_HOME + 1, mRng);

    int schools[SPECIES_COUNT] = {};
    for (const FishSchool& s : mPop.mSchools) {
        ++schools[s.mSpecies];
        const FishSpecies& sp = GetFishSpecies(s.mSpecies);
        EXPECT_GE(s.mFishCount, sp.mSchoolMin);
        EXPECT_LE(s.mFishCount, sp.mSchoolMax);
        // Home ranges are in metres and positions in pixels at 10 px per metre. A range of 300 to
        // 1600 m, for example, allows centres from 3000 to 16000 px.
        EXPECT_GE(s.mCenter.x, 10 * sp.mHomeMinM);
        EXPECT_LE(s.mCenter.x, 10 * sp.mHomeMaxM);
        // A school's own roaming band is at most 3000 px wide, with half a pixel of float slack.
        EXPECT_LE(s.mHomeMaxPx - s.mHomeMinPx, 3000.5f);
        // The school centre stays at least 30 px (3 m) above the ground under it.
        EXPECT_LE(s.mCenter.y, world.groundY(s.mCenter.x) - 30 + 1e-3f);
        EXPECT_TRUE(s.mDir == 1.0f || s.mDir == -1.0f);
    }
    EXPECT_EQ(schools[SPECIES_HERRING], 9);
    EXPECT_EQ(schools[SPECIES_MACKEREL], 7);
    EXPECT_EQ(schools[SPECIES_POLLACK], 5);
    EXPECT_EQ(mPop.mSchools.size(), 21u);

    int solitary[SPECIES_COUNT] = {};
    for (size_t i = 0; i < mPop.mFish.size(); ++i) {
        const Fish& f = mPop.mFish[i];
        const FishSpecies& sp = GetFishSpecies(f.mSpecies);
        EXPECT_EQ(SpeciesWorld(f.mSpecies), 0);
        EXPECT_GE(f.mLengthCm, sp.mMinCm);
        EXPECT_LE(f.mLengthCm, sp.mMaxCm);
        // Weight follows the species factor times length cubed over 1e6. A 40 cm fish with factor
        // 9 weighs 9 * 64000 / 1e6 = 0.576 kg.
        EXPECT_NEAR(f.mWeightKg, sp.mWeightFactor * std::pow(f.mLengthCm, 3.0f) / 1e6f, 1e-4f);
        EXPECT_TRUE(f.mAlive);
        EXPECT_EQ(f.mState, Fish::STATE_SWIM);
        EXPECT_FLOAT_EQ(f.mStamina, 1);
        if (f.mSchool >= 0) {
            const FishSchool& s = mPop.mSchools[f.mSchool];
            EXPECT_EQ(s.mSpecies, f.mSpecies);
            // Members of one school lie next to each other in mFish, from mFirstFish for
            // mFishCount entries.
            EXPECT_GE(static_cast<int>(i), s.mFirstFish);
            EXPECT_LT(static_cast<int>(i), s.mFirstFish + s.mFishCount);
            // Inside the 180 x 64 px ellipse around the centre.
            float ex = f.mOffset.x / 90;
            // Offsets are scaled by the half-axes, 90 and 32 px, so a point on the ellipse gives
            // exactly 1. A slack of 1e-4 absorbs rounding.
            float ey = f.mOffset.y / 32;
            EXPECT_LE(ex * ex + ey * ey, 1.0001f);
            // A school fish's place is the school centre plus its own offset, and it faces the way
            // the school swims.
            EXPECT_FLOAT_EQ(f.mPos.x, s.mCenter.x + f.mOffset.x);
            EXPECT_EQ(f.mFacing, s.mDir);
        } else {
            ++solitary[f.mSpecies];
            // The height over the ground, converted to metres, must lie in the species' ground-gap
            // band.
            float gapM = (world.groundY(f.mPos.x) - f.mPos.y) / 10;
            EXPECT_GE(gapM, sp.mGroundGapMinM - 1e-3f);
            EXPECT_LE(gapM, sp.mGroundGapMaxM + 1e-3f);
            EXPECT_FLOAT_EQ(f.mHomeX, f.mPos.x);
            // Every home species finds suitable ground within its redraws on this coast.
            EXPECT_TRUE(HabitatOk(f.mSpecies, world, f.mHomeX))
                << SpeciesName(f.mSpecies) << " at " << f.mHomeX;
        }
    }
    // These counts equal each species' mSolitary from the table. Every solitary fish is placed,
    // none dropped.
    EXPECT_EQ(solitary[SPECIES_COD], 44);
    EXPECT_EQ(solitary[SPECIES_WRASSE], 24);
    EXPECT_EQ(solitary[SPECIES_PLAICE], 26);
    EXPECT_EQ(solitary[SPECIES_GURNARD], 18);
}

// The southern world holds only species from the second world. Its only schooling species is the
// icefish, so every school member must be an icefish.
TEST_F(FishPopulationTest, SouthGenerationHasOnlySouthernSpecies) {
    const World& world = TestWorld(WORLD_SOUTH);
    mPop.generate(world, WORLD_SEED_SOUTH + 1, mRng);
    EXPECT_EQ(mPop.mSchools.size(), 8u);
    int solitary[SPECIES_COUNT] = {};
    for (const Fish& f : mPop.mFish) {
        EXPECT_EQ(SpeciesWorld(f.mSpecies), 1);
        if (f.mSchool < 0) {
            ++solitary[f.mSpecies];
        } else {
            EXPECT_EQ(f.mSpecies, SPECIES_ICEFISH);
        }
    }
    EXPECT_EQ(solitary[SPECIES_TOOTHFISH], 22);
    EXPECT_EQ(solitary[SPECIES_ROCKCOD], 34);
}

// generate() seeds the generator from the seed it is given. Two generators in different states
// therefore end in the same state and produce the same fish.
TEST_F(FishPopulationTest, SameSeedSameFishWhateverRanBefore) {
    const World& world = TestWorld(WORLD_HOME);
    FishPopulation other;
    mPop.generate(world, 77, mRng);
    // Another generator somewhere else in its sequence: generation seeds it, so both agree after.
    GameRandom another(12345);
    another.next();
    other.generate(world, 77, another);
    EXPECT_EQ(another.state(), mRng.state());
    ASSERT_EQ(mPop.mFish.size(), other.mFish.size());
    for (size_t i = 0; i < mPop.mFish.size(); ++i) {
        EXPECT_TRUE(SameFish(mPop.mFish[i], other.mFish[i])) << i;
    }
    // A later generate() clears the pending recovery. With another seed, more than 100 fish at
    // matching indices differ.
    other.mPendingRecoveryMin = 50;
    other.generate(world, 78, mRng);
    EXPECT_FLOAT_EQ(other.mPendingRecoveryMin, 0);
    int differing = 0;
    for (size_t i = 0; i < std::min(mPop.mFish.size(), other.mFish.size()); ++i) {
        differing += SameFish(mPop.mFish[i], other.mFish[i]) ? 0 : 1;
    }
    EXPECT_GT(differing, 100);
}

TEST_F(FishPopulationTest, StateRoundTripAndWrongLengthsIgnored) {
    const World& world = TestWorld(WORLD_HOME);
    mPop.generate(world, WORLD_SEED_HOME + 1, mRng);
    // Change the population: a dead, slowed fish, a moved fish, a turned school.
    mPop.mFish[3].mAlive = false;
    mPop.mFish[3].mRecoveryMin = 123.5f;
    mPop.mFish[3].mRecoverySlowed = true;
    mPop.mFish[200].mPos = {4321, 99};
    mPop.mFish[200].mFacing = -1;
    mPop.mSchools[2].mDir = -mPop.mSchools[2].mDir;
    mPop.mSchools[2].mTargetDepthPx = 77;
    std::vector<FishSave> fishSaves;
    std::vector<SchoolSave> schoolSaves;
    mPop.getState(fishSaves, schoolSaves);
    ASSERT_EQ(fishSaves.size(), mPop.mFish.size());
    ASSERT_EQ(schoolSaves.size(), mPop.mSchools.size());

    FishPopulation restored;
    // The target population is built from the same seed and then given a fleeing fish with speed
    // and a turn under way. That lets the test see which transient fields setState() clears.
    restored.generate(world, WORLD_SEED_HOME + 1, mRng);
    restored.mFish[200].mState = Fish::STATE_FLEE;
    restored.mFish[200].mVel = {30, 4};
    restored.mFish[200].mTurnPos = 0.3f;

    // Lists of the wrong length change nothing.
    std::vector<FishSave> shortFish(fishSaves.begin(), fishSaves.end() - 1);
    std::vector<SchoolSave> longSchools = schoolSaves;
    longSchools.push_back(SchoolSave{});
    // One fish too few, one school too many, or both lists empty: setState() returns false and
    // changes nothing. Fish 3 stays alive and fish 200 keeps fleeing.
    EXPECT_FALSE(restored.setState(shortFish, schoolSaves));
    EXPECT_FALSE(restored.setState(fishSaves, longSchools));
    EXPECT_FALSE(restored.setState({}, {}));
    EXPECT_TRUE(restored.mFish[3].mAlive);
    EXPECT_EQ(restored.mFish[200].mState, Fish::STATE_FLEE);

    ASSERT_TRUE(restored.setState(fishSaves, schoolSaves));
    std::vector<FishSave> again;
    std::vector<SchoolSave> againSchools;
    restored.getState(again, againSchools);
    for (size_t i = 0; i < fishSaves.size(); ++i) {
        const FishSave& a = fishSaves[i];
        const FishSave& b = again[i];
        EXPECT_TRUE(a.mX == b.mX && a.mY == b.mY && a.mLengthCm == b.mLengthCm &&
                    a.mWeightKg == b.mWeightKg && a.mFacing == b.mFacing &&
                    a.mRecoveryMin == b.mRecoveryMin && a.mAlive == b.mAlive &&
                    a.mRecoverySlowed == b.mRecoverySlowed)
            << i;
    }
    for (size_t i = 0; i < schoolSaves.size(); ++i) {
        EXPECT_EQ(againSchools[i].mX, schoolSaves[i].mX);
        EXPECT_EQ(againSchools[i].mDir, schoolSaves[i].mDir);
        EXPECT_EQ(againSchools[i].mTargetDepthPx, schoolSaves[i].mTargetDepthPx);
    }
    const Fish& f = restored.mFish[200];
    // After a successful restore the motion state is fresh. The fish swims with no speed and no
    // turn under way (mTurnPos -1), and its target is its restored place with a zero timer.
    EXPECT_EQ(f.mState, Fish::STATE_SWIM);
    EXPECT_EQ(f.mVel.x, 0);
    EXPECT_EQ(f.mTurnPos, -1);
    EXPECT_EQ(f.mTarget.x, 4321);
    EXPECT_EQ(f.mTargetMs, 0);
}

// Facing and direction are reduced to a sign, and a record with any non-finite value is skipped
// whole, not in part.
TEST_F(FishPopulationTest, SetStateNormalisesSignsAndSkipsBrokenRecords) {
    makeRow();
    std::vector<FishSave> fishSaves;
    std::vector<SchoolSave> schoolSaves;
    mPop.getState(fishSaves, schoolSaves);
    fishSaves[1].mFacing = -0.2f;
    fishSaves[2].mX = NAN;
    fishSaves[2].mFacing = -1;
    schoolSaves[0].mDir = 5;
    schoolSaves[0].mTargetDepthPx = INFINITY;
    ASSERT_TRUE(mPop.setState(fishSaves, schoolSaves));
    // A facing of -0.2 keeps its sign and becomes -1. Restoring also clears any turn.
    EXPECT_EQ(mPop.mFish[1].mFacing, -1);
    EXPECT_EQ(mPop.mFish[1].mTurnPos, -1);
    // The mackerel record has x = NaN, so the whole record is dropped. The fish keeps x 5100 and
    // its facing 1, even though the saved facing was -1.
    EXPECT_EQ(mPop.mFish[2].mPos.x, 5100);
    EXPECT_EQ(mPop.mFish[2].mFacing, 1);
    // The school record carries an infinite target depth, so its direction 5 is ignored and the
    // school still heads west.
    EXPECT_EQ(mPop.mSchools[0].mDir, -1);
}

// Searching from (5045, 200) with radius 100, the distances are herring 45, cod 5 and mackerel 55.
// The nearest fish whose length is at most maxCm wins, and a fish must be strictly inside the
// radius.
TEST_F(FishPopulationTest, PreyIsNearestEdibleFishShortEnoughStrictlyInside) {
    makeRow();
    EXPECT_EQ(mPop.findPrey(5045, 200, 100, 100), 1);
    // With maxCm 50 the 80 cm cod is too long. The herring at 45 px is nearer than the mackerel at
    // 55 px.
    EXPECT_EQ(mPop.findPrey(5045, 200, 100, 50), 0); // the cod is too long
    EXPECT_EQ(mPop.findPrey(5045, 200, 100, 22), 0); // no longer than maxCm is still prey
    EXPECT_EQ(mPop.findPrey(5045, 200, 100, 21.9f), -1);
    // From x 4900 the herring is exactly 100 px away, which is not strictly inside. At 4900.5 it
    // is 99.5 px away and counts.
    EXPECT_EQ(mPop.findPrey(4900, 200, 100, 100), -1); // exactly on the radius
    EXPECT_EQ(mPop.findPrey(4900.5f, 200, 100, 100), 0);

    // Hooked and biting fish are neither prey nor edible, which leaves only the mackerel. Indices
    // outside the list are refused as well.
    mPop.mFish[1].mState = Fish::STATE_HOOKED;
    mPop.mFish[0].mState = Fish::STATE_BITING;
    EXPECT_EQ(mPop.findPrey(5045, 200, 100, 100), 2);
    EXPECT_FALSE(mPop.canBeEaten(0));
    EXPECT_FALSE(mPop.canBeEaten(1));
    EXPECT_FALSE(mPop.eatFish(1, mRng));
    EXPECT_TRUE(mPop.mFish[1].mAlive);
    EXPECT_FALSE(mPop.canBeEaten(-1));
    EXPECT_FALSE(mPop.canBeEaten(3));
    EXPECT_FALSE(mPop.eatFish(3, mRng));
}

TEST_F(FishPopulationTest, EatingAndNettingKillWithRecovery) {
    makeRow();
    mPop.mFish[2].mState = Fish::STATE_FLEE;
    mPop.mFish[2].mRecoverySlowed = true;
    // Eating works on a fleeing fish. It kills the fish, puts it back to the swim state and clears
    // the slowed flag.
    ASSERT_TRUE(mPop.eatFish(2, mRng));
    const Fish& eaten = mPop.mFish[2];
    EXPECT_FALSE(eaten.mAlive);
    EXPECT_EQ(eaten.mState, Fish::STATE_SWIM);
    EXPECT_FALSE(eaten.mRecoverySlowed);
    // The recovery time is drawn within ±30 % of the mackerel's table value of 960 minutes.
    EXPECT_GE(eaten.mRecoveryMin, 0.7f * 960);
    EXPECT_LE(eaten.mRecoveryMin, 1.3f * 960);
    EXPECT_FALSE(mPop.eatFish(2, mRng));
    // A dead fish is no longer found as prey, even from its own place.
    EXPECT_EQ(mPop.findPrey(5100, 200, 50, 100), -1);

    CatchRecord record{-1, 0, 0};
    // Netting a dead fish fails and leaves the record untouched (species stays -1).
    EXPECT_FALSE(mPop.netFish(2, record, mRng));
    EXPECT_EQ(record.mSpecies, -1);
    ASSERT_TRUE(mPop.netFish(1, record, mRng));
    EXPECT_EQ(record.mSpecies, SPECIES_COD);
    EXPECT_FLOAT_EQ(record.mLengthCm, 80);
    // The record's weight is the cod factor 9 times 80^3 / 1e6, which is 4.608 kg.
    EXPECT_FLOAT_EQ(record.mWeightKg, 9 * 80 * 80 * 80 / 1e6f);
    EXPECT_FALSE(mPop.mFish[1].mAlive);
    EXPECT_FALSE(mPop.netFish(99, record, mRng));
}

// Each case resets the herring to a calm fish with no cooldown before it is scared again.
TEST_F(FishPopulationTest, FleeingIsAwayAndAlwaysDownwards) {
    makeRow();
    struct Case {
        Vec2 mFrom;
        float mSignX;
    };
    // From below-right, from above-left, from exactly the fish's place.
    const Case cases[] = {{{5200, 300}, -1}, {{4800, 100}, 1}, {{5000, 200}, 0}};
    for (const Case& c : cases) {
        mPop.mFish[0].mState = Fish::STATE_SWIM;
        mPop.mFish[0].mCooldownMs = 0;
        mPop.startFlee(0, c.mFrom, 1800, mRng);
        const Fish& f = mPop.mFish[0];
        EXPECT_EQ(f.mState, Fish::STATE_FLEE);
        EXPECT_FLOAT_EQ(f.mStateMs, 1800);
        // A 1800 ms flee leaves a cooldown of 7800 ms.
        EXPECT_FLOAT_EQ(f.mCooldownMs, 7800);
        // The flee target is stored as a unit direction whose downward part is at least 0.24.
        EXPECT_NEAR(std::hypot(f.mTarget.x, f.mTarget.y), 1, 1e-5f);
        EXPECT_GE(f.mTarget.y, 0.24f);
        if (c.mSignX != 0) {
            EXPECT_EQ(f.mTarget.x > 0 ? 1 : -1, c.mSignX);
        } else {
            // With no offset to flee from, the direction is (±1, 0.4) normalised, so |x| = 1 /
            // hypot(1, 0.4), about 0.928.
            EXPECT_NEAR(std::fabs(f.mTarget.x), 1 / std::hypot(1.0f, 0.4f), 1e-5f);
        }
    }
    // A longer cooldown is kept, and a hooked fish cannot be scared off the line.
    mPop.mFish[0].mCooldownMs = 40000;
    mPop.startFlee(0, {0, 0}, 1000, mRng);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mCooldownMs, 40000);
    mPop.mFish[1].mState = Fish::STATE_HOOKED;
    mPop.startFlee(1, {0, 0}, 1000, mRng);
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_HOOKED);
    mPop.startFlee(-1, {0, 0}, 1000, mRng);
    mPop.startFlee(3, {0, 0}, 1000, mRng);
}

// The scare radius is radius times strength times the species' shyness. With radius 70 and
// strength 1, the herring gets 70 px and is 69 px away; the cod gets 24.5 px and is 29 px away;
// the mackerel gets 49 px and is 31 px away.
TEST_F(FishPopulationTest, ScareRadiusScalesWithShynessAndTurnsTheSchool) {
    makeRow();
    // Herring (shyness 1) 69 px away flees from a 70 px splash, the cod (0.35) 29 px away does not.
    mPop.scareAround({5069, 200}, 70, 1, mRng);
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_FLEE);
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_SWIM);
    EXPECT_EQ(mPop.mFish[2].mState, Fish::STATE_FLEE); // mackerel (0.7): 31 px, inside 49
    // Scaring a school member sets a 2500 ms scare on the school and turns it away from the
    // splash.
    EXPECT_FLOAT_EQ(mPop.mSchools[0].mScareMs, 2500);
    EXPECT_EQ(mPop.mSchools[0].mDir, -1); // the herring is west of the splash
    // The flee time is drawn between 1500 and 3000 ms.
    EXPECT_GE(mPop.mFish[0].mStateMs, 1500);
    EXPECT_LE(mPop.mFish[0].mStateMs, 3000);

    // Strength scales the radius too; only calm fish are scared.
    makeRow();
    mPop.mFish[2].mState = Fish::STATE_BITING;
    // At strength 2 the cod's radius is 49 px, so a splash right on it scares it. The biting
    // mackerel is not calm and stays as it is.
    mPop.scareAround({5040, 200}, 70, 2, mRng);
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_FLEE); // 0 px from the cod
    EXPECT_EQ(mPop.mFish[2].mState, Fish::STATE_BITING);
    EXPECT_EQ(mPop.mSchools[0].mDir, -1);

    // A predator ignores shyness; a fish level with it sends its school east.
    makeRow();
    mPop.mFish[1].mAlive = false;
    // The predator radius of 61 px applies without shyness. The herring 60 px straight above
    // flees, the mackerel about 116 px away does not, and the dead cod is skipped. With no
    // horizontal offset the school turns east.
    mPop.predatorNear(5000, 260, 61, mRng);
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_FLEE);
    EXPECT_EQ(mPop.mSchools[0].mDir, 1);
    EXPECT_EQ(mPop.mFish[2].mState, Fish::STATE_SWIM);
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_SWIM);
}

// A released fish comes back alive and fleeing for 3000 ms, with a 40000 ms cooldown during which
// it ignores lures. Out-of-range indices are ignored.
TEST_F(FishPopulationTest, ReleasedFishSwimsOffAndIgnoresLuresFor40s) {
    makeRow();
    CatchRecord record;
    ASSERT_TRUE(mPop.netFish(2, record, mRng));
    mPop.releaseFish(2, mRng);
    const Fish& f = mPop.mFish[2];
    EXPECT_TRUE(f.mAlive);
    EXPECT_EQ(f.mState, Fish::STATE_FLEE);
    EXPECT_FLOAT_EQ(f.mStateMs, 3000);
    EXPECT_FLOAT_EQ(f.mCooldownMs, 40000);
    // Facing east, it is scared from just ahead and above: it turns west and down.
    EXPECT_LT(f.mTarget.x, 0);
    EXPECT_GT(f.mTarget.y, 0);
    mPop.releaseFish(-1, mRng);
    mPop.releaseFish(3, mRng);
}

TEST_F(FishPopulationTest, RodEventsForFishThatDoNotExist) {
    makeRow();
    CatchRecord record{-1, 0, 0};
    // Every rod event type from bite to a broken snag is refused for indices -1, 3 and 1000000,
    // and none of them fills the record.
    for (int type = FishingRod::EVENT_BITE; type <= FishingRod::EVENT_SNAG_BROKE; ++type) {
        for (int idx : {-1, 3, 1000000}) {
            EXPECT_FALSE(mPop.onRodEvent(type, idx, record, mRng));
        }
    }
    EXPECT_EQ(record.mSpecies, -1);
    // Unknown indices are named "?". Index 1 gives the cod's name in the current language.
    EXPECT_STREQ(mPop.eventFishName(-1), "?");
    EXPECT_STREQ(mPop.eventFishName(3), "?");
    EXPECT_STREQ(mPop.eventFishName(1), "Kabeljau");

    // A fish already gone cannot be landed twice.
    ASSERT_TRUE(mPop.onRodEvent(FishingRod::EVENT_LANDED, 1, record, mRng));
    EXPECT_EQ(record.mSpecies, SPECIES_COD);
    record.mSpecies = -1;
    EXPECT_FALSE(mPop.onRodEvent(FishingRod::EVENT_LANDED, 1, record, mRng));
    EXPECT_EQ(record.mSpecies, -1);
}
