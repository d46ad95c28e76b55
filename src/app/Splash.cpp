/*
 * Shows a splash image over a black backdrop with a start hint, fading by elapsed time. load
 * creates the texture and the hint text and makes the splash active. update advances the clock and
 * frees the texture once SPLASH_END_MS has passed, and skip moves the clock to whatever SplashSkip
 * returns. draw takes the backdrop, image and hint alpha for the current time from the
 * Splash*Alpha functions. release, also run by the destructor, frees the texture and the hint.
 */
#include "Splash.hpp"

#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "Draw.hpp"
#include "FrameTiming.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Text.hpp"

#include <SDL_image.h>

Splash::~Splash() {
    release();
}

// If there is no renderer or the image fails to load, the splash never becomes active, so update,
// skip and draw do nothing.
void Splash::load(bool touchLayout) {
    const std::string file = AssetFile(ASSET_SPLASH);
    mTexture = GlobalGameRenderer ? IMG_LoadTexture(GlobalGameRenderer, file.c_str()) : nullptr;
    if (!mTexture) {
        LOG_ERROR("Can't load %s: %s", file.c_str(), SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
    mActive = true;
    mMs = 0.0f;
    mHint = new Text(0, 0, 0, 0, 16, 0, 0, 0, 0, 236, 230, 212, 230);
    mHint->updateText("%s", touchLayout ? Tr("Tap to start", "Tippen zum Starten")
                                        : Tr("Press any key to start", "Taste drücken zum Starten"));
}

void Splash::release() {
    if (mTexture) {
        SDL_DestroyTexture(mTexture);
        mTexture = nullptr;
    }
    delete mHint;
    mHint = nullptr;
}

void Splash::update(float dtMs) {
    if (!mActive) {
        return;
    }
    mMs += dtMs;
    if (mMs >= SPLASH_END_MS) {
        mActive = false;
        // Only the texture is freed when the time runs out; the hint text lives on until release.
        if (mTexture) {
            SDL_DestroyTexture(mTexture);
            mTexture = nullptr;
        }
    }
}

void Splash::skip() {
    if (mActive) {
        mMs = SplashSkip(mMs);
    }
}

void Splash::draw() const {
    if (!mActive || !mTexture || !GlobalGameRenderer) {
        return;
    }
    const float W = static_cast<float>(GlobalScreenWidth);
    const float H = static_cast<float>(GlobalScreenHeight);
    const int backdrop = static_cast<int>(255.0f * SplashBackdropAlpha(mMs));
    FillRectGradient(0, 0, W, H, Rgba(0, 0, 0, backdrop), Rgba(0, 0, 0, backdrop));
    SDL_SetTextureAlphaMod(mTexture, static_cast<Uint8>(255.0f * SplashImageAlpha(mMs)));
    SDL_RenderCopy(GlobalGameRenderer, mTexture, nullptr, nullptr);

    const float hint = SplashHintAlpha(mMs);
    // A negative hint alpha keeps the hint hidden.
    if (hint >= 0.0f && mHint && mHint->mImage) {
        mHint->setPosition((GlobalScreenWidth - mHint->mDest.w) / 2, GlobalScreenHeight - 46);
        SDL_SetTextureAlphaMod(mHint->mImage, static_cast<Uint8>(255.0f * hint));
        mHint->draw();
    }
}
