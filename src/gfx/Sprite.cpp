/*
 * Loads an image as a grid of equal cells into a texture, optionally with a second, whitened copy
 * that is drawn additively as a glow. It then draws one cell scaled, rotated, flipped and tinted,
 * passing the position through the view zoom. load needs GlobalGameRenderer to be set first;
 * otherwise no texture is made and it returns false. draw and drawSilhouette both go through
 * drawCell and differ only in the texture they pass. unload, called by load and by the destructor,
 * destroys both textures.
 */
#include "Sprite.hpp"

#include "AssetFolder.hpp"
#include "Draw.hpp"
#include "Log.hpp"

#include <SDL_image.h>

SpriteSheet::~SpriteSheet() {
    unload();
}

bool SpriteSheet::load(const char* path, int cellW, int cellH, bool withSilhouette) {
    // Frees any earlier textures, so loading again into the same sheet does not leak them.
    unload();
    mCellW = cellW;
    mCellH = cellH;
    const std::string file = AssetFile(path);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = nullptr;
    // ABGR8888 is required because the silhouette loop indexes each pixel's bytes as R, G, B, A.
    if (loaded && loaded->format->format == SDL_PIXELFORMAT_ABGR8888) {
        rgba = loaded; // already in the wanted layout: no second copy of a large sheet
    } else if (loaded) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        LOG_ERROR("Can't load sprite sheet %s: %s", file.c_str(), SDL_GetError());
        return false;
    }
    if (GlobalGameRenderer) {
        mTexture = SDL_CreateTextureFromSurface(GlobalGameRenderer, rgba);
    }
    if (mTexture) {
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeLinear);
    }
    // The main texture has already been made from this surface, so whitening the pixels here
    // changes only the silhouette.
    if (withSilhouette && GlobalGameRenderer && SDL_LockSurface(rgba) == 0) {
        // ABGR8888 keeps R, G, B, A in memory order: whiten the colour bytes, keep alpha.
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, not width times four, because a surface's rows may be
            // padded.
            Uint8* row = static_cast<Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                row[x * 4 + 0] = 255;
                row[x * 4 + 1] = 255;
                row[x * 4 + 2] = 255;
            }
        }
        SDL_UnlockSurface(rgba);
        mSilhouette = SDL_CreateTextureFromSurface(GlobalGameRenderer, rgba);
        if (mSilhouette) {
            SDL_SetTextureBlendMode(mSilhouette, SDL_BLENDMODE_ADD);
            SDL_SetTextureScaleMode(mSilhouette, SDL_ScaleModeLinear);
        }
    }
    // SDL copies the pixels into each texture it creates, so the surface is no longer needed.
    SDL_FreeSurface(rgba);
    if (!mTexture) {
        LOG_ERROR("Can't create texture for %s: %s", path, SDL_GetError());
    }
    // Success depends only on the main texture; a failed silhouette leaves mSilhouette null, and
    // drawSilhouette then draws nothing.
    return mTexture != nullptr;
}

void SpriteSheet::unload() {
    if (mTexture) {
        SDL_DestroyTexture(mTexture);
        mTexture = nullptr;
    }
    if (mSilhouette) {
        SDL_DestroyTexture(mSilhouette);
        mSilhouette = nullptr;
    }
}

int SpriteSheet::textureWidth() const {
    int w = 0;
    if (mTexture) {
        SDL_QueryTexture(mTexture, nullptr, nullptr, &w, nullptr);
    }
    return w;
}

int SpriteSheet::textureHeight() const {
    int h = 0;
    if (mTexture) {
        SDL_QueryTexture(mTexture, nullptr, nullptr, nullptr, &h);
    }
    return h;
}

void SpriteSheet::draw(int col, int row, float x, float y, float originX, float originY, float scale,
                       float angleRad, bool flipX, SDL_Color mod) const {
    drawCell(mTexture, col, row, x, y, originX, originY, scale, angleRad, flipX, mod);
}

void SpriteSheet::drawSilhouette(int col, int row, float x, float y, float originX, float originY,
                                 float scale, float angleRad, bool flipX, SDL_Color mod) const {
    drawCell(mSilhouette, col, row, x, y, originX, originY, scale, angleRad, flipX, mod);
}

void SpriteSheet::drawCell(SDL_Texture* texture, int col, int row, float x, float y, float originX,
                           float originY, float scale, float angleRad, bool flipX, SDL_Color mod) const {
    if (!texture || !GlobalGameRenderer) {
        return;
    }
    // Example: col 2, row 1 with 64×32 cells gives the source rectangle at (128, 32).
    SDL_Rect src{col * mCellW, row * mCellH, mCellW, mCellH};
    // The origin is in unscaled cell pixels and is placed at (x, y): x 100, originX 32 and scale 2
    // give dst.x 36 and width 128.
    SDL_FRect dst{x - originX * scale, y - originY * scale, mCellW * scale, mCellH * scale};
    SDL_FPoint centre{originX * scale, originY * scale};
    // Only the corner goes through the view transform; the size and the rotation pivot, both
    // relative to the corner, are multiplied by the zoom.
    if (ViewZoomActive()) {
        Vec2 corner = ViewApply({dst.x, dst.y});
        float zoom = ViewZoom();
        dst = SDL_FRect{corner.x, corner.y, dst.w * zoom, dst.h * zoom};
        centre.x *= zoom;
        centre.y *= zoom;
    }
    // Tint and alpha are set on every draw because they stay on the texture and would otherwise
    // carry over from the last call.
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    // SDL takes the angle in degrees; 57.29578 converts radians to degrees.
    SDL_RenderCopyExF(GlobalGameRenderer, texture, &src, &dst, angleRad * 57.29578f, &centre,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}
