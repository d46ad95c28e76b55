/*
 * Pins the species tables and the free functions that read them: names, sizes, prices, school
 * plans, lure appeal, chase limits, activity by light, depth bands and habitat. Each test checks
 * exact values at the edges of the rules, so changing a table row or a threshold shows up here.
 * Out-of-range ids fall back to the first row or to a neutral value, and never read outside the
 * tables. Language-dependent names are checked after switching the language, which is why process
 * state is reset at the end.
 */
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

// Each row lists, in order: id, German name, min and max length in cm, weight factor, price per
// kg, recovery minutes, number of schools, school size min and max, solitary count, and home range
// in metres.
TEST(FishSpecies, TableRowsThatDriveTheGameEconomy) {
    struct Row {
        int mId;
        const char* mName;
        float mMinCm, mMaxCm, mWeightFactor, mPrice, mRecoveryMin;
        int mSchools, mSchoolMin, mSchoolMax, mSolitary;
        float mHomeMinM, mHomeMaxM;
    };
    const Row rows[] = {
        {SPECIES_HERRING, "Hering", 20, 30, 6.5f, 12, 480, 9, 12, 18, 0, 100, 1000},
        {SPECIES_MACKEREL, "Makrele", 28, 42, 5.5f, 14, 960, 7, 7, 11, 0, 300, 1600},
        {SPECIES_COD, "Kabeljau", 45, 95, 9, 10, 2880, 0, 0, 0, 44, 250, 2000},
        {SPECIES_POLLACK, "Pollack", 40, 80, 9, 11, 1440, 5, 4, 7, 0, 450, 1500},
        {SPECIES_WRASSE, "Lippfisch", 20, 50, 19, 6, 1440, 0, 0, 0, 24, 400, 1450},
        {SPECIES_PLAICE, "Scholle", 25, 50, 11, 13, 2160, 0, 0, 0, 26, 120, 1800},
        {SPECIES_GURNARD, "Knurrhahn", 25, 60, 10, 9, 1440, 0, 0, 0, 18, 300, 1800},
        {SPECIES_TOOTHFISH, "Schwarzer Seehecht", 70, 150, 9, 24, 4320, 0, 0, 0, 22, 300, 2000},
        {SPECIES_ICEFISH, "Eisfisch", 25, 45, 4.5f, 9, 960, 8, 8, 14, 0, 250, 1700},
        {SPECIES_ROCKCOD, "Marmorbarsch", 35, 80, 13, 12, 2160, 0, 0, 0, 34, 150, 1400},
    };
    for (const Row& r : rows) {
        const FishSpecies& sp = GetFishSpecies(r.mId);
        SCOPED_TRACE(r.mName);
        EXPECT_STREQ(sp.mName, r.mName);
        EXPECT_FLOAT_EQ(sp.mMinCm, r.mMinCm);
        EXPECT_FLOAT_EQ(sp.mMaxCm, r.mMaxCm);
        EXPECT_FLOAT_EQ(sp.mWeightFactor, r.mWeightFactor);
        EXPECT_FLOAT_EQ(sp.mPricePerKg, r.mPrice);
        EXPECT_FLOAT_EQ(sp.mRecoveryMin, r.mRecoveryMin);
        EXPECT_EQ(sp.mSchools, r.mSchools);
        EXPECT_EQ(sp.mSchoolMin, r.mSchoolMin);
        EXPECT_EQ(sp.mSchoolMax, r.mSchoolMax);
        EXPECT_EQ(sp.mSolitary, r.mSolitary);
        EXPECT_FLOAT_EQ(sp.mHomeMinM, r.mHomeMinM);
        EXPECT_FLOAT_EQ(sp.mHomeMaxM, r.mHomeMaxM);
        // Ids from SPECIES_FIRST_SOUTH onward belong to world 1, all others to world 0.
        EXPECT_EQ(SpeciesWorld(r.mId), r.mId >= SPECIES_FIRST_SOUTH ? 1 : 0);
    }
    // Bad ids never read outside the tables.
    EXPECT_STREQ(GetFishSpecies(-3).mName, "Hering");
    EXPECT_STREQ(GetFishSprite(42).mFile, "data/fish_herring.png");
    EXPECT_STREQ(GetFishSprite(SPECIES_ROCKCOD).mFile, "data/fish_rockcod.png");
    EXPECT_EQ(GetFishSprite(SPECIES_COD).mCellW, 170);
    EXPECT_FLOAT_EQ(GetFishSprite(SPECIES_GURNARD).mPxPerLength, 104);
}

TEST(FishSpecies, NamesShortNamesAndPricesInBothLanguages) {
    struct Case {
        int mId;
        const char* mEn;
        const char* mDe;
        const char* mShortEn;
        const char* mShortDe;
        float mPrice;
    };
    const Case cases[] = {
        {SPECIES_HERRING, "Herring", "Hering", "Herring", "Hering", 12},
        {SPECIES_COD, "Cod", "Kabeljau", "Cod", "Kabeljau", 10},
        {SPECIES_TOOTHFISH, "Patagonian toothfish", "Schwarzer Seehecht", "Toothfish", "Seehecht", 24},
        {SPECIES_ROCKCOD, "Marbled rockcod", "Marmorbarsch", "Rockcod", "Marmorbarsch", 12},
        {CATCH_CRAB, "Crab", "Krabbe", "Crab", "Krabbe", 16},
        {CATCH_OCTOPUS, "Octopus", "Krake", "Octopus", "Krake", 18},
        {-1, "?", "?", "?", "?", 0},
        {CATCH_KIND_COUNT, "?", "?", "?", "?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mId);
        SetLanguage(LANG_EN);
        EXPECT_STREQ(SpeciesName(c.mId), c.mEn);
        EXPECT_STREQ(SpeciesShortName(c.mId), c.mShortEn);
        SetLanguage(LANG_DE);
        EXPECT_STREQ(SpeciesName(c.mId), c.mDe);
        EXPECT_STREQ(SpeciesShortName(c.mId), c.mShortDe);
        // The price is checked once per case, after the language has switched to German, so it
        // must not depend on the language.
        EXPECT_FLOAT_EQ(CatchPricePerKg(c.mId), c.mPrice);
    }
    // Puts the language back so that later tests are not left in German.
    ResetProcessState();
}

TEST(FishSpecies, LureAppealAtTheEdgesOfEachRule) {
    struct Case {
        int mId;
        float mSpeedMps;
        float mHeightM;
        float mAppeal;
    };
    // Pairs of cases sit just inside and just outside each speed or height rule. For example, the
    // mackerel has full appeal from 0.31 to 3.49 m/s and half at 0.3 and 3.5.
    const Case cases[] = {
        {SPECIES_HERRING, 0.99f, 50, 0.7f},    {SPECIES_HERRING, 1.0f, 0, 0.45f},
        {SPECIES_MACKEREL, 0.3f, 0, 0.5f},     {SPECIES_MACKEREL, 0.31f, 0, 1.0f},
        {SPECIES_MACKEREL, 3.49f, 0, 1.0f},    {SPECIES_MACKEREL, 3.5f, 0, 0.5f},
        {SPECIES_COD, 1.79f, 3.99f, 1.0f},     {SPECIES_COD, 1.8f, 4.0f, 0.55f * 0.6f},
        {SPECIES_POLLACK, 2.99f, 9, 1.0f},     {SPECIES_POLLACK, 3.0f, 9, 0.5f},
        {SPECIES_WRASSE, 1.19f, 5.0f, 0.35f},  {SPECIES_WRASSE, 1.2f, 4.9f, 0.5f},
        {SPECIES_PLAICE, 0.59f, 1.49f, 1.0f},  {SPECIES_PLAICE, 0.6f, 1.5f, 0.15f * 0.4f},
        {SPECIES_GURNARD, 1.5f, 2.9f, 0.5f},   {SPECIES_GURNARD, 1.4f, 3.0f, 0.3f},
        {SPECIES_TOOTHFISH, 1.5f, 5.0f, 0.2f}, {SPECIES_TOOTHFISH, 0.1f, 0.5f, 1.0f},
        {SPECIES_ICEFISH, 0.2f, 0, 0.5f},      {SPECIES_ICEFISH, 2.49f, 0, 0.9f},
        {SPECIES_ROCKCOD, 1.2f, 3.9f, 0.5f},   {SPECIES_ROCKCOD, 1.1f, 4.0f, 0.4f},
        {SPECIES_COUNT, 0.5f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LureAppealFor(c.mId, c.mSpeedMps, c.mHeightM), c.mAppeal)
            << "species " << c.mId << " s " << c.mSpeedMps << " h " << c.mHeightM;
    }
}

TEST(FishSpecies, ChaseLimitsAndActivityByDayAndNight) {
    // Both tables are indexed by species id in enum order.
    const float chase[SPECIES_COUNT] = {1.8f, 6, 2.4f, 5, 2, 1.2f, 1.8f, 2.4f, 3, 2};
    // activity at (day, no twilight), (night, no twilight), (night, full twilight)
    const float activity[SPECIES_COUNT][3] = {
        {1.2f, 0.6f, 0.6f}, {1.2f, 0.2f, 0.2f}, {0.7f, 1.4f, 2.2f}, {1.0f, 0.5f, 1.2f}, {1.1f, 0.05f, 0.05f},
        {0.6f, 1.1f, 1.4f}, {0.8f, 1.2f, 1.2f}, {0.8f, 1.2f, 1.2f}, {1.0f, 0.5f, 0.8f}, {0.7f, 0.7f, 1.0f},
    };
    for (int id = 0; id < SPECIES_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(ChaseLimitMps(id), chase[id]);
        EXPECT_NEAR(SpeciesActivity(id, 1, 0), activity[id][0], 1e-5f);
        EXPECT_NEAR(SpeciesActivity(id, 0, 0), activity[id][1], 1e-5f);
        EXPECT_NEAR(SpeciesActivity(id, 0, 1), activity[id][2], 1e-5f);
    }
    FishPopulation population;
    population.setDaytime(0.5f, 0.25f);
    // For the cod, day is 0.7, night 1.4, and full twilight adds 0.8. Half daylight blends day and
    // night to 1.05 (0.7 + 0.35), and a quarter of twilight adds 0.2.
    EXPECT_NEAR(population.activity(SPECIES_COD), 0.7f + 0.35f + 0.2f, 1e-5f);
}

TEST(FishSpecies, DepthBandKeepsClearOfSurfaceAndGround) {
    struct Case {
        int mId;
        float mSurfaceY, mGroundY;
        float mYMin, mYMax;
    };
    const Case cases[] = {
        // Open-water herring: 0.6 m above the ground, at most 22 m deep.
        {SPECIES_HERRING, 0, 500, 40, 220},
        {SPECIES_HERRING, 3, 100, 40, 94},
        // The surface (+12 px) wins over the species minimum when the wave is high.
        {SPECIES_MACKEREL, 25, 500, 37, 200},
        // Plaice hug the ground: the gap is their 0.3 m minimum.
        {SPECIES_PLAICE, 0, 300, 40, 297},
        // Cod keep at most 0.6 m off the ground even though their minimum gap is 1 m.
        {SPECIES_COD, 0, 400, 150, 394},
        // Too shallow for the species: the band collapses onto its top.
        {SPECIES_COD, 0, 120, 150, 150},
    };
    for (const Case& c : cases) {
        float yMin = 0;
        float yMax = 0;
        DepthLimitsFrom(c.mId, c.mSurfaceY, c.mGroundY, yMin, yMax);
        EXPECT_FLOAT_EQ(yMin, c.mYMin) << c.mId << " ground " << c.mGroundY;
        EXPECT_FLOAT_EQ(yMax, c.mYMax) << c.mId << " ground " << c.mGroundY;
    }

    const World& world = TestWorld(WORLD_HOME);
    Water water;
    float yMin = 0;
    float yMax = 0;
    DepthLimits(SPECIES_POLLACK, 9000, world, water, yMin, yMax);
    // The bottom is the ground minus 6 px, capped at 350, but never above the top.
    EXPECT_FLOAT_EQ(yMin, std::max(water.surfaceY(9000) + 12, 60.0f));
    EXPECT_FLOAT_EQ(yMax, std::max(yMin, std::min(world.groundY(9000) - 6, 350.0f)));

    // The gurnard's ground gap grows linearly from 0.4 m at 0 to 1.2 m at 1.
    EXPECT_FLOAT_EQ(GroundGapM(SPECIES_GURNARD, 0), 0.4f);
    EXPECT_FLOAT_EQ(GroundGapM(SPECIES_GURNARD, 0.5f), 0.8f);
    EXPECT_FLOAT_EQ(GroundGapM(SPECIES_GURNARD, 1), 1.2f);
    Fish fish;
    fish.mLengthCm = 50;
    // Drawn length is 0.6 px per cm, so 50 cm is 30 px.
    EXPECT_FLOAT_EQ(LengthPx(fish), 30);
}

TEST(FishSpecies, HabitatRules) {
    const World& home = TestWorld(WORLD_HOME);
    int counts[SPECIES_COUNT] = {};
    int samples = 0;
    // Samples the home coast every 97 px from 900 to just under 20000 px.
    for (float x = 900; x < 20000; x += 97, ++samples) {
        float depth = home.groundDepthM(x);
        for (int id : {SPECIES_HERRING, SPECIES_MACKEREL, SPECIES_POLLACK, SPECIES_ICEFISH}) {
            // Open-water schooling species accept every sampled place.
            EXPECT_TRUE(HabitatOk(id, home, x));
        }
        // The cod's rock range is 60 px, the rockcod's 80.
        EXPECT_EQ(HabitatOk(SPECIES_COD, home, x), home.rocksNear(x, 60)) << x;
        EXPECT_EQ(HabitatOk(SPECIES_ROCKCOD, home, x), home.rocksNear(x, 80)) << x;
        // The toothfish needs at least 55 m of water.
        EXPECT_EQ(HabitatOk(SPECIES_TOOTHFISH, home, x), depth >= 55) << x;
        for (int id : {SPECIES_WRASSE, SPECIES_PLAICE, SPECIES_GURNARD}) {
            if (HabitatOk(id, home, x)) {
                ++counts[id];
            }
        }
        if (HabitatOk(SPECIES_WRASSE, home, x)) {
            EXPECT_TRUE(depth >= 3 && depth <= 50) << x;
        }
        if (HabitatOk(SPECIES_PLAICE, home, x)) {
            EXPECT_TRUE(depth >= 4 && depth <= 60) << x;
        }
        if (HabitatOk(SPECIES_GURNARD, home, x)) {
            EXPECT_TRUE(depth >= 10 && depth <= 80) << x;
        }
    }
    // Each ground-bound species finds its ground somewhere, but not everywhere.
    for (int id : {SPECIES_WRASSE, SPECIES_PLAICE, SPECIES_GURNARD}) {
        EXPECT_GT(counts[id], 0) << id;
        EXPECT_LT(counts[id], samples) << id;
    }
}
