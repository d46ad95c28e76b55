#include "FrameTiming.hpp"

#include <gtest/gtest.h>

TEST(FrameTiming, StepIsClampedToOneToHundred) {
    EXPECT_EQ(ClampFrameStep(5000, 5000), 1); // same millisecond still advances
    EXPECT_EQ(ClampFrameStep(5016, 5000), 16);
    EXPECT_EQ(ClampFrameStep(5100, 5000), 100);
    EXPECT_EQ(ClampFrameStep(9000, 5000), 100);    // a long stall advances 100 ms only
    EXPECT_EQ(ClampFrameStep(3, 0xFFFFFFF0u), 19); // tick counter wrap-around
}

TEST(FrameTiming, SleepFillsTheFrameTo16Ms) {
    EXPECT_EQ(FrameSleepMs(0), 16);
    EXPECT_EQ(FrameSleepMs(15), 1);
    EXPECT_EQ(FrameSleepMs(16), 0);
    EXPECT_EQ(FrameSleepMs(40), 0);
}

TEST(FrameTiming, StartScreenTimeline) {
    EXPECT_FLOAT_EQ(SplashImageAlpha(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SplashImageAlpha(350.0f), 0.5f);
    EXPECT_FLOAT_EQ(SplashImageAlpha(2000.0f), 1.0f);
    EXPECT_FLOAT_EQ(SplashBackdropAlpha(4500.0f), 1.0f);
    EXPECT_FLOAT_EQ(SplashBackdropAlpha(4950.0f), 0.5f);
    EXPECT_FLOAT_EQ(SplashImageAlpha(4950.0f), 0.5f);
    EXPECT_FLOAT_EQ(SplashBackdropAlpha(5400.0f), 0.0f);
    EXPECT_FLOAT_EQ(SPLASH_END_MS, 5400.0f);

    EXPECT_LT(SplashHintAlpha(1300.0f), 0.0f);
    EXPECT_GE(SplashHintAlpha(1301.0f), 0.1f);
    EXPECT_LT(SplashHintAlpha(4500.0f), 0.0f);

    // A skip before 4.5 s jumps to the fade; one during the fade changes nothing.
    EXPECT_FLOAT_EQ(SplashSkip(100.0f), 4500.0f);
    EXPECT_FLOAT_EQ(SplashSkip(4499.0f), 4500.0f);
    EXPECT_FLOAT_EQ(SplashSkip(4800.0f), 4800.0f);
}
