// The start screen: the picture fades in, a hint pulses, any key skips to the fade-out.
#pragma once

#include <SDL.h>

class Text;

class Splash {
  public:
    ~Splash();
    // Loads the picture; without it there is no start screen.
    void load(bool touchLayout);
    void release();
    bool active() const { return mActive; }
    void update(float dtMs);
    void skip();
    void draw() const;

  private:
    SDL_Texture* mTexture = nullptr;
    Text* mHint = nullptr;
    bool mActive = false;
    float mMs = 0.0f;
};
