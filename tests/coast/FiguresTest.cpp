// The figure table, frame choice, the sheet loader's checks and a baked sheet against the painting.
#include "Figures.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "HarbourDraw.hpp"
#include "Log.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace Harbour;

TEST(FiguresTest, TableHoldsEveryStripOnce) {
    const FigureTable& t = Figures();
    EXPECT_EQ(t.mStrips.size(), 99u);
    EXPECT_EQ(t.mCells, 984);
    EXPECT_EQ(t.mStart.size(), t.mStrips.size());
    // The player's stand, walk and run strips first, each facing left then right.
    const int starts[] = {0, 1, 2, 18, 34, 50, 66};
    for (size_t i = 0; i < std::size(starts); ++i) {
        EXPECT_EQ(t.mStrips[i].start, starts[i]) << i;
    }
    EXPECT_EQ(FigureKey(PERSON_ADULT, 12, FIG_WALK, +1), 786435u);
    int next = 0;
    for (const FigureStrip& s : t.mStrips) {
        EXPECT_EQ(s.start, next);
        EXPECT_EQ(t.mStart.at(FigureKey(s.kind, s.look, s.mode, s.facing)), s.start);
        next += FigureFrames(s.kind, s.mode);
    }
    EXPECT_EQ(next, t.mCells);
}

TEST(FiguresTest, FrameOfAPhaseRoundsToTheNearestCell) {
    struct Case {
        PersonKind kind;
        FigureMode mode;
        float period;
    };
    const Case cases[] = {
        {PERSON_ADULT, FIG_WALK, WALK_PERIOD},      {PERSON_HULA, FIG_WALK, WALK_PERIOD},
        {PERSON_ADULT, FIG_RUN, WALK_PERIOD},       {PERSON_HULA, FIG_DANCE, DANCE_PERIOD},
        {PERSON_NATIVE, FIG_SIT, SIT_PERIOD_S},     {PERSON_NATIVE, FIG_DRUM, DRUM_PERIOD_S},
        {PERSON_MONKEY, FIG_PERCH, PERCH_PERIOD_S}, {PERSON_MONKEY, FIG_CLIMB, CLIMB_PERIOD},
        {PERSON_MONKEY, FIG_HOP, HOP_PERIOD}};
    for (const Case& c : cases) {
        const int frames = FigureFrames(c.kind, c.mode);
        for (int k = 0; k < frames; ++k) {
            const float phase = c.period * static_cast<float>(k) / static_cast<float>(frames);
            EXPECT_EQ(FigureFrame(phase, c.period, frames), k) << c.mode << " frame " << k;
            // A whole cycle later or earlier is the same frame.
            EXPECT_EQ(FigureFrame(phase - 3.0f * c.period, c.period, frames), k) << c.mode << " frame " << k;
        }
    }
    EXPECT_EQ(FigureFrame(1.0f, 0.0f, 16), 0);
    EXPECT_EQ(FigureFrame(1.0f, -2.0f, 16), 0);
    EXPECT_EQ(FigureFrame(1.0f, WALK_PERIOD, 0), 0);
    EXPECT_EQ(FigureFrame(NAN, WALK_PERIOD, 16), 0);
    // The spear's thrust: still for most of the cycle, then frames 1 ... 7.
    EXPECT_EQ(SpearFrame(0, 1.0f), 0);
    EXPECT_EQ(SpearFrame(0, 3.4f + 0.6f * 3.0f / 8.0f), 3);
    EXPECT_EQ(SpearFrame(0, 3.999f), 7);
}

// Runs in a folder of its own, with the debug log going to a file.
class FigureSheetTest : public testing::Test {
  protected:
    void SetUp() override {
        mOldDir = std::filesystem::current_path();
        // One folder per test: ctest runs the tests in parallel processes.
        mDir = std::filesystem::path(testing::TempDir()) /
               (std::string("kelvora_figure_sheet_") +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir / "data");
        std::filesystem::current_path(mDir);
        mOldLog = extlib_debug_out;
        mLog = std::tmpfile();
        extlib_debug_out = mLog;
    }
    void TearDown() override {
        UnloadFigureSprites();
        extlib_debug_out = mOldLog;
        std::fclose(mLog);
        std::filesystem::current_path(mOldDir);
        std::filesystem::remove_all(mDir);
    }
    std::string log() const {
        std::fflush(mLog);
        std::rewind(mLog);
        std::string text;
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof(buf), mLog)) {
            text.append(buf, n);
        }
        return text;
    }
    static void WriteBlankSheet(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0);
        ASSERT_EQ(IMG_SavePNG(s, "data/figures.png"), 0);
        SDL_FreeSurface(s);
    }

    std::filesystem::path mOldDir;
    std::filesystem::path mDir;
    FILE* mOldLog = nullptr;
    FILE* mLog = nullptr;
};

TEST_F(FigureSheetTest, OnlyASheetOfTheTablesSizeIsTaken) {
    SoftwareCanvas canvas;
    LoadFigureSprites(); // none there
    EXPECT_FALSE(FigureSheetLoaded());
    EXPECT_EQ(log(), "");

    WriteBlankSheet(2880, 2000);
    LoadFigureSprites();
    EXPECT_TRUE(FigureSheetLoaded());
    EXPECT_EQ(log(), "");

    WriteBlankSheet(2880, 1920); // a row short
    LoadFigureSprites();
    EXPECT_FALSE(FigureSheetLoaded());
    EXPECT_NE(log().find("error: data/figures.png does not match the figure table - run --bake-figures"),
              std::string::npos)
        << log();
}

// The player standing at noon, drawn from a freshly baked sheet and painted: the soles on the same
// row and the yellow coat 10 units up in both.
TEST_F(FigureSheetTest, BakedPlayerMatchesThePainting) {
    SoftwareCanvas canvas(200, 200);
    ASSERT_TRUE(BakeFigures("data/figures.png"));
    LoadFigureSprites();
    ASSERT_TRUE(FigureSheetLoaded()) << log();

    constexpr float FOOT_X = 500.0f, FOOT_Y = -17.0f;
    constexpr int SX = 100, SY = 150;
    const FrameView view = FrameViewAt(FOOT_X - SX, FOOT_Y - SY, 200.0f, 200.0f);
    int soles[2] = {-1, -1};
    for (int pass = 0; pass < 2; ++pass) {
        SetFiguresProcedural(pass == 1);
        canvas.clear();
        DrawPlayer(view, FOOT_X, FOOT_Y, 1.0f, 0.0f, false, false);
        EXPECT_TRUE(AnyNear(canvas, SX, SY - 10, 2, 220, 178, 40, 40)) << "pass " << pass;
        // The lowest row of the figure that is clearly more than its shadow.
        for (int y = SY + 4; y > SY - 10 && soles[pass] < 0; --y) {
            for (int x = SX - 6; x <= SX + 6; ++x) {
                const SDL_Color c = canvas.at(x, y);
                if (c.r + c.g + c.b > 40) {
                    soles[pass] = y;
                    break;
                }
            }
        }
    }
    SetFiguresProcedural(false);
    EXPECT_NEAR(soles[0], soles[1], 1);
    EXPECT_GE(soles[0], SY - 2);
}

} // namespace
