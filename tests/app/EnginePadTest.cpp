// A game controller through SDL's virtual joystick on the dummy drivers: plugged in and pulled out,
// casting, reeling with the trigger, the fish hall by d-pad, two pads, and the rumble.
#include "../support/HeadlessEngine.hpp"
#include "GamePad.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The pad's last rumble as the virtual device received it.
struct Motors {
    int mCalls = 0;
    Uint16 mLow = 0;
    Uint16 mHigh = 0;
};

int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    Motors* m = static_cast<Motors*>(userdata);
    ++m->mCalls;
    m->mLow = low;
    m->mHigh = high;
    return 0;
}

// A virtual pad with SDL's button and axis order, mapped one to one.
class VirtualPad {
  public:
    explicit VirtualPad(const char* name, bool motors) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        desc.userdata = &mMotors;
        desc.Rumble = motors ? RecordRumble : nullptr;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof(guid));
        const std::string mapping =
            std::string(guid) + "," + name +
            ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
            "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
            "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
        EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
        mId = SDL_JoystickGetDeviceInstanceID(index);
        mJoystick = SDL_JoystickOpen(index); // the test's own handle, to move the virtual controls
        trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
        trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    }
    ~VirtualPad() { unplug(); }

    void unplug() {
        if (mJoystick) {
            SDL_JoystickClose(mJoystick);
            mJoystick = nullptr;
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == mId) {
                    SDL_JoystickDetachVirtual(i);
                }
            }
        }
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(mJoystick, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(mJoystick, a, value); }
    // A trigger on a full-range axis: released at the bottom of the range.
    void trigger(SDL_GameControllerAxis a, float pressed) {
        axis(a, static_cast<Sint16>(pressed * 65535.0f - 32768.0f));
    }

    Motors mMotors;

  private:
    SDL_Joystick* mJoystick = nullptr;
    SDL_JoystickID mId = -1;
};

class EnginePad : public HeadlessEngineTest {
  protected:
    static constexpr float X = 16000.0f;

    static void SetUpTestSuite() {
        // The dummy window never has the focus, and SDL drops pad presses made behind a window.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        HeadlessEngineTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        HeadlessEngineTest::TearDownTestSuite();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
    }

    void SetUp() override { newGame(X); }
    void TearDown() override {
        game().setHallOpen(false);
        e().mHud.setHelpOpen(false);
        e().mPad.setRumble(true, 100);
        pump();
        ResetProcessState();
    }

    // SDL's events so far through the shell, as the frame loop hands them on.
    static void pump() {
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            e().handleEvent(event);
        }
    }
    static void press(VirtualPad& pad, SDL_GameControllerButton b) {
        pad.button(b, true);
        pump();
        pad.button(b, false);
        pump();
    }
    static void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            e().update(20);
        }
    }
    // The lure hanging 5 m deep on a taut line behind the boat.
    static void putLureInWater() {
        FishingRod& rod = game().mRod;
        const Vec2 tip = game().mBoat.rodTipWorld();
        rod.mState = FishingRod::STATE_IN_WATER;
        rod.mTip = tip;
        rod.mPos = {tip.x - 80.0f, 50.0f};
        rod.mVel = {0.0f, 0.0f};
        rod.mLineLength = std::hypot(rod.mPos.x - tip.x, rod.mPos.y - tip.y);
        rod.mOnGround = false;
    }
};

} // namespace

TEST(PadAxes, DeadZonesAndOutOfRangeReadings) {
    struct Case {
        int mRaw;
        float mStick;
        float mTrigger;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f},       {8000, 0.0f, 0.1784f},     {-8000, 0.0f, 0.0f},  {32767, 1.0f, 1.0f},
        {-32768, -1.0f, 0.0f}, {16384, 0.3334f, 0.4565f}, {100000, 1.0f, 1.0f}, {-100000, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PadStick(c.mRaw), c.mStick, 0.001f) << c.mRaw;
        EXPECT_NEAR(PadTrigger(c.mRaw), c.mTrigger, 0.001f) << c.mRaw;
    }
}

TEST_F(EnginePad, PlugInCastWithAAndPullOut) {
    ASSERT_FALSE(e().mPad.connected());
    VirtualPad pad("Kelvora test pad", true);
    pump();
    ASSERT_TRUE(e().mPad.connected());
    EXPECT_EQ(e().mPad.name(), "Kelvora test pad");

    ASSERT_EQ(game().mRod.mState, FishingRod::STATE_IDLE);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pump();
    EXPECT_EQ(game().mRod.mState, FishingRod::STATE_CHARGING);
    run(400);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    pump();
    EXPECT_EQ(game().mRod.mState, FishingRod::STATE_FLYING) << "releasing A casts like releasing Space";

    // The stick steers; inside its dead zone it does not.
    newGame(X);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 6000);
    pump();
    run(500);
    EXPECT_FLOAT_EQ(game().mBoat.mX, X);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump();
    run(500);
    EXPECT_GT(game().mBoat.mX, X + 1.0f);

    pad.unplug();
    pump();
    EXPECT_FALSE(e().mPad.connected());
    const float vx = game().mBoat.mVx;
    run(1000);
    EXPECT_LT(game().mBoat.mVx, vx) << "the throttle went with the pad: the boat only coasts";
}

TEST_F(EnginePad, ReelWithTheTriggerAndPullOutMidReel) {
    VirtualPad pad("Kelvora test pad", true);
    pump();
    ASSERT_GT(game().mWorld.groundDepthM(X), 15.0f) << "the lure must hang free";

    // Full trigger: the key's 3 m/s; half way: about half of it.
    putLureInWater();
    float line = game().mRod.mLineLength;
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    pump();
    run(500);
    EXPECT_NEAR(game().mRod.mLineLength, line - 15.0f, 0.5f);
    putLureInWater();
    line = game().mRod.mLineLength;
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.54f); // half way past the dead zone
    pump();
    run(1000);
    EXPECT_NEAR(game().mRod.mLineLength, line - 15.0f, 2.0f);

    // A fish on: the trigger reels against it, the shoulders set the drag.
    putLureInWater();
    game().mRod.mState = FishingRod::STATE_HOOKED;
    game().mRod.mHookedFish = -1;
    const float brake = game().mRod.brakeKg();
    pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pump();
    run(500);
    EXPECT_NEAR(game().mRod.brakeKg(), brake + 1.5f, 0.05f);

    // Pulled out mid-reel with A and the shoulder held: nothing stays held.
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pump();
    putLureInWater();
    line = game().mRod.mLineLength;
    const float brakeAtPull = game().mRod.brakeKg();
    pad.unplug();
    pump();
    run(500);
    EXPECT_NEAR(game().mRod.mLineLength, line, 0.01f) << "no reeling after the pad is gone";
    EXPECT_FLOAT_EQ(game().mRod.brakeKg(), brakeAtPull);
    EXPECT_FALSE(game().mRod.mState == FishingRod::STATE_CHARGING);
}

TEST_F(EnginePad, FishHallByDpad) {
    VirtualPad pad("Kelvora test pad", false);
    pump();
    game().mBoat.mX = 800.0f;
    game().mBoat.mVx = 0.0f;
    game().mHold.mutablePurse().mMoneyCents = 100000;
    game().mHold.mutableCatches() = {{2, 60.0f, 2.0f}};
    press(pad, SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(game().hallOpen());
    EXPECT_EQ(e().hudFrame().mPadHallRow, 0);

    // Row 0 sells; down twice and A buys the reel; up past the top wraps to the lures.
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(game().hold().catches().empty());
    const int money = game().hold().moneyCents();
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game().hold().equipment().mLevel[EQUIP_REEL], 1);
    EXPECT_LT(game().hold().moneyCents(), money);
    for (int i = 0; i < 3; ++i) {
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    }
    EXPECT_EQ(e().hudFrame().mPadHallRow, 5);
    const int lures = game().hold().lures();
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_GT(game().hold().lures(), lures);

    // Pulled out with the panel open: the panel stays, the keyboard still closes it.
    pad.unplug();
    pump();
    EXPECT_TRUE(game().hallOpen());
    EXPECT_EQ(e().hudFrame().mPadHallRow, -1);
    HeadlessEngineTest::press(SDLK_h);
    EXPECT_FALSE(game().hallOpen());
}

TEST_F(EnginePad, TheLastPadUsedDrivesAndRumbles) {
    VirtualPad first("Kelvora pad one", true);
    VirtualPad second("Kelvora pad two", false);
    pump();
    ASSERT_EQ(e().mPad.count(), 2);
    press(first, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(e().mPad.name(), "Kelvora pad one");

    // A bite shakes the pad, scaled by the strength setting; switched off, nothing.
    e().mEvents.jolt(Jolt::BITE);
    e().perform(Command::CAMERA_FOLLOW); // any command hands the events on
    e().perform(Command::CAMERA_FOLLOW);
    ASSERT_EQ(first.mMotors.mCalls, 1);
    const Uint16 fullHigh = first.mMotors.mHigh;
    EXPECT_GT(fullHigh, 30000);
    e().mPad.setRumble(true, 50);
    e().mEvents.jolt(Jolt::SNAP);
    e().mEvents.jolt(Jolt::BITE);
    e().perform(Command::CAMERA_FOLLOW);
    e().perform(Command::CAMERA_FOLLOW);
    EXPECT_EQ(first.mMotors.mCalls, 3);
    EXPECT_NEAR(first.mMotors.mHigh, fullHigh / 2, 1);
    e().mPad.setRumble(false, 50);
    const int calls = first.mMotors.mCalls;
    e().mEvents.jolt(Jolt::LANDED);
    e().perform(Command::CAMERA_FOLLOW);
    e().perform(Command::CAMERA_FOLLOW);
    EXPECT_LE(first.mMotors.mCalls, calls + 1) << "at most the stop when switched off";
    EXPECT_EQ(first.mMotors.mLow, 0);

    // The second pad, without motors, takes over when used: it drives, and rumble is silently nothing.
    e().mPad.setRumble(true, 100);
    second.axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    pump();
    EXPECT_EQ(e().mPad.name(), "Kelvora pad two");
    e().mEvents.jolt(Jolt::SNAP);
    e().perform(Command::CAMERA_FOLLOW);
    e().perform(Command::CAMERA_FOLLOW);
    EXPECT_EQ(first.mMotors.mLow, 0) << "the pad that no longer drives stays still";
    const float x = game().mBoat.mX;
    run(500);
    EXPECT_LT(game().mBoat.mX, x - 1.0f) << "the second pad steers";
    second.unplug();
    pump();
    EXPECT_EQ(e().mPad.name(), "Kelvora pad one");
    run(100);
}
