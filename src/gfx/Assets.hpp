// Every file the game reads from its data folder (opened relative to the executable's folder),
// with the layout of every sprite sheet. The game, the asset generator and the tests all read
// these tables, so a file name or a cell size is written here and nowhere else.
#pragma once

#include <string_view>

inline constexpr std::string_view ASSET_FOLDER = "data/";

inline constexpr const char* ASSET_FONT = "data/kelvora.ttf";
inline constexpr const char* ASSET_SPLASH = "data/splash.png";
inline constexpr const char* ASSET_FIGURES = "data/figures.png"; // baked by the game itself
inline constexpr const char* ASSET_ICON = "data/icon.png";       // the window's icon

// Sprite sheets, in the order the contact sheet shows them.
enum SheetId {
    SHEET_BOAT,
    SHEET_BOAT_NET,
    SHEET_FISH_HERRING,
    SHEET_FISH_MACKEREL,
    SHEET_FISH_COD,
    SHEET_FISH_POLLACK,
    SHEET_FISH_WRASSE,
    SHEET_FISH_PLAICE,
    SHEET_FISH_GURNARD,
    SHEET_FISH_TOOTHFISH,
    SHEET_FISH_ICEFISH,
    SHEET_FISH_ROCKCOD,
    SHEET_FISH_SPRAT,
    SHEET_SEA_BLUE,
    SHEET_SEA_DOGFISH,
    SHEET_SEA_HAMMER,
    SHEET_SEA_RAY,
    SHEET_BIRD_GULL,
    SHEET_BIRD_GANNET,
    SHEET_DEEP_ANGLER,
    SHEET_DEEP_VIPER,
    SHEET_DEEP_GULPER,
    SHEET_DEEP_DRAGON,
    SHEET_DEEP_LANTERN,
    SHEET_COUNT
};

// A grid of equal cells, addressed by column and row from the top-left corner. What the
// columns and rows mean is up to the module that draws the sheet.
struct SheetAsset {
    const char* mPath;
    int mCellW; // px
    int mCellH;
    int mCols;
    int mRows;
};

// clang-format off
inline constexpr SheetAsset ASSET_SHEETS[SHEET_COUNT] = {
    // Boats: yaw columns from the side view to bow-on; row 0 the hull, row 1 the lit windows.
    {"data/boat.png",           240, 168,  9, 2},
    {"data/boat_net.png",       240, 168,  9, 2},
    // Fish, sharks and rays: tail-beat columns, yaw rows from the side view to head-on.
    {"data/fish_herring.png",    86,  42, 12, 5},
    {"data/fish_mackerel.png",  104,  52, 12, 5},
    {"data/fish_cod.png",       170,  82, 12, 5},
    {"data/fish_pollack.png",   150,  74, 12, 5},
    {"data/fish_wrasse.png",    114,  56, 12, 5},
    {"data/fish_plaice.png",    114,  56, 12, 5},
    {"data/fish_gurnard.png",   122,  60, 12, 5},
    {"data/fish_toothfish.png", 170,  82, 12, 5},
    {"data/fish_icefish.png",   104,  52, 12, 5},
    {"data/fish_rockcod.png",   150,  74, 12, 5},
    {"data/fish_sprat.png",      20,  10, 12, 5},
    {"data/sea_blue.png",       226, 142, 12, 5},
    {"data/sea_dogfish.png",    138,  70, 12, 5},
    {"data/sea_hammer.png",     226, 142, 12, 5},
    {"data/sea_ray.png",        150, 122, 12, 5},
    // Birds: wing-beat columns (the gannet's last one folded for the dive), heading rows.
    {"data/bird_gull.png",      124,  94, 16, 9},
    {"data/bird_gannet.png",    110,  84, 17, 9},
    // Deep-sea creatures: animation columns, yaw rows.
    {"data/deep_angler.png",    122,  94, 18, 5},
    {"data/deep_viper.png",     140,  72, 12, 5},
    {"data/deep_gulper.png",    138, 106,  6, 5},
    {"data/deep_dragon.png",    150,  52, 12, 5},
    {"data/deep_lantern.png",    72,  36,  6, 5},
};
// clang-format on

constexpr const SheetAsset& GetSheetAsset(SheetId id) {
    return ASSET_SHEETS[id];
}

// Sounds: 22050 Hz, mono, 16 bit. Loops play on from their last sample to their first.
enum SoundFileId {
    SOUND_FILE_ENGINE_IDLE,
    SOUND_FILE_ENGINE_MID,
    SOUND_FILE_ENGINE_FULL,
    SOUND_FILE_WATER_WASH,
    SOUND_FILE_REEL_GIVE,
    SOUND_FILE_REEL_WIND,
    SOUND_FILE_BOAT_TURN,
    SOUND_FILE_SPLASH,
    SOUND_FILE_STEP_WOOD_1,
    SOUND_FILE_STEP_WOOD_2,
    SOUND_FILE_STEP_SAND_1,
    SOUND_FILE_STEP_SAND_2,
    SOUND_FILE_STEP_GROUND_1,
    SOUND_FILE_STEP_GROUND_2,
    SOUND_FILE_STEP_STONE_1,
    SOUND_FILE_STEP_STONE_2,
    SOUND_FILE_GULL_CALL_1,
    SOUND_FILE_GULL_CALL_2,
    SOUND_FILE_GULL_CALL_3,
    SOUND_FILE_GANNET_CALL,
    SOUND_FILE_GANNET_DIVE,
    SOUND_FILE_RECORD,
    SOUND_FILE_COUNT
};

struct SoundAsset {
    const char* mPath;
    bool mLoop; // else a one-shot that starts and ends silent
};

// clang-format off
inline constexpr SoundAsset ASSET_SOUNDS[SOUND_FILE_COUNT] = {
    {"data/engine_idle.wav",   true},
    {"data/engine_mid.wav",    true},
    {"data/engine_full.wav",   true},
    {"data/water_wash.wav",    true},
    {"data/reel_give.wav",     true},
    {"data/reel_wind.wav",     true},
    {"data/boat_turn.wav",     false},
    {"data/splash.wav",        false},
    {"data/step_wood_1.wav",   false},
    {"data/step_wood_2.wav",   false},
    {"data/step_sand_1.wav",   false},
    {"data/step_sand_2.wav",   false},
    {"data/step_ground_1.wav", false},
    {"data/step_ground_2.wav", false},
    {"data/step_stone_1.wav",  false},
    {"data/step_stone_2.wav",  false},
    {"data/gull_call_1.wav",   false},
    {"data/gull_call_2.wav",   false},
    {"data/gull_call_3.wav",   false},
    {"data/gannet_call.wav",   false},
    {"data/gannet_dive.wav",   false},
    {"data/record.wav",        false},
};
// clang-format on

constexpr const SoundAsset& GetSoundAsset(SoundFileId id) {
    return ASSET_SOUNDS[id];
}

// The name inside the data folder: "fish_herring.png" for "data/fish_herring.png". The asset
// generator writes into a data folder of its own choosing under these names.
constexpr const char* AssetFileName(const char* path) {
    return path + ASSET_FOLDER.size();
}

// The file name without its extension: "fish_herring".
constexpr std::string_view AssetStem(const char* path) {
    std::string_view name = AssetFileName(path);
    return name.substr(0, name.find('.'));
}

namespace AssetChecks {

constexpr bool InDataFolder(const char* path) {
    return std::string_view(path).starts_with(ASSET_FOLDER) && AssetStem(path).size() > 0;
}

constexpr bool TablesHold() {
    for (const SheetAsset& s : ASSET_SHEETS) {
        if (!InDataFolder(s.mPath) || s.mCellW <= 0 || s.mCellH <= 0 || s.mCols <= 0 || s.mRows <= 0) {
            return false;
        }
    }
    for (const SoundAsset& s : ASSET_SOUNDS) {
        if (!InDataFolder(s.mPath)) {
            return false;
        }
    }
    return InDataFolder(ASSET_FONT) && InDataFolder(ASSET_SPLASH) && InDataFolder(ASSET_FIGURES) &&
           InDataFolder(ASSET_ICON);
}

} // namespace AssetChecks

// AssetFileName cuts the folder off every path, so every path must start with it.
static_assert(AssetChecks::TablesHold(), "every asset lives in data/ and every sheet has cells");
