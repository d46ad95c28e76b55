// Where the game finds its data, and how the asset loaders follow the folder it found.
#include "DataFolder.hpp"
#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The candidates are the exe folder's data, a sibling share/kelvora, then the environment folder.
// A null or empty environment adds nothing, and an empty exe folder yields a relative "data" with
// no share entry.
TEST(DataFolder, CandidatesInOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(DataFolderCandidates("/opt/k/bin", nullptr), (List{"/opt/k/bin/data", "/opt/k/share/kelvora"}));
    EXPECT_EQ(DataFolderCandidates("/opt/k/bin", ""), (List{"/opt/k/bin/data", "/opt/k/share/kelvora"}));
    EXPECT_EQ(DataFolderCandidates("/usr/bin", "/srv/k"),
              (List{"/usr/bin/data", "/usr/share/kelvora", "/srv/k"}));
    EXPECT_EQ(DataFolderCandidates("", "/srv/k"), (List{"data", "/srv/k"}));
}

// A scratch tree: prefix/bin beside prefix/share/kelvora, and a folder for the variable.
class DataFolderTree : public testing::Test {
  protected:
    void SetUp() override {
        // ctest runs each test in a process of its own, side by side: one tree per test.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        mRoot = fs::path(testing::TempDir()) / (std::string("kelvora_datafolder_") + test->name());
        // Clears anything left from an earlier run before building.
        fs::remove_all(mRoot);
        for (const char* dir : {"prefix/bin/data", "prefix/share/kelvora", "env"}) {
            fs::create_directories(mRoot / dir);
        }
    }
    void TearDown() override { fs::remove_all(mRoot); }
    void put(const char* dir, const char* name) { std::ofstream(mRoot / dir / name) << "x"; }
    std::string at(const char* dir) const { return (mRoot / dir).string(); }
    fs::path mRoot;
};

// Each case calls SetUp again for a fresh tree, because the fixture's SetUp runs only once per
// test. The search stops at the first folder that holds a known data file, and mTried counts every
// folder checked, including the hit. notes.txt and kelvora.ttf.bak are not data files.
TEST_F(DataFolderTree, FirstFolderHoldingAnyDataFileWins) {
    struct Case {
        const char* besideExe; // a file put into each folder, or null
        const char* share;
        const char* env;
        const char* wantFound; // the folder found, or null
        size_t wantTried;
    };
    const Case cases[] = {
        {"kelvora.ttf", "splash.png", "boat.png", "prefix/bin/data", 1},
        {"notes.txt", "engine_idle.wav", "boat.png", "prefix/share/kelvora", 2}, // stray files are no data
        {nullptr, nullptr, "fish_cod.png", "env", 3},
        {nullptr, "kelvora.ttf.bak", nullptr, nullptr, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.besideExe) {
            put("prefix/bin/data", c.besideExe);
        }
        if (c.share) {
            put("prefix/share/kelvora", c.share);
        }
        if (c.env) {
            put("env", c.env);
        }
        // The environment folder is passed the way the variable's value would be.
        const DataSearch search = FindDataFolder(at("prefix/bin"), at("env").c_str());
        EXPECT_EQ(search.mFolder, c.wantFound ? at(c.wantFound) : "") << (c.wantFound ? c.wantFound : "none");
        EXPECT_EQ(search.mTried.size(), c.wantTried);
    }
}

// The missing-data text lists each tried folder on its own line, indented by two spaces, and names
// KELVORA_DATA. Language is reset to English afterwards, since it is process-wide.
TEST_F(DataFolderTree, NothingFoundNamesEveryFolderInBothLanguages) {
    const DataSearch search = FindDataFolder(at("prefix/bin"), at("env").c_str());
    ASSERT_TRUE(search.mFolder.empty());
    ASSERT_EQ(search.mTried.size(), 3u);
    for (int lang : {LANG_EN, LANG_DE}) {
        SetLanguage(lang);
        const std::string text = DataMissingText(search);
        for (const std::string& folder : search.mTried) {
            EXPECT_NE(text.find("\n  " + folder + "\n"), std::string::npos) << text;
        }
        EXPECT_NE(text.find("KELVORA_DATA"), std::string::npos);
        EXPECT_NE(text.find(lang == LANG_DE ? "Spieldaten" : "game data"), std::string::npos) << text;
    }
    SetLanguage(LANG_EN);
}

// Asset-table paths are rooted at the folder set last, and an empty folder restores the default
// "data/". Paths that are not in the table pass through unchanged.
TEST(DataFolder, AssetFilesFollowTheFolder) {
    EXPECT_EQ(AssetFile(ASSET_FONT), "data/kelvora.ttf");
    SetAssetFolder("/usr/share/kelvora/");
    EXPECT_EQ(AssetFile(ASSET_FONT), "/usr/share/kelvora/kelvora.ttf");
    EXPECT_EQ(AssetFile(GetSheetAsset(SHEET_BOAT).mPath), "/usr/share/kelvora/boat.png");
    EXPECT_EQ(AssetFile("elsewhere/x.png"), "elsewhere/x.png"); // not an asset-table path
    SetAssetFolder("/");
    EXPECT_EQ(AssetFile(ASSET_SPLASH), "/splash.png");
    SetAssetFolder("");
    EXPECT_EQ(AssetFile(ASSET_SPLASH), "data/splash.png");
}

} // namespace
