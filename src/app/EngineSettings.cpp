// Preferences in their own file beside the save file: read once at start, written on each change.
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "SaveGame.hpp"
#include "Settings.hpp"

void KelvoraEngine::loadSettings() {
    mSettingsPath.clear();
    if (mNoSave) {
        return;
    }
    const std::string savePath = mSaveFileOverride.empty() ? SaveGame::DefaultPath() : mSaveFileOverride;
    mSettingsPath = Settings::PathNextTo(savePath);
    if (mSettingsPath.empty() || !Settings::Exists(mSettingsPath)) {
        return;
    }
    GameSettings st;
    std::string error;
    if (!Settings::Load(mSettingsPath, st, error)) {
        LOG_WARN("settings not read, written afresh: %s", error.c_str());
        return;
    }
    mSettingsLoaded = true;
    if (mStartLanguage < 0 && st.mLanguage != CurrentLanguage()) {
        setLanguage(st.mLanguage, false);
    }
    mShowMinimap = st.mShowMinimap;
    mCamFollowBait = st.mCamFollowBait;
    mBoatLightMode = st.mLightMode;
    mZoomLevel = st.mZoomLevel;
    mEffectsVolumePct = st.mEffectsVolumePct;
    mAmbienceVolumePct = st.mAmbienceVolumePct;
    mEngineSound.setVolumes(mEffectsVolumePct, mAmbienceVolumePct);
    mHudRefreshMs = 0;
    if (st.mFullscreen && GlobalGameWindow) {
        SDL_SetWindowFullscreen(GlobalGameWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    LOG_INFO("settings: %s", mSettingsPath.c_str());
}

void KelvoraEngine::saveSettings() {
    if (mSettingsPath.empty()) {
        return;
    }
    GameSettings st;
    st.mLanguage = CurrentLanguage() == LANG_DE ? 1 : 0;
    st.mFullscreen = GlobalGameWindow && (SDL_GetWindowFlags(GlobalGameWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    st.mShowMinimap = mShowMinimap;
    st.mCamFollowBait = mCamFollowBait;
    st.mLightMode = mBoatLightMode;
    st.mZoomLevel = mZoomLevel;
    st.mEffectsVolumePct = mEffectsVolumePct;
    st.mAmbienceVolumePct = mAmbienceVolumePct;
    std::string error;
    if (!Settings::Save(mSettingsPath, st, error)) {
        LOG_ERROR("settings write failed: %s", error.c_str());
    }
}

void KelvoraEngine::toggleFullscreen() {
    if (!GlobalGameWindow) {
        return;
    }
    // SDL_WINDOW_FULLSCREEN is part of the desktop flag too: any full screen counts.
    const bool full = (SDL_GetWindowFlags(GlobalGameWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(GlobalGameWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LOG_ERROR("fullscreen toggle failed: %s", SDL_GetError());
        return;
    }
    saveSettings();
}
