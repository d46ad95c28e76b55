// Input while the start screen is up: a key, a click or a finger skips it, and nothing of that
// input reaches the game, not even when it is held past the end of the screen.
#include "../support/ProcessState.hpp"
#include "FrameTiming.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = key;
    return ev;
}

SDL_Event Click(float x, float y, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = static_cast<int>(x);
    ev.button.y = static_cast<int>(y);
    return ev;
}

SDL_Event Finger(float x, float y, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    ev.tfinger.touchId = SDL_MOUSE_TOUCHID;
    ev.tfinger.fingerId = 7;
    ev.tfinger.x = x / 1280.0f;
    ev.tfinger.y = y / 720.0f;
    return ev;
}

// Everything a stray press could change.
auto Snapshot(const KelvoraEngine& e) {
    const Game& g = e.mGame;
    return std::make_tuple(static_cast<int>(g.mRod.mState), g.hallOpen(), g.onFoot(), e.mHud.helpOpen(),
                           e.mHud.catchListOpen(), g.floodlightMode(), static_cast<int>(CurrentLanguage()),
                           e.mPrefs.mZoomLevel, e.mPrefs.mFollowBait, e.mPrefs.mShowChart);
}

class EngineSplash : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
    }
    void TearDown() override {
        stop();
        ResetProcessState();
    }
    // Moored at the pier, where H, F and a tap on the hall button would do something.
    KelvoraEngine& start() {
        stop();
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mLaunch.mNoSave = true;
        mEngine->mLaunch.mStart.mStartX = 800.0f;
        mEngine->init(1280, 720, nullptr);
        return *mEngine;
    }
    void stop() {
        if (mEngine) {
            mEngine->close();
            mEngine.reset();
        }
        ResetProcessState();
    }
    std::unique_ptr<KelvoraEngine> mEngine;
};

} // namespace

TEST_F(EngineSplash, AKeyAClickOrAFingerSkipsItAndNothingElseReachesTheGame) {
    struct Case {
        const char* mName;
        SDL_Event mDown;
        SDL_Event mUp;
    };
    const std::vector<Case> cases = {
        {"Space (cast)", Key(SDLK_SPACE, true), Key(SDLK_SPACE, false)},
        {"H (fish hall)", Key(SDLK_h, true), Key(SDLK_h, false)},
        {"F1 (help)", Key(SDLK_F1, true), Key(SDLK_F1, false)},
        {"F2 (language)", Key(SDLK_F2, true), Key(SDLK_F2, false)},
        {"L (floodlight)", Key(SDLK_l, true), Key(SDLK_l, false)},
        {"a click where the hall button is", Click(640.0f, 235.0f, true), Click(640.0f, 235.0f, false)},
        {"a finger on the cast button", Finger(1190.0f, 620.0f, true), Finger(1190.0f, 620.0f, false)},
        {"a finger on the language button", Finger(1008.0f, 182.0f, true), Finger(1008.0f, 182.0f, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        KelvoraEngine& e = start();
        ASSERT_TRUE(e.mSplash.active()) << "the start screen needs its picture in data/";
        ASSERT_TRUE(e.mGame.canDock());
        const auto before = Snapshot(e);

        e.runOneFrame();
        e.handleEvent(c.mDown);
        e.runOneFrame();
        // Held down until the start screen has faded out, then a few frames of play, then let go.
        int fadeMs = 0;
        while (e.mSplash.active() && fadeMs < 10000) {
            e.update(50, HeldInput());
            fadeMs += 50;
        }
        EXPECT_LE(fadeMs, static_cast<int>(SPLASH_FADE_OUT_MS) + 100) << "skipped to the fade-out";
        e.runOneFrame();
        e.runOneFrame();
        e.handleEvent(c.mUp);
        e.runOneFrame();
        EXPECT_EQ(Snapshot(e), before);
    }
}
