/*
 * Tests how GameSettings is turned into text and back. Settings::Serialise writes a "[settings]"
 * section of key=value lines, and Settings::Parse reads it into a GameSettings, keeping fields
 * whose lines are refused. Settings::PathNextTo finds the settings file beside a save, and Load
 * and Save move that text to and from disk.
 */
#include "Settings.hpp"
#include "SaveTestSupport.hpp"

#include <gtest/gtest.h>

TEST(Settings, DefaultTextAndRoundTrip) {
    GameSettings st;
    // Defaults give exactly these six lines, so volume and rumble lines are left out at their
    // default values.
    EXPECT_EQ(Settings::Serialise(st), "[settings]\nlanguage=en\nfullscreen=0\nminimap=1\n"
                                       "camera_follows_lure=1\nfloodlight=auto\nzoom=1\n");
    GameSettings changed;
    changed.mLanguage = 1;
    changed.mFullscreen = true;
    changed.mShowMinimap = false;
    changed.mCamFollowBait = false;
    changed.mLightMode = 2;
    changed.mZoomLevel = 1;
    GameSettings back;
    Settings::Parse(Settings::Serialise(changed), back);
    EXPECT_EQ(Settings::Serialise(back), Settings::Serialise(changed));
    // A light mode of 9 and a zoom of -3 are written as the default values floodlight=auto and
    // zoom=1.
    changed.mLightMode = 9;
    changed.mZoomLevel = -3;
    EXPECT_NE(Settings::Serialise(changed).find("floodlight=auto\nzoom=1\n"), std::string::npos);
}

TEST(Settings, ReaderAcceptsOnlyExactValuesInItsSection) {
    struct Case {
        const char* mText;
        int mLanguage;
        int mZoom;
        int mLight;
    };
    // Each row gives parsed text and the expected language, zoom and light. "zoom=1.5" gives 1,
    // but "1.50" is refused. The header is case-sensitive, and spaces and a trailing \r around
    // keys and values are trimmed. Lines outside [settings], "#" and ";" comments, and "DE" or
    // "On" change nothing. A later duplicate key wins, so the last language=en leaves 0.
    const Case cases[] = {
        {"[settings]\nzoom=1.50\n", 0, 0, 0},
        {"[settings]\nzoom=1.5\nfloodlight=off\n", 0, 1, 2},
        {"[Settings]\nlanguage=de\nzoom=2\n", 0, 0, 0},
        {"[settings]\n  language   =   de  \r\n", 1, 0, 0},
        {"language=de\n[other]\nzoom=2\n", 0, 0, 0},
        {"[settings]\n# language=de\n; zoom=2\nlanguage=DE\nfloodlight=On\n", 0, 0, 0},
        {"[other]\n[settings]\nzoom=2\nlanguage=de\nlanguage=en\n", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mText);
        GameSettings st;
        Settings::Parse(c.mText, st);
        EXPECT_EQ(st.mLanguage, c.mLanguage);
        EXPECT_EQ(st.mZoomLevel, c.mZoom);
        EXPECT_EQ(st.mLightMode, c.mLight);
    }
}

TEST(Settings, VolumesAreWholePercentsAndWrittenOnlyBelowFull) {
    struct Case {
        const char* mValue;
        int mPct; // 77: the value was refused and the field kept
    };
    // "007" reads as 7, but "0100", 101, signs, fractions, exponents, "%", empty and overflowing
    // values are refused.
    const Case cases[] = {
        {"0", 0},    {"100", 100}, {"55", 55},  {"007", 7},   {"101", 77}, {"-1", 77},  {"+5", 77},
        {"5.0", 77}, {"", 77},     {"abc", 77}, {"0100", 77}, {"1e2", 77}, {"50%", 77}, {"99999999999", 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mValue);
        GameSettings rumble;
        rumble.mRumbleStrengthPct = 77;
        Settings::Parse(std::string("[settings]\nrumble_strength=") + c.mValue + "\n", rumble);
        EXPECT_EQ(rumble.mRumbleStrengthPct, c.mPct) << "rumble_strength";
        // Both volume keys are tried with spaces around key and value, and the other volume must
        // stay at 77.
        for (const char* key : {"effects_volume", "ambience_volume"}) {
            GameSettings st;
            st.mEffectsVolumePct = st.mAmbienceVolumePct = 77;
            Settings::Parse(std::string("[settings]\n ") + key + " = " + c.mValue + " \n", st);
            const bool effects = std::string(key) == "effects_volume";
            EXPECT_EQ(effects ? st.mEffectsVolumePct : st.mAmbienceVolumePct, c.mPct) << key;
            EXPECT_EQ(effects ? st.mAmbienceVolumePct : st.mEffectsVolumePct, 77) << key;
        }
    }
    GameSettings st;
    st.mAmbienceVolumePct = 30;
    // A non-default volume, even 0, is added after the default lines, with effects written before
    // ambience.
    EXPECT_EQ(Settings::Serialise(st), Settings::Serialise(GameSettings{}) + "ambience_volume=30\n");
    st.mEffectsVolumePct = 0;
    EXPECT_EQ(Settings::Serialise(st),
              Settings::Serialise(GameSettings{}) + "effects_volume=0\nambience_volume=30\n");
    GameSettings back;
    Settings::Parse(Settings::Serialise(st), back);
    EXPECT_EQ(back.mEffectsVolumePct, 0);
    EXPECT_EQ(back.mAmbienceVolumePct, 30);

    // The pad's rumble: written only when it differs from on at full strength.
    GameSettings pad;
    pad.mRumble = false;
    pad.mRumbleStrengthPct = 40;
    EXPECT_EQ(Settings::Serialise(pad),
              Settings::Serialise(GameSettings{}) + "rumble=0\nrumble_strength=40\n");
    GameSettings padBack;
    // "rumble=yes" is not an accepted value, so the earlier rumble=0 line still decides.
    Settings::Parse(Settings::Serialise(pad) + "rumble=yes\n", padBack);
    EXPECT_FALSE(padBack.mRumble);
    EXPECT_EQ(padBack.mRumbleStrengthPct, 40);
}

TEST(Settings, PathNextToTheSaveFile) {
    // An empty save path gives an empty result. Otherwise, what follows the last '/' or '\' is
    // replaced by kelvora.ini.
    EXPECT_EQ(Settings::PathNextTo(""), "");
    EXPECT_EQ(Settings::PathNextTo("savegame.txt"), "kelvora.ini");
    EXPECT_EQ(Settings::PathNextTo("/home/p/.local/share/kelvora/savegame.txt"),
              "/home/p/.local/share/kelvora/kelvora.ini");
    EXPECT_EQ(Settings::PathNextTo("C:\\Games\\save.txt"), "C:\\Games\\kelvora.ini");
    EXPECT_EQ(Settings::PathNextTo("/save.txt"), "/kelvora.ini");
}

TEST(Settings, FilesOnDisk) {
    TempFolder dir;
    const std::string path = dir.file("kelvora.ini");
    GameSettings st;
    st.mLanguage = 1;
    // Load fails on a missing file, and on a file one byte over MAX_FILE_BYTES.
    EXPECT_FALSE(Settings::Load(path, st)); // missing
    WriteBytes(path, "");
    EXPECT_TRUE(Settings::Load(path, st)); // empty counts as loaded, nothing changes
    EXPECT_EQ(st.mLanguage, 1);
    WriteBytes(path, std::string(Settings::MAX_FILE_BYTES + 1, '#'));
    EXPECT_FALSE(Settings::Load(path, st));

    GameSettings saved;
    saved.mZoomLevel = 2;
    saved.mFullscreen = true;
    std::string error;
    ASSERT_TRUE(Settings::Save(path, saved, error)) << error;
    // A successful Save leaves no .tmp or .bak file beside the target.
    EXPECT_FALSE(FileThere(path + ".tmp"));
    EXPECT_FALSE(FileThere(path + ".bak"));
    GameSettings loaded;
    ASSERT_TRUE(Settings::Load(path, loaded));
    EXPECT_EQ(loaded.mZoomLevel, 2);
    EXPECT_TRUE(loaded.mFullscreen);
    // Saving to an empty path fails.
    EXPECT_FALSE(Settings::Save("", saved, error));
}
