// Between the two worlds: the passage through the rock arch, the boat left parked at the pier, and
// each world's living population frozen while the player is in the other one. Capturing and
// restoring a world's population is one pair of functions, used by the passage and the save file.
#pragma once

#include "CRandom.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "SeaLife.hpp"
#include "WorldStash.hpp"

#include <array>

class World;
class FishPopulation;

constexpr float VOYAGE_ARCH_X = 18500.0f;           // the passage, world units; the boat comes out here
constexpr float VOYAGE_ARCH_HALF_WIDTH_PX = 300.0f; // within 30 m of it
constexpr float VOYAGE_ARCH_MAX_SPEED_MPS = 1.5f;
constexpr float VOYAGE_PASSAGE_MS = 1800.0f;
constexpr float VOYAGE_SWITCH_MS = 900.0f;        // the screen is fully dark here: the world changes
constexpr float VOYAGE_FORAGE_KEEP_MIN = 60.0f;   // bait balls wait this long for the player to come back
constexpr float VOYAGE_PARKED_X_DEFAULT = 590.0f; // the boat not in use lies at the pier

// Anything but a known world is the home coast, so a bad index never reaches a stash.
int KnownWorld(int world);

// The living parts of the world the player is in, as one borrowed set.
struct LivingWorld {
    World& mWorld;
    FishPopulation& mFishes;
    SeaLife::State& mSeaLife;
    Forage::State& mForage;
    GameRandom& mRng;
};

// The world's population as a stash left at `nowMin` total game minutes.
WorldStash CaptureWorld(const World& world, const FishPopulation& fishes, const SeaLife::State& seaLife,
                        const Forage::State& forage, float nowMin);
// Thaws a stash into a freshly built world, aged by the game minutes since it was left (none for a
// broken or backwards clock). Lists that don't fit the world are reported and left fresh.
void RestoreWorld(const WorldStash& stash, float nowMin, int worldKind, LivingWorld living);

class Voyage {
  public:
    void reset();

    // The passage: starts, runs down, and tells once when the screen is dark and the world changes.
    bool passageRunning() const { return mPortalMs > 0.0f; }
    void startPassage();
    bool stepPassage(float dtMs); // true once, at the switch
    int fadeAlpha() const;        // 0 ... 255 over the scene and the HUD

    float mPortalMs = 0.0f;
    bool mPortalSwitched = false;
    float mParkedX = VOYAGE_PARKED_X_DEFAULT;
    int mParkedFacing = 1;
    int mParkedWorld = WORLD_HOME;
    std::array<WorldStash, WORLD_COUNT> mStash; // each world's population while the player is in the other
};
