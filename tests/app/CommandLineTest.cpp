/*
 * Tests CommandLine's split of argv into flags, options and plain arguments, and ReadStartParams'
 * turning of those into StartParams. Args builds an argv, Parse wraps it in a CommandLine and
 * Start feeds that, with an optional save path, to ReadStartParams. Most tests walk a table of
 * cases and tag each failure with its input. The tables pin defaults (start x 1000, 0 cents, hour
 * -1, language -1), how bad numbers are refused and which options imply no splash and no save.
 */
#include "CommandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Owns the strings and a matching char* array that ends in nullptr, as a real argv does. A program
// name is put in front because CommandLine receives the full argv. The pointers stay valid because
// mStorage is not changed after the loop.
struct Args {
    explicit Args(std::vector<std::string> list) : mStorage(std::move(list)) {
        mStorage.insert(mStorage.begin(), "kelvora.bin");
        for (std::string& s : mStorage) {
            mPtrs.push_back(s.data());
        }
        mPtrs.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(mStorage.size()); }
    char** argv() { return mPtrs.data(); }
    std::vector<std::string> mStorage;
    std::vector<char*> mPtrs;
};

CommandLine Parse(std::vector<std::string> list) {
    Args args(std::move(list));
    // args lives only for this call, while the returned CommandLine is used after it is gone.
    return CommandLine(args.argc(), args.argv());
}

// The second argument reaches ReadStartParams unchanged, and the tests expect it back as
// mSaveFileOverride.
StartParams Start(std::vector<std::string> list, const std::string& save = "") {
    return ReadStartParams(Parse(std::move(list)), save);
}

} // namespace

// A double-dash name is an option when a plain word follows it, and a flag otherwise. "-5" stays a
// plain argument, and names are case-sensitive.
TEST(CommandLine, FlagsOptionsAndArguments) {
    CommandLine cl = Parse({"word", "--nosplash", "--dev", "--new", "mygame", "-5", "--log", "a.txt", "--log",
                            "b.txt", "--help"});
    EXPECT_TRUE(cl.hasFlag("nosplash"));
    EXPECT_TRUE(cl.hasFlag("dev"));
    EXPECT_TRUE(cl.hasFlag("help")); // last argument: a flag
    EXPECT_FALSE(cl.hasFlag("new")); // followed by a plain word: an option
    EXPECT_EQ(cl.getOption("new", ""), "mygame");
    EXPECT_EQ(cl.getOption("log", ""), "b.txt"); // a repeated option keeps the last value
    EXPECT_EQ(cl.getOption("missing", "fallback"), "fallback");
    EXPECT_EQ(cl.getArguments(), (std::vector<std::string>{"word", "-5"}));
    EXPECT_FALSE(cl.hasFlag("Dev"));
}

TEST(CommandLine, HelpFollowedByWordIsAnOption) {
    CommandLine cl = Parse({"--help", "me"});
    EXPECT_FALSE(cl.hasFlag("help"));
    EXPECT_EQ(cl.getOption("help", ""), "me");
    // Another double-dash name after it does not count as a value.
    EXPECT_TRUE(Parse({"--help", "--dev"}).hasFlag("help"));
}

// --start is scaled by 10 into world x. Money is truncated to whole cents. Only "de" sets language
// 1, other text gives 0, and an unset language is -1.
TEST(StartParams, NumbersAndLanguage) {
    struct Case {
        std::vector<std::string> args;
        float startX;
        int cents;
        int lang;
    };
    const Case cases[] = {
        {{"--start", "90"}, 900.0f, 0, -1},
        {{"--money", "0.29"}, 1000.0f, 28, -1}, // truncated, not rounded
        {{"--money", "-5"}, 1000.0f, -500, -1},
        {{"--lang", "de"}, 1000.0f, 0, 1},
        {{"--lang", "DE"}, 1000.0f, 0, 0}, // case-sensitive
        {{"--lang", "en"}, 1000.0f, 0, 0},
    };
    for (const Case& c : cases) {
        StartParams p = Start(c.args);
        EXPECT_FLOAT_EQ(p.mStartX, c.startX) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(p.mStartMoneyCents, c.cents) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(p.mStartLanguage, c.lang) << c.args[0] << " " << c.args[1];
    }
}

// Hours with optional minutes, so "07:30" is 7.5. A missing hour part is refused and gives -1.
TEST(StartParams, StartTime) {
    struct Case {
        const char* text;
        float hour; // negative: not set
    };
    const Case cases[] = {{"25:00", 25.0f}, {"07:30", 7.5f}, {"7", 7.0f}, {"abc", -1.0f}, {":30", -1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Start({"--time", c.text}).mStartHour, c.hour) << c.text;
    }
}

TEST(StartParams, UnusableNumbersCountAsMissing) {
    // Expected start x, cents and hour; 1000 / 0 / -1 are the defaults of a missing option.
    struct Case {
        const char* option;
        const char* value;
        float startX;
        int cents;
        float hour;
    };
    // Refused text includes non-finite, out-of-range, hexadecimal, empty, leading-space and partly
    // numeric values. Money must fit int cents exactly: 21474836.47 is INT_MAX cents, and one cent
    // more is refused.
    const Case cases[] = {
        {"--start", "90", 900.0f, 0, -1.0f},
        {"--start", "-5", -50.0f, 0, -1.0f},     // the engine clamps it into the world
        {"--start", "1e300", 1e31f, 0, -1.0f},   // finite: kept a float for the engine to clamp
        {"--start", "-1e300", -1e31f, 0, -1.0f}, // likewise
        {"--start", "nan", 1000.0f, 0, -1.0f},
        {"--start", "inf", 1000.0f, 0, -1.0f},
        {"--start", "-inf", 1000.0f, 0, -1.0f},
        {"--start", "1e400", 1000.0f, 0, -1.0f},
        {"--start", "-1e400", 1000.0f, 0, -1.0f},
        {"--start", "0x10", 1000.0f, 0, -1.0f},
        {"--start", "", 1000.0f, 0, -1.0f},
        {"--start", "12abc", 1000.0f, 0, -1.0f},
        {"--start", "-", 1000.0f, 0, -1.0f},
        {"--start", " 90", 1000.0f, 0, -1.0f},
        {"--money", "0.29", 1000.0f, 28, -1.0f},
        {"--money", "-5", 1000.0f, -500, -1.0f},
        {"--money", "21474836.47", 1000.0f, 2147483647, -1.0f},
        {"--money", "-21474836.48", 1000.0f, -2147483647 - 1, -1.0f},
        {"--money", "21474836.48", 1000.0f, 0, -1.0f}, // one cent past int
        {"--money", "-21474836.49", 1000.0f, 0, -1.0f},
        {"--money", "1e300", 1000.0f, 0, -1.0f},
        {"--money", "NaN", 1000.0f, 0, -1.0f},
        {"--money", "-inf", 1000.0f, 0, -1.0f},
        {"--money", "1e400", 1000.0f, 0, -1.0f},
        {"--money", "0x10", 1000.0f, 0, -1.0f},
        {"--money", "", 1000.0f, 0, -1.0f},
        {"--money", "5e", 1000.0f, 0, -1.0f},
        {"--money", "-", 1000.0f, 0, -1.0f},
        {"--time", "7", 1000.0f, 0, 7.0f},
        {"--time", "07:30", 1000.0f, 0, 7.5f},
        {"--time", "25:00", 1000.0f, 0, 25.0f}, // the clock wraps it
        {"--time", "abc", 1000.0f, 0, -1.0f},
        {"--time", ":30", 1000.0f, 0, -1.0f},
        {"--time", "12abc", 1000.0f, 0, -1.0f},
        {"--time", "7:30x", 1000.0f, 0, -1.0f},
        {"--time", "7:", 1000.0f, 0, -1.0f},
        {"--time", "nan", 1000.0f, 0, -1.0f},
        {"--time", "inf", 1000.0f, 0, -1.0f},
        {"--time", "2147483648", 1000.0f, 0, -1.0f}, // past int: refused, not wrapped
        {"--time", "7:99999999999", 1000.0f, 0, -1.0f},
        {"--time", "0x10", 1000.0f, 0, -1.0f},
        {"--time", "", 1000.0f, 0, -1.0f},
        {"--time", "-", 1000.0f, 0, -1.0f},
    };
    for (const Case& c : cases) {
        StartParams p = Start({c.option, c.value});
        std::string where = std::string(c.option) + " \"" + c.value + "\"";
        EXPECT_FLOAT_EQ(p.mStartX, c.startX) << where;
        EXPECT_EQ(p.mStartMoneyCents, c.cents) << where;
        EXPECT_FLOAT_EQ(p.mStartHour, c.hour) << where;
        // Refused or not, the option is a test option.
        EXPECT_TRUE(p.mNoSplash && p.mNoSave) << where;
    }
}

// --start, --time and --money turn on no-splash and no-save, but --savefile keeps saving into the
// given path. --testmode forces no-save even with --savefile.
TEST(StartParams, TestOptionsImplyNoSplashAndNoSave) {
    StartParams plain = Start({});
    EXPECT_FALSE(plain.mNoSave);
    EXPECT_FALSE(plain.mNoSplash);

    for (const char* option : {"--start", "--time", "--money"}) {
        StartParams p = Start({option, "1"});
        EXPECT_TRUE(p.mNoSplash) << option;
        EXPECT_TRUE(p.mNoSave) << option;
        StartParams withSave = Start({option, "1", "--savefile", "s.txt"}, "/tmp/s.txt");
        EXPECT_TRUE(withSave.mNoSplash) << option;
        EXPECT_FALSE(withSave.mNoSave) << option;
        EXPECT_EQ(withSave.mSaveFileOverride, "/tmp/s.txt");
    }

    StartParams tour = Start({"--testmode", "--savefile", "x"}, "/tmp/x");
    EXPECT_TRUE(tour.mTestMode);
    EXPECT_TRUE(tour.mNoSave);
    EXPECT_TRUE(tour.mNoSplash);

    StartParams flags = Start({"--nosave", "--nosplash", "--new", "--dev"});
    EXPECT_TRUE(flags.mNoSave && flags.mNoSplash && flags.mNewGame && flags.mDevMode);
    EXPECT_FALSE(flags.mTestMode);
}
