// Scenery kept from frame to frame: a part recorded under one camera and replayed under another
// gives exactly the triangles painting it afresh gives, a change of light forgets what was
// recorded, and a rock face kept across a moving camera matches one worked out for that view alone.
#include "../support/FrameViewAt.hpp"
#include "Harbour.hpp"
#include "HarbourPaint.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Harbour::Painter;
using Harbour::SceneryCache;

// A copy of a painter's body vertices and indices, taken so the painter can go out of scope while
// its output is still compared.
struct Triangles {
    std::vector<SDL_Vertex> mVerts;
    std::vector<int> mIndices;
};

// Copies the vectors out of `p.body`. The tests call this inside an inner block, before that
// block's painter is destroyed.
Triangles Body(const Painter& p) {
    return Triangles{p.body.mVerts, p.body.mIndices};
}

// Bit for bit: the same positions, colours and indices.
void ExpectSame(const Triangles& a, const Triangles& b, const char* what) {
    // The size check comes first and is fatal, so the loop below never indexes past the end of
    // `b`. Indices are compared as whole vectors.
    ASSERT_EQ(a.mVerts.size(), b.mVerts.size()) << what;
    ASSERT_EQ(a.mIndices, b.mIndices) << what;
    for (size_t i = 0; i < a.mVerts.size(); ++i) {
        const SDL_Vertex& u = a.mVerts[i];
        const SDL_Vertex& v = b.mVerts[i];
        // Exact float equality, not a tolerance: a replayed part must reproduce every coordinate
        // bit for bit.
        ASSERT_EQ(u.position.x, v.position.x) << what << " vertex " << i;
        ASSERT_EQ(u.position.y, v.position.y) << what << " vertex " << i;
        ASSERT_EQ(u.color.r, v.color.r) << what << " vertex " << i;
        ASSERT_EQ(u.color.g, v.color.g) << what << " vertex " << i;
        ASSERT_EQ(u.color.b, v.color.b) << what << " vertex " << i;
        ASSERT_EQ(u.color.a, v.color.a) << what << " vertex " << i;
    }
}

// Dusk, so that every lighting term is at work.
FrameView DuskAt(float camX, float camY) {
    // Every lighting field is fixed here, so two views made by this function differ only in camera
    // position.
    FrameView v = FrameViewAt(camX, camY);
    v.mLandLight = 0.63f;
    v.mDaylight = 0.41f;
    v.mTwilight = 0.37f;
    v.mTime = 812.25f;
    v.mHour = 19.4f;
    return v;
}

// Origin, scale and haze copied onto a painter before it draws. The fresh, recording and replaying
// painters all get the same transform, so the camera is the only thing that differs between them.
struct Transform {
    float mOx = 0.0f;
    float mOy = 0.0f;
    float mSc = 1.0f;
    float mHaze = 0.0f;
    void apply(Painter& p) const {
        p.mOx = mOx;
        p.mOy = mOy;
        p.mSc = mSc;
        p.mHaze = mHaze;
    }
};

struct Drawing {
    const char* mName;
    Transform mTransform;
    std::function<void(Painter&, SceneryCache*)> mDraw; // paints through the cache when given one
};

const Harbour::HouseDef HOUSE = Harbour::kFrontHouses[1]; // gable on the right

// Each entry paints once with a null cache, which paints straight and gives the reference. It then
// paints again with a cache, through `CachedPart` or a draw call that takes the cache, always
// under key 0.
const Drawing DRAWINGS[] = {
    {"spruce",
     {},
     [](Painter& p, SceneryCache* c) {
         Harbour::CachedPart(p, c, 0, [](Painter& q) {
             Harbour::Tree(q, Harbour::TREE_SPRUCE, 333.3f, -120.7f, 61.0f, 0.2f, 2011u);
         });
     }},
    {"pine far off",
     {0.0f, 0.0f, 1.0f, 0.45f},
     [](Painter& p, SceneryCache* c) {
         Harbour::CachedPart(p, c, 0, [](Painter& q) {
             Harbour::Tree(q, Harbour::TREE_PINE, 911.1f, -40.3f, 48.0f, 0.0f, 77u);
         });
     }},
    {"birch and bush",
     {},
     [](Painter& p, SceneryCache* c) {
         Harbour::CachedPart(p, c, 0, [](Painter& q) {
             Harbour::Tree(q, Harbour::TREE_BIRCH, 120.45f, -66.6f, 40.0f, 0.0f, 3001u);
             Harbour::Tree(q, Harbour::TREE_BUSH, 141.2f, -60.1f, 9.0f, 0.0f, 4270u);
         });
     }},
    {"boulders with their shadows",
     {},
     [](Painter& p, SceneryCache* c) {
         Harbour::CachedPart(p, c, 0, [](Painter& q) {
             Harbour::Boulder(q, 403.7f, -88.25f, 9.3f, SDL_Color{120, 112, 100, 255}, 1045u, 17, true);
             Harbour::Boulder(q, 431.1f, -61.9f, 4.4f, SDL_Color{140, 126, 110, 255}, 1146u, 3, true);
         });
     }},
    {"a house, scaled about an origin",
     {250.0f, -40.0f, 1.3f, 0.0f},
     [](Painter& p, SceneryCache* c) { Harbour::DrawHouse(p, HOUSE, -30.5f, 951u, 0.4f, c, 0); }},
    {"the lighthouse at its hill scale",
     {556.0f, -180.0f, 1.6f, 0.0f},
     [](Painter& p, SceneryCache* c) { Harbour::DrawLighthouse(p, 556.0f, -180.0f, 0.0f, c, 0); }},
    {"stairs",
     {},
     [](Painter& p, SceneryCache* c) {
         Harbour::CachedPart(p, c, 0,
                             [](Painter& q) { Harbour::DrawStairs(q, 300.0f, -17.0f, 424.0f, -171.3f); });
     }},
};

// The two cameras differ by about 381 in x and 14 in y. Replaying must therefore re-place the
// recorded triangles, not reuse screen positions.
TEST(SceneryCacheTest, ReplayUnderAnotherCameraEqualsPaintingAfresh) {
    const FrameView first = DuskAt(-123.37f, -301.9f);
    const FrameView later = DuskAt(257.81f, -288.13f);
    for (const Drawing& d : DRAWINGS) {
        Triangles fresh;
        {
            Painter p(later);
            d.mTransform.apply(p);
            d.mDraw(p, nullptr);
            fresh = Body(p);
        }
        // Without this, an empty drawing would pass the comparison trivially.
        ASSERT_FALSE(fresh.mIndices.empty()) << d.mName;
        SceneryCache cache;
        {
            Painter p(first);
            d.mTransform.apply(p);
            // `prepare` runs before drawing in both the recording frame and the replaying frame,
            // in the same order.
            cache.prepare(p);
            d.mDraw(p, &cache);
        }
        // Recorded after the first frame. The replay below must leave this count unchanged,
        // showing the part was reused rather than painted again.
        const int recorded = cache.recordedParts();
        Painter p(later);
        d.mTransform.apply(p);
        cache.prepare(p);
        d.mDraw(p, &cache);
        EXPECT_EQ(cache.recordedParts(), recorded) << d.mName << ": replayed, not recorded again";
        ExpectSame(fresh, Body(p), d.mName);
    }
}

TEST(SceneryCacheTest, ANewLightOrKeyForgetsThePartsAndRecordsInTheNewLight) {
    const auto tree = [](Painter& q) {
        Harbour::Tree(q, Harbour::TREE_BIRCH, 50.0f, -80.0f, 30.0f, 0.0f, 9u);
    };
    SceneryCache cache;
    const FrameView dusk = DuskAt(0.0f, -200.0f);
    {
        Painter p(dusk);
        cache.prepare(p);
        // Records the tree under key 3. Key 2 was never used, so `has(2)` stays false.
        cache.part(p, 3, tree);
        EXPECT_TRUE(cache.has(3));
        EXPECT_FALSE(cache.has(2));
        // The same painter with an added argument of 7 counts as a new key, and part 3 is
        // forgotten.
        cache.prepare(p, 7.0f);
        EXPECT_FALSE(cache.has(3)) << "another key";
    }
    struct Change {
        const char* mName;
        void (*mApply)(FrameView&);
    };
    const Change changes[] = {
        {"land light", [](FrameView& v) { v.mLandLight += 0.01f; }},
        {"daylight", [](FrameView& v) { v.mDaylight = 0.9f; }},
        {"twilight", [](FrameView& v) { v.mTwilight = 0.0f; }},
    };
    // Each pass first records part 3 again under the unchanged dusk view. The camera also moves
    // between the two views, but the first test shows a camera move alone replays, so the
    // forgotten part here is due to the one light field that changed.
    for (const Change& change : changes) {
        {
            Painter p(dusk);
            cache.prepare(p);
            cache.part(p, 3, tree);
        }
        FrameView v = DuskAt(10.0f, -190.0f);
        change.mApply(v);
        Triangles fresh;
        {
            Painter p(v);
            tree(p);
            fresh = Body(p);
        }
        Painter p(v);
        cache.prepare(p);
        // After `prepare` under the changed light, nothing is held yet. The `part` call below must
        // record in the new light and match a fresh painting.
        EXPECT_FALSE(cache.has(3)) << change.mName;
        cache.part(p, 3, tree);
        ExpectSame(fresh, Body(p), change.mName);
    }
}

// Through dusk the light changes every frame: parts are painted straight then, and kept again once
// the light holds. Every frame gives what painting afresh gives.
TEST(SceneryCacheTest, WhileTheLightChangesEveryFramePartsArePaintedStraight) {
    const auto tree = [](Painter& q) {
        Harbour::Tree(q, Harbour::TREE_SPRUCE, 70.0f, -90.0f, 44.0f, 0.1f, 21u);
    };
    struct Frame {
        float mLandLight;
        int mRecorded; // parts held after the frame
    };
    // `mRecorded` is the count expected after each frame. Recording resumes only once 0.62
    // repeats; 0.64, following straight after 0.63, is painted straight and holds nothing.
    const Frame frames[] = {{0.60f, 1}, {0.61f, 0}, {0.62f, 0}, {0.62f, 1},
                            {0.62f, 1}, {0.63f, 1}, {0.64f, 0}};
    SceneryCache cache;
    float camX = 0.0f;
    for (const Frame& f : frames) {
        FrameView v = DuskAt(camX, -150.0f);
        v.mLandLight = f.mLandLight;
        // The camera advances 13.7 every frame, so even frames with a repeated light come from a
        // new view.
        camX += 13.7f;
        Triangles fresh;
        {
            Painter p(v);
            tree(p);
            fresh = Body(p);
        }
        Painter p(v);
        cache.prepare(p);
        cache.part(p, 0, tree);
        // Checked every frame, whether the part was recorded, replayed or painted straight; the
        // comparison below must hold in all three cases.
        EXPECT_EQ(cache.recordedParts(), f.mRecorded) << f.mLandLight;
        ExpectSame(fresh, Body(p), "tree");
    }
}

// The hill's face as the camera pans across it at both zooms: one face kept all along must give what
// a face worked out for each view alone gives, and a second frame at the same place records nothing.
TEST(SceneryCacheTest, ARockFaceKeptWhileTheCameraPansMatchesOneWorkedOutForEachView) {
    // One cache lives through all 16 views, while each view's reference uses its own new cache.
    // The pan ends by jumping back from 505 to 6, so the kept face must also cope with a reversed
    // move.
    Harbour::RockFaceCache kept;
    for (float zoom : {1.0f, 2.0f}) {
        for (float camX : {-300.0f, -217.5f, -13.25f, 2.0f, 101.75f, 333.3f, 505.0f, 6.0f}) {
            FrameView v = DuskAt(camX, -330.0f);
            v.mZoom = zoom;
            // At zoom 2 the view origin is shifted by 320, which also enters the visibility test
            // below.
            v.mViewOX = zoom > 1.0f ? 320.0f : 0.0f;
            Triangles alone;
            {
                Harbour::RockFaceCache fresh;
                Painter p(v);
                Harbour::DrawRockFace(p, fresh, Harbour::MainHillHeight, 0.0f, Harbour::HILL_END_X, 1280.0f,
                                      940u, true);
                alone = Body(p);
            }
            Painter p(v);
            Harbour::DrawRockFace(p, kept, Harbour::MainHillHeight, 0.0f, Harbour::HILL_END_X, 1280.0f, 940u,
                                  true);
            ExpectSame(alone, Body(p), "rock face");
            // For views whose x plus origin is under 600, the face must yield more than 40
            // triangles, so the match above is not between two near-empty bodies.
            if (camX + v.mViewOX < 600.0f) {
                EXPECT_GT(p.body.triangleCount(), 40u) << "the face is in view at " << camX;
            }
            // Drawing the identical view a second time must add no recorded parts.
            const int recorded = kept.mParts.recordedParts();
            Painter again(v);
            Harbour::DrawRockFace(again, kept, Harbour::MainHillHeight, 0.0f, Harbour::HILL_END_X, 1280.0f,
                                  940u, true);
            EXPECT_EQ(kept.mParts.recordedParts(), recorded) << camX;
        }
    }
}

} // namespace
