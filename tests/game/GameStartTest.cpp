// Where a new game puts the boat and sets the clock, whatever start values were handed in.
#include "../support/GameFixture.hpp"

#include <cmath>
#include <limits>

namespace {

TEST(GameStart, StartXIsClampedToTheWorldOrFallsBackWhenNotANumber) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float startX;
        float boatX;
    };
    // Finite values are clamped (-50 and -1e31 to 45, 1e31 to 19880), but infinities fall back to
    // 1000 like NaN instead of being clamped to an edge.
    const Case cases[] = {
        {900.0f, 900.0f}, {-50.0f, 45.0f}, {1e31f, 19880.0f}, {-1e31f, 45.0f},
        {NAN, 1000.0f},   {inf, 1000.0f},  {-inf, 1000.0f},
    };
    for (const Case& c : cases) {
        GameStart start;
        start.mStartX = c.startX;
        Game game(start);
        EXPECT_FLOAT_EQ(game.mBoat.mX, c.boatX) << c.startX;
        // A reset after a voyage starts there again.
        Events events;
        Controls ahead;
        ahead.mRight = true;
        // Two seconds sailing east moves the boat away from the start, so the check after reset
        // shows that reset goes back to the start X rather than keeping where the boat went.
        StepFor(game, 2000, ahead, events);
        game.reset();
        EXPECT_FLOAT_EQ(game.mBoat.mX, c.boatX) << c.startX;
    }
}

TEST(GameStart, StartHourThatIsNotANumberLeavesTheClockAtItsDefault) {
    const float defaultMinutes = TimeOfDay().mMinutes;
    // Negative hours count as invalid here, like NaN and infinity.
    for (float hour : {NAN, std::numeric_limits<float>::infinity(), -3.0f}) {
        GameStart start;
        start.mStartHour = hour;
        Game game(start);
        EXPECT_FLOAT_EQ(game.mTime.mMinutes, defaultMinutes) << hour;
    }
    GameStart start;
    // 25 h expects 60 minutes, one hour into the day, so hours past 24 wrap around rather than
    // fall back to the default.
    start.mStartHour = 25.0f;
    Game game(start);
    EXPECT_FLOAT_EQ(game.mTime.mMinutes, 60.0f);
}

} // namespace
