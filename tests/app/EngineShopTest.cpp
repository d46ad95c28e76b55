// The engine's catch handling and fish hall, driven headless through a real engine.
#include "../support/HeadlessEngine.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

#include <memory>

class EngineShop : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 800.0f;
        e().mStartMoneyCents = 0;
        e().resetGame();
    }
    void TearDown() override { ResetProcessState(); }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }

    // Pretends the rod landed fish 0 with the given weight.
    static void Land(float kg) {
        Fish& fish = e().mFishes.mFish[0];
        fish.mAlive = true;
        fish.mWeightKg = kg;
        e().mRod.mEvents.push_back({FishingRod::EVENT_LANDED, 0});
        e().handleRodEvents();
    }
};

TEST_F(EngineShop, HoldCapacityIsStrict) {
    ASSERT_FALSE(e().mFishes.mFish.empty());
    e().mCatches.push_back({2, 80.0f, 39.5f});
    Land(0.6f);
    EXPECT_EQ(e().mCatches.size(), 1u);
    EXPECT_NE(message().find("Hold full"), std::string::npos) << message();
    Land(0.5f); // 40.0 is not more than 40
    EXPECT_EQ(e().mCatches.size(), 2u);
    EXPECT_EQ(message().rfind("Caught: ", 0), 0u) << message();
}

TEST_F(EngineShop, LosingTheLastLureAndTheEmptyBox) {
    e().mLures = 2;
    e().mRod.mEvents.push_back({FishingRod::EVENT_LINE_BROKE, -1});
    e().handleRodEvents();
    EXPECT_EQ(message(), "The line snapped – lure lost, 1 left.");
    e().mRod.mEvents.push_back({FishingRod::EVENT_SNAG_BROKE, -1});
    e().handleRodEvents();
    EXPECT_EQ(message(),
              "The line snapped on the rocks – that was your last lure. Buy more at the fish hall.");
    EXPECT_EQ(e().mLures, 0);
    e().onActionDown();
    EXPECT_EQ(e().mRod.mState, FishingRod::STATE_IDLE);
    EXPECT_EQ(message(), "No lures left – buy some at the fish hall.");

    // A bite says nothing; a miss says it once.
    e().mMessageMs = 0.0f;
    e().mRod.mEvents.push_back({FishingRod::EVENT_BITE, 0});
    e().handleRodEvents();
    EXPECT_LE(e().mMessageMs, 0.0f);
    e().mRod.mEvents.push_back({FishingRod::EVENT_MISSED, 0});
    e().handleRodEvents();
    EXPECT_EQ(message(), "Struck too late – the fish is gone.");
}

TEST_F(EngineShop, DockingReadsTheBoatAndTheWalker) {
    // Which words go with which place is the hall's rule; here the engine must hand it its boat.
    e().mBoat.mX = 800.0f;
    e().mBoat.mVx = 20.0f;
    e().onHarbourToggle();
    EXPECT_FALSE(e().mHarbourOpen);
    EXPECT_EQ(message(), "To moor: stop the boat and reel in the line.");
    e().mBoat.mX = 1041.0f;
    e().mBoat.mVx = 0.0f;
    e().onHarbourToggle();
    EXPECT_FALSE(e().mHarbourOpen);
    EXPECT_EQ(message(), "The harbour is at the left end of the coast, by the pier.");
    e().mBoat.mX = 800.0f;
    e().mBoat.mVx = 0.0f;
    e().onHarbourToggle();
    EXPECT_TRUE(e().mHarbourOpen);
    e().onHarbourToggle();
    EXPECT_FALSE(e().mHarbourOpen);

    // On foot the door decides.
    e().mAshore.placeAshore(1, 0, 900.0f, 1.0f, e().mWater);
    e().onHarbourToggle();
    EXPECT_FALSE(e().mHarbourOpen);
    EXPECT_EQ(message(), "Walk to the fish hall door.");
    e().mAshore.placeAshore(1, 0, 790.0f, 1.0f, e().mWater);
    e().onHarbourToggle();
    EXPECT_TRUE(e().mHarbourOpen);
    e().mAshore.leave();
}

TEST_F(EngineShop, PanelSaleAndUpgrades) {
    // The panel shows every line the hall's rules give for the engine's hold, purse and world.
    e().mCatches = {{2, 60.0f, 2.0f}};
    e().setHarbourOpen(true);
    FishHall::Purse purse;
    purse.mMoneyCents = e().mMoneyCents;
    purse.mLures = e().mLures;
    purse.mEquipment = e().mEquipment;
    const auto lines = FishHall::PanelLines(e().mCatches, purse, WORLD_HOME, false, LANG_EN);
    for (int slot = 0; slot < HARBOUR_LINE_COUNT; ++slot) {
        EXPECT_EQ(e().mHarbourLines[slot]->mText, lines[slot]) << slot;
    }
    EXPECT_EQ(e().mHarbourLines[5]->mText, "1  Line           5 kg       7 kg       40.00");
    e().mCatches.clear();

    // Exactly the price in cash: bought, balance 0.00, and the gear follows.
    e().mMoneyCents = 4000;
    e().buyEquipment(EQUIP_LINE);
    EXPECT_EQ(e().mMoneyCents, 0);
    EXPECT_EQ(e().mEquipment.mLevel[EQUIP_LINE], 1);
    EXPECT_FLOAT_EQ(e().mRod.lineStrengthKg(), 7.0f);
    EXPECT_EQ(message(), "Bought: Line 7 kg for 40.00 €");
    EXPECT_EQ(e().mHarbourLines[10]->mText, "Balance: 0.00 €");

    e().buyEquipment(EQUIP_ENGINE);
    EXPECT_EQ(message(), "Not enough money – 200.00 € short.");
    e().buyEquipment(7); // out of range: ignored
    EXPECT_EQ(message(), "Not enough money – 200.00 € short.");

    e().mEquipment.mLevel[EQUIP_LINE] = 3;
    e().buyEquipment(EQUIP_LINE);
    EXPECT_EQ(message(), "Line: already fully upgraded.");
    SetLanguage(LANG_DE);
    e().buyEquipment(EQUIP_LINE);
    EXPECT_EQ(message(), "Schnur: bereits voll ausgebaut.");

    // Selling, in the current language: the nouns by count are the hall's rule.
    e().mCatches = {{2, 60.0f, 2.0f}, {0, 25.0f, 0.2f}};
    e().sellCatch();
    EXPECT_EQ(message().rfind("Verkauft: 2 Fische für ", 0), 0u) << message();
    SetLanguage(LANG_EN);
    e().mCatches = {{2, 60.0f, 2.0f}};
    int before = e().mMoneyCents;
    e().sellCatch();
    EXPECT_EQ(message(), "Sold: 1 fish for 20.00 €");
    EXPECT_EQ(e().mMoneyCents, before + 2000);
    EXPECT_TRUE(e().mCatches.empty());
    EXPECT_EQ(e().mHarbourLines[HL_HINT]->mText, "Hold empty  ·  1–5: buy  ·  H: cast off");
    std::string last = message();
    e().sellCatch(); // empty hold: nothing, no message
    EXPECT_EQ(message(), last);
    e().setHarbourOpen(false);
}

TEST_F(EngineShop, LureBoxLimit) {
    e().setHarbourOpen(true);
    e().mMoneyCents = 5000;
    e().mLures = 45;
    e().mRod.setHasLure(false);
    e().buyLures();
    EXPECT_EQ(e().mLures, 50);
    EXPECT_EQ(e().mMoneyCents, 4000);
    EXPECT_TRUE(e().mRod.mHasLure) << "a bought pack puts a lure on the rod";
    EXPECT_NE(e().mHarbourLines[9]->mText.find("store full"), std::string::npos);
    e().mLures = 46;
    e().buyLures();
    EXPECT_EQ(e().mLures, 46);
    EXPECT_EQ(e().mMoneyCents, 4000);
    EXPECT_EQ(message(), "You can't store more than 50 lures.");
    e().setHarbourOpen(false);
    e().mLures = 3;
    e().mMoneyCents = 5000;
    e().buyLures(); // closed hall: ignored
    EXPECT_EQ(e().mLures, 3);
    EXPECT_EQ(e().mMoneyCents, 5000);
}

TEST_F(EngineShop, HelpPanelPausesEverythingButTheCastRelease) {
    e().mStartX = 4000.0f;
    e().resetGame();
    e().mRod.startCharge();
    ASSERT_EQ(e().mRod.mState, FishingRod::STATE_CHARGING);
    e().setHelpOpen(true);
    float minutes = e().mTime.mMinutes;
    float autosave = e().mAutosaveMs;
    float water = e().mWater.mTime;
    e().update(100);
    EXPECT_EQ(e().mTime.mMinutes, minutes);
    EXPECT_EQ(e().mAutosaveMs, autosave);
    EXPECT_EQ(e().mWater.mTime, water);

    // Key presses other than F1/Esc/F2/F11 are swallowed; releasing Space still casts.
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_z;
    e().handleEvent(press);
    EXPECT_EQ(e().mZoomLevel, 0);
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_SPACE;
    e().handleEvent(release);
    EXPECT_EQ(e().mRod.mState, FishingRod::STATE_FLYING);

    SDL_Event close{};
    close.type = SDL_KEYDOWN;
    close.key.keysym.sym = SDLK_ESCAPE;
    e().handleEvent(close);
    EXPECT_FALSE(e().mHelpOpen);
    EXPECT_FALSE(e().mQuit); // Esc closed the help, it did not quit
    e().update(100);
    EXPECT_GT(e().mTime.mMinutes, minutes);
    EXPECT_LT(e().mAutosaveMs, autosave);
}

TEST_F(EngineShop, KeyRepeatsAndTheHallPanelInput) {
    e().mBoat.mX = 800.0f;
    e().mBoat.mVx = 0.0f;
    e().onHarbourToggle();
    ASSERT_TRUE(e().mHarbourOpen);
    e().mMoneyCents = 100000;
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.sym = SDLK_1;
    e().handleEvent(repeat); // a held key never buys
    EXPECT_EQ(e().mEquipment.mLevel[EQUIP_LINE], 0);
    repeat.key.repeat = 0;
    e().handleEvent(repeat);
    EXPECT_EQ(e().mEquipment.mLevel[EQUIP_LINE], 1);

    // Esc closes the panel first; the next Esc quits.
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    e().handleEvent(esc);
    EXPECT_FALSE(e().mHarbourOpen);
    EXPECT_FALSE(e().mQuit);
    e().handleEvent(esc);
    EXPECT_TRUE(e().mQuit);
    e().mQuit = false;
}
