// The player's boat: driving along the coast, turning about, riding the waves, wake and engine smoke,
// and its drawing from the boat sheets.
#pragma once

#include "Assets.hpp"
#include "FrameView.hpp"
#include "Sprite.hpp"
#include "Vec2.hpp"

#include <vector>

class GameRandom;
class Water;

// Cells of the boat sheets: yaw columns (side view ... bow-on), row 0 the hull, row 1 the lit windows.
// Both boats share one layout, so the cutter's stands for both.
constexpr int BOAT_CELL_W = GetSheetAsset(SHEET_BOAT).mCellW;
constexpr int BOAT_CELL_H = GetSheetAsset(SHEET_BOAT).mCellH;
constexpr int BOAT_YAW_COLUMNS = GetSheetAsset(SHEET_BOAT).mCols;
static_assert(GetSheetAsset(SHEET_BOAT_NET).mCellW == BOAT_CELL_W &&
              GetSheetAsset(SHEET_BOAT_NET).mCellH == BOAT_CELL_H &&
              GetSheetAsset(SHEET_BOAT_NET).mCols == BOAT_YAW_COLUMNS);
constexpr float BOAT_ANCHOR_X = 120.0f;
constexpr float BOAT_ANCHOR_Y = 144.0f;
constexpr float BOAT_SPRITE_SCALE = 0.5f;

// Where the boat may go: clear of both ends of the world.
constexpr float BOAT_MIN_X = 45.0f;
constexpr float BOAT_MAX_X = 19880.0f;

// Drag terms: accel = thrust * throttle - BOAT_DRAG_LINEAR * v - BOAT_DRAG_QUADRATIC * v * |v|.
constexpr float BOAT_DRAG_LINEAR = 0.25f;
constexpr float BOAT_DRAG_QUADRATIC = 0.0097f;

enum BoatVariant {
    BOAT_CUTTER = 0,
    BOAT_NET = 1,
};

struct WakeParticle {
    float mX = 0.0f;
    float mY = 0.0f;
    float mVx = 0.0f; // px/s
    float mVy = 0.0f;
    float mAgeMs = 0.0f;
    float mLifeMs = 0.0f;
    float mSize = 0.0f; // px
};

struct SmokeParticle {
    float mX = 0.0f;
    float mY = 0.0f;
    float mVx = 0.0f;
    float mVy = 0.0f;
    float mAgeMs = 0.0f;
    float mLifeMs = 0.0f;
    float mSize = 0.0f;
    float mDarkness = 0.0f; // 0 ... 1
};

// Boat-local coordinates (lx, ly, lz): lx towards the bow when facing east, ly down, lz towards the
// viewer; origin at the waterline centre of the hull. World units are px, 10 per metre.
class Boat {
  public:
    float mX = 0.0f;
    float mY = 0.0f;     // offset of the hull origin from mean sea level
    float mVx = 0.0f;    // px/s, signed
    float mAngle = 0.0f; // pitch, radians; positive turns the east end down
    SpriteSheet mSheet;
    SpriteSheet mNetSheet;
    int mVariant = BOAT_CUTTER;
    float mFacing = 1.0f;  // heading chosen by the player, -1 or +1 (east)
    float mTurnPos = 1.0f; // animated heading, -1 ... +1
    float mRodBend = 0.0f;
    Vec2 mRodPull{0.0f, 1.0f};
    float mAmbient = 1.0f;
    float mWarm = 0.0f;
    float mClockS = 0.0f;
    bool mCaptainAboard = true;
    float mWakeSpawnMs = 0.0f;
    std::vector<WakeParticle> mWake;
    float mEngineLoad = 0.0f; // smoothed |throttle|
    float mThrust = 50.0f;    // px/s^2 per unit throttle
    float mSmokeSpawnMs = 0.0f;
    std::vector<SmokeParticle> mSmoke;

    Boat() = default;

    void loadSprites();
    void unloadSprites();

    void reset(float worldX, float facing);
    void setVariant(int variant) { mVariant = variant; }
    int variant() const { return mVariant; }
    float facingDir() const { return mFacing; }
    float engineLoad() const { return mEngineLoad; }
    void setCaptainAboard(bool aboard) { mCaptainAboard = aboard; }
    void setAmbient(float light, float warm);
    void setMaxSpeed(float maxSpeedMps);

    void update(int dtMs, float throttle, const Water& water, float minX, float maxX, bool allowTurn,
                GameRandom& rng);

    float speedMps() const;
    bool isTurning() const;
    float turnAngle() const; // 0 facing east ... pi facing west
    void setRodBend(float bend, Vec2 pullDir);

    Vec2 toWorld(float lx, float ly, float lz) const;
    Vec2 toScreen(float lx, float ly, float lz, float camX, float camY) const;
    Vec2 keelWorld() const;
    Vec2 gantryWorld() const;
    Vec2 rodTipWorld() const;

    // Sprite column for the current yaw and whether the sprite is mirrored.
    int yawColumn() const;
    bool yawFlipped() const;

    void drawWake(const FrameView& view) const;
    void drawSmoke(const FrameView& view) const;
    void draw(const FrameView& view) const;
    void drawParked(int variant, float x, float facing, float y, float angle, const FrameView& view) const;
    void drawCaptain(float camX, float camY, float nearSign, float glow) const;

    // Colour grading of boat parts for the current daylight and twilight.
    SDL_Color lightColor(int r, int g, int b, int a = 255) const;

  private:
    void updateSmoke(int dtMs, float dt, GameRandom& rng);
    void updateWake(int dtMs, float dt, const Water& water, GameRandom& rng);
    const SpriteSheet& sheetFor(int variant) const;
};
