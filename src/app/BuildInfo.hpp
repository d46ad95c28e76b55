// What the build stamps into the game: the version text "KELVORA <version>", with " [DEBUG]" in
// debug builds, and the build time as YYYYMMDDhhmmss in UTC (SOURCE_DATE_EPOCH when set). The
// build writes their definitions for the game's executable alone.
#pragma once

extern const char* const BUILD_VERSION_TEXT;
extern const char* const BUILD_TIME_STAMP;
