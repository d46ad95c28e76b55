// The save file's text: writing a state line by line, and reading it back leniently.
#include "Equipment.hpp"
#include "SaveGame.hpp"
#include "SaveJournal.hpp"
#include "TextScan.hpp"
#include "Units.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace SaveGame {

namespace {

// One "key=v1,v2,..." line, numbers formatted without regard to the locale.
class Line {
  public:
    // The constructor writes "key=" at once. Each value call puts a comma before every value but
    // the first, and the destructor adds the line end. So a temporary such as Line(out,
    // "day").i(3) leaves "day=3\n" by the end of its statement.
    Line(std::string& out, std::string_view key) : mOut(out) {
        mOut.append(key);
        mOut.push_back('=');
    }
    ~Line() { mOut.push_back('\n'); }
    Line& i(long long v) {
        sep();
        char buf[24];
        // The buffer is large enough for any long long, so the conversion cannot fail.
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        mOut.append(buf, r.ptr);
        return *this;
    }
    // For example, f(7.5f, 4) writes "7.5000". The decimals chosen for each key are the ones its
    // reader rounds to with ReadPrinted.
    Line& f(float v, int decimals) {
        sep();
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) {
            mOut.push_back('0'); // only a value far beyond any the game makes gets here
        } else {
            mOut.append(buf, r.ptr);
        }
        return *this;
    }
    // Only the sign survives. A negative value writes -1; zero or a positive value writes 1.
    Line& sign(float v) { return i(v < 0.0f ? -1 : 1); }

  private:
    void sep() {
        if (mAny) {
            mOut.push_back(',');
        }
        mAny = true;
    }
    std::string& mOut;
    bool mAny = false;
};

// A value as the file prints it, so that a record's range checks decide the same way when the
// written file is read again.
float Printed(float v, int decimals) {
    // SCALE has entries for 0 to 4 decimals; every caller here passes 1, 2 or 3. Example:
    // Printed(12.34f, 1) scales to about 123.4, rounds to 123 and returns 12.3f.
    static const double SCALE[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double scaled = static_cast<double>(v) * SCALE[decimals];
    // Infinity also takes this path and comes back unchanged.
    if (std::fabs(scaled) > 1e15) {
        return v; // far beyond a fraction's reach anyway
    }
    return static_cast<float>(std::nearbyint(scaled) / SCALE[decimals]);
}

// Each shark gives x, y, a facing sign and hunger, in the order ReadShark reads them.
void WriteSharks(std::string& out, const char* key, const std::vector<SharkSave>& sharks) {
    for (const SharkSave& s : sharks) {
        Line(out, key).f(s.mX, 1).f(s.mY, 1).sign(s.mFacing).f(s.mHungerS, 1);
    }
}

// A critter left out here is the one ReadCritter would refuse anyway. For example, 0.04 minutes
// prints as 0.0 and is skipped.
void WriteCritters(std::string& out, const char* key, const std::vector<GoneCritter>& critters) {
    for (const GoneCritter& c : critters) {
        if (Printed(c.mMinutes, 1) > 0.0f) { // what prints as 0.0 is back already
            Line(out, key).i(c.mIndex).f(c.mMinutes, 1);
        }
    }
}

// The fields are the active flag, x, depth and radius with one decimal, then age, life and wait
// with two, then the seed. ReadForage expects exactly this order.
void WriteForage(std::string& out, const char* key, const std::vector<Forage::ForageSave>& balls) {
    for (const Forage::ForageSave& b : balls) {
        Line(out, key)
            .i(b.mActive ? 1 : 0)
            .f(b.mX, 1)
            .f(b.mDepthPx, 1)
            .f(b.mRadius, 1)
            .f(b.mAge, 2)
            .f(b.mLife, 2)
            .f(b.mWait, 2)
            .i(b.mSeed);
    }
}

// Each school gives x, y, a direction sign and the target depth, matching ReadSchool.
void WriteSchools(std::string& out, const char* key, const std::vector<SchoolSave>& schools) {
    for (const SchoolSave& s : schools) {
        Line(out, key).f(s.mX, 1).f(s.mY, 1).sign(s.mDir).f(s.mTargetDepthPx, 1);
    }
}

// Each fish gives eight fields, matching ReadFish: position, length, weight with three decimals,
// facing sign, recovery minutes and two 0/1 flags.
void WriteFish(std::string& out, const char* key, const std::vector<FishSave>& fish) {
    for (const FishSave& f : fish) {
        Line(out, key)
            .f(f.mX, 1)
            .f(f.mY, 1)
            .f(f.mLengthCm, 1)
            .f(f.mWeightKg, 3)
            .sign(f.mFacing)
            .f(f.mRecoveryMin, 1)
            .i(f.mAlive ? 1 : 0)
            .i(f.mRecoverySlowed ? 1 : 0);
    }
}

// The record lists a line adds to: the current world's, or an open snapshot's.
struct Records {
    // Every pointer refers to a list held elsewhere. Parse points them at the state's own lists,
    // or at the lists of the stash that is open.
    std::vector<FishSave>* mFish;
    std::vector<SchoolSave>* mSchools;
    std::vector<SharkSave>* mSharks;
    std::vector<GoneCritter>* mCritters;
    std::vector<Forage::ForageSave>* mForage;
};

// Reads a decimal and rounds it to the decimals it is written with.
bool ReadPrinted(TextScan& s, float& out, int decimals) {
    // Rounding on read makes a hand-typed value such as 12.34 pass the range checks as 12.3, just
    // as the game's own written value would.
    if (!s.readFloat(out)) {
        return false;
    }
    out = Printed(out, decimals);
    return true;
}

// Both ends count as inside. NaN is never in range, because every comparison with it is false.
bool In(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

bool ReadCritter(std::string_view value, GoneCritter& c) {
    TextScan s(value);
    // The range checks run only after both fields have read. Indexes 0 to 99999 are kept, and
    // minutes strictly between 0 and 100000.
    return s.readInt(c.mIndex) && s.literal(',') && ReadPrinted(s, c.mMinutes, 1) && c.mIndex >= 0 &&
           c.mIndex <= 99999 && c.mMinutes > 0.0f && c.mMinutes < 100000.0f;
}

bool ReadShark(std::string_view value, SharkSave& r) {
    TextScan s(value);
    int facing = 0;
    if (!(ReadPrinted(s, r.mX, 1) && s.literal(',') && ReadPrinted(s, r.mY, 1) && s.literal(',') &&
          s.readInt(facing) && s.literal(',') && ReadPrinted(s, r.mHungerS, 1))) {
        return false;
    }
    // Facing keeps the integer as read, not reduced to a sign. Only x and y are range-checked;
    // hunger is taken as it is.
    r.mFacing = static_cast<float>(facing);
    return In(r.mX, 0.0f, WORLD_LENGTH_PX) && r.mY >= 0.0f && r.mY < 2000.0f;
}

bool ReadForage(std::string_view value, Forage::ForageSave& r) {
    TextScan s(value);
    int active = 0;
    if (!(s.readInt(active) && s.literal(',') && ReadPrinted(s, r.mX, 1) && s.literal(',') &&
          ReadPrinted(s, r.mDepthPx, 1) && s.literal(',') && ReadPrinted(s, r.mRadius, 1) && s.literal(',') &&
          ReadPrinted(s, r.mAge, 2) && s.literal(',') && ReadPrinted(s, r.mLife, 2) && s.literal(',') &&
          ReadPrinted(s, r.mWait, 2) && s.literal(',') && s.readUnsigned(r.mSeed))) {
        return false;
    }
    // Any non-zero flag counts as active. Age has only a lower bound, and wait may go down to
    // -1000.
    r.mActive = active != 0;
    return In(r.mX, 0.0f, WORLD_LENGTH_PX) && r.mDepthPx >= 0.0f && r.mDepthPx < 2000.0f &&
           r.mRadius > 0.0f && r.mRadius < 500.0f && r.mAge >= 0.0f && r.mLife >= 0.0f &&
           r.mLife < 10000.0f && r.mWait >= -1000.0f && r.mWait < 10000.0f;
}

bool ReadSchool(std::string_view value, SchoolSave& r) {
    TextScan s(value);
    int dir = 0;
    if (!(ReadPrinted(s, r.mX, 1) && s.literal(',') && ReadPrinted(s, r.mY, 1) && s.literal(',') &&
          s.readInt(dir) && s.literal(',') && ReadPrinted(s, r.mTargetDepthPx, 1))) {
        return false;
    }
    // Direction keeps the integer as read, and the target depth is not range-checked.
    r.mDir = static_cast<float>(dir);
    return In(r.mX, 0.0f, WORLD_LENGTH_PX) && r.mY >= 0.0f && r.mY < 2000.0f;
}

bool ReadFish(std::string_view value, FishSave& r) {
    TextScan s(value);
    int facing = 0;
    int alive = 0;
    int slowed = 0;
    if (!(ReadPrinted(s, r.mX, 1) && s.literal(',') && ReadPrinted(s, r.mY, 1) && s.literal(',') &&
          ReadPrinted(s, r.mLengthCm, 1) && s.literal(',') && ReadPrinted(s, r.mWeightKg, 3) &&
          s.literal(',') && s.readInt(facing) && s.literal(',') && ReadPrinted(s, r.mRecoveryMin, 1) &&
          s.literal(',') && s.readInt(alive) && s.literal(',') && s.readInt(slowed))) {
        return false;
    }
    r.mFacing = static_cast<float>(facing);
    r.mAlive = alive != 0;
    r.mRecoverySlowed = slowed != 0;
    // Unlike sharks and schools, a fish's y may go down to -100. Recovery minutes have only an
    // upper bound.
    return In(r.mX, 0.0f, WORLD_LENGTH_PX) && r.mY >= -100.0f && r.mY < 2000.0f && r.mLengthCm > 0.0f &&
           r.mLengthCm < 500.0f && r.mWeightKg > 0.0f && r.mWeightKg < 500.0f && r.mRecoveryMin < 100000.0f;
}

// Species must be 0 to 11 and weight above 0 and below 100 kg; length is not checked. The species
// is still in the file's own numbering, because Parse renumbers it only after every line has been
// read.
bool ReadCatch(std::string_view value, CatchRecord& r) {
    TextScan s(value);
    return s.readInt(r.mSpecies) && s.literal(',') && ReadPrinted(s, r.mLengthCm, 1) && s.literal(',') &&
           ReadPrinted(s, r.mWeightKg, 3) && r.mSpecies >= 0 && r.mSpecies <= 11 && r.mWeightKg > 0.0f &&
           r.mWeightKg < 100.0f;
}

float Facing(std::string_view value) {
    // Whatever LenientInt reads as negative gives -1; anything else gives 1.
    return TextScan::LenientInt(value) < 0 ? -1.0f : 1.0f;
}

int ZeroOrOne(std::string_view value) {
    // Only exactly 1 gives 1. A value such as 2 or -1 falls back to 0.
    return TextScan::LenientInt(value) == 1 ? 1 : 0;
}

// What one key does to the state; records go to `rec`.
void ReadKey(std::string_view key, std::string_view value, SaveState& st, const Records& rec, int& version) {
    if (key == "version") {
        // The version is only recorded here. Lines before the version line are read the same as
        // lines after it, and if there are several, the last one counts.
        version = TextScan::LenientInt(value);
    } else if (key == "money_cents") {
        st.mMoneyCents = TextScan::LenientInt(value);
    } else if (key.substr(0, 6) == "equip_") {
        int kind = -1;
        // The number after "equip_" picks the slot. A slot outside 0 to EQUIP_KINDS - 1 drops the
        // line.
        TextScan s(key.substr(6));
        if (s.readInt(kind) && kind >= 0 && kind < SaveState::EQUIP_KINDS) {
            st.mEquipLevel[kind] = TextScan::LenientInt(value);
        }
    } else if (key == "day") {
        st.mDay = TextScan::LenientInt(value);
    } else if (key == "hour") {
        st.mHour = TextScan::LenientFloat(value);
    } else if (key == "boat_x") {
        st.mBoatX = TextScan::LenientFloat(value);
    } else if (key == "brake_kg") {
        st.mBrakeKg = TextScan::LenientFloat(value);
    } else if (key == "parked_x") {
        st.mParkedX = TextScan::LenientFloat(value);
    } else if (key == "foot_x") {
        st.mFootX = TextScan::LenientFloat(value);
    } else if (key == "boat_facing") {
        st.mBoatFacing = Facing(value);
    } else if (key == "parked_facing") {
        st.mParkedFacing = Facing(value);
    } else if (key == "foot_facing") {
        st.mFootFacing = Facing(value);
    } else if (key == "lures") {
        // Clamping keeps a read value at 0 or more, so Serialise, which skips a negative value,
        // writes it back.
        st.mLures = std::clamp(TextScan::LenientInt(value), 0, 1000);
    } else if (key == "on_foot") {
        st.mOnFoot = TextScan::LenientInt(value) != 0;
    } else if (key == "boat_kind") {
        st.mBoatKind = ZeroOrOne(value);
    } else if (key == "foot_level") {
        st.mFootLevel = ZeroOrOne(value);
    } else if (key == "foot_area") {
        st.mFootArea = std::clamp(TextScan::LenientInt(value), 0, 2);
    } else if (key == "world") {
        st.mWorld = ZeroOrOne(value);
    } else if (key == "parked_world") {
        st.mParkedWorld = ZeroOrOne(value);
    } else if (key == "light_mode") {
        st.mLightMode = TextScan::LenientInt(value);
    } else if (key == "cam_follow_bait") {
        st.mCamFollowBait = TextScan::LenientInt(value) != 0;
    } else if (key == "minimap") {
        st.mShowMinimap = TextScan::LenientInt(value) != 0;
    } else if (key == "language") {
        // Any value but "de", an empty one included, reads as 0. A file with a language line
        // therefore never leaves it at -1.
        st.mLanguage = value == "de" ? 1 : 0;
    } else if (key == "water_time") {
        // A value outside 0 up to 10000000, NaN included, leaves the default of -1, which means
        // not set.
        float t = Printed(TextScan::LenientFloat(value), 3);
        if (t >= 0.0f && t < 10000000.0f) {
            st.mWaterTime = t;
        }
    } else if (key == "critter") {
        // Records go to rec, so the same keys fill either the state's lists or, from s_ lines, the
        // open stash's lists.
        GoneCritter c;
        if (ReadCritter(value, c)) {
            rec.mCritters->push_back(c);
        }
    } else if (key == "shark") {
        SharkSave r;
        if (ReadShark(value, r)) {
            rec.mSharks->push_back(r);
        }
    } else if (key == "forage") {
        Forage::ForageSave r;
        if (ReadForage(value, r)) {
            rec.mForage->push_back(r);
        }
    } else if (key == "school") {
        SchoolSave r;
        if (ReadSchool(value, r)) {
            rec.mSchools->push_back(r);
        }
    } else if (key == "fish") {
        FishSave r;
        if (ReadFish(value, r)) {
            rec.mFish->push_back(r);
        }
    } else if (key == "catch") {
        // Catches always go to the state itself, never to rec, even when the key came from an s_
        // line.
        CatchRecord r;
        if (ReadCatch(value, r)) {
            st.mCatches.push_back(r);
        }
    } else {
        // Every other key is offered to the journal. A key the journal does not know is ignored.
        ReadJournalLine(key, value, st.mJournal);
    }
}

// Older files numbered the crab and the octopus differently in the hold.
int RenumberedKind(int kind, int version) {
    // Version 1 files used 3 and 4 for these two kinds, version 2 files used 7 and 8. Version 3,
    // and any other value, keeps the kind as it is.
    if (version == 1) {
        return kind == 3 ? CATCH_CRAB : kind == 4 ? CATCH_OCTOPUS : kind;
    }
    if (version == 2) {
        return kind == 7 ? CATCH_CRAB : kind == 8 ? CATCH_OCTOPUS : kind;
    }
    return kind;
}

void Clamp(SaveState& st) {
    // Clamp runs after all lines are read, so every lenient read is bounded here, whatever the
    // file says.
    st.mMoneyCents = std::clamp(st.mMoneyCents, 0, MAX_MONEY_CENTS);
    for (int k = 0; k < SaveState::EQUIP_KINDS; ++k) {
        // A kind with no tiers gets a top of 0, so its level becomes 0.
        const int top = std::max(0, GetEquipmentInfo(k).mTierCount - 1);
        st.mEquipLevel[k] = std::clamp(st.mEquipLevel[k], 0, top);
    }
    st.mDay = std::clamp(st.mDay, 1, MAX_DAY);
    st.mHour = std::clamp(st.mHour, 0.0f, 23.99f);
    st.mBrakeKg = std::clamp(st.mBrakeKg, 0.5f, 14.0f);
    // A light mode outside 0 to 2 goes back to 0 instead of being clamped to the nearest end.
    if (st.mLightMode < 0 || st.mLightMode > 2) {
        st.mLightMode = 0;
    }
}

} // namespace

std::string Serialise(const SaveState& st) {
    std::string out;
    out.reserve(4096 + 80 * (st.mFish.size() + st.mCatches.size()));
    // The parser skips this line because it starts with '#'.
    out += "# Kelvora - Spielstand\n";
    Line(out, "version").i(VERSION);
    Line(out, "money_cents").i(st.mMoneyCents);
    for (int k = 0; k < SaveState::EQUIP_KINDS; ++k) {
        const std::string key = "equip_" + std::to_string(k);
        Line(out, key).i(st.mEquipLevel[k]);
    }
    Line(out, "day").i(st.mDay);
    Line(out, "hour").f(st.mHour, 4);
    Line(out, "boat_x").f(st.mBoatX, 1);
    Line(out, "boat_facing").sign(st.mBoatFacing);
    Line(out, "brake_kg").f(st.mBrakeKg, 2);
    if (st.mLures >= 0) { // the game always knows its lures; only a state read without them doesn't
        Line(out, "lures").i(st.mLures);
    }
    WriteCritters(out, "critter", st.mGoneCritters);
    Line(out, "parked_x").f(st.mParkedX, 1);
    Line(out, "parked_facing").sign(st.mParkedFacing);
    Line(out, "boat_kind").i(st.mBoatKind);
    // The foot lines are written only when on foot. When they are missing, a read keeps the
    // fresh-game defaults.
    if (st.mOnFoot) {
        Line(out, "on_foot").i(1);
        Line(out, "foot_area").i(st.mFootArea);
        Line(out, "foot_level").i(st.mFootLevel);
        Line(out, "foot_x").f(st.mFootX, 1);
        Line(out, "foot_facing").sign(st.mFootFacing);
    }
    for (const CatchRecord& c : st.mCatches) {
        Line(out, "catch").i(c.mSpecies).f(c.mLengthCm, 1).f(c.mWeightKg, 3);
    }
    // A water time left unset writes "-1.000". Reading it back refuses the negative value, so the
    // default -1 stays.
    Line(out, "water_time").f(st.mWaterTime, 3);
    WriteSharks(out, "shark", st.mSharks);
    WriteForage(out, "forage", st.mForage);
    Line(out, "world").i(st.mWorld);
    Line(out, "parked_world").i(st.mParkedWorld);
    for (int w = 0; w < SaveState::WORLDS; ++w) {
        const WorldStash& stash = st.mStash[w];
        // The current world's stash is skipped, because its contents are the state's own lists.
        if (!stash.mValid || w == st.mWorld) {
            continue;
        }
        // The stash line opens that stash in Parse, so the s_ lines that follow it land in it.
        Line(out, "stash").i(w).f(stash.mLeftAtMin, 1);
        WriteSharks(out, "s_shark", stash.mSharks);
        WriteCritters(out, "s_critter", stash.mGoneCritters);
        WriteForage(out, "s_forage", stash.mForage);
        WriteSchools(out, "s_school", stash.mSchools);
        WriteFish(out, "s_fish", stash.mFish);
    }
    // These lines carry no s_ prefix, so Parse sends them to the state even while a stash is still
    // open.
    WriteSchools(out, "school", st.mSchools);
    WriteFish(out, "fish", st.mFish);
    WriteJournal(out, st.mJournal);
    return out;
}

bool Parse(std::string_view text, SaveState& out) {
    // Parsing fills a fresh state, and out is assigned only on success, so a failed parse leaves
    // out unchanged.
    SaveState st;
    int version = 0;
    const Records current{&st.mFish, &st.mSchools, &st.mSharks, &st.mGoneCritters, &st.mForage};
    WorldStash* open = nullptr; // the snapshot "s_" lines go to

    size_t start = 0;
    // A trailing carriage return is removed, so CRLF files read the same. The last line needs no
    // line end.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const size_t eq = line.find('=');
        // Blank lines, comment lines and lines without '=' are skipped. The value is everything
        // after the first '='.
        if (line.empty() || line[0] == '#' || eq == std::string_view::npos) {
            continue;
        }
        std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        const Records* rec = &current;
        Records snapshot{};
        if (key.substr(0, 2) == "s_") {
            // An s_ line with no valid stash line before it is dropped.
            if (!open) {
                continue;
            }
            key.remove_prefix(2);
            snapshot = {&open->mFish, &open->mSchools, &open->mSharks, &open->mGoneCritters, &open->mForage};
            rec = &snapshot;
        }
        if (key == "stash") {
            TextScan s(value);
            int index = -1;
            float minutes = 0.0f;
            // Any stash line closes the open stash first. It opens one only for index 0 or 1 with
            // minutes of 0 or more. Opening resets that stash, so a second stash line for the same
            // world throws away the records read for it before.
            open = nullptr;
            if (s.readInt(index) && s.literal(',') && ReadPrinted(s, minutes, 1) &&
                (index == 0 || index == 1) && minutes >= 0.0f) {
                open = &st.mStash[index];
                *open = WorldStash{};
                open->mValid = true;
                open->mLeftAtMin = minutes;
            }
            continue;
        }
        ReadKey(key, value, st, *rec, version);
    }

    // Text without a version line leaves version at 0 and is refused. So is a version newer than
    // VERSION.
    if (version < 1 || version > VERSION) {
        return false;
    }
    for (CatchRecord& c : st.mCatches) {
        // Renumbering waits until here, because the version line may come after the catch lines.
        c.mSpecies = RenumberedKind(c.mSpecies, version);
    }
    Clamp(st);
    out = std::move(st);
    return true;
}

} // namespace SaveGame
