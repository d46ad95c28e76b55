// Every sound of the game, synthesised: 22050 Hz, mono, 16 bit.
#pragma once

#include <string>
#include <vector>

namespace Sounds {

// Boat and gear (SoundsBoat.cpp).
std::vector<float> EngineLoop(int level); // 0 idle, 1 mid, 2 full
std::vector<float> WashLoop();
std::vector<float> ReelLoop(bool winding);
std::vector<float> BoatTurn();
std::vector<float> Splash();

// Footsteps and birds (SoundsNature.cpp).
std::vector<float> Step(int surface, int variant); // 0 wood, 1 sand, 2 ground, 3 stone
std::vector<float> GullCall(int which);            // 0, 1 calls, 2 the laugh
std::vector<float> GannetCall();
std::vector<float> GannetDive();

// The journal's chime for a new species or a record (SoundsChime.cpp).
std::vector<float> RecordChime();

// Writes every sound file into dataDir; false if any write failed.
bool WriteAll(const std::string& dataDir);

} // namespace Sounds
