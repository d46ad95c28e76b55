/*
 * Checks that FitWindowSize returns the largest 16:9 window for a usable desktop area and the 1280
 * x 720 logical size, and that WindowFits agrees on whether that window, frame included, fits the
 * area.
 */
#include "WindowFit.hpp"

#include <gtest/gtest.h>

TEST(WindowFit, LargestWholeSixteenByNineThatFitsTheUsableArea) {
    struct Case {
        const char* mName;
        int mUsableW;
        int mUsableH;
        int mW;
        int mH;
        bool mFits; // with its frame, on the usable area
    };
    // A 1280 x 720 area still gets only 1200 x 675, which leaves room for the frame. Results never
    // drop below 320 x 180, even when that no longer fits. An unknown area (zero or negative)
    // gives the logical size unchanged.
    const Case cases[] = {
        {"full HD", 1920, 1080, 1280, 720, true},
        {"laptop 1366 x 768, 27 px of panels", 1366, 741, 1232, 693, true},
        {"a screen of exactly the logical size", 1280, 720, 1200, 675, true},
        {"960 x 540", 960, 540, 880, 495, true},
        {"800 x 600: the width decides", 800, 600, 784, 441, true},
        {"tiny: the smallest readable size", 320, 240, 320, 180, false},
        {"display unknown", 0, 0, 1280, 720, false},
        {"display unknown, negative", -1, 500, 1280, 720, false},
    };
    for (const Case& c : cases) {
        const WindowSize s = FitWindowSize(c.mUsableW, c.mUsableH, 1280, 720);
        EXPECT_EQ(s.mW, c.mW) << c.mName;
        EXPECT_EQ(s.mH, c.mH) << c.mName;
        // Since 9 and 16 share no factor, this forces the width to a multiple of 16, as in 1232 =
        // 77 * 16 with 693 = 77 * 9.
        EXPECT_EQ(s.mW * 9, s.mH * 16) << c.mName;
        EXPECT_EQ(WindowFits(s.mW, s.mH, c.mUsableW, c.mUsableH), c.mFits) << c.mName;
    }
    EXPECT_TRUE(WindowFits(880, 495, 960, 540));
    EXPECT_FALSE(WindowFits(1280, 720, 960, 540));
    EXPECT_FALSE(WindowFits(1280, 720, 1366, 741)); // the title bar would be off the screen
    // Only 7 px narrower than the area still fails on width.
    EXPECT_FALSE(WindowFits(1359, 500, 1366, 741));
}
