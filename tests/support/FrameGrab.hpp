// The game window's renderer read back, for tests of what the shell draws, and a text drawn the way
// the HUD draws its own, to compare a HUD text with what it should say. Set KELVORA_HUD_PNG to a
// folder to keep the grabbed frames as PNG files for a look.
#pragma once

#include "Draw.hpp"
#include "HudText.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

// The window's renderer cleared to one colour.
inline void ClearWindow(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0) {
    SDL_SetRenderDrawColor(GlobalGameRenderer, r, g, b, 255);
    SDL_RenderClear(GlobalGameRenderer);
}

class FrameGrab {
  public:
    FrameGrab() {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, GlobalScreenWidth, GlobalScreenHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA8888);
    }
    ~FrameGrab() { SDL_FreeSurface(mSurface); }
    FrameGrab(const FrameGrab&) = delete;
    FrameGrab& operator=(const FrameGrab&) = delete;

    // Reads the whole frame drawn so far; `name` keeps it as a PNG when KELVORA_HUD_PNG is set.
    void grab(const char* name = nullptr) {
        ASSERT_NE(mSurface, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888,
                                       mSurface->pixels, mSurface->pitch),
                  0)
            << SDL_GetError();
        const char* dir = std::getenv("KELVORA_HUD_PNG");
        if (dir && name) {
            IMG_SavePNG(mSurface, (std::string(dir) + "/" + name + ".png").c_str());
        }
    }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(mSurface->pixels)[y * (mSurface->pitch / 4) + x];
    }
    SDL_Color at(int x, int y) const {
        SDL_Color c;
        SDL_GetRGBA(pixel(x, y), mSurface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    int brightness(int x, int y) const {
        const SDL_Color c = at(x, y);
        return c.r + c.g + c.b;
    }
    // Pixels inside r (clipped to the frame) that differ between the two frames.
    int differences(const FrameGrab& other, SDL_Rect r) const {
        int n = 0;
        for (int y = std::max(0, r.y); y < std::min(mSurface->h, r.y + r.h); ++y) {
            for (int x = std::max(0, r.x); x < std::min(mSurface->w, r.x + r.w); ++x) {
                n += pixel(x, y) != other.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels inside r that are not black.
    int lit(SDL_Rect r) const {
        int n = 0;
        for (int y = std::max(0, r.y); y < std::min(mSurface->h, r.y + r.h); ++y) {
            for (int x = std::max(0, r.x); x < std::min(mSurface->w, r.x + r.w); ++x) {
                n += brightness(x, y) > 0 ? 1 : 0;
            }
        }
        return n;
    }

  private:
    SDL_Surface* mSurface = nullptr;
};

// How the HUD writes a kind of text: its font size and colour.
struct TextStyle {
    int mSize;
    Uint8 mR, mG, mB, mA;
};

// A text written in a HUD style, to be placed and drawn like the HUD's own.
inline std::unique_ptr<Text> StyledText(const TextStyle& style, const std::string& text) {
    auto t =
        std::make_unique<Text>(0, 0, 0, 0, style.mSize, 0, 0, 0, 0, style.mR, style.mG, style.mB, style.mA);
    t->updateText("%s", text.c_str());
    return t;
}

// The rectangle a drawn text covers with its shadow.
inline SDL_Rect ShadowedRect(const Text& text) {
    return SDL_Rect{text.mDest.x, text.mDest.y, text.mDest.w + 1, text.mDest.h + 1};
}

// Whether `shown` has inside r exactly what `paint` draws there alone on black; draws over the
// window's renderer. Nothing at all painted in r fails too.
template <class Paint>
::testing::AssertionResult SameAsPainted(const FrameGrab& shown, SDL_Rect r, Paint paint,
                                         const std::string& what) {
    ClearWindow();
    paint();
    FrameGrab alone;
    alone.grab();
    if (alone.lit(r) == 0) {
        return ::testing::AssertionFailure() << what << " paints nothing";
    }
    const int differ = shown.differences(alone, r);
    if (differ != 0) {
        return ::testing::AssertionFailure() << differ << " pixels differ from " << what << " at " << r.x
                                             << "," << r.y << " " << r.w << "x" << r.h;
    }
    return ::testing::AssertionSuccess();
}

// Whether `shown` has, where `text` stands, exactly that text with its shadow as the HUD draws it.
inline ::testing::AssertionResult ShowsText(const FrameGrab& shown, const Text& text) {
    return SameAsPainted(
        shown, ShadowedRect(text), [&] { HudText::DrawShadowed(&text); }, "\"" + text.mText + "\"");
}

// Whether `shown` has, where `text` stands, exactly that text drawn without a shadow over a panel
// of colour `panel`, as the HUD writes its lines on its panels.
inline ::testing::AssertionResult ShowsTextOn(const FrameGrab& shown, const Text& text, SDL_Color panel) {
    const SDL_Rect r = text.mDest;
    return SameAsPainted(
        shown, r,
        [&] {
            GeometryBatch batch;
            batch.rect(static_cast<float>(r.x - 2), static_cast<float>(r.y - 2), static_cast<float>(r.w + 4),
                       static_cast<float>(r.h + 4), panel);
            batch.flush();
            text.draw();
        },
        "\"" + text.mText + "\" on its panel");
}
