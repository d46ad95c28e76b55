#include "Text.hpp"

#include "Assets.hpp"
#include "Draw.hpp"
#include "Log.hpp"

#include <SDL_ttf.h>
#include <cstdarg>
#include <map>
#include <utility>
#include <vector>

namespace {

std::map<int, TTF_Font*>& FontCache() {
    static std::map<int, TTF_Font*> sFonts;
    return sFonts;
}

TTF_Font* FontForSize(int pointSize) {
    auto& cache = FontCache();
    auto it = cache.find(pointSize);
    if (it != cache.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(ASSET_FONT, pointSize) : nullptr;
    if (!font) {
        LOG_ERROR("Can't open font: %s", TTF_WasInit() ? TTF_GetError() : "font engine not started");
        return nullptr;
    }
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    cache[pointSize] = font;
    return font;
}

} // namespace

void CloseTextFonts() {
    for (auto& entry : FontCache()) {
        TTF_CloseFont(entry.second);
    }
    FontCache().clear();
}

Text::Text(int x, int y, int /*w*/, int /*h*/, int fontSize, int /*bgR*/, int /*bgG*/, int /*bgB*/,
           int /*bgA*/, int r, int g, int b, int a)
    : mColorRed(static_cast<Uint8>(r)), mColorGreen(static_cast<Uint8>(g)), mColorBlue(static_cast<Uint8>(b)),
      mColorAlpha(static_cast<Uint8>(a)), mFontSize(fontSize), mX(x), mY(y) {
    mDest = SDL_Rect{x, y, 0, 0};
}

Text::~Text() {
    releaseImage();
}

void Text::releaseImage() {
    if (mImage) {
        SDL_DestroyTexture(mImage);
        mImage = nullptr;
    }
}

void Text::updateText(const char* format, ...) {
    if (!format) {
        releaseImage();
        mText.clear();
        return;
    }
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    std::string formatted(buffer.data(), static_cast<size_t>(length));
    if (formatted == mText && mImage) {
        return; // same string: the texture already shows it
    }
    mText = std::move(formatted);

    TTF_Font* font = FontForSize(mFontSize);
    if (!font || mText.empty()) {
        return; // empty strings render nothing: the old image stays
    }
    SDL_Color colour{mColorRed, mColorGreen, mColorBlue, mColorAlpha};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, mText.c_str(), colour);
    if (!surface) {
        return;
    }
    SDL_Texture* texture =
        GlobalGameRenderer ? SDL_CreateTextureFromSurface(GlobalGameRenderer, surface) : nullptr;
    if (texture) {
        releaseImage();
        mImage = texture;
        SDL_SetTextureBlendMode(mImage, SDL_BLENDMODE_BLEND);
        mDest = SDL_Rect{mX, mY, surface->w, surface->h};
    }
    SDL_FreeSurface(surface);
}

void Text::setPosition(int x, int y) {
    mX = x;
    mY = y;
    mDest.x = x;
    mDest.y = y;
}

void Text::draw() const {
    if (!mImage || !GlobalGameRenderer) {
        return;
    }
    if (!ViewZoomActive()) {
        SDL_RenderCopy(GlobalGameRenderer, mImage, nullptr, &mDest);
        return;
    }
    Vec2 corner = ViewApply({static_cast<float>(mDest.x), static_cast<float>(mDest.y)});
    float zoom = ViewZoom();
    SDL_FRect dst{corner.x, corner.y, mDest.w * zoom, mDest.h * zoom};
    SDL_RenderCopyF(GlobalGameRenderer, mImage, nullptr, &dst);
}
