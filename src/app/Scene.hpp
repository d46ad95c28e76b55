// The scene: the world's layers back to front, one named table per world. The game loop and the
// frame benchmark draw through the same tables. Every painter only reads the game.
#pragma once

#include "Camera.hpp"
#include "FrameView.hpp"

#include <span>

class Game;
class Text;

// What a layer may draw besides the game.
struct SceneExtras {
    Text* mHallSign = nullptr; // the fish hall's name board: a HUD text the scene places on the hall
};

using ScenePainter = void (*)(const FrameView& view, const Game& game, const SceneExtras& extras);

struct SceneLayer {
    const char* mName;
    ScenePainter mDraw;
};

// The layers of a world (home or south), back to front.
std::span<const SceneLayer> SceneLayers(int world);

// The view every painter gets, built once per frame from the game and the camera.
FrameView SceneView(const Game& game, const CameraState& camera);

// Every layer of the game's world, back to front.
void DrawScene(const FrameView& view, const Game& game, const SceneExtras& extras);
