// The unattended tour: every jump target of both worlds for 2.5 s of game time each, the fish hall
// and both passages through the arch, then quit with the pass flag as the exit code. Each step's
// frame times go to the debug log, so the tour doubles as a workload for timing. It drives the game
// from outside, like a player with the developer's jumps.
#pragma once

#include <vector>

class Game;
class Events;
class DevTools;

class TestTour {
  public:
    bool on() const { return mOn; }
    void setOn(bool on) { mOn = on; }
    bool passed() const { return mPassed; }
    // Before each frame's step; true when the tour has ended and the game should quit.
    bool advance(int dtMs, Game& game, DevTools& dev, Events& events);
    // Per-frame CPU of the tour (update and drawing before the present), in milliseconds.
    void recordFrame(float cpuMs);

  private:
    bool mOn = false;
    bool mPassed = false;
    int mStep = -1;
    int mStepMs = 0;
    int mFrames = 0;
    std::vector<float> mStepCpuMs; // this step's frames
    std::vector<float> mTourCpuMs; // every frame of the tour
};

// The value below which a share q of the sorted samples lie (nearest rank).
float TourQuantile(const std::vector<float>& sorted, float q);
