// The start screen: fade in, pulsing hint, skip, fade out.
#include "Draw.hpp"
#include "FrameTiming.hpp"
#include "KelvoraEngine.hpp"

void KelvoraEngine::skipSplash() {
    if (mSplashActive) {
        mSplashMs = SplashSkip(mSplashMs);
    }
}

void KelvoraEngine::renderSplash() {
    // Nothing is drawn once the splash has ended, or while its texture or the renderer is missing.
    if (!mSplashActive || !mSplashTex || !GlobalGameRenderer) {
        return;
    }
    const float W = static_cast<float>(GlobalScreenWidth);
    const float H = static_cast<float>(GlobalScreenHeight);
    // The black backdrop and the image run on one clock. The image fades in over a fully black
    // backdrop, then both fade out together, so the game shows through at the end.
    int backdrop = static_cast<int>(255.0f * SplashBackdropAlpha(mSplashMs));
    FillRectGradient(0, 0, W, H, Rgba(0, 0, 0, backdrop), Rgba(0, 0, 0, backdrop));
    SDL_SetTextureAlphaMod(mSplashTex, static_cast<Uint8>(255.0f * SplashImageAlpha(mSplashMs)));
    SDL_RenderCopy(GlobalGameRenderer, mSplashTex, nullptr, nullptr);

    float hint = SplashHintAlpha(mSplashMs);
    // A negative alpha hides the hint. When shown, it is centred horizontally with its top 46
    // pixels above the bottom edge.
    if (hint >= 0.0f && mSplashHint && mSplashHint->mImage) {
        mSplashHint->setPosition((GlobalScreenWidth - mSplashHint->mDest.w) / 2, GlobalScreenHeight - 46);
        SDL_SetTextureAlphaMod(mSplashHint->mImage, static_cast<Uint8>(255.0f * hint));
        mSplashHint->draw();
    }
}
