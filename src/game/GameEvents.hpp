// What one step of the game reports to the shell: messages for the message line, sound cues,
// catches and hauls, a world entered, and a save wanted with its reason. The rules only append
// here; the HUD, the mixer and the save keeper react after the step.
#pragma once

#include "Fish.hpp"

#include <string>
#include <vector>

enum class SoundCue {
    SPLASH,   // the lure or the net hits the water
    FOOTSTEP, // mA: surface (0 wood, 1 sand, 2 ground, 3 stone), mB: foot; mVolume
    BIRD,     // mA: bird sound; mVolume
    RECORD,   // a new species or a record for the journal
};

struct SoundEvent {
    SoundCue mCue = SoundCue::SPLASH;
    int mA = 0;
    int mB = 0;
    float mVolume = 1.0f;
};

// Moments the player can feel in the hands, for a pad that rumbles.
enum class Jolt {
    BITE,   // a fish takes the lure
    SNAP,   // the line breaks
    LANDED, // a fish is brought in
};

// Why the game wants to be written to disk; the keeper writes once per step however many come.
enum class SaveReason {
    NONE = 0,
    CATCH,
    HAUL,
    LURE_LOST,
    SALE,
    PURCHASE,
    WORLD_ENTERED,
    NEW_GAME,
};

class Events {
  public:
    // A message in the current language, printf-style.
    void say(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void message(std::string text) {
        mMessages.push_back(std::move(text));
    }
    void sound(SoundCue cue, int a = 0, int b = 0, float volume = 1.0f) {
        mSounds.push_back({cue, a, b, volume});
    }
    // What a catch meant for the journal (a new species, a record): a line of its own under the message.
    void note(std::string text) {
        mNotes.push_back(std::move(text));
    }
    void caught(const CatchRecord& record) {
        mCatches.push_back(record);
    }
    void jolt(Jolt jolt) {
        mJolts.push_back(jolt);
    }
    void hauled(int kept) {
        mHauls.push_back(kept);
    }
    void enteredWorld(int world) {
        mEnteredWorld = world;
        mJumped = true;
    }
    // The boat or the player was put down somewhere else: the camera goes there at once.
    void jumped() {
        mJumped = true;
    }
    // The hold, money, lures or gear changed: the HUD's board and lists are out of date.
    void holdChanged() {
        mHoldChanged = true;
    }
    void wantSave(SaveReason reason) {
        if (mSave == SaveReason::NONE) {
            mSave = reason;
        }
    }
    void clear();

    std::vector<std::string> mMessages;
    std::vector<std::string> mNotes;
    std::vector<SoundEvent> mSounds;
    std::vector<CatchRecord> mCatches; // landed and kept in the hold
    std::vector<int> mHauls;           // net hauls: how many items went into the hold
    std::vector<Jolt> mJolts;
    int mEnteredWorld = -1;
    bool mHoldChanged = false;
    bool mJumped = false;
    SaveReason mSave = SaveReason::NONE; // the first reason of this step
};
