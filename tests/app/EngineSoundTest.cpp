// The engine's sound glue on the dummy drivers: the splash of a landing lure, the reel's line rate,
// the bird calls and footsteps the game reports, when the mixer holds, and the two volume
// preferences in the settings file. How the line rate is worked out is the game's (GameLineRateTest).
#include "../save/SaveTestSupport.hpp"
#include "../support/HeadlessEngine.hpp"
#include "Forage.hpp"
#include "Log.hpp"
#include "Settings.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

class EngineSoundGlue : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(5000.0f, 12.0f);
        ASSERT_TRUE(e().mEngineSound.isOpen());
    }
    void TearDown() override {
        // The help closed and the window focused again, through the shell, so that the mixer runs.
        e().handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        if (e().mHud.helpOpen()) {
            e().handleEvent(keyDown(SDLK_F1));
        }
        ResetProcessState();
    }
    static EngineSound& sound() { return sEngine->mEngineSound; }

    static void frames(int n, const HeldInput& held = {}) {
        for (int i = 0; i < n; ++i) {
            e().update(16, held);
        }
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        return ev;
    }
    static SDL_Event keyDown(SDL_Keycode key) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = key;
        return ev;
    }
};

TEST_F(EngineSoundGlue, ALandingLureSplashesOnceAndReelingWindsTheLine) {
    const int splashes = sound().mStarts[EngineSound::CHANNEL_SPLASH];
    e().perform(Command::ACTION_DOWN);
    frames(30);
    e().perform(Command::ACTION_UP);
    ASSERT_EQ(game().mRod.mState, FishingRod::STATE_FLYING);
    int frame = 0;
    while (game().mRod.mState == FishingRod::STATE_FLYING && frame++ < 600) {
        frames(1);
    }
    ASSERT_EQ(game().mRod.mState, FishingRod::STATE_IN_WATER);
    EXPECT_EQ(sound().mStarts[EngineSound::CHANNEL_SPLASH], splashes + 1);
    frames(120); // sinking and lying there: no more splashes
    EXPECT_EQ(sound().mStarts[EngineSound::CHANNEL_SPLASH], splashes + 1);

    HeldInput reel;
    reel.mUp = true;
    frames(60, reel);
    ASSERT_EQ(game().mRod.mState, FishingRod::STATE_IN_WATER) << "still out after a second of reeling";
    EXPECT_GT(sound().mVolumes[5], 5.0f) << "the winding loop comes up";
    EXPECT_LT(sound().mVolumes[4], 1.0f) << "the running-out loop stays quiet";
    EXPECT_EQ(sound().mStarts[EngineSound::CHANNEL_SPLASH], splashes + 1);
}

TEST_F(EngineSoundGlue, EveryBirdCallHeardIsLogged) {
    FILE* logFile = std::tmpfile();
    FILE* old = extlib_debug_out;
    extlib_debug_out = logFile;
    Forage::SpawnAt(game().mForage, game().mWorld, game().mBoat.mX, game().mRng);
    const int before = sound().mStarts[10] + sound().mStarts[11] + sound().mStarts[12];
    frames(4000);
    extlib_debug_out = old;
    std::string log;
    std::rewind(logFile);
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, logFile)) > 0;) {
        log.append(buf, n);
    }
    std::fclose(logFile);
    int records = 0;
    for (size_t at = log.find("info: bird sound "); at != std::string::npos;
         at = log.find("info: bird sound ", at + 1)) {
        ++records;
    }
    const int heard = sound().mStarts[10] + sound().mStarts[11] + sound().mStarts[12] - before;
    EXPECT_GT(records, 0) << "a minute by a bait ball at noon brings the birds";
    EXPECT_EQ(heard, records);
}

TEST_F(EngineSoundGlue, ChannelsRunOnlyWithTheHelpClosedAndTheWindowFocused) {
    const Uint8 LOST = SDL_WINDOWEVENT_FOCUS_LOST;
    const Uint8 GAINED = SDL_WINDOWEVENT_FOCUS_GAINED;
    const int HELP = -1; // F1, which opens and closes the help
    struct Case {
        const char* mName;
        std::vector<int> mEvents;
        bool mPaused;
    };
    const Case cases[] = {
        {"help opened", {HELP}, true},
        {"help opened and closed", {HELP, HELP}, false},
        {"focus lost", {LOST}, true},
        {"focus lost and back", {LOST, GAINED}, false},
        {"focus back with the help open", {LOST, HELP, GAINED}, true},
        {"help closed without focus", {HELP, LOST, HELP}, true},
        {"both undone", {LOST, HELP, HELP, GAINED}, false},
        {"focus gained twice", {GAINED, GAINED}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        for (int event : c.mEvents) {
            e().handleEvent(event == HELP ? keyDown(SDLK_F1) : windowEvent(static_cast<Uint8>(event)));
        }
        EXPECT_EQ(sound().isPaused(), c.mPaused);
        EXPECT_EQ(Mix_Paused(0), c.mPaused ? 1 : 0);
        const int splashes = sound().mStarts[EngineSound::CHANNEL_SPLASH];
        sound().playSplash();
        EXPECT_EQ(sound().mStarts[EngineSound::CHANNEL_SPLASH], splashes + (c.mPaused ? 0 : 1));
        // Back to the help closed and the window focused for the next case.
        e().handleEvent(windowEvent(GAINED));
        if (e().mHud.helpOpen()) {
            e().handleEvent(keyDown(SDLK_F1));
        }
        ASSERT_FALSE(sound().isPaused());
    }
}

TEST_F(EngineSoundGlue, FootstepsWalkAndRun) {
    // The walk reports a walking step at 0.75 and a running one at 1.0; the engine plays them with
    // the next frame's events.
    e().mEvents.sound(SoundCue::FOOTSTEP, 0, 0, 0.75f);
    e().update(0, HeldInput());
    EXPECT_EQ(sound().mLastStarted[8], sound().mSteps[0][0]);
    EXPECT_EQ(Mix_Volume(8, -1), 38);
    e().mEvents.sound(SoundCue::FOOTSTEP, 2, 3, 1.0f);
    e().update(0, HeldInput());
    EXPECT_EQ(sound().mLastStarted[9], sound().mSteps[2][1]);
    EXPECT_EQ(Mix_Volume(9, -1), 50);
    EXPECT_TRUE(e().mEvents.mSounds.empty()) << "handed on once";

    // Walking along the pier through the frame loop sounds the wooden steps, feet taking turns.
    game().mAshore.placeAshore(1, 0, 500.0f, 1.0f, game().mWater);
    const int left = sound().mStarts[8];
    const int right = sound().mStarts[9];
    HeldInput walk;
    walk.mRight = true;
    frames(120, walk);
    EXPECT_GE(sound().mStarts[8] - left, 2);
    EXPECT_GE(sound().mStarts[9] - right, 2);
    EXPECT_EQ(sound().mLastStarted[8], sound().mSteps[0][0]);
    EXPECT_EQ(Mix_Volume(8, -1), 38);
}

// The volumes live in the settings file beside the save; a file of defaults never mentions them.
class EngineSoundSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
    }
    void TearDown() override {
        if (mEngine) {
            mEngine->close();
        }
        mEngine.reset();
        ResetProcessState();
    }
    KelvoraEngine& start() {
        if (mEngine) {
            mEngine->close();
        }
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mLaunch.mSaveFileOverride = mDir.file("savegame.txt");
        mEngine->mLaunch.mNoSplash = true;
        mEngine->init(1280, 720, nullptr);
        return *mEngine;
    }
    std::string ini() const { return Settings::PathNextTo(mDir.file("savegame.txt")); }

    TempFolder mDir;
    std::unique_ptr<KelvoraEngine> mEngine;
};

TEST_F(EngineSoundSettings, VolumesComeFromTheFileAndGoBackIntoIt) {
    KelvoraEngine& fresh = start();
    EXPECT_EQ(fresh.mPrefs.mEffectsVolumePct, 100);
    const std::string defaults = ReadBytes(ini());
    GameSettings first;
    first.mKeys = KeyBindings().lines();
    EXPECT_EQ(defaults, Settings::Serialise(first));
    fresh.perform(Command::ZOOM);
    fresh.perform(Command::ZOOM);
    fresh.perform(Command::ZOOM);
    EXPECT_EQ(ReadBytes(ini()), defaults) << "a default file stays byte for byte";

    WriteBytes(ini(), "[settings]\neffects_volume=40\nambience_volume=0\n");
    KelvoraEngine& e = start();
    EXPECT_EQ(e.mPrefs.mEffectsVolumePct, 40);
    EXPECT_EQ(e.mPrefs.mAmbienceVolumePct, 0);
    ASSERT_TRUE(e.mEngineSound.isOpen());
    EXPECT_EQ(Mix_Volume(EngineSound::CHANNEL_SPLASH, -1), 40);
    e.mEngineSound.playBird(4, 1.0f);
    EXPECT_EQ(Mix_Volume(EngineSound::CHANNEL_BIRD, -1), 0);
    e.perform(Command::ZOOM); // any change writes the whole file, the volumes after the seven lines
    const std::string written = ReadBytes(ini());
    EXPECT_NE(written.find("zoom=1.5\neffects_volume=40\nambience_volume=0\n"), std::string::npos) << written;
}

} // namespace
