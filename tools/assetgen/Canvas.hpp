// Supersampled painting surface for the asset generator, plain RGBA images and PNG output.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// A straight-alpha image, bytes R, G, B, A per pixel, rows top to bottom.
struct Image {
    int mW = 0;
    int mH = 0;
    std::vector<uint8_t> mPixels;

    void create(int w, int h);
    uint8_t* at(int x, int y) { return &mPixels[(static_cast<size_t>(y) * mW + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &mPixels[(static_cast<size_t>(y) * mW + x) * 4]; }
    // Copies src into this image at (dx, dy), clipped; no blending.
    void paste(const Image& src, int dx, int dy);
    // Draws src over this image at (dx, dy) with straight-alpha "over" blending.
    void blendOver(const Image& src, int dx, int dy);
};

// Box-filters an image to the given size with premultiplied alpha (no dark fringes).
Image ScaleImage(const Image& src, int w, int h);
bool SavePng(const Image& img, const std::string& path);
bool LoadPng(const std::string& path, Image& img);

// A painting surface SUPERSAMPLE times the target size behind a software renderer. While
// begun, GlobalGameRenderer points at it and the view zoom maps target pixels onto it, so
// painters work in target pixels with the project's geometry toolkit.
class Canvas {
  public:
    static constexpr int SUPERSAMPLE = 4;

    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return mRenderer != nullptr; }
    int width() const { return mW; }
    int height() const { return mH; }
    void begin();
    void end();
    void clear();
    // Opaque geometry is written without blending; translucent geometry uses alpha blending.
    void setOpaque(bool opaque);
    // Averages each SUPERSAMPLE² block. Blending onto a transparent start leaves premultiplied
    // colour in the surface, so the average is divided by alpha rather than darkened by it.
    void reduceInto(Image& dst, int dx, int dy);
    SDL_Surface* surface() { return mSurface; }
    SDL_Renderer* renderer() { return mRenderer; }

  private:
    int mW = 0;
    int mH = 0;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Renderer* mPrevRenderer = nullptr;
};
