// Bait balls and the seabirds they draw: up to three swirling balls of sprats come and go over deep
// water of the home coast on a game-time schedule, pull mackerel and pollack to them, and bring
// herring gulls circling above and northern gannets that plunge-dive into them. Three more gulls
// circle over the harbour by day. Free functions over a State the game owns and hands in; nothing of
// it exists away from the home coast.
//
// Positions are world units of 0.1 m (y 0 the mean surface, negative above it). Ball ages are game
// minutes; birds and sprats move on the water clock in seconds.
#pragma once

#include "Assets.hpp"
#include "FrameView.hpp"
#include "Vec2.hpp"

#include <array>
#include <vector>

class GameRandom;
class World;
class Water;
class Lighting;
class FishPopulation;

namespace Forage {

constexpr int MAX_BALLS = 3;
constexpr int SLOT_COUNT = MAX_BALLS;
constexpr int SPRATS = 150; // sprats in a ball at full strength
constexpr int GULLS = 5;    // per ball
constexpr int GANNETS = 3;  // per ball
constexpr int HARBOUR_GULL_COUNT = 3;
constexpr float PREDATOR_RANGE = 2.2f; // predator search box, in ball radii
constexpr unsigned HARBOUR_SEED = 7771;

constexpr int GULL_CELL_W = 124;
constexpr int GULL_CELL_H = 94;
constexpr float GULL_ORIGIN_Y = 48.0f;
constexpr float GULL_PX_PER_LEN = 48.0f;
constexpr int GULL_COLS = 16; // wing-beat columns
constexpr int GULL_ROWS = 9;  // heading rows
constexpr int GANNET_CELL_W = 110;
constexpr int GANNET_CELL_H = 84;
constexpr float GANNET_ORIGIN_Y = 43.0f;
constexpr float GANNET_PX_PER_LEN = 48.0f;
constexpr int GANNET_FOLDED_COL = 16; // wings folded for the dive, after one wing beat
constexpr int SPRAT_CELL_W = 20;
constexpr int SPRAT_CELL_H = 10;
constexpr float SPRAT_PX_PER_LEN = 16.0f;
constexpr int SPRAT_COLS = 12; // tail-beat columns
constexpr int SPRAT_ROWS = 5;  // heading rows

static_assert(GetSheetAsset(SHEET_BIRD_GULL).mCellW == GULL_CELL_W &&
              GetSheetAsset(SHEET_BIRD_GULL).mCellH == GULL_CELL_H &&
              GetSheetAsset(SHEET_BIRD_GULL).mCols == GULL_COLS &&
              GetSheetAsset(SHEET_BIRD_GULL).mRows == GULL_ROWS);
static_assert(GetSheetAsset(SHEET_BIRD_GANNET).mCellW == GANNET_CELL_W &&
              GetSheetAsset(SHEET_BIRD_GANNET).mCellH == GANNET_CELL_H &&
              GetSheetAsset(SHEET_BIRD_GANNET).mCols == GANNET_FOLDED_COL + 1);
static_assert(GetSheetAsset(SHEET_FISH_SPRAT).mCellW == SPRAT_CELL_W &&
              GetSheetAsset(SHEET_FISH_SPRAT).mCellH == SPRAT_CELL_H &&
              GetSheetAsset(SHEET_FISH_SPRAT).mCols == SPRAT_COLS &&
              GetSheetAsset(SHEET_FISH_SPRAT).mRows == SPRAT_ROWS);

struct Ball {
    bool mActive = false;
    float mX = 0.0f;       // home position, world units
    float mDepthPx = 0.0f; // home depth below the surface, world units
    float mRadius = 40.0f; // full radius, world units
    float mAge = 0.0f;     // game minutes since it formed
    float mLife = 0.0f;    // game minutes it lasts
    float mWait = 0.0f;    // game minutes until the next try to form (inactive balls)
    unsigned mSeed = 1;    // sprat layout, bird paths and dives; never 0
};

// What the save file and the world stash keep of one ball.
struct ForageSave {
    bool mActive = false;
    float mX = 0.0f;
    float mDepthPx = 0.0f;
    float mRadius = 40.0f;
    float mAge = 0.0f;
    float mLife = 0.0f;
    float mWait = 0.0f;
    unsigned mSeed = 1;
};

enum BirdKind { GULL = 0, GANNET = 1 };
enum BirdPoseKind { FLY = 0, DIVE = 1, UNDER = 2 };

// One bird at one instant.
struct BirdPose {
    float mX = 0.0f;
    float mY = 0.0f;
    float mFacing = 1.0f; // +1 right, -1 left
    float mSide = 1.0f;   // 1 seen from the side, 0 flying straight towards or away from the viewer
    bool mToward = false; // the flight has a component towards the viewer
    float mScale = 1.0f;  // perspective size factor
    float mFlap = 0.0f;   // wing position -1 ... 1
    bool mRising = false; // wings on the up-stroke
    float mAngle = 0.0f;  // body rotation, radians, nose down positive when facing right
    BirdPoseKind mPose = FLY;
    float mUnder = 0.0f; // 0 ... 1, progress under water
};

enum BirdSound {
    SOUND_GULL_1 = 0,
    SOUND_GULL_2 = 1,
    SOUND_GULL_LAUGH = 2,
    SOUND_GANNET_CALL = 3,
    SOUND_GANNET_DIVE = 4,
};

struct SoundEvent {
    int mSound = SOUND_GULL_1; // a BirdSound
    float mVolume = 0.0f;      // 0 ... 1
};

// Harbour gull circles: centre x (world units), height and circle radius (metres).
struct HarbourGullRow {
    float mX;
    float mHeightM;
    float mRadiusM;
};
inline constexpr HarbourGullRow HARBOUR_GULLS[HARBOUR_GULL_COUNT] = {
    {560.0f, 18.0f, 15.0f}, {790.0f, 21.0f, 18.0f}, {1020.0f, 23.0f, 16.0f}};

// Everything the balls and their birds remember between steps; one per game.
struct State {
    std::array<Ball, MAX_BALLS> mBalls{};
    std::vector<Vec2> mPredators; // as of the last Update
    float mLastTime = -1.0f;      // water time of the previous Sounds call
    float mGullQuietS = 0.0f;     // no gull calls while positive
};

// --- The state's life cycle. These work in every world. ---

// A new game: all balls gone, each slot waiting its own first time; no predators. The sound clock
// runs on.
void Reset(State& state, GameRandom& random);
// Forgets the sound clock, so the next Sounds call starts silent.
void ResetSoundClock(State& state);
void GetState(const State& state, std::vector<ForageSave>& out);
// A count other than MAX_BALLS resets; records with values that are not finite or a radius of 0
// or less become empty slots.
void SetState(State& state, const std::vector<ForageSave>& in, GameRandom& random);
const Ball& GetBall(const State& state, int i);
// Mackerel and pollack near the active balls, as of the last Update.
const std::vector<Vec2>& Predators(const State& state);

void LoadSprites();
void UnloadSprites();

// --- The simulation; everything below returns at once (empty) away from the home coast. ---

// Advances the balls by the frame's game minutes and gathers the predators around them.
void Update(State& state, float gameMinutes, float time, const World& world, const FishPopulation& fish,
            GameRandom& random);
// Home positions of the balls strong enough to draw hunting fish (none outside the home coast).
void Attractors(const State& state, int world, std::vector<Vec2>& out);
// x of every ball with birds over it (for the sea chart).
void BirdSpots(const State& state, int world, float daylight, std::vector<float>& out);
// Forms ball b at x; false where the water is too shallow, near the sandbank or off the coast.
bool Place(State& state, int b, const World& world, float x, GameRandom& random);
// Up to 30 tries at random places; after that the slot waits 30 game minutes.
void Spawn(State& state, int b, const World& world, GameRandom& random);
// Ball 0 forms near x at full strength at once (developer key).
void SpawnAt(State& state, const World& world, float x, GameRandom& random);

// This frame's bird calls and dive splashes heard at the listening point; runs the state's sound
// clock. Only the home coast has gulls and gannets.
void Sounds(State& state, int world, const Water& water, float time, float listenX, float listenY, float daylight,
            std::vector<SoundEvent>& out, GameRandom& random);
// 0 ... 1 by distance, silent beyond 80 m.
float Loudness(float x, float y, float listenX, float listenY);

// Localised name of a bird or a ball's sprats at the world point, or null.
const char* NameAt(const State& state, int world, const Water& water, const Lighting& light, float wx,
                   float wy, float time, float daylight);

// The sprats: right after the seabed, before the fish.
void DrawUnderwater(const FrameView& view, const State& state);
// The three harbour gulls: after the coast. A function of the clock alone.
void DrawHarbourGulls(const FrameView& view);
// The ball birds with their dive bubbles and splashes: after the jetties, before the boats.
void DrawBirds(const FrameView& view, const State& state);

// --- Pure functions of a ball and the clocks. ---

float Smooth(float t);
// 0 ... 1: builds up over the first 12 % of the life, dies away over the last 20 %.
float Strength(const Ball& b);
Vec2 Center(const Ball& b, float time);
float Radius(const Ball& b);
// How many of the birds are there: a quarter-strong ball by day.
float Presence(const Ball& b, float daylight);
// A bird circling over cx.
BirdPose Circling(BirdKind kind, float cx, float time, unsigned seed, int k, float heightM, float radiusM);
// Bird k (gulls 0 ... 4, gannets 0 ... 2) of a ball; false when it is not there.
bool BallBird(const Ball& b, const Water& water, BirdKind kind, int k, float time, float daylight,
              BirdPose& pose);
// Harbour gull i; false at night.
bool HarbourGull(int i, float time, float daylight, BirdPose& pose);
// Sheet cells of a pose.
int FlapColumn(const BirdPose& pose);
int HeadingRow(const BirdPose& pose);

} // namespace Forage
