// The scene's draw order: one table per world, back to front, and DrawScene drawing through it.
#include "Scene.hpp"
#include "../support/GameFixture.hpp"
#include "../support/ProcessState.hpp"
#include "../support/SoftwareCanvas.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(int world) {
    std::vector<std::string> names;
    for (const SceneLayer& layer : SceneLayers(world)) {
        names.emplace_back(layer.mName ? layer.mName : "");
    }
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

TEST(Scene, EachWorldListsItsLayersBackToFront) {
    // Layers every world draws, in the order they must come: what lies behind first.
    const std::vector<std::string> shared = {
        "sky",      "distant land", "islands", "water",           "light rays", "boat light",
        "seabed",   "bait balls",   "fish",    "sharks and rays", "deep sea",   "jellyfish",
        "seabirds", "parked boat",  "boat",    "player",          "rod",        "surface"};
    struct Case {
        int mWorld;
        std::vector<std::string> mOwn;   // only in this world
        std::vector<std::string> mOther; // only in the other world
    };
    const Case cases[] = {
        {WORLD_HOME,
         {"harbour backdrop", "coast", "harbour gulls", "jetties"},
         {"icebergs", "icebergs under water", "polar animals under water", "ice floes", "polar birds"}},
        {WORLD_SOUTH,
         {"icebergs", "icebergs under water", "polar animals under water", "ice floes", "polar birds"},
         {"harbour backdrop", "coast", "jetties"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mWorld);
        const std::vector<std::string> names = Names(c.mWorld);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "sky");
        EXPECT_EQ(names.back(), "surface") << "the surface overlay lies over everything";
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a layer twice";
        int last = -1;
        for (const std::string& name : shared) {
            const int at = IndexOf(names, name);
            EXPECT_GT(at, last) << name << " missing or out of order";
            last = std::max(last, at);
        }
        for (const std::string& name : c.mOwn) {
            EXPECT_GE(IndexOf(names, name), 0) << name;
        }
        for (const std::string& name : c.mOther) {
            EXPECT_EQ(IndexOf(names, name), -1) << name;
        }
        for (const SceneLayer& layer : SceneLayers(c.mWorld)) {
            EXPECT_NE(layer.mDraw, nullptr) << layer.mName;
        }
    }
    // Where the layers of one world sit among the shared ones.
    const std::vector<std::string> home = Names(WORLD_HOME);
    EXPECT_LT(IndexOf(home, "harbour backdrop"), IndexOf(home, "water"));
    EXPECT_GT(IndexOf(home, "coast"), IndexOf(home, "fish")) << "the pier stands in front of the fish";
    EXPECT_LT(IndexOf(home, "coast"), IndexOf(home, "boat"));
    EXPECT_LT(IndexOf(home, "jetties"), IndexOf(home, "boat"));
    const std::vector<std::string> south = Names(WORLD_SOUTH);
    EXPECT_LT(IndexOf(south, "icebergs"), IndexOf(south, "water"));
    EXPECT_EQ(IndexOf(south, "icebergs under water"), IndexOf(south, "water") + 1);
    EXPECT_LT(IndexOf(south, "ice floes"), IndexOf(south, "boat"));
    EXPECT_LT(IndexOf(south, "polar birds"), IndexOf(south, "boat"));
}

// DrawScene on a software canvas: the game's world layers, one after the other. A game without its
// sprite sheets draws everything that is not a sprite.
class SceneDraw : public ::testing::Test {
  protected:
    SceneDraw() : mCanvas(1280, 720) {}
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A game at noon in the world, stepped once so that its light is worked out.
    static void prepare(Game& game, int world) {
        Events events;
        if (world != WORLD_HOME) {
            game.enterWorld(world, events);
        }
        game.mTime.setHour(12.0f);
        game.step(16, Controls(), events);
    }
    static unsigned long long layerTriangles(const SceneLayer& layer, const FrameView& view,
                                             const Game& game) {
        ResetSubmittedTriangles();
        layer.mDraw(view, game, SceneExtras{});
        return SubmittedTriangles();
    }

    SoftwareCanvas mCanvas;
};

TEST_F(SceneDraw, DrawSceneDrawsThroughTheWorldsTable) {
    struct Case {
        int mWorld;
        float mCamX;           // the harbour at home, the bergs in the south
        const char* mOwnLayer; // a layer of this world only that has something to draw here
    };
    for (const Case c : {Case{WORLD_HOME, 300.0f, "coast"}, Case{WORLD_SOUTH, 5760.0f, "icebergs"}}) {
        SCOPED_TRACE(c.mWorld);
        Game game;
        prepare(game, c.mWorld);
        CameraState camera;
        camera.mCamX = c.mCamX;
        camera.mCamY = -144.0f;
        const FrameView view = SceneView(game, camera);
        ASSERT_EQ(view.mWorldIndex, c.mWorld);

        // Layer by layer, back to front, on its own.
        unsigned long long sum = 0;
        mCanvas.clear();
        for (const SceneLayer& layer : SceneLayers(c.mWorld)) {
            const unsigned long long n = layerTriangles(layer, view, game);
            sum += n;
            const std::string name = layer.mName;
            if (name == "sky" || name == "water" || name == "seabed" || name == "surface" ||
                name == c.mOwnLayer) {
                EXPECT_GT(n, 0u) << name << " draws nothing";
            }
        }
        std::vector<SDL_Color> layered;
        for (int y = 0; y < 720; y += 4) {
            for (int x = 0; x < 1280; x += 4) {
                layered.push_back(mCanvas.at(x, y));
            }
        }

        // The same through DrawScene: the same triangles and the same picture.
        mCanvas.clear();
        ResetSubmittedTriangles();
        DrawScene(view, game, SceneExtras{});
        EXPECT_EQ(SubmittedTriangles(), sum);
        EXPECT_GT(sum, 1000u);
        size_t i = 0;
        int differ = 0;
        for (int y = 0; y < 720; y += 4) {
            for (int x = 0; x < 1280; x += 4) {
                const SDL_Color a = layered[i++];
                const SDL_Color b = mCanvas.at(x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(mCanvas.countNonBlack(), 1280 * 720 * 9 / 10) << "the scene covers the screen";
    }
}

} // namespace
