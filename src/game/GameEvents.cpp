/*
 * Formats printf-style messages into the message list, cutting them at 511 characters, and clears
 * every list and flag so each step reports only its own events.
 */
#include "GameEvents.hpp"

#include <cstdarg>
#include <cstdio>

void Events::say(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    mMessages.emplace_back(buffer);
}

void Events::clear() {
    mMessages.clear();
    mNotes.clear();
    mSounds.clear();
    mCatches.clear();
    mHauls.clear();
    mJolts.clear();
    mEnteredWorld = -1;
    mHoldChanged = false;
    mJumped = false;
    mSave = SaveReason::NONE;
}
