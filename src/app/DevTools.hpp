// Developer mode: jumps along the coast, the free camera, full light, money and hours. It drives the
// game from outside, through the same commands a player has and a few of its own.
#pragma once

#include "Camera.hpp"
#include "Controls.hpp"

#include <SDL.h>

class Game;
class Events;

constexpr int DEV_TARGET_COUNT = 8;

class DevTools {
  public:
    // What a developer key did besides its message.
    enum Result { IGNORED = 0, HANDLED = 1, JUMPED = 2 };

    bool on() const { return mOn; }
    void setOn(bool on) { mOn = on; }
    void toggle(Events& events);
    bool freeCamera() const { return mOn && mCamFree; }
    bool fullBright() const { return mOn && mFullBright; }
    bool camFreeFlag() const { return mCamFree; }
    bool fullBrightFlag() const { return mFullBright; }

    // A key press while developer mode is on.
    Result handleKey(SDL_Keycode key, Game& game, Events& events);
    // The jump targets of the current world, 0 ... DEV_TARGET_COUNT - 1.
    void jumpTo(int index, Game& game, Events& events);
    void teleport(float worldX, const char* name, Game& game, Events& events);
    // The free camera: panned with Shift and the arrows, or the wheel, from where the view is.
    void pan(const Controls& held, float dtMs, const CameraState& camera);
    void wheel(float wheelY, const CameraState& camera);
    // The camera's inputs while free; the camera clamps them and hands them back.
    void cameraInputs(CameraInputs& in) const;
    void cameraClamped(const CameraInputs& in);
    void followBoat() { mCamFree = false; }
    // The free camera put at a world point (the frame tools and tests frame scenes with it).
    void setFreeCamera(float camX, float camY) {
        mCamFree = true;
        mCamX = camX;
        mCamY = camY;
    }

  private:
    void startFreeCamera(const CameraState& camera);

    bool mOn = false;
    bool mCamFree = false;
    bool mFullBright = false;
    float mCamX = 0.0f;
    float mCamY = 0.0f;
};
