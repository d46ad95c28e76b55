// The journal on a game: what the rod, the net and the fish hall enter into it, what is said and
// heard about it, and that it travels with the player until a new game.
#include "../support/GameFixture.hpp"
#include "Lang.hpp"

#include <string>

namespace {

class GameJournal : public GameTest {
  protected:
    void SetUp() override { newGameAt(8000.0f); }
    void TearDown() override { SetLanguage(LANG_EN); }

    // The rod lands fish 0 as a cod of this size; the next step hands the catch on.
    void landCod(float cm, float kg) {
        // Fish 0 is revived as a cod of the wanted size so the landing has a live fish to enter.
        Fish& fish = mGame.mFishes.mFish[0];
        fish.mAlive = true;
        fish.mSpecies = SPECIES_COD;
        fish.mLengthCm = cm;
        fish.mWeightKg = kg;
        // The events are cleared first, so note() and recordSounds() see only this landing.
        mEvents.clear();
        mGame.mRod.mEvents.push_back({FishingRod::EVENT_LANDED, 0});
        // The queued EVENT_LANDED for fish 0 is only handed on when the game steps, here once for
        // 16 ms.
        mGame.step(16, Controls(), mEvents);
    }
    // Returns the latest note, or an empty string when none was made.
    std::string note() const { return mEvents.mNotes.empty() ? std::string() : mEvents.mNotes.back(); }
    // Counts only RECORD cues, so other sounds from the step do not disturb the checks.
    int recordSounds() const {
        int n = 0;
        for (const SoundEvent& s : mEvents.mSounds) {
            n += s.mCue == SoundCue::RECORD ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GameJournal, LandingsTellFirstCatchesAndRecordsButNotTies) {
    const struct {
        float cm;
        Language lang;
        const char* note; // empty: nothing to tell, and no sound
    } steps[] = {
        {60.0f, LANG_EN, "New species: Cod!"},
        {60.4f, LANG_EN, ""}, // the same 60 cm: a tie
        {59.0f, LANG_EN, ""},
        {84.0f, LANG_EN, "New record: Cod, 84 cm!"},
        {84.0f, LANG_EN, ""},
        {90.2f, LANG_DE, "Neuer Rekord: Kabeljau, 90 cm!"},
    };
    int landed = 0;
    // Notes give whole centimetres, so 60.4 ties with 60 and 84 ties with 84; neither a tie nor a
    // shorter fish says anything. The German row rounds 90.2 to 90 and names the species in the
    // current language.
    for (const auto& s : steps) {
        SetLanguage(s.lang);
        landCod(s.cm, 3.0f);
        ++landed;
        EXPECT_EQ(note(), s.note) << s.cm;
        // A sound is expected exactly when a note is expected, since an empty note's first
        // character is zero.
        EXPECT_EQ(recordSounds(), s.note[0] ? 1 : 0) << s.cm;
        EXPECT_EQ(mEvents.mMessages.size(), 1u) << "the catch's own message stays";
    }
    const JournalEntry& cod = mGame.journal().entry(SPECIES_COD);
    // All six landings count, ties and shorter fish included, while the longest keeps the
    // unrounded 90.2 cm.
    EXPECT_EQ(cod.mCount, landed);
    EXPECT_FLOAT_EQ(cod.mLongestCm, 90.2f);
    EXPECT_EQ(cod.mFirstDay, 1);
}

TEST_F(GameJournal, AFishLetGoForAFullHoldCountsButFetchesNoPrice) {
    // The 39.5 kg pollack leaves too little room for the 4 kg cod, so the cod is released after
    // landing.
    mGame.mHold.mutableCatches().push_back({SPECIES_POLLACK, 70.0f, 39.5f});
    landCod(70.0f, 4.0f);
    EXPECT_EQ(mGame.hold().catches().size(), 1u) << "let go";
    EXPECT_EQ(note(), "New species: Cod!");
    EXPECT_EQ(mGame.journal().entry(SPECIES_COD).mCount, 1);

    const int before = mGame.hold().moneyCents();
    mEvents.clear();
    mGame.sellCatch(mEvents);
    // Only the pollack remains, so the takings are its price and must equal what the journal
    // records as earned.
    const int takings = mGame.hold().moneyCents() - before;
    EXPECT_GT(takings, 0);
    EXPECT_EQ(mGame.journal().earnedCents(), takings);
    EXPECT_EQ(mGame.journal().entry(SPECIES_COD).mBestPriceCents, 0) << "the cod went back";
    EXPECT_FALSE(mGame.journal().entry(SPECIES_POLLACK).found()) << "sold, but never landed in this journal";
}

TEST_F(GameJournal, SalesSetTheBestPriceAndSkipUnknownKinds) {
    // Landing first makes the cod a known species, so the sale below can add nothing new.
    landCod(60.0f, 2.0f);
    // CATCH_KIND_COUNT lies one past the known kinds, and the sale must pass over it without
    // entering anything.
    mGame.mHold.mutableCatches() = {
        {SPECIES_COD, 60.0f, 2.0f}, {SPECIES_COD, 50.0f, 1.0f}, {CATCH_KIND_COUNT, 30.0f, 1.0f}};
    const Journal before = mGame.journal();
    mGame.sellCatch(mEvents);
    // The best price is the highest single fish, not the sum of both cods.
    EXPECT_EQ(mGame.journal().entry(SPECIES_COD).mBestPriceCents, 2000) << "2 kg at 10 €/kg";
    EXPECT_EQ(mGame.journal().speciesFound(), before.speciesFound());
    EXPECT_EQ(mGame.journal().landedCount(), before.landedCount()) << "a sale lands nothing";
}

TEST_F(GameJournal, ANetHaulEntersEverythingItBroughtUpEvenWhatWentBack) {
    ASSERT_FALSE(mGame.mWorld.mCritters.empty());
    mGame.mBoat.setVariant(BOAT_NET);
    // Finds the first crab among the critters so the bag can name it by index; -1 means none was
    // found.
    const int crabIndex = [&] {
        for (size_t i = 0; i < mGame.mWorld.mCritters.size(); ++i) {
            if (mGame.mWorld.mCritters[i].mType == SeaCritter::CRAB) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }();
    ASSERT_GE(crabIndex, 0);
    const int herring = 0;
    ASSERT_EQ(mGame.mFishes.mFish[herring].mSpecies, SPECIES_HERRING);
    // Fish 0 is marked as not alive, as if it were in the net.
    mGame.mFishes.mFish[herring].mAlive = false;
    // 39 kg in the hold lets the 0.2 and 0.5 kg items fit but not the 2 kg herring.
    mGame.mHold.mutableCatches().push_back({SPECIES_POLLACK, 70.0f, 39.0f});

    NetGear& net = mGame.mNet;
    net.reset();
    net.mOut = true;
    net.mMouth = mGame.mBoat.gantryWorld();
    net.mBag.push_back({herring, -1, {SPECIES_HERRING, 25.0f, 0.2f}, 0.0f});
    net.mBag.push_back({-1, crabIndex, {CATCH_CRAB, 12.0f, 0.5f}, 0.0f});
    // The same fish index appears twice, so the journal counts two herring even though only one
    // fish object exists.
    net.mBag.push_back({herring, -1, {SPECIES_HERRING, 28.0f, 2.0f}, 0.0f}); // does not fit: let go
    Controls haul;
    haul.mUp = true;
    mEvents.clear();
    // The mouth already hangs at the gantry, so a single step with Up hauls the bag aboard.
    mGame.step(16, haul, mEvents);
    ASSERT_EQ(mEvents.mHauls.size(), 1u);

    const Journal& j = mGame.journal();
    // The released herring still counts, and its 28 cm is the longest.
    EXPECT_EQ(j.entry(SPECIES_HERRING).mCount, 2);
    EXPECT_FLOAT_EQ(j.entry(SPECIES_HERRING).mLongestCm, 28.0f);
    EXPECT_EQ(j.entry(CATCH_CRAB).mCount, 1);
    // One line for the haul: each kind's news once, the first catch before a record of the same kind.
    EXPECT_EQ(note(), "New species: Herring!  ·  New species: Crab!");
    // The two news items in one haul ring a single record sound.
    EXPECT_EQ(recordSounds(), 1);
}

TEST_F(GameJournal, TheJournalTravelsThroughBothWorldsAndTheSaveAndOnlyANewGameClearsIt) {
    landCod(60.0f, 2.0f);
    const Journal kept = mGame.journal();
    mGame.enterWorld(WORLD_SOUTH, mEvents);
    // Entering a world leaves the journal equal to the one kept.
    EXPECT_EQ(mGame.journal(), kept);
    mGame.enterWorld(WORLD_HOME, mEvents);
    EXPECT_EQ(mGame.journal(), kept);

    SaveState st;
    mGame.getState(st);
    EXPECT_EQ(st.mJournal, kept);
    Game other;
    other.setState(st);
    EXPECT_EQ(other.journal(), kept);
    // A save without a journal loads an empty one.
    other.setState(SomeSavedGame()); // a file from before the journal
    EXPECT_EQ(other.journal(), Journal());

    mGame.reset();
    EXPECT_EQ(mGame.journal(), Journal());
}

TEST_F(GameJournal, DaysAtSeaCountOutsideTheHarbourOnce) {
    newGameAt(900.0f); // in the harbour basin
    StepFor(mGame, 200, Controls(), mEvents);
    // Stepping inside the harbour basin at x 900 adds no day.
    EXPECT_EQ(mGame.journal().daysAtSea(), 0);
    mGame.mBoat.mX = 5000.0f;
    StepFor(mGame, 200, Controls(), mEvents);
    // Moving out to x 5000 counts day 1 at sea once, however long the stepping on that day lasts.
    EXPECT_EQ(mGame.journal().daysAtSea(), 1);
    mGame.mTime.setDay(2);
    StepFor(mGame, 200, Controls(), mEvents);
    mGame.mTime.setDay(3);
    mGame.mBoat.mX = 900.0f;
    StepFor(mGame, 200, Controls(), mEvents);
    // Day 2 at sea brings the total to 2, and day 3, spent back at x 900, adds nothing.
    EXPECT_EQ(mGame.journal().daysAtSea(), 2) << "day 3 spent in the harbour";
}

} // namespace
