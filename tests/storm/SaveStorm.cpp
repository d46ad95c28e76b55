// Writes save files as fast as it can so that a killer can strike at any moment of a write.
// Usage: kelvora_save_storm FILE [COUNT]
// Loads FILE first (printing "loaded CENTS SOURCE"), then writes a full two-world state again and
// again with one cent more each time, printing "written CENTS" after every finished write. COUNT
// writes, or until killed.
// Usage: kelvora_save_storm --check FILE LAST
// Checks what a kill left: FILE itself (not its backup) is there, whole, and holds LAST or LAST + 1
// cents. Prints "check ok CENTS" and exits 0, else "check bad: WHY" and exits 1.
#include "SafeFile.hpp"
#include "SaveGame.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* SourceName(SaveGame::LoadSource s) {
    switch (s) {
    case SaveGame::LOAD_NOTHING:
        return "nothing";
    case SaveGame::LOAD_MAIN:
        return "main";
    case SaveGame::LOAD_BACKUP:
        return "backup";
    case SaveGame::LOAD_BACKUP_DAMAGED:
        return "damaged";
    case SaveGame::LOAD_SET_ASIDE:
        return "aside";
    case SaveGame::LOAD_UNREADABLE:
        return "unreadable";
    }
    return "?";
}

// Roughly what a long game carries: a full population in both worlds.
SaveState FullState() {
    SaveState st;
    st.mDay = 40;
    st.mHour = 13.5f;
    st.mBoatX = 1530.0f;
    st.mLures = 12;
    for (int i = 0; i < 40; ++i) {
        st.mCatches.push_back({i % 12, 30.0f + i, 0.2f + 0.05f * i});
    }
    auto fill = [](std::vector<FishSave>& fish, std::vector<SchoolSave>& schools,
                   std::vector<SharkSave>& sharks, std::vector<Forage::ForageSave>& balls, float shift) {
        for (int i = 0; i < 320; ++i) {
            fish.push_back({shift + 50.0f * i, 100.0f + i, 20.0f + i % 60, 0.1f + 0.01f * i,
                            i % 2 ? 1.0f : -1.0f, static_cast<float>(i % 7), i % 5 != 0, i % 9 == 0});
        }
        for (int i = 0; i < 24; ++i) {
            schools.push_back({shift + 700.0f * i, 200.0f, 1.0f, 250.0f});
        }
        for (int i = 0; i < 8; ++i) {
            sharks.push_back({shift + 2000.0f * i, 150.0f, 1.0f, 60.0f});
        }
        for (int i = 0; i < 3; ++i) {
            balls.push_back({true, shift + 5000.0f * i, 300.0f, 45.0f, 20.0f, 200.0f, 0.0f, 1234u + i});
        }
    };
    fill(st.mFish, st.mSchools, st.mSharks, st.mForage, 100.0f);
    WorldStash& south = st.mStash[1];
    south.mValid = true;
    south.mLeftAtMin = 50000.0f;
    fill(south.mFish, south.mSchools, south.mSharks, south.mForage, 200.0f);
    return st;
}

int Check(const std::string& path, long last) {
    std::string text;
    std::string error;
    SaveState st;
    if (!SafeFile::ReadRegular(path, 1, SaveGame::MAX_FILE_BYTES, text, error)) {
        std::printf("check bad: %s\n", error.c_str());
        return 1;
    }
    if (text.back() != '\n' || !SaveGame::Parse(text, st)) {
        std::printf("check bad: %s is not a whole save (%zu bytes)\n", path.c_str(), text.size());
        return 1;
    }
    if (st.mMoneyCents != last && st.mMoneyCents != last + 1) {
        std::printf("check bad: %s holds %d, last written %ld\n", path.c_str(), st.mMoneyCents, last);
        return 1;
    }
    if (st.mFish.size() != 320u || !st.mStash[1].mValid) {
        std::printf("check bad: %s holds %zu fish\n", path.c_str(), st.mFish.size());
        return 1;
    }
    std::printf("check ok %d\n", st.mMoneyCents);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--check") {
        return Check(argv[2], std::strtol(argv[3], nullptr, 10));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [COUNT] | --check FILE LAST\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    SaveState st = FullState();
    SaveState loaded;
    const SaveGame::LoadResult r = SaveGame::Load(path, loaded);
    const int start = r.mSource == SaveGame::LOAD_NOTHING ? 0 : loaded.mMoneyCents;
    std::printf("loaded %d %s\n", start, SourceName(r.mSource));
    std::fflush(stdout);
    if (r.mSource == SaveGame::LOAD_UNREADABLE || r.mSource == SaveGame::LOAD_BACKUP_DAMAGED ||
        r.mSource == SaveGame::LOAD_SET_ASIDE) {
        return 1;
    }
    st.mMoneyCents = start;
    for (long i = 0; count < 0 || i < count; ++i) {
        ++st.mMoneyCents;
        std::string error;
        if (!SaveGame::Write(path, st, error)) {
            std::printf("failed %s\n", error.c_str());
            return 1;
        }
        std::printf("written %d\n", st.mMoneyCents);
        std::fflush(stdout);
    }
    return 0;
}
