/*
 * Checks the game clock: its starting time, how update turns real milliseconds and a speed factor
 * into game minutes, and how midnight rolls over into a new day. It also checks how setHour and
 * setDay normalise their input, the sun, moon and daylight curves, and the clock text in English
 * and German. The last test resets process state itself after switching the language.
 */
#include "TimeOfDay.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

TEST(TimeOfDayTest, StartsAtHalfPastSevenOnDayOne) {
    TimeOfDay t;
    EXPECT_FLOAT_EQ(t.mMinutes, 450.0f);
    EXPECT_EQ(t.day(), 1);
    EXPECT_FLOAT_EQ(t.hour(), 7.5f);
}

TEST(TimeOfDayTest, ClockAdvancesAndWrapsAtMidnight) {
    TimeOfDay t;
    // 0.8 s per game minute at speed 1.
    t.update(800, 1.0f);
    EXPECT_NEAR(t.mMinutes, 451.0f, 1e-4f);

    t.mMinutes = 1439.0f;
    // 1000 ms at speed 60 is 60000 ms, and 60000 / 800 = 75 minutes. Then 1439 + 75 = 1514, which
    // wraps to 74 on day 2.
    t.update(1000, 60.0f); // +75 minutes
    EXPECT_EQ(t.day(), 2);
    EXPECT_NEAR(t.mMinutes, 74.0f, 1e-3f);

    // One long fast-forward step spanning more than a day counts every midnight once.
    t.mMinutes = 450.0f;
    t.setDay(1);
    // 100 ms at speed 20000 gives 2500 minutes. Then 450 + 2500 = 2950, which crosses two
    // midnights and leaves 70 on day 3.
    t.update(100, 20000.0f); // +2500 minutes
    EXPECT_EQ(t.day(), 3);
    EXPECT_NEAR(t.mMinutes, 70.0f, 1e-2f);

    // Exactly a full day lands on the same minute of the next day.
    t.mMinutes = 0.0f;
    // 1152000 / 800 = 1440 minutes, exactly one day.
    t.update(1152000, 1.0f);
    EXPECT_EQ(t.day(), 4);
    EXPECT_NEAR(t.mMinutes, 0.0f, 1e-3f);

    EXPECT_FLOAT_EQ(GameMinutesFor(16, 60.0f), 16.0f * 60.0f * 1.25f / 1000.0f);
}

TEST(TimeOfDayTest, SetHourAndDayNormalise) {
    struct Case {
        float mHour;
        float mMinutes;
    };
    // Hours wrap modulo 24 (25 gives 60 minutes, 48.25 gives 15 minutes), while negative hours are
    // clamped to 0 rather than wrapped.
    const Case cases[] = {{25.0f, 60.0f}, {-3.0f, 0.0f}, {24.0f, 0.0f}, {13.5f, 810.0f}, {48.25f, 15.0f}};
    TimeOfDay t;
    for (const Case& c : cases) {
        t.setHour(c.mHour);
        EXPECT_NEAR(t.mMinutes, c.mMinutes, 1e-3f) << c.mHour;
    }
    t.setHour(23.999999f);
    EXPECT_LT(t.mMinutes, 1440.0f);

    // Days below 1 are clamped to 1.
    t.setDay(0);
    EXPECT_EQ(t.day(), 1);
    t.setDay(-4);
    EXPECT_EQ(t.day(), 1);
    t.setDay(12);
    EXPECT_EQ(t.day(), 12);
}

TEST(TimeOfDayTest, SunMoonAndDaylight) {
    TimeOfDay t;
    t.setHour(12.0f);
    EXPECT_NEAR(t.sunPathPos(), 6.0f / 14.0f, 1e-6f);
    t.setHour(13.0f);
    EXPECT_NEAR(t.sunElevation(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(t.daylight(), 1.0f);

    t.setHour(0.0f);
    EXPECT_NEAR(t.moonPathPos(), 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(t.daylight(), 0.0f);
    t.setHour(1.0f); // lowest point of the night
    EXPECT_NEAR(t.sunElevation(), -0.6f, 1e-6f);
    t.setHour(21.0f);
    EXPECT_NEAR(t.moonPathPos(), 0.1f, 1e-6f);

    // Sunrise: elevation 0, a quarter along the daylight ramp from -0.1 to 0.3.
    t.setHour(6.0f);
    EXPECT_NEAR(t.sunElevation(), 0.0f, 1e-6f);
    // A quarter of the way along the ramp, smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(t.daylight(), 0.15625f, 1e-5f);
    EXPECT_NEAR(t.twilight(), 1.0f - 0.03f / 0.22f, 1e-5f);
    t.setHour(12.0f);
    EXPECT_FLOAT_EQ(t.twilight(), 0.0f);
}

TEST(TimeOfDayTest, ClockTextInBothLanguages) {
    TimeOfDay t;
    t.setDay(3);
    EXPECT_EQ(t.clockText(), "Day 3  \xC2\xB7  07:30");
    t.mMinutes = 1439.9f;
    EXPECT_EQ(t.clockText(), "Day 3  \xC2\xB7  23:59");
    SetLanguage(LANG_DE);
    t.mMinutes = 5.0f;
    t.setDay(120);
    EXPECT_EQ(t.clockText(), "Tag 120  \xC2\xB7  00:05");
    ResetProcessState();
}
