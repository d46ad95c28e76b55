// Two runs of the asset generator write byte-identical files: the art is reproducible from
// source alone. Runs the generator once more into a scratch folder and compares with data/.
#include "Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AssetDeterminismTest, SecondRunGivesIdenticalBytes) {
    const fs::path generator = fs::absolute("tools/kelvora_assetgen");
    ASSERT_TRUE(fs::exists(generator)) << generator;
    const fs::path font = ASSET_FONT;
    ASSERT_TRUE(fs::exists(font));
    const fs::path scratch = fs::temp_directory_path() / ("kelvora_assets_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "data");
    fs::copy_file(font, scratch / "data" / font.filename());
    const std::string cmd = "\"" + generator.string() + "\" \"" + (scratch / "data").string() + "\" > \"" +
                            (scratch / "log.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "generator failed, see " << scratch / "log.txt";
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(scratch / "data")) {
        const std::string name = entry.path().filename().string();
        if (name == font.filename()) {
            continue;
        }
        ASSERT_TRUE(fs::exists(fs::path("data") / name)) << name << " is not in the build's data folder";
        EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(fs::path("data") / name))
            << name << " differs between runs";
        ++compared;
    }
    EXPECT_TRUE(ReadAll(scratch / "contact_sheet.png") == ReadAll("contact_sheet.png"));
    // Every sheet, the start screen, the window icon and every sound, each under a name of its own.
    EXPECT_EQ(compared, SHEET_COUNT + 2 + SOUND_FILE_COUNT);
    int icons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(scratch / "icons")) {
        if (entry.is_regular_file()) {
            const fs::path built = "icons" / fs::relative(entry.path(), scratch / "icons");
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(built)) << built << " differs between runs";
            ++icons;
        }
    }
    EXPECT_EQ(icons, 7); // 16, 24, 32, 48, 64, 128 and 256 pixels
    fs::remove_all(scratch);
}

} // namespace
