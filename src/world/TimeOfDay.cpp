/*
 * Keeps the game clock as a minute of the day plus a day counter and advances it by frame steps.
 * From the hour it derives the sun's and moon's path positions, a sun elevation, and the daylight
 * and twilight weights built on that elevation.
 */
#include "TimeOfDay.hpp"

#include "Lang.hpp"
#include "MathUtil.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

void TimeOfDay::setHour(float hour) {
    // Negative hours clamp to 0 and whole days are dropped, so 25.5 becomes minute 90.
    mMinutes = std::fmod(std::max(0.0f, hour), 24.0f) * 60.0f;
    // An hour a hair below 24 can round up to a full day.
    if (!(mMinutes < static_cast<float>(TIME_MINUTES_PER_DAY))) {
        mMinutes = 0.0f;
    }
}

void TimeOfDay::setDay(int day) {
    mDay = day <= 0 ? 1 : day;
}

void TimeOfDay::update(int dtMs, float speed) {
    mMinutes += GameMinutesFor(dtMs, speed);
    // A loop rather than one subtraction, so a large step at fast-forward speed can roll over
    // several days and count each one.
    while (mMinutes >= static_cast<float>(TIME_MINUTES_PER_DAY)) {
        mMinutes -= static_cast<float>(TIME_MINUTES_PER_DAY);
        ++mDay;
    }
}

float TimeOfDay::sunPathPos() const {
    return (hour() - 6.0f) / 14.0f;
}

float TimeOfDay::moonPathPos() const {
    float h = hour();
    return h >= 20.0f ? (h - 20.0f) / 10.0f : (h + 4.0f) / 10.0f;
}

float TimeOfDay::sunElevation() const {
    float h = hour();
    if (h >= 6.0f && h <= 20.0f) {
        return std::sin(sunPathPos() * PI_F);
    }
    // At night the moon's arc is mirrored below the horizon, reaching its lowest of -0.6 at 01:00,
    // where moonPathPos is 0.5.
    return -0.6f * std::sin(moonPathPos() * PI_F);
}

float TimeOfDay::daylight() const {
    return WorldMath::SmoothStep(-0.1f, 0.3f, sunElevation());
}

float TimeOfDay::twilight() const {
    // A tent around elevation 0.03: 1 there, falling to 0 at 0.03 ± 0.22.
    return std::max(0.0f, 1.0f - std::fabs(sunElevation() - 0.03f) / 0.22f);
}

std::string TimeOfDay::clockText() const {
    int m = static_cast<int>(mMinutes);
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%s %d  \xC2\xB7  %02d:%02d", Tr("Day", "Tag"), mDay, m / 60, m % 60);
    return buf;
}

float GameMinutesFor(int dtMs, float speed) {
    return static_cast<float>(dtMs) / 1000.0f * TIME_GAME_MINUTES_PER_SECOND * speed;
}
