/*
 * Holds the fixed per-species tables and the rules built on them: body and behaviour numbers,
 * sprite sheets, English names with optional short forms, prices, depth bands, habitat tests, lure
 * appeal, chase speeds and activity curves. Lookups take an int species id. Out-of-range ids fall
 * back to species 0 for the table getters, or to a neutral value in the other functions. Crab and
 * octopus catches are not species but get a name and a price here. Depth limits, habitat and lure
 * appeal read the World, Water and FishingRod that the caller passes in.
 */
#include "Fish.hpp"
#include "FishingRod.hpp"
#include "Lang.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace {

// clang-format off
const FishSpecies sSpecies[SPECIES_COUNT] = {
    // name, min/max cm, weight factor, depth min/max m, near bottom, cruise/burst m/s,
    // schools, school min/max, solitary, home min/max m, perception m, curiosity, aggression,
    // inspect ms, bite window ms, shyness, pull per kg, pull base kg, stamina s, jerks/s,
    // price euro/kg, recovery min, ground gap min/max m
    {"Hering", 20, 30, 6.5f, 4, 22, false, 0.8f, 3.0f, 9, 12, 18, 0, 100, 1000, 14, 0.55f, 0.55f,
     1500, 900, 1.0f, 4.0f, 0.4f, 6, 0.3f, 12, 480, 1.0f, 5.0f},
    {"Makrele", 28, 42, 5.5f, 3, 20, false, 1.2f, 4.5f, 7, 7, 11, 0, 300, 1600, 22, 1.0f, 0.85f,
     700, 1200, 0.7f, 6.0f, 0.6f, 10, 0.9f, 14, 960, 1.0f, 5.0f},
    {"Kabeljau", 45, 95, 9.0f, 15, 95, true, 0.5f, 2.2f, 0, 0, 0, 44, 250, 2000, 15, 0.55f, 0.65f,
     1600, 1100, 0.35f, 0.9f, 0.8f, 20, 0.6f, 10, 2880, 1.0f, 5.0f},
    {"Pollack", 40, 80, 9.0f, 6, 35, false, 0.9f, 3.5f, 5, 4, 7, 0, 450, 1500, 18, 0.6f, 0.75f,
     900, 1000, 0.6f, 5.0f, 0.6f, 14, 0.5f, 11, 1440, 1.0f, 5.0f},
    {"Lippfisch", 20, 50, 19.0f, 3, 50, true, 0.4f, 2.5f, 0, 0, 0, 24, 400, 1450, 10, 0.4f, 0.7f,
     1300, 900, 0.6f, 4.5f, 0.5f, 10, 0.7f, 6, 1440, 0.5f, 3.0f},
    {"Scholle", 25, 50, 11.0f, 4, 60, true, 0.3f, 1.8f, 0, 0, 0, 26, 120, 1800, 8, 0.3f, 0.65f,
     1800, 1200, 0.8f, 3.0f, 0.4f, 9, 0.3f, 13, 2160, 0.3f, 0.35f},
    {"Knurrhahn", 25, 60, 10.0f, 10, 80, true, 0.35f, 2.0f, 0, 0, 0, 18, 300, 1800, 12, 0.5f, 0.75f,
     1000, 1000, 0.5f, 3.5f, 0.4f, 9, 0.6f, 9, 1440, 0.4f, 1.2f},
    {"Schwarzer Seehecht", 70, 150, 9.0f, 50, 100, true, 0.4f, 2.0f, 0, 0, 0, 22, 300, 2000, 14, 0.45f,
     0.6f, 1500, 1100, 0.4f, 0.8f, 1.0f, 26, 0.5f, 24, 4320, 1.0f, 4.0f},
    {"Eisfisch", 25, 45, 4.5f, 8, 40, false, 0.9f, 3.5f, 8, 8, 14, 0, 250, 1700, 18, 0.8f, 0.8f,
     800, 1100, 0.7f, 5.0f, 0.5f, 8, 0.6f, 9, 960, 1.0f, 5.0f},
    {"Marmorbarsch", 35, 80, 13.0f, 5, 100, true, 0.4f, 2.2f, 0, 0, 0, 34, 150, 1400, 12, 0.6f, 0.75f,
     1100, 1000, 0.5f, 3.5f, 0.5f, 12, 0.6f, 12, 2160, 0.5f, 2.5f},
};

// clang-format on

constexpr FishSprite SpriteOf(SheetId sheet, float pxPerLength) {
    // Only the cell size comes from the sheet asset; pxPerLength is passed through unchanged.
    const SheetAsset& asset = GetSheetAsset(sheet);
    return {asset.mPath, asset.mCellW, asset.mCellH, pxPerLength};
}

// Entries follow the order of sSpecies, so one id indexes both tables.
const FishSprite sFishSprites[SPECIES_COUNT] = {
    SpriteOf(SHEET_FISH_HERRING, 72),  SpriteOf(SHEET_FISH_MACKEREL, 88),   SpriteOf(SHEET_FISH_COD, 144),
    SpriteOf(SHEET_FISH_POLLACK, 128), SpriteOf(SHEET_FISH_WRASSE, 96),     SpriteOf(SHEET_FISH_PLAICE, 96),
    SpriteOf(SHEET_FISH_GURNARD, 104), SpriteOf(SHEET_FISH_TOOTHFISH, 144), SpriteOf(SHEET_FISH_ICEFISH, 88),
    SpriteOf(SHEET_FISH_ROCKCOD, 128),
};

// Every species is drawn with one grid; the species' sheets run from herring to rockcod.
constexpr bool SpeciesShareOneGrid() {
    // Relies on the fish sheet ids being contiguous from herring to rockcod, so this loop visits
    // exactly the species sheets.
    for (int sheet = SHEET_FISH_HERRING; sheet <= SHEET_FISH_ROCKCOD; ++sheet) {
        const SheetAsset& asset = GetSheetAsset(static_cast<SheetId>(sheet));
        if (asset.mCols != FISH_SHEET_COLUMNS || asset.mRows != FISH_SHEET_ROWS) {
            return false;
        }
    }
    return true;
}
// Compilation stops if any species sheet has a different grid, or if the sheet range does not span
// exactly SPECIES_COUNT ids.
static_assert(SpeciesShareOneGrid() && SHEET_FISH_ROCKCOD - SHEET_FISH_HERRING + 1 == SPECIES_COUNT);

struct SpeciesNames {
    const char* mEnglish;
    const char* mShortEnglish;
    const char* mShortGerman;
};

// A null short name makes SpeciesShortName fall back to the full name, so only the toothfish and
// the rockcod have short forms.
const SpeciesNames sNames[SPECIES_COUNT] = {
    {"Herring", nullptr, nullptr}, {"Mackerel", nullptr, nullptr},
    {"Cod", nullptr, nullptr},     {"Pollack", nullptr, nullptr},
    {"Wrasse", nullptr, nullptr},  {"Plaice", nullptr, nullptr},
    {"Gurnard", nullptr, nullptr}, {"Patagonian toothfish", "Toothfish", "Seehecht"},
    {"Icefish", nullptr, nullptr}, {"Marbled rockcod", "Rockcod", "Marmorbarsch"},
};

// This covers only real species; the crab and octopus catch ids fail it and are handled separately
// where needed.
bool ValidSpecies(int id) {
    return id >= 0 && id < SPECIES_COUNT;
}

} // namespace

// An invalid id returns the Hering entry rather than failing, so callers always get a usable
// reference.
const FishSpecies& GetFishSpecies(int id) {
    return sSpecies[ValidSpecies(id) ? id : 0];
}

const FishSprite& GetFishSprite(int id) {
    return sFishSprites[ValidSpecies(id) ? id : 0];
}

// Ids from SPECIES_FIRST_SOUTH up to the last species belong to world 1; every other id, including
// invalid ones, gives world 0.
int SpeciesWorld(int id) {
    return (id >= SPECIES_FIRST_SOUTH && id < SPECIES_COUNT) ? 1 : 0;
}

const char* SpeciesName(int id) {
    return SpeciesName(id, CurrentLanguage());
}

const char* SpeciesName(int id, Language lang) {
    if (ValidSpecies(id)) {
        // The German form is the table's own mName, so the two tables must stay in the same order.
        return Tr(lang, sNames[id].mEnglish, sSpecies[id].mName);
    }
    if (id == CATCH_CRAB) {
        return Tr(lang, "Crab", "Krabbe");
    }
    if (id == CATCH_OCTOPUS) {
        return Tr(lang, "Octopus", "Krake");
    }
    return "?";
}

const char* SpeciesShortName(int id) {
    return SpeciesShortName(id, CurrentLanguage());
}

const char* SpeciesShortName(int id, Language lang) {
    // Example: the toothfish gives "Toothfish" or "Seehecht"; a species with a null short name
    // takes the full-name path below.
    if (ValidSpecies(id) && sNames[id].mShortEnglish) {
        return Tr(lang, sNames[id].mShortEnglish, sNames[id].mShortGerman);
    }
    return SpeciesName(id, lang);
}

// Crab sells at 16 and octopus at 18 per kg; an unknown id is worth nothing.
float CatchPricePerKg(int id) {
    if (ValidSpecies(id)) {
        return sSpecies[id].mPricePerKg;
    }
    if (id == CATCH_CRAB) {
        return 16.0f;
    }
    if (id == CATCH_OCTOPUS) {
        return 18.0f;
    }
    return 0.0f;
}

float LengthPx(const Fish& fish) {
    // Centimetres become metres, then world units, then are scaled by 6; a 30 cm fish spans 1.8 m
    // worth of world units on screen.
    return fish.mLengthCm / 100.0f * WORLD_UNITS_PER_M * 6.0f;
}

float GroundGapM(int species, float t) {
    const FishSpecies& sp = GetFishSpecies(species);
    // Linear in t with no clamping: Scholle (0.3 to 0.35 m) at t 0.5 gives 0.325 m.
    return sp.mGroundGapMinM + t * (sp.mGroundGapMaxM - sp.mGroundGapMinM);
}

void DepthLimitsFrom(int species, float surfaceY, float groundY, float& yMin, float& yMax) {
    const FishSpecies& sp = GetFishSpecies(species);
    // Bottom dwellers may sit closer to the ground than the usual 0.6 m, e.g. Scholle at 0.3 m;
    // species that do not stay near the bottom always keep 0.6 m.
    float gapM = sp.mNearBottom ? std::min(0.6f, sp.mGroundGapMinM) : 0.6f;
    // y grows with depth: the top is at least 12 units below the surface and no shallower than the
    // species' minimum depth.
    yMin = std::max(surfaceY + 12.0f, WORLD_UNITS_PER_M * sp.mDepthMinM);
    // Example: Hering (4 to 22 m) over 10 m of water gets a floor of min(10 − 0.6, 22) = 9.4 m, in
    // world units.
    yMax = std::min(groundY - WORLD_UNITS_PER_M * gapM, WORLD_UNITS_PER_M * sp.mDepthMaxM);
    // In water too shallow for the band, the range collapses to the single depth yMin.
    if (yMax < yMin) {
        yMax = yMin;
    }
}

void DepthLimits(int species, float x, const World& world, const Water& water, float& yMin, float& yMax) {
    DepthLimitsFrom(species, water.surfaceY(x), world.groundY(x), yMin, yMax);
}

// Cod and rockcod need rocks within 60 or 80 units, the toothfish needs at least 55 m of water,
// the three bottom species need both a substrate mix and a depth window, and every other species
// fits anywhere.
bool HabitatOk(int species, const World& world, float x) {
    switch (species) {
    case SPECIES_COD:
        return world.rocksNear(x, 60.0f);
    case SPECIES_ROCKCOD:
        return world.rocksNear(x, 80.0f);
    case SPECIES_TOOTHFISH:
        return world.groundDepthM(x) >= 55.0f;
    case SPECIES_WRASSE:
    case SPECIES_PLAICE:
    case SPECIES_GURNARD: {
        float w[SUBSTRATE_COUNT];
        world.substrateAt(x, w);
        float depth = world.groundDepthM(x);
        if (species == SPECIES_WRASSE) {
            // Rubble counts half: rock 0.2 plus rubble 0.3 gives 0.35, which just passes.
            return w[SUBSTRATE_ROCK] + 0.5f * w[SUBSTRATE_RUBBLE] >= 0.35f && depth >= 3.0f && depth <= 50.0f;
        }
        if (species == SPECIES_PLAICE) {
            return w[SUBSTRATE_SAND] + w[SUBSTRATE_MUD] >= 0.5f && depth >= 4.0f && depth <= 60.0f;
        }
        return w[SUBSTRATE_SAND] + w[SUBSTRATE_MUD] + w[SUBSTRATE_GRAVEL] >= 0.5f && depth >= 10.0f &&
               depth <= 80.0f;
    }
    default:
        return true;
    }
}

// Multiplies independent factors for speed s and height h; a cod lure at h 2 m moving at s 2 m/s
// gives 1.0 × 0.6 = 0.6. An unknown species gives 0.
float LureAppealFor(int species, float s, float h) {
    switch (species) {
    case SPECIES_HERRING:
        return s < 1.0f ? 0.7f : 0.45f;
    case SPECIES_MACKEREL:
        return (s > 0.3f && s < 3.5f) ? 1.0f : 0.5f;
    case SPECIES_COD:
        return (h < 4.0f ? 1.0f : 0.55f) * (s < 1.8f ? 1.0f : 0.6f);
    case SPECIES_POLLACK:
        return (s > 0.3f && s < 3.0f) ? 1.0f : 0.5f;
    case SPECIES_WRASSE:
        return (h < 5.0f ? 1.0f : 0.35f) * (s < 1.2f ? 1.0f : 0.5f);
    case SPECIES_PLAICE:
        return (h < 1.5f ? 1.0f : 0.15f) * (s < 0.6f ? 1.0f : 0.4f);
    case SPECIES_GURNARD:
        return (h < 3.0f ? 1.0f : 0.3f) * (s < 1.5f ? 1.0f : 0.5f);
    case SPECIES_TOOTHFISH:
        return (h < 5.0f ? 1.0f : 0.4f) * (s < 1.5f ? 1.0f : 0.5f);
    case SPECIES_ICEFISH:
        return (s > 0.2f && s < 2.5f) ? 0.9f : 0.5f;
    case SPECIES_ROCKCOD:
        return (h < 4.0f ? 1.0f : 0.4f) * (s < 1.2f ? 1.0f : 0.5f);
    default:
        return 0.0f;
    }
}

float LureAppeal(int species, const FishingRod& rod, const World& world) {
    // The speed is the magnitude of the rod's velocity, in metres per second.
    float speedMps = std::hypot(rod.mVel.x, rod.mVel.y) / WORLD_UNITS_PER_M;
    // Ground y minus lure y, since y grows downward, gives the height above the seabed in metres.
    float heightM = (world.groundY(rod.mPos.x) - rod.mPos.y) / WORLD_UNITS_PER_M;
    return LureAppealFor(species, speedMps, heightM);
}

// The result is in metres per second; unknown ids give 0.
float ChaseLimitMps(int species) {
    switch (species) {
    case SPECIES_HERRING:
    case SPECIES_GURNARD:
        return 1.8f;
    case SPECIES_MACKEREL:
        return 6.0f;
    case SPECIES_POLLACK:
        return 5.0f;
    case SPECIES_WRASSE:
    case SPECIES_ROCKCOD:
        return 2.0f;
    case SPECIES_PLAICE:
        return 1.2f;
    case SPECIES_ICEFISH:
        return 3.0f;
    case SPECIES_COD:
    case SPECIES_TOOTHFISH:
        return 2.4f;
    default:
        return 0.0f;
    }
}

// Each species is linear in d and t; a cod at d 1 and t 0 gives 0.7, and a wrasse at d 0 drops to
// 0.05.
float SpeciesActivity(int species, float d, float t) {
    switch (species) {
    case SPECIES_HERRING:
        return 0.6f + 0.6f * d;
    case SPECIES_MACKEREL:
        return 0.2f + d;
    case SPECIES_COD:
        return 0.7f + 0.7f * (1.0f - d) + 0.8f * t;
    case SPECIES_POLLACK:
        return 0.5f + 0.5f * d + 0.7f * t;
    case SPECIES_WRASSE:
        return 0.05f + 1.05f * d;
    case SPECIES_PLAICE:
        return 0.6f + 0.5f * (1.0f - d) + 0.3f * t;
    case SPECIES_GURNARD:
    case SPECIES_TOOTHFISH:
        return 0.8f + 0.4f * (1.0f - d);
    case SPECIES_ICEFISH:
        return 0.5f + 0.5f * d + 0.3f * t;
    case SPECIES_ROCKCOD:
        return 0.7f + 0.3f * t;
    default:
        return 0.0f;
    }
}
