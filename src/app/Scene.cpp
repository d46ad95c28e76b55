/*
 * Paints the world from two fixed tables of named layers, one for WORLD_SOUTH and one for every
 * other world. Each painter is a free function with the same signature that reads the frame view,
 * the game and the extras. SceneView copies the camera, the screen size and the game's clocks,
 * light and world pointers into one FrameView. DrawScene then picks the table by the view's world
 * index and calls every layer in table order, so earlier entries end up behind later ones.
 */
#include "Scene.hpp"

#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Forage.hpp"
#include "Game.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "Ice.hpp"
#include "Jellyfish.hpp"
#include "Polar.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"
#include "Sky.hpp"
#include "Text.hpp"

#include <cmath>

namespace {

// Coast draws none of its pieces once the camera x passes this, including the lighthouse light,
// the pier people and the bollard.
constexpr float COAST_SKIP_CAM_X = 1030.0f; // east of this the pier and the hall are out of view
// The one deck height handed to the waterfront, the fish hall and the pier people, so they all
// stand on the same level.
constexpr float PIER_DECK_Y = -13.0f;
constexpr float HALL_HALF_W = 52.0f;

// Uses the game clock g.mTime, not the water clock that SceneView puts into the view's mTime.
void Sky(const FrameView& v, const Game& g, const SceneExtras&) {
    Sky::DrawSky(v, g.mTime);
}

void DistantLand(const FrameView& v, const Game& g, const SceneExtras&) {
    float toTwilight = 0.0f;
    float toDay = 0.0f;
    // BlendFactors writes both factors through its reference arguments; the zeros are only
    // starting values. The south world then gets mountains, placed from the negated camera y, and
    // every other world gets horizon hills.
    Sky::BlendFactors(g.mTime, toTwilight, toDay);
    if (v.mWorldIndex == WORLD_SOUTH) {
        Ice::DrawMountains(v.mW, -v.mCamY, v.mCamX, toTwilight, toDay);
    } else {
        Harbour::DrawHorizonHills(v, toTwilight, toDay);
    }
}

void Islands(const FrameView& v, const Game&, const SceneExtras&) {
    Harbour::DrawIslands(v, v.mW);
}

void Bergs(const FrameView& v, const Game&, const SceneExtras&) {
    Ice::DrawBergs(v, v.mW);
    Polar::DrawOnBerg(v, v.mW);
}

void Backdrop(const FrameView& v, const Game&, const SceneExtras&) {
    Harbour::DrawBackdrop(v, v.mW, Harbour::LIGHTHOUSE_WX);
}

void Water(const FrameView& v, const Game&, const SceneExtras&) {
    Sky::DrawWater(v);
}

void BergsUnderwater(const FrameView& v, const Game&, const SceneExtras&) {
    Ice::DrawBergsUnderwater(v, v.mW, v.mH);
}

void LightRays(const FrameView& v, const Game&, const SceneExtras&) {
    Sky::DrawLightRays(v);
}

// Drawn only while the floodlight is on, and anchored at the boat's keel in world space.
void BoatLight(const FrameView& v, const Game& g, const SceneExtras&) {
    if (g.floodlightOn()) {
        Sky::DrawBoatLight(v, g.mBoat.keelWorld());
    }
}

void SeabedLayer(const FrameView& v, const Game& g, const SceneExtras&) {
    Seabed::Draw(g.mWorld, v);
}

void BaitBalls(const FrameView& v, const Game& g, const SceneExtras&) {
    Forage::DrawUnderwater(v, g.mForage);
}

void Fishes(const FrameView& v, const Game& g, const SceneExtras&) {
    g.mFishes.draw(v);
}

void Sharks(const FrameView& v, const Game& g, const SceneExtras&) {
    SeaLife::Draw(v, g.mSeaLife);
}

void DeepSeaLayer(const FrameView& v, const Game&, const SceneExtras&) {
    DeepSea::Draw(v);
}

void JellyfishLayer(const FrameView& v, const Game&, const SceneExtras&) {
    Jellyfish::Draw(v);
}

void PolarUnderwater(const FrameView& v, const Game& g, const SceneExtras&) {
    Polar::DrawUnderwater(v, g.mLight, v.mW, v.mH);
}

// Centres the HUD text on the hall's x and on the board y that DrawFishHall returned, turning
// world into screen by subtracting the camera. Nothing is drawn without a sign, or when the hall
// is more than 100 pixels past either screen edge.
void HallSign(const FrameView& v, float boardY, Text* sign) {
    if (!sign) {
        return;
    }
    const float sx = Harbour::HALL_WX - v.mCamX;
    const float sy = boardY - v.mCamY;
    if (sx < -100.0f || sx > v.mW + 100.0f) {
        return;
    }
    // Example: an 80 by 20 sign with the hall at screen (400, 150) is placed at (360, 140).
    sign->setPosition(static_cast<int>(std::lround(sx - 0.5f * static_cast<float>(sign->mDest.w))),
                      static_cast<int>(std::lround(sy - 0.5f * static_cast<float>(sign->mDest.h))));
    sign->draw();
}

void Coast(const FrameView& v, const Game&, const SceneExtras& extras) {
    if (v.mCamX > COAST_SKIP_CAM_X) {
        return;
    }
    Harbour::DrawLighthouseLight(v, Harbour::LIGHTHOUSE_WX, Harbour::LanternWorldY(Harbour::LIGHTHOUSE_WX));
    Harbour::DrawPier(v, v.mW);
    Harbour::DrawWaterfront(v, v.mW, PIER_DECK_Y);
    // DrawFishHall returns the y of the hall's name board. The sign needs that y, so it is placed
    // right after the hall and before the people and the bollard, which are drawn over it.
    const float boardY =
        Harbour::DrawFishHall(v, Harbour::HALL_WX, HALL_HALF_W, PIER_DECK_Y, Harbour::PIER_DECK_END_X);
    HallSign(v, boardY, extras.mHallSign);
    Harbour::DrawPierPeople(v, PIER_DECK_Y);
    Harbour::DrawBollard(v);
}

void HarbourGulls(const FrameView& v, const Game&, const SceneExtras&) {
    Forage::DrawHarbourGulls(v);
}

void Floes(const FrameView& v, const Game&, const SceneExtras&) {
    Ice::DrawFloes(v, v.mW);
    Polar::DrawOnFloes(v, v.mW);
}

void Jetties(const FrameView& v, const Game&, const SceneExtras&) {
    Harbour::DrawIslandJetty(v, v.mW);
    Harbour::DrawRuinJetty(v, v.mW);
}

void Birds(const FrameView& v, const Game& g, const SceneExtras&) {
    Forage::DrawBirds(v, g.mForage);
}

void PolarAir(const FrameView& v, const Game&, const SceneExtras&) {
    Polar::DrawAir(v, v.mW);
}

void ParkedBoat(const FrameView& v, const Game& g, const SceneExtras&) {
    const Voyage& voyage = g.voyage();
    if (voyage.mParkedWorld != g.worldKind()) {
        return;
    }
    // When the cutter is in use the net boat is parked; with any other variant in use the cutter
    // is parked.
    const int parkedVariant = g.mBoat.variant() == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER;
    const float tilt = 0.35f * std::atan(g.mWater.surfaceSlope(voyage.mParkedX));
    g.mBoat.drawParked(parkedVariant, voyage.mParkedX, static_cast<float>(voyage.mParkedFacing),
                       g.mWater.surfaceY(voyage.mParkedX), tilt, v);
}

// The net is drawn only for the net boat, and before the smoke, wake and hull, so the hull covers
// it where they overlap.
void BoatLayer(const FrameView& v, const Game& g, const SceneExtras&) {
    if (g.mBoat.variant() == BOAT_NET) {
        g.mNet.draw(v, g.mBoat.gantryWorld(), g.mFishes);
    }
    g.mBoat.drawSmoke(v);
    g.mBoat.drawWake(v);
    g.mBoat.draw(v);
}

// The walker is painted only when on foot and outside; inside a building this layer draws nothing.
void Player(const FrameView& v, const Game& g, const SceneExtras&) {
    const Ashore& walker = g.ashore();
    if (walker.onFoot() && !walker.inside()) {
        Harbour::DrawPlayer(v, walker.x(), walker.y(), static_cast<float>(walker.facing()),
                            walker.walkPhase(), walker.moving(), walker.running());
    }
}

void Rod(const FrameView& v, const Game& g, const SceneExtras&) {
    if (g.mBoat.variant() == BOAT_CUTTER) {
        g.mRod.draw(v);
    }
}

void SurfaceOverlay(const FrameView& v, const Game&, const SceneExtras&) {
    Sky::DrawSurfaceOverlay(v);
}

// Home order: sky and land, water, everything under the surface, then coast and air, the boats,
// player and rod. The surface overlay comes last, over everything below it.
constexpr SceneLayer HOME_LAYERS[] = {
    {"sky", Sky},
    {"distant land", DistantLand},
    {"islands", Islands},
    {"harbour backdrop", Backdrop},
    {"water", Water},
    {"light rays", LightRays},
    {"boat light", BoatLight},
    {"seabed", SeabedLayer},
    {"bait balls", BaitBalls},
    {"fish", Fishes},
    {"sharks and rays", Sharks},
    {"deep sea", DeepSeaLayer},
    {"jellyfish", JellyfishLayer},
    {"coast", Coast},
    {"harbour gulls", HarbourGulls},
    {"jetties", Jetties},
    {"seabirds", Birds},
    {"parked boat", ParkedBoat},
    {"boat", BoatLayer},
    {"player", Player},
    {"rod", Rod},
    {"surface", SurfaceOverlay},
};

// Like home, but the icebergs' parts above water go before the water and their underwater parts
// after it. Polar animals, floes and polar birds are added, and there is no harbour backdrop,
// coast or jetties.
constexpr SceneLayer SOUTH_LAYERS[] = {
    {"sky", Sky},
    {"distant land", DistantLand},
    {"islands", Islands},
    {"icebergs", Bergs},
    {"water", Water},
    {"icebergs under water", BergsUnderwater},
    {"light rays", LightRays},
    {"boat light", BoatLight},
    {"seabed", SeabedLayer},
    {"bait balls", BaitBalls},
    {"fish", Fishes},
    {"sharks and rays", Sharks},
    {"deep sea", DeepSeaLayer},
    {"jellyfish", JellyfishLayer},
    {"polar animals under water", PolarUnderwater},
    {"harbour gulls", HarbourGulls},
    {"ice floes", Floes},
    {"seabirds", Birds},
    {"polar birds", PolarAir},
    {"parked boat", ParkedBoat},
    {"boat", BoatLayer},
    {"player", Player},
    {"rod", Rod},
    {"surface", SurfaceOverlay},
};

} // namespace

// Any world index other than WORLD_SOUTH gets the home table. Both tables are static, so the
// returned span stays valid for the whole program.
std::span<const SceneLayer> SceneLayers(int world) {
    if (world == WORLD_SOUTH) {
        return SOUTH_LAYERS;
    }
    return HOME_LAYERS;
}

// The view keeps pointers to the game's light, world, water and sea life, so it must not outlive
// the game. The octopus fright function and its source are set together from SeaLife.
FrameView SceneView(const Game& game, const CameraState& camera) {
    FrameView view;
    view.mCamX = camera.mCamX;
    view.mCamY = camera.mCamY;
    view.mW = static_cast<float>(GlobalScreenWidth);
    view.mH = static_cast<float>(GlobalScreenHeight);
    view.mZoom = camera.mZoom;
    view.mViewOX = camera.mViewOX;
    view.mViewOY = camera.mViewOY;
    view.mTime = game.mWater.mTime;
    view.mHour = game.mTime.hour();
    view.mLight = &game.mLight;
    view.mLandLight = game.landLight();
    view.mDaylight = game.daylight();
    view.mTwilight = game.twilight();
    view.mWorld = &game.mWorld;
    view.mWater = &game.mWater;
    view.mWorldIndex = game.worldKind();
    view.mDancePhase = game.mDance.mPhase;
    view.mOctopusFright = &SeaLife::OctopusFrightOf;
    view.mFrightSource = &game.mSeaLife;
    return view;
}

// The table comes from the view's world index, not from the game, so the view must be built from
// the same game it is drawn with.
void DrawScene(const FrameView& view, const Game& game, const SceneExtras& extras) {
    for (const SceneLayer& layer : SceneLayers(view.mWorldIndex)) {
        layer.mDraw(view, game, extras);
    }
}
