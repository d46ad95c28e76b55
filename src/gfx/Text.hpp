// A string rendered once into a texture with the game's font, drawn wherever needed.
#pragma once

#include <SDL.h>
#include <string>

class Text {
  public:
    // Only position, font size and text colour matter; size and background are kept for callers' sake.
    Text(int x, int y, int w, int h, int fontSize, int bgR, int bgG, int bgB, int bgA, int r, int g, int b,
         int a);
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // printf-style; a null format clears the text. An empty result keeps the previous image.
    void updateText(const char* format, ...) SDL_PRINTF_VARARG_FUNC(2);
    void setPosition(int x, int y);
    void draw() const;

    SDL_Texture* mImage = nullptr;
    SDL_Rect mDest{0, 0, 0, 0};
    std::string mText;
    Uint8 mColorRed = 255;
    Uint8 mColorGreen = 255;
    Uint8 mColorBlue = 255;
    Uint8 mColorAlpha = 255;
    int mFontSize = 16;
    int mX = 0;
    int mY = 0;

  private:
    void releaseImage();
};

// Fonts stay open per point size; closed at shutdown before the font engine quits.
void CloseTextFonts();
