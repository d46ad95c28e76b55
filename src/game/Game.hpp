// One game: both worlds, the boat and its gear, the animals, the clock and water, the hold and
// purse, the player ashore and the passage between the worlds. It is stepped with what the player
// holds, takes single commands between steps, and reports what happened as events; it reads no
// keyboard, writes no file and shows no text. Two games in one process never touch each other,
// and the same start, seed and inputs give the same game.
#pragma once

#include "Ashore.hpp"
#include "Boat.hpp"
#include "CRandom.hpp"
#include "Controls.hpp"
#include "DragKeys.hpp"
#include "Fish.hpp"
#include "FishingRod.hpp"
#include "Forage.hpp"
#include "GameEvents.hpp"
#include "Hold.hpp"
#include "Journal.hpp"
#include "Lighting.hpp"
#include "NetGear.hpp"
#include "SaveState.hpp"
#include "SeaLife.hpp"
#include "TimeOfDay.hpp"
#include "Voyage.hpp"
#include "Walkers.hpp"
#include "Water.hpp"
#include "World.hpp"

constexpr float GAME_START_X_DEFAULT = 1000.0f; // world units: 100 m from the west end, by the harbour
constexpr float GAME_GEAR_THROTTLE = 0.4f;      // throttle share while the rod or the net is out

// Where and when a new game starts; set from the command line.
struct GameStart {
    float mStartX = GAME_START_X_DEFAULT;
    float mStartHour = -1.0f; // negative: the clock's own start
    int mStartMoneyCents = 0;
};

class Game {
  public:
    Game();
    explicit Game(const GameStart& start);

    // A new game from the start parameters: home world, fresh population, empty hold.
    void reset();
    void setStart(const GameStart& start) { mStart = start; }
    const GameStart& start() const { return mStart; }

    // One step of dtMs milliseconds with what the player holds.
    void step(int dtMs, const Controls& controls, Events& events);

    // Single commands (keys, buttons, the tour).
    void actionDown(Events& events); // Space: cast, strike, jerk
    void actionUp();                 // Space released: the cast flies
    void toggleHall(Events& events); // H
    void setHallOpen(bool open) { mHallOpen = open; }
    void sellCatch(Events& events);
    void buyEquipment(int kind, Events& events);
    void buyLures(Events& events);
    void toggleFloodlight(Events& events); // L
    void toggleAshore(Events& events);     // F
    void tapUp();                          // W on foot
    void tapDown();                        // S on foot
    bool canEnterPortal() const;
    void startPortal();
    void enterWorld(int world, Events& events);
    // Developer mode: the boat (or the walker) put down at x, gear in.
    void teleport(float worldX, Events& events);

    // Settings the shell hands in.
    void setFloodlightMode(int mode);
    int floodlightMode() const { return mFloodlightMode; }
    void setShortPrompts(bool touchLayout) { mShortPrompts = touchLayout; }
    void setFullBright(bool on) { mFullBright = on; }
    void setScreenWidth(float w) { mScreenW = w; }

    // The save file's view of the game.
    void getState(SaveState& st) const;
    void setState(const SaveState& st);

    // What the shell, the HUD and the painters read.
    int worldKind() const { return mWorld.kind(); }
    bool hallOpen() const { return mHallOpen; }
    bool netOut() const { return mBoat.variant() == BOAT_NET && mNet.isOut(); }
    bool canDock() const;
    bool canGoAshore() const;
    bool canBoard() const;
    AshorePrompt ashorePrompt() const;
    bool floodlightOn() const { return mFloodlightOn; }
    float daylight() const { return mDaylight; }
    float twilight() const { return mTwilight; }
    float landLight() const { return mLandLight; }
    float lineRateMps() const { return mLineRateMps; }
    float gameMinutesTotal() const; // (day - 1) * 1440 + hour * 60
    const Hold& hold() const { return mHold; }
    const Journal& journal() const { return mJournal; }
    const Voyage& voyage() const { return mVoyage; }
    const Ashore& ashore() const { return mAshore; }
    bool onFoot() const { return mAshore.onFoot(); }

    // The parts, open to the developer tools and the tests; painters get them const.
    GameRandom mRng;
    World mWorld;
    Water mWater;
    Boat mBoat;
    FishingRod mRod;
    FishPopulation mFishes;
    NetGear mNet;
    TimeOfDay mTime;
    Lighting mLight;
    SeaLife::State mSeaLife;
    Forage::State mForage;
    Hold mHold;
    Journal mJournal; // travels with the player through both worlds; only a new game clears it
    Voyage mVoyage;
    Ashore mAshore;
    Harbour::DanceClock mDance;

  private:
    void loadWorld(int world); // a world and its fresh population
    AshoreInputs ashoreInputs() const;
    void stepAshore(int dtMs, float dir, const Controls& controls, Events& events);
    void stepDaytime(int dtMs, bool fastForward);
    void stepGear(int dtMs, bool giveLine, bool reel, Events& events);
    void stepLights();
    void refreshDaylight();
    void handleRodEvents(Events& events);
    void netHauled(Events& events);
    // Catches that came aboard into the journal, with a word and a sound for what was new.
    void landInJournal(const std::vector<CatchRecord>& landed, Events& events);
    void loseLure(const char* what, Events& events);
    void applyEquipment();
    void afterTrade(Events& events, SaveReason reason);

    GameStart mStart;
    bool mHallOpen = false;
    int mFloodlightMode = 0; // 0 automatic, 1 on, 2 off
    bool mFloodlightOn = false;
    bool mShortPrompts = false;
    bool mFullBright = false;
    float mScreenW = 1280.0f;
    float mDaylight = 1.0f;
    float mTwilight = 0.0f;
    float mLandLight = 1.0f;
    float mLineRateMps = 0.0f;
    DragKeys mDragKeys;
    std::vector<Forage::SoundEvent> mBirdSounds; // scratch, kept for its storage
    std::vector<Vec2> mAttractors;               // scratch, kept for its storage
};
