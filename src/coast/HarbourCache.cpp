// Scenery recorded once and replayed every frame. A part is painted through a painter whose view
// has the camera at the origin, so each vertex holds the screen position minus the camera; the
// replay subtracts the camera as the painter's S() would have, giving the very same floats. Rims of
// discs and moved shadows were summed from camera-relative points; they are summed again the same
// way on replay.
#include "HarbourPaint.hpp"

#include <cstddef>

namespace Harbour {

void SceneryCache::prepare(const Painter& p, float key, float key2) {
    mView = p.v;
    mView.mCamX = 0.0f;
    mView.mCamY = 0.0f;
    if (p.v.mLandLight == mLandLight && p.v.mDaylight == mDaylight && p.v.mTwilight == mTwilight &&
        key == mKey && key2 == mKey2) {
        mChanging = false;
        mChanged = false;
        return;
    }
    mChanging = mChanged;
    mChanged = true;
    mLandLight = p.v.mLandLight;
    mDaylight = p.v.mDaylight;
    mTwilight = p.v.mTwilight;
    mKey = key;
    mKey2 = key2;
    forget();
}

void SceneryCache::forget() {
    for (Span& s : mParts) {
        s = Span{};
    }
    mBody.mVerts.clear();
    mBody.mIndices.clear();
    mFixups.clear();
}

bool SceneryCache::has(int id) const {
    return id >= 0 && id < static_cast<int>(mParts.size()) && mParts[static_cast<size_t>(id)].mVert >= 0;
}

int SceneryCache::recordedParts() const {
    int n = 0;
    for (const Span& s : mParts) {
        n += s.mVert >= 0 ? 1 : 0;
    }
    return n;
}

void SceneryCache::begin(const Painter& live, Painter& rec, int id) {
    if (id >= static_cast<int>(mParts.size())) {
        mParts.resize(static_cast<size_t>(id) + 1);
    }
    rec.mOx = live.mOx;
    rec.mOy = live.mOy;
    rec.mSc = live.mSc;
    rec.mHaze = live.mHaze;
    rec.mRecording = this;
    Span& s = mParts[static_cast<size_t>(id)];
    s.mVert = static_cast<int>(mBody.mVerts.size());
    s.mIndex = static_cast<int>(mBody.mIndices.size());
    s.mFixup = static_cast<int>(mFixups.size());
}

void SceneryCache::end(int id) {
    Span& s = mParts[static_cast<size_t>(id)];
    s.mVerts = static_cast<int>(mBody.mVerts.size()) - s.mVert;
    s.mIndices = static_cast<int>(mBody.mIndices.size()) - s.mIndex;
    s.mFixups = static_cast<int>(mFixups.size()) - s.mFixup;
    // A part never lights anything; a halo would not follow the camera.
    mGlow.mVerts.clear();
    mGlow.mIndices.clear();
}

void SceneryCache::emit(Painter& p, int id) const {
    const Span& s = mParts[static_cast<size_t>(id)];
    if (s.mIndices == 0) {
        return;
    }
    std::vector<SDL_Vertex>& verts = p.body.mVerts;
    std::vector<int>& indices = p.body.mIndices;
    const int base = static_cast<int>(verts.size());
    const float camX = p.v.mCamX;
    const float camY = p.v.mCamY;
    const auto from = mBody.mVerts.begin() + s.mVert;
    verts.insert(verts.end(), from, from + s.mVerts);
    for (auto it = verts.begin() + base; it != verts.end(); ++it) {
        it->position.x -= camX;
        it->position.y -= camY;
    }
    for (int i = 0; i < s.mFixups; ++i) {
        const Fixup& f = mFixups[static_cast<size_t>(s.mFixup + i)];
        const Vec2 at{f.mBase.x - camX, f.mBase.y - camY};
        Vec2 add = f.mA;
        if (f.mKind == 1) {
            add = Vec2{(f.mA.x - camX) - (f.mB.x - camX), (f.mA.y - camY) - (f.mB.y - camY)};
        }
        SDL_FPoint& pos = verts[static_cast<size_t>(base + f.mVert - s.mVert)].position;
        pos.x = at.x + add.x;
        pos.y = at.y + add.y;
    }
    const int shift = base - s.mVert;
    const size_t first = indices.size();
    const auto at = mBody.mIndices.begin() + s.mIndex;
    indices.insert(indices.end(), at, at + s.mIndices);
    for (auto it = indices.begin() + static_cast<std::ptrdiff_t>(first); it != indices.end(); ++it) {
        *it += shift;
    }
}

} // namespace Harbour
