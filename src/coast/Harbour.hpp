// Where one can walk ashore, and how high the ground is there: the harbour pier and the village on
// the hill, the beach island with its jetty, huts and palms, and the ruin island with its pontoon,
// gangway, landing, stairs and walled top. Pure functions: the scenery painters, the walkers and
// the player on foot all ask these, so what is drawn and what is walked on agree.
//
// World units of 0.1 m; y counts downwards from the mean sea surface, so ground above the sea is
// negative. A foot y is the y of the soles of a standing figure. Heights are positive upwards.
#pragma once

#include "Islands.hpp"

#include <SDL.h>
#include <vector>

class Water;

namespace Harbour {

constexpr float JETTY_DECK_Y = -10.0f;  // deck of the island and ruin jetties
constexpr int RUIN_FLOAT_SECTIONS = 4;  // rigid sections of the ruin's pontoon
constexpr float RUIN_FREEBOARD = 4.0f;  // pontoon deck above the water
constexpr float STAIR_RISE = 3.2f;      // nominal rise of one step
constexpr float HALL_WX = 790.0f;       // fish hall and its door
constexpr float HILL_END_X = 700.0f;    // the harbour hill ends here
constexpr float LIGHTHOUSE_WX = 556.0f; // lighthouse and its door

// The pier (walk level 0 of the harbour).
constexpr float PIER_FOOT_Y = -17.0f;
constexpr float PIER_WALK_LO = 6.0f;
constexpr float PIER_WALK_HI = 974.0f;
constexpr float PIER_DECK_END_X = 980.0f;
constexpr float HALL_DOOR_REACH = 14.0f;

struct IslandHut {
    float x0;      // left edge of the platform
    float w;       // platform width
    float door;    // x of the door
    float stairsX; // foot of the ladder on the sand
    float stairsY;
    float floorY; // foot y on the platform and inside
};

enum VillageDoorKind { DOOR_HOUSE = 0, DOOR_CHURCH = 1, DOOR_LIGHTHOUSE = 2, DOOR_KEEPER = 3 };

struct VillageDoor {
    float x;
    VillageDoorKind kind;
};

struct Palm {
    float x;       // base
    float h;       // trunk height
    unsigned seed; // lean and bend
};

struct HouseDef {
    float mX;      // left edge
    float mGableW; // width of the gable end
    float mLongW;  // width of the long side
    int mFloors;
    bool mGableLeft; // gable on the left, long side to its right; else the long side first
    SDL_Color mWall;
    SDL_Color mRoof;
    SDL_Color mDoor;
};

// On the hill terrace; door seeds 900 and 901.
inline constexpr HouseDef kTerraceHouses[2] = {
    {238.0f, 38.0f, 52.0f, 2, true, {226, 214, 188, 255}, {186, 50, 40, 255}, {110, 70, 50, 255}},
    {330.0f, 34.0f, 44.0f, 1, true, {232, 228, 220, 255}, {186, 50, 40, 255}, {120, 60, 48, 255}},
};
inline constexpr unsigned TERRACE_HOUSE_SEEDS[2] = {900u, 901u};

// On the low front terrace; door seeds 950, 951, 952.
inline constexpr HouseDef kFrontHouses[3] = {
    {-6.0f, 40.0f, 46.0f, 2, true, {226, 214, 188, 255}, {58, 54, 60, 255}, {110, 70, 50, 255}},
    {96.0f, 36.0f, 50.0f, 2, false, {92, 104, 136, 255}, {186, 50, 40, 255}, {176, 60, 50, 255}},
    {196.0f, 34.0f, 46.0f, 1, true, {150, 160, 178, 255}, {186, 50, 40, 255}, {110, 70, 50, 255}},
};
inline constexpr unsigned FRONT_HOUSE_SEEDS[3] = {950u, 951u, 952u};

constexpr unsigned KEEPER_HOUSE_SEED = 77u;
constexpr float CHURCH_DOOR_X = 91.0f;

// --- the harbour ---------------------------------------------------------------------------

// Height of the harbour hill above the sea (positive up); 0 beyond HILL_END_X.
float MainHillHeight(float x);
// Height of the low terrace in front of the hill; 0 beyond x 300.
float FrontTerraceHeight(float x);
// Foot y on the hill path, flattened at the houses, the churchyard and the lighthouse.
float HillWalkY(float x);
float VillageFootY(float x);
// The long flight from the pier up to the village.
void VillageStairs(float& bottomX, float& bottomY, float& topX, float& topY);
void VillageRange(float& lo, float& hi);
// Terrace houses, keeper's house, lighthouse, church, in this order.
std::vector<VillageDoor> VillageDoors();
HouseDef KeeperHouse(float lighthouseX);
// x of a house's door: one of the equal bays of its long side, picked by the seed.
float DoorX(const HouseDef& h, unsigned seed);

// --- stairs ----------------------------------------------------------------------------------

int StairSteps(float yBottom, float yTop);
// Foot y on a flight at x: always a whole step.
float StairFootY(float xBottom, float yBottom, float xTop, float yTop, float x);

// --- islands ---------------------------------------------------------------------------------

// Height of an island's silhouette at art x, for an island centred at art x cx (0 outside).
float IslandProfile(const IslandDef& isl, float cx, float x);

// Everything below answers for the world given (a WorldKind).

// The first beach island of the world, or its first island when there is none.
const IslandDef& BeachIsland(int world);
bool HasBeachIsland(int world);
float BeachCenterX(int world);
float BeachGroundY(int world, float x);
void IslandJetty(int world, float& x0, float& x1, float& deckY);
// Foot y anywhere on the beach island (its jetty included).
float FootY(int world, float x);
void FootRange(int world, float& lo, float& hi);
std::vector<IslandHut> IslandHuts(int world);
// Built once per beach island and kept.
const std::vector<Palm>& BeachPalms(int world);
int IslandPalmCount(int world);
float IslandPalmBaseX(int world, int i);
// The point at fraction f (0 foot, 1 crown) of palm i's trunk; an index outside the list gives
// the island's centre on the ground.
void IslandPalmTrunk(int world, int i, float f, float& x, float& y);

// The first ruin island of the world, or its first island when there is none.
const IslandDef& RuinIsland(int world);
bool HasRuinIsland(int world);
float RuinCenterWorldX(int world);
void RuinJetty(int world, float& x0, float& x1, float& deckY);
float RuinFloatEndX(int world);
float RuinGangwayEndX(int world);
float RuinLandingX(int world);
void RuinStairs(int world, float& bottomX, float& bottomY, float& topX, float& topY);
void RuinTopRange(int world, float& lo, float& hi);
float RuinTopY(int world, float x);
// Deck of the floating pontoon at x: each section rides the waves at both ends.
float RuinFloatDeckY(int world, float x, const Water& water);
// Foot y on the ruin's lower level: pontoon, gangway and landing.
float RuinDeckFootY(int world, float x, const Water& water);

} // namespace Harbour
