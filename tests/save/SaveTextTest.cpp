/*
 * Checks the save text format three ways. Random states are written, read back and written again,
 * and the text must come out identical with nothing dropped. The opening lines of a nearly default
 * state must match a fixed layout. A table of hand-written texts shows which files are refused,
 * how values are clamped, how old species numbers are renumbered and where snapshot records go. A
 * refused parse must leave the target state untouched.
 */
#include "SaveGame.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// A state the game could produce: values on the grid the file prints them at, records inside
// the ranges the reader accepts.
SaveState RandomState(std::mt19937& rng) {
    // Rounding to a multiple of step keeps each value at the precision the file prints, so a
    // second write gives the same text: 12.34 with step 0.1 becomes 12.3.
    auto uni = [&](float lo, float hi, float step) {
        float v = std::uniform_real_distribution<float>(lo, hi)(rng);
        return std::round(v / step) * step;
    };
    auto coin = [&] { return (rng() & 1u) != 0; };
    // count(n) gives 0 to n inclusive, for example 0 to 3 for count(3).
    auto count = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n + 1)); };
    auto sign = [&] { return coin() ? 1.0f : -1.0f; };

    SaveState s;
    s.mMoneyCents = static_cast<int>(rng() % 100000000u);
    s.mEquipLevel = {count(3), count(2), count(2), count(2)};
    s.mDay = 1 + count(500);
    s.mHour = uni(0.0f, 23.99f, 0.0001f);
    s.mBoatX = uni(45.0f, 19880.0f, 0.1f);
    s.mBoatFacing = sign();
    s.mBrakeKg = uni(0.5f, 14.0f, 0.01f);
    s.mLures = count(50);
    for (int i = count(6); i > 0; --i) {
        s.mGoneCritters.push_back({count(400), uni(1.0f, 2800.0f, 0.1f)});
    }
    // -1 stands for no parked boat, matching parked_x=-1.0 in the default layout.
    s.mParkedX = coin() ? uni(45.0f, 19880.0f, 0.1f) : -1.0f;
    s.mParkedFacing = sign();
    s.mBoatKind = count(1);
    s.mOnFoot = coin();
    if (s.mOnFoot) {
        s.mFootArea = count(2);
        s.mFootLevel = count(1);
        s.mFootX = uni(0.0f, 1000.0f, 0.1f);
        s.mFootFacing = sign();
    }
    for (int i = count(30); i > 0; --i) {
        s.mCatches.push_back({count(11), uni(5.0f, 150.0f, 0.1f), uni(0.01f, 40.0f, 0.001f)});
    }
    s.mWaterTime = uni(0.0f, 90000.0f, 0.001f);
    s.mWorld = count(1);
    s.mParkedWorld = count(1);

    auto fish = [&](std::vector<FishSave>& out) {
        for (int i = count(120); i > 0; --i) {
            out.push_back({uni(0.0f, 20000.0f, 0.1f), uni(-50.0f, 1500.0f, 0.1f), uni(8.0f, 150.0f, 0.1f),
                           uni(0.01f, 60.0f, 0.001f), sign(), uni(0.0f, 3000.0f, 0.1f), coin(), coin()});
        }
    };
    auto schools = [&](std::vector<SchoolSave>& out) {
        for (int i = count(12); i > 0; --i) {
            out.push_back(
                {uni(0.0f, 20000.0f, 0.1f), uni(0.0f, 1500.0f, 0.1f), sign(), uni(0.0f, 900.0f, 0.1f)});
        }
    };
    auto sharks = [&](std::vector<SharkSave>& out) {
        // Sharks and forage have fixed counts of 8 and 3, unlike the other lists.
        for (int i = 0; i < 8; ++i) {
            out.push_back(
                {uni(0.0f, 20000.0f, 0.1f), uni(30.0f, 1500.0f, 0.1f), sign(), uni(-10.0f, 300.0f, 0.1f)});
        }
    };
    auto balls = [&](std::vector<Forage::ForageSave>& out) {
        for (int i = 0; i < 3; ++i) {
            out.push_back({coin(), uni(0.0f, 20000.0f, 0.1f), uni(0.0f, 600.0f, 0.1f),
                           uni(20.0f, 80.0f, 0.1f), uni(0.0f, 240.0f, 0.01f), uni(0.0f, 240.0f, 0.01f),
                           uni(-100.0f, 300.0f, 0.01f), static_cast<unsigned>(1u + rng() % 4000000000u)});
        }
    };
    auto critters = [&](std::vector<GoneCritter>& out) {
        for (int i = count(4); i > 0; --i) {
            out.push_back({count(400), uni(1.0f, 2800.0f, 0.1f)});
        }
    };
    fish(s.mFish);
    schools(s.mSchools);
    sharks(s.mSharks);
    balls(s.mForage);
    if (coin()) {
        // Only the world not currently active gets a snapshot.
        WorldStash& other = s.mStash[1 - s.mWorld];
        other.mValid = true;
        other.mLeftAtMin = uni(0.0f, 700000.0f, 0.1f);
        fish(other.mFish);
        schools(other.mSchools);
        sharks(other.mSharks);
        balls(other.mForage);
        critters(other.mGoneCritters);
    }
    return s;
}

} // namespace

// Writing the parsed text again must reproduce it exactly.
TEST(SaveText, GeneratedStatesSurviveTheRoundTripAndReachAFixpoint) {
    std::mt19937 rng(20261214);
    for (int round = 0; round < 300; ++round) {
        const SaveState s = RandomState(rng);
        const std::string text = SaveGame::Serialise(s);
        SaveState back;
        ASSERT_TRUE(SaveGame::Parse(text, back)) << text;
        EXPECT_EQ(SaveGame::Serialise(back), text) << "round " << round;
        // Nothing dropped on the way.
        EXPECT_EQ(back.mFish.size(), s.mFish.size());
        EXPECT_EQ(back.mCatches.size(), s.mCatches.size());
        EXPECT_EQ(back.mSharks.size(), s.mSharks.size());
        EXPECT_EQ(back.mForage.size(), s.mForage.size());
        EXPECT_EQ(back.mOnFoot, s.mOnFoot);
        EXPECT_EQ(back.mMoneyCents, s.mMoneyCents);
        const WorldStash& other = s.mStash[1 - s.mWorld];
        EXPECT_EQ(back.mStash[1 - s.mWorld].mValid, other.mValid);
        EXPECT_EQ(back.mStash[1 - s.mWorld].mFish.size(), other.mFish.size());
        // Hour prints with four decimals and boat x with one, so half a step plus float error,
        // 0.00006 and 0.06, bounds the difference.
        EXPECT_NEAR(back.mHour, s.mHour, 0.00006f);
        EXPECT_NEAR(back.mBoatX, s.mBoatX, 0.06f);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(back.mEquipLevel[e], s.mEquipLevel[e]);
        }
    }
}

TEST(SaveText, FirstLinesFollowTheFileLayout) {
    SaveState s;
    s.mMoneyCents = 1234;
    s.mCatches.push_back({CATCH_CRAB, 12.0f, 0.5f});
    const std::string text = SaveGame::Serialise(s);
    // rfind from position 0 returning 0 checks that the text starts with these lines. The crab
    // catch prints as species 10.
    EXPECT_EQ(text.rfind("# Kelvora - Spielstand\nversion=3\nmoney_cents=1234\nequip_0=0\nequip_1=0\n"
                         "equip_2=0\nequip_3=0\nday=1\nhour=7.5000\nboat_x=0.0\nboat_facing=1\n"
                         "brake_kg=3.00\nparked_x=-1.0\nparked_facing=1\nboat_kind=0\n"
                         "catch=10,12.0,0.500\nwater_time=-1.000\nworld=0\nparked_world=0\n",
                         0),
              0u)
        << text;
}

struct ReadCase {
    const char* mName;
    std::string mText;
    bool mReadable;
    // Left null for texts that must be refused.
    std::function<void(const SaveState&)> mCheck;
};

TEST(SaveText, ReaderRulesClampsAndRenumbering) {
    const std::string v3 = "version=3\n";
    const ReadCase cases[] = {
        {"no version line", "money_cents=5\nday=3\n", false, nullptr},
        {"unknown version", "version=4\n", false, nullptr},
        {"lures clamped to the read limit", v3 + "lures=5000\n", true,
         [](const SaveState& s) { EXPECT_EQ(s.mLures, 1000); }},
        {"no lures", v3 + "lures=0\n", true, [](const SaveState& s) { EXPECT_EQ(s.mLures, 0); }},
        {"v1 crab and octopus", "version=1\ncatch=3,10,1\ncatch=4,20,2\ncatch=2,30,3\n", true,
         [](const SaveState& s) {
             // In version 1, species 3 and 4 become crab and octopus, while 2 keeps its number.
             ASSERT_EQ(s.mCatches.size(), 3u);
             EXPECT_EQ(s.mCatches[0].mSpecies, CATCH_CRAB);
             EXPECT_EQ(s.mCatches[1].mSpecies, CATCH_OCTOPUS);
             EXPECT_EQ(s.mCatches[2].mSpecies, 2);
         }},
        {"v2 crab and octopus", "version=2\ncatch=7,10,1\ncatch=8,20,2\n", true,
         [](const SaveState& s) {
             // In version 2, species 7 and 8 are the ones renumbered.
             ASSERT_EQ(s.mCatches.size(), 2u);
             EXPECT_EQ(s.mCatches[0].mSpecies, CATCH_CRAB);
             EXPECT_EQ(s.mCatches[1].mSpecies, CATCH_OCTOPUS);
         }},
        {"clock, day and drag clamps", v3 + "hour=24.5\nday=0\nbrake_kg=100\n", true,
         [](const SaveState& s) {
             // 24.5 is pulled down to 23.99, day 0 up to 1, and 100 kg down to 14.
             EXPECT_FLOAT_EQ(s.mHour, 23.99f);
             EXPECT_EQ(s.mDay, 1);
             EXPECT_FLOAT_EQ(s.mBrakeKg, 14.0f);
         }},
        {"equipment levels to their tiers", v3 + "equip_0=9\nequip_1=9\nequip_7=1\n", true,
         [](const SaveState& s) {
             // Level 9 is cut to each slot's top tier, 3 and 2; equip_7 names no slot.
             EXPECT_EQ(s.mEquipLevel[0], 3);
             EXPECT_EQ(s.mEquipLevel[1], 2);
         }},
        {"snapshot lines need an open snapshot",
         v3 + "s_fish=100,50,30,0.3,1,0,1,0\nstash=2,10\n" + "s_fish=100,50,30,0.3,1,0,1,0\n", true,
         [](const SaveState& s) {
             // An s_fish line before any stash line is dropped, and stash=2 opens no snapshot, so
             // the s_fish after it is dropped too.
             EXPECT_FALSE(s.mStash[0].mValid);
             EXPECT_FALSE(s.mStash[1].mValid);
             EXPECT_TRUE(s.mFish.empty());
         }},
        {"snapshot records go to the snapshot",
         v3 + "world=0\nstash=1,99.5\ns_fish=100,50,30,0.3,1,0,1,0\n" +
             "s_shark=500,100,-1,20\nfish=200,60,20,0.2,-1,0,1,1\n",
         true,
         [](const SaveState& s) {
             // With world 0 active, stash=1 opens the other world's snapshot, and its time 99.5 is
             // kept. The plain fish line after it still goes to the active world.
             ASSERT_TRUE(s.mStash[1].mValid);
             EXPECT_FLOAT_EQ(s.mStash[1].mLeftAtMin, 99.5f);
             EXPECT_EQ(s.mStash[1].mFish.size(), 1u);
             EXPECT_EQ(s.mStash[1].mSharks.size(), 1u);
             ASSERT_EQ(s.mFish.size(), 1u);
             EXPECT_TRUE(s.mFish[0].mRecoverySlowed);
         }},
        {"a snapshot time must be a finite non-negative number",
         v3 + "stash=1,nan\ns_fish=100,50,30,0.3,1,0,1,0\nstash=1,-5\ns_fish=100,50,30,0.3,1,0,1,0\n", true,
         [](const SaveState& s) { EXPECT_FALSE(s.mStash[1].mValid); }},
        {"Windows line ends", "version=3\r\nmoney_cents=250\r\nday=4\r\n", true,
         [](const SaveState& s) {
             // The \r before each newline is removed, so the values read as plain numbers.
             EXPECT_EQ(s.mMoneyCents, 250);
             EXPECT_EQ(s.mDay, 4);
         }},
        {"no number, huge numbers and overflow",
         v3 + "hour=nan\nboat_x=1e999\nmoney_cents=99999999999\nday=99999999999\nwater_time=inf\n", true,
         [](const SaveState& s) {
             // nan and 1e999, which is too large for a float, read as 0. The integers too large
             // for an int are clamped to their maximums.
             EXPECT_FLOAT_EQ(s.mHour, 0.0f);
             EXPECT_FLOAT_EQ(s.mBoatX, 0.0f);
             EXPECT_EQ(s.mMoneyCents, SaveGame::MAX_MONEY_CENTS);
             EXPECT_EQ(s.mDay, SaveGame::MAX_DAY);
             EXPECT_FLOAT_EQ(s.mWaterTime, 0.0f); // no number reads as 0, a valid clock
         }},
        {"records outside their ranges are dropped",
         v3 + "fish=nan,50,30,0.3,1,0,1,0\nfish=100,50,30\nfish=25000,50,30,0.3,1,0,1,0\n"
              "catch=12,10,1\ncatch=2,10,100\nshark=100,2000,1,5\nforage=1,500,100,0,1,100,0,7\n"
              "critter=5,0\ncritter=100000,5\ncritter=7,12.5\n",
         true,
         [](const SaveState& s) {
             // Each of these records is dropped for a NaN, a missing field or a value outside its
             // range. Of the critters only 7,12.5 stays.
             EXPECT_TRUE(s.mFish.empty());
             EXPECT_TRUE(s.mCatches.empty());
             EXPECT_TRUE(s.mSharks.empty());
             EXPECT_TRUE(s.mForage.empty());
             ASSERT_EQ(s.mGoneCritters.size(), 1u);
             EXPECT_EQ(s.mGoneCritters[0].mIndex, 7);
         }},
        {"old preference keys", v3 + "light_mode=7\ncam_follow_bait=0\nminimap=0\nlanguage=de\n", true,
         [](const SaveState& s) {
             // Light mode 7 is out of range and falls back to 0; the language code de reads as 1.
             EXPECT_EQ(s.mLightMode, 0);
             EXPECT_FALSE(s.mCamFollowBait);
             EXPECT_FALSE(s.mShowMinimap);
             EXPECT_EQ(s.mLanguage, 1);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.mName);
        SaveState out;
        out.mMoneyCents = 777; // must stay when the text is refused
        EXPECT_EQ(SaveGame::Parse(c.mText, out), c.mReadable);
        if (!c.mReadable) {
            EXPECT_EQ(out.mMoneyCents, 777);
        } else if (c.mCheck) {
            c.mCheck(out);
        }
    }
}
