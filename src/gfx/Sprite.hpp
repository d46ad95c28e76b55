// A texture cut into equal cells, drawn scaled, rotated, flipped and tinted, optionally as a glow.
#pragma once

#include <SDL.h>

// Owns up to two textures built from one image; all cells share the same size, and cell (col, row)
// starts at (col·cellW, row·cellH).
class SpriteSheet {
  public:
    SpriteSheet() = default;
    ~SpriteSheet();
    // Copying is deleted because the sheet destroys its raw textures, so a copy would destroy them
    // twice.
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    bool load(const char* path, int cellW, int cellH, bool withSilhouette);
    void unload();

    int cellWidth() const { return mCellW; }
    int cellHeight() const { return mCellH; }
    int textureWidth() const;
    int textureHeight() const;
    bool loaded() const { return mTexture != nullptr; }

    void draw(int col, int row, float x, float y, float originX, float originY, float scale, float angleRad,
              bool flipX, SDL_Color mod) const;
    void drawSilhouette(int col, int row, float x, float y, float originX, float originY, float scale,
                        float angleRad, bool flipX, SDL_Color mod) const;

    SDL_Texture* mTexture = nullptr;
    // Exists only when load was asked for a silhouette and the renderer could make it; it is drawn
    // with additive blending.
    SDL_Texture* mSilhouette = nullptr;
    // Set by load from the caller's values without checks; they size both the source and the
    // destination rectangles.
    int mCellW = 1;
    int mCellH = 1;

  private:
    void drawCell(SDL_Texture* texture, int col, int row, float x, float y, float originX, float originY,
                  float scale, float angleRad, bool flipX, SDL_Color mod) const;
};
