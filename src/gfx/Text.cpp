#include "Text.hpp"

#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "Draw.hpp"
#include "Log.hpp"

#include <SDL_ttf.h>
#include <cstdarg>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Point size -> open font; a size that failed to open stays in the map as null and is not tried
// again, so a broken font file costs one attempt per size instead of one per label update.
std::map<int, TTF_Font*>& FontCache() {
    static std::map<int, TTF_Font*> sFonts;
    return sFonts;
}

// Font failures already written to the log: every size fails the same way when the file is broken,
// so one record per distinct reason tells the whole story.
std::set<std::string>& LoggedFontFailures() {
    static std::set<std::string> sLogged;
    return sLogged;
}

enum FontFailure { FONT_OPEN_FAILED, FONT_RENDER_FAILED };

bool FirstFontFailure(FontFailure kind, const char* reason) {
    return LoggedFontFailures().insert(std::to_string(kind) + ':' + reason).second;
}

TTF_Font* FontForSize(int pointSize) {
    auto& cache = FontCache();
    auto it = cache.find(pointSize);
    if (it != cache.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    const char* reason = "font engine not started";
    if (TTF_WasInit()) {
        // Remembered even when it failed; without the font engine nothing is remembered, since
        // the engine may still be started later.
        font = TTF_OpenFont(AssetFile(ASSET_FONT).c_str(), pointSize);
        cache[pointSize] = font;
        reason = font ? "" : TTF_GetError();
    }
    if (!font) {
        if (FirstFontFailure(FONT_OPEN_FAILED, reason)) {
            LOG_ERROR("Can't open font: %s: %s", AssetFile(ASSET_FONT).c_str(), reason);
        }
        return nullptr;
    }
    // The font file is the bold face itself: no bold style on top, which some SDL_ttf versions
    // would apply as a second, smearing emboldening.
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return font;
}

} // namespace

void CloseTextFonts() {
    for (auto& entry : FontCache()) {
        if (entry.second) {
            TTF_CloseFont(entry.second);
        }
    }
    FontCache().clear();
    // The next start tries (and reports) again.
    LoggedFontFailures().clear();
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
        // A font that opens but cannot draw its glyphs (a damaged file) fails here on every label.
        const char* reason = TTF_GetError();
        if (FirstFontFailure(FONT_RENDER_FAILED, reason)) {
            LOG_ERROR("Can't render text with font %s: %s", AssetFile(ASSET_FONT).c_str(), reason);
        }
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
