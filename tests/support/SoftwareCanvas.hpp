// A software renderer on an RGBA surface standing in for the game window in drawing tests.
#pragma once

#include "Draw.hpp"

#include <SDL.h>
#include <cstdlib>

// Swaps itself in as the global renderer for its lifetime, so code under test draws onto an
// in-memory RGBA surface that tests read back pixel by pixel. Copying is deleted because two
// copies would both restore and free the same renderer and surface.
class SoftwareCanvas {
  public:
    SoftwareCanvas(int w = 200, int h = 200) {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        // The previous global renderer is kept so the destructor can put it back once the canvas
        // goes away.
        mPrevious = GlobalGameRenderer;
        GlobalGameRenderer = mRenderer;
        // Blending lets translucent fills mix with what is already drawn instead of replacing it.
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        clear();
    }
    ~SoftwareCanvas() {
        GlobalGameRenderer = mPrevious;
        ResetViewZoom();
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void clear(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0) {
        SDL_SetRenderDrawColor(mRenderer, r, g, b, 255);
        SDL_RenderClear(mRenderer);
    }

    SDL_Color at(int x, int y) const {
        // Queued draw commands are flushed first; without this a read could miss drawing that is
        // still batched.
        SDL_RenderFlush(mRenderer);
        // The pitch is in bytes, so dividing by 4 gives 32-bit pixels per row. x and y must lie
        // inside the surface because they are not checked.
        Uint32 pixel = static_cast<Uint32*>(mSurface->pixels)[y * (mSurface->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(pixel, mSurface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    bool isBlack(int x, int y) const {
        SDL_Color c = at(x, y);
        // Alpha is ignored. clear() fills with opaque black, so any pixel nothing drew on counts
        // as black.
        return c.r == 0 && c.g == 0 && c.b == 0;
    }

    int countNonBlack() const {
        int n = 0;
        for (int y = 0; y < mSurface->h; ++y) {
            for (int x = 0; x < mSurface->w; ++x) {
                n += isBlack(x, y) ? 0 : 1;
            }
        }
        return n;
    }

    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Renderer* mPrevious = nullptr;
};

// Whether a colour lies within `tol` of (r, g, b) on every channel.
inline bool Near(SDL_Color c, int r, int g, int b, int tol) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

// Whether any pixel within `radius` of (x, y) is near the colour.
inline bool AnyNear(const SoftwareCanvas& canvas, int x, int y, int radius, int r, int g, int b, int tol) {
    // Scans a square of side 2 × radius + 1; for example, radius 2 checks 25 pixels. Callers must
    // keep that square on the canvas, since at() does not clip.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (Near(canvas.at(x + dx, y + dy), r, g, b, tol)) {
                return true;
            }
        }
    }
    return false;
}
