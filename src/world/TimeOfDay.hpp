#pragma once

#include <string>

// The game clock: 1.25 game minutes per real second at speed 1.
class TimeOfDay {
  public:
    float mMinutes = 450.0f; // minute of the day, 0 <= mMinutes < 1440
    int mDay = 1;

    void setHour(float hour);
    void setDay(int day);
    void update(int dtMs, float speed);

    float hour() const { return mMinutes / 60.0f; }
    int day() const { return mDay; }

    // 0 at sunrise (06:00) ... 1 at sunset (20:00).
    float sunPathPos() const;
    // 0 at 20:00 ... 1 at 06:00.
    float moonPathPos() const;
    // Positive by day, negative at night (lowest at 01:00).
    float sunElevation() const;
    float daylight() const;
    // Peaks when the sun is just above the horizon.
    float twilight() const;

    // "Day 3  ·  07:30"
    std::string clockText() const;
};

constexpr int TIME_MINUTES_PER_DAY = 1440;
constexpr float TIME_GAME_MINUTES_PER_SECOND = 1.25f;
// Clock speed while the time-lapse key is held.
constexpr float TIME_FAST_FORWARD_SPEED = 60.0f;

// Game minutes that pass in one frame step.
float GameMinutesFor(int dtMs, float speed);
