// Preferences in their own file beside the save file: read once at start, written on each change;
// the window's full screen and the mixer's pause.
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "SaveGame.hpp"
#include "Settings.hpp"

void KelvoraEngine::loadSettings() {
    mPrefs.mPath.clear();
    if (mLaunch.mNoSave) {
        return;
    }
    const std::string savePath =
        mLaunch.mSaveFileOverride.empty() ? SaveGame::DefaultPath() : mLaunch.mSaveFileOverride;
    mPrefs.mPath = Settings::PathNextTo(savePath);
    if (mPrefs.mPath.empty() || !Settings::Exists(mPrefs.mPath)) {
        return;
    }
    GameSettings st;
    std::string error;
    if (!Settings::Load(mPrefs.mPath, st, error)) {
        LOG_WARN("settings not read, written afresh: %s", error.c_str());
        return;
    }
    mPrefs.mLoaded = true;
    if (mLaunch.mStartLanguage < 0 && st.mLanguage != CurrentLanguage()) {
        setLanguage(st.mLanguage, false);
    }
    mPrefs.mShowChart = st.mShowMinimap;
    mPrefs.mFollowBait = st.mCamFollowBait;
    mGame.setFloodlightMode(st.mLightMode);
    mPrefs.mZoomLevel = st.mZoomLevel;
    mPrefs.mEffectsVolumePct = st.mEffectsVolumePct;
    mPrefs.mAmbienceVolumePct = st.mAmbienceVolumePct;
    mPrefs.mRumble = st.mRumble;
    mPrefs.mRumbleStrengthPct = st.mRumbleStrengthPct;
    mKeys.apply(st.mKeys);
    // A [keys] section the game did not write in full (by hand, or from an older game) is written
    // again with every action, so the player sees them all; the other lines stay as they were read.
    if (st.mKeys != mKeys.lines()) {
        st.mKeys = mKeys.lines();
        std::string writeError;
        if (!Settings::Save(mPrefs.mPath, st, writeError)) {
            LOG_ERROR("settings write failed: %s", writeError.c_str());
        }
    }
    mEngineSound.setVolumes(mPrefs.mEffectsVolumePct, mPrefs.mAmbienceVolumePct);
    mHud.refreshStatusSoon();
    if (st.mFullscreen && GlobalGameWindow) {
        SDL_SetWindowFullscreen(GlobalGameWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    LOG_INFO("settings: %s", mPrefs.mPath.c_str());
}

void KelvoraEngine::saveSettings() {
    if (mPrefs.mPath.empty()) {
        return;
    }
    GameSettings st;
    st.mLanguage = CurrentLanguage() == LANG_DE ? 1 : 0;
    st.mFullscreen = GlobalGameWindow && (SDL_GetWindowFlags(GlobalGameWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    st.mShowMinimap = mPrefs.mShowChart;
    st.mCamFollowBait = mPrefs.mFollowBait;
    st.mLightMode = mGame.floodlightMode();
    st.mZoomLevel = mPrefs.mZoomLevel;
    st.mEffectsVolumePct = mPrefs.mEffectsVolumePct;
    st.mAmbienceVolumePct = mPrefs.mAmbienceVolumePct;
    st.mRumble = mPrefs.mRumble;
    st.mRumbleStrengthPct = mPrefs.mRumbleStrengthPct;
    st.mKeys = mKeys.lines();
    std::string error;
    if (!Settings::Save(mPrefs.mPath, st, error)) {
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
    if (full) {
        fitWindowToDisplay();
    }
    saveSettings();
}

// Sound channels run only while the help is closed and the window has the focus.
void KelvoraEngine::updateSoundPause() {
    mEngineSound.setPaused(mHud.helpOpen() || !mWindowFocused);
}
