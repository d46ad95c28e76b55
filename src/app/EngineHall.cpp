// The fish hall on the pier: docking, the panel, selling the hold and buying gear.
#include "CatchValue.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"

#include <cmath>
#include <cstdio>

namespace {

enum HarbourLine {
    HL_TITLE = 0,
    HL_HEADER = 1,
    HL_TOTAL = 2,
    HL_EQUIP_TITLE = 3,
    HL_EQUIP_HEADER = 4,
    HL_EQUIP = 5,
    HL_LURES = 9,
    HL_BALANCE = 10,
    HL_HINT = 11,
    HL_CATCH = 12,
    HL_END = 24
};

constexpr int HALL_CATCH_ROWS = 9;
constexpr float HALL_DOOR_X = 790.0f;

} // namespace

bool KelvoraEngine::canDock() const {
    // The net boat with its net out cannot dock either, once the net exists.
    return CurrentWorld() == WORLD_HOME && mBoat.mX >= 600.0f && mBoat.mX <= 1040.0f &&
           mBoat.speedMps() < 1.5f && mRod.mState == FishingRod::STATE_IDLE;
}

void KelvoraEngine::onHarbourToggle() {
    if (mHarbourOpen) {
        setHarbourOpen(false);
        return;
    }
    if (mOnFoot) {
        if (mFootArea == 1 && mFootLevel == 0 && std::fabs(mFootX - HALL_DOOR_X) < 14.0f) {
            setHarbourOpen(true);
        } else {
            showMessage("%s", Tr("Walk to the fish hall door.", "Zur Tür der Fischhalle gehen."));
        }
        return;
    }
    if (canDock()) {
        setHarbourOpen(true);
        return;
    }
    if (mBoat.mX > 1040.0f) {
        showMessage("%s", Tr("The harbour is at the left end of the coast, by the pier.",
                             "Der Hafen liegt am linken Ende der Küste, am Steg."));
    } else if (mBoat.mX < 600.0f) {
        showMessage("%s", Tr("Moor at the fish hall – a little further right.",
                             "Angelegt wird an der Fischhalle – etwas weiter nach rechts."));
    } else {
        showMessage("%s", Tr("To moor: stop the boat and reel in the line.",
                             "Zum Anlegen: Boot anhalten und Angel einholen."));
    }
}

void KelvoraEngine::setHarbourOpen(bool open) {
    mHarbourOpen = open;
    if (open) {
        updateHarbourPanel();
    }
}

void KelvoraEngine::updateHarbourPanel() {
    if (!mHarbourLines[0]) {
        return;
    }
    auto line = [this](int slot) { return mHarbourLines[slot]; };
    line(HL_TITLE)->updateText("%s", Tr("Fish hall", "Fischhalle"));
    line(HL_HEADER)->updateText("%s", Tr("Species      Count      Weight    €/kg     Value €",
                                         "Art          Stück     Gewicht    €/kg     Erlös €"));

    int count[CATCH_KIND_COUNT] = {};
    float kg[CATCH_KIND_COUNT] = {};
    long cents[CATCH_KIND_COUNT] = {};
    int totalCount = 0;
    long totalCents = 0;
    for (const CatchRecord& record : mCatches) {
        if (record.mSpecies < 0 || record.mSpecies >= CATCH_KIND_COUNT) {
            continue;
        }
        int value = CatchValueCents(record);
        ++count[record.mSpecies];
        kg[record.mSpecies] += record.mWeightKg;
        cents[record.mSpecies] += value;
        ++totalCount;
        totalCents += value;
    }
    int order[CATCH_KIND_COUNT];
    int rows = 0;
    for (int s = 0; s < CATCH_KIND_COUNT; ++s) {
        if (count[s] > 0) {
            order[rows++] = s;
        }
    }
    for (int s = 0; s < CATCH_KIND_COUNT; ++s) {
        bool ofThisWorld = s >= CATCH_CRAB || SpeciesWorld(s) == CurrentWorld();
        if (count[s] == 0 && ofThisWorld) {
            order[rows++] = s;
        }
    }
    for (int k = 0; k < HL_END - HL_CATCH; ++k) {
        if (k < HALL_CATCH_ROWS && k < rows) {
            int s = order[k];
            line(HL_CATCH + k)
                ->updateText("%-12s %5d %8.1f kg %7.2f %9.2f", SpeciesShortName(s), count[s], kg[s],
                             CatchPricePerKg(s), static_cast<double>(cents[s]) / 100.0);
        } else {
            line(HL_CATCH + k)->updateText(" ");
        }
    }
    line(HL_TOTAL)->updateText("%-12s %5d %8.1f kg %7s %9.2f", Tr("Total", "Gesamt"), totalCount,
                               holdWeightKg(), "", static_cast<double>(totalCents) / 100.0);

    line(HL_EQUIP_TITLE)->updateText("%s", Tr("Equipment", "Ausrüstung"));
    line(HL_EQUIP_HEADER)
        ->updateText("%s", Tr("   Item          now       upgrade      Price €",
                              "   Teil          jetzt     Ausbau       Preis €"));
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        const EquipmentInfo& info = GetEquipmentInfo(k);
        char now[32];
        std::snprintf(now, sizeof(now), info.mValueFormat, mEquipment.value(k));
        if (mEquipment.isMaxed(k)) {
            line(HL_EQUIP + k)
                ->updateText("%d  %-10s %5s %-4s   %s", k + 1, EquipmentName(k), now, info.mUnit,
                             Tr("fully upgraded", "voll ausgebaut"));
        } else {
            char next[32];
            std::snprintf(next, sizeof(next), info.mValueFormat, mEquipment.nextValue(k));
            line(HL_EQUIP + k)
                ->updateText("%d  %-10s %5s %-4s %5s %-4s %9.2f", k + 1, EquipmentName(k), now, info.mUnit,
                             next, info.mUnit, mEquipment.nextPriceCents(k) / 100.0);
        }
    }
    if (mLures < LURE_BOX_MAX - LURE_PACK + 1) {
        line(HL_LURES)->updateText("%d  %-10s %5d %-4s %5s %-4s %9.2f", 5, Tr("Lures", "Köder"), mLures,
                                   Tr("pcs", "St."), "+5", Tr("pcs", "St."), LURE_PACK_CENTS / 100.0);
    } else {
        line(HL_LURES)->updateText("%d  %-10s %5d %-4s   %s", 5, Tr("Lures", "Köder"), mLures,
                                   Tr("pcs", "St."), Tr("store full", "Vorrat voll"));
    }
    line(HL_BALANCE)->updateText(Tr("Balance: %.2f €", "Kontostand: %.2f €"), mMoneyCents / 100.0);
    if (hudTouchLayout()) {
        line(HL_HINT)->updateText("%s", mCatches.empty() ? Tr("Hold empty", "Laderaum leer") : " ");
    } else if (mCatches.empty()) {
        line(HL_HINT)->updateText("%s", Tr("Hold empty  ·  1–5: buy  ·  H: cast off",
                                           "Laderaum leer  ·  1–5: kaufen  ·  H: ablegen"));
    } else {
        line(HL_HINT)->updateText("%s", Tr("Enter: sell catch  ·  1–5: buy  ·  H: cast off",
                                           "Enter: Fang verkaufen  ·  1–5: kaufen  ·  H: ablegen"));
    }
}

void KelvoraEngine::sellCatch() {
    if (mCatches.empty()) {
        return;
    }
    int sum = 0;
    for (const CatchRecord& record : mCatches) {
        sum += CatchValueCents(record);
    }
    mMoneyCents += sum;
    int n = static_cast<int>(mCatches.size());
    showMessage(Tr("Sold: %d %s for %.2f €", "Verkauft: %d %s für %.2f €"), n,
                Tr("fish", n == 1 ? "Fisch" : "Fische"), sum / 100.0);
    LOG_INFO("sold: %d fish, %d cents, balance %d", n, sum, mMoneyCents);
    std::fflush(stdout);
    mCatches.clear();
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::applyEquipment() {
    mRod.setLineStrength(mEquipment.value(EQUIP_LINE));
    mRod.setReelSpeed(mEquipment.value(EQUIP_REEL));
    mBoat.setMaxSpeed(mEquipment.value(EQUIP_ENGINE) / KNOTS_PER_MPS);
}

void KelvoraEngine::buyEquipment(int kind) {
    if (!mHarbourOpen || kind < 0 || kind >= EQUIP_COUNT) {
        return;
    }
    if (mEquipment.isMaxed(kind)) {
        showMessage(Tr("%s: already fully upgraded.", "%s: bereits voll ausgebaut."), EquipmentName(kind));
        return;
    }
    int price = mEquipment.nextPriceCents(kind);
    if (mMoneyCents < price) {
        showMessage(Tr("Not enough money – %.2f € short.", "Zu wenig Geld – es fehlen %.2f €."),
                    (price - mMoneyCents) / 100.0);
        return;
    }
    mMoneyCents -= price;
    ++mEquipment.mLevel[kind];
    applyEquipment();
    const EquipmentInfo& info = GetEquipmentInfo(kind);
    char value[32];
    std::snprintf(value, sizeof(value), info.mValueFormat, mEquipment.value(kind));
    showMessage(Tr("Bought: %s %s %s for %.2f €", "Gekauft: %s %s %s für %.2f €"), EquipmentName(kind), value,
                info.mUnit, price / 100.0);
    LOG_INFO("bought: %s level %d, %d cents, balance %d", info.mName, mEquipment.mLevel[kind], price,
             mMoneyCents);
    std::fflush(stdout);
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::buyLures() {
    if (!mHarbourOpen) {
        return;
    }
    if (mLures >= LURE_BOX_MAX - LURE_PACK + 1) {
        showMessage(Tr("You can't store more than %d lures.", "Mehr als %d Köder passen nicht in die Kiste."),
                    LURE_BOX_MAX);
        return;
    }
    if (mMoneyCents < LURE_PACK_CENTS) {
        showMessage(Tr("Not enough money – %.2f € short.", "Zu wenig Geld – es fehlen %.2f €."),
                    (LURE_PACK_CENTS - mMoneyCents) / 100.0);
        return;
    }
    mMoneyCents -= LURE_PACK_CENTS;
    mLures += LURE_PACK;
    mRod.setHasLure(true);
    showMessage(Tr("Bought: %d lures for %.2f € (now %d)", "Gekauft: %d Köder für %.2f € (jetzt %d)"),
                LURE_PACK, LURE_PACK_CENTS / 100.0, mLures);
    LOG_INFO("bought: lures %d, %d cents, balance %d", mLures, LURE_PACK_CENTS, mMoneyCents);
    std::fflush(stdout);
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::renderHarbourPanel() {
    const float panelW = 600.0f;
    const float panelH = 604.0f;
    const float x = (static_cast<float>(GlobalScreenWidth) - panelW) / 2.0f;
    const float y = 28.0f;
    static GeometryBatch sBatch; // reused: flush() keeps its storage
    SDL_Color fill = Rgba(10, 20, 28, 225);
    SDL_Color rule = Rgba(236, 230, 212, 160);
    SDL_Color separator = Rgba(236, 230, 212, 70);
    sBatch.rect(x, y, panelW, panelH, fill);
    sBatch.rect(x, y, panelW, 1.5f, rule);
    sBatch.rect(x, y + panelH - 1.5f, panelW, 1.5f, rule);
    sBatch.rect(x + 18.0f, y + 282.0f, panelW - 36.0f, 1.0f, separator);
    sBatch.flush();

    auto offsetOf = [](int slot) -> int {
        switch (slot) {
        case HL_TITLE:
            return 14;
        case HL_HEADER:
            return 48;
        case HL_TOTAL:
            return 262;
        case HL_EQUIP_TITLE:
            return 296;
        case HL_EQUIP_HEADER:
            return 328;
        case HL_BALANCE:
            return 540;
        case HL_HINT:
            return 570;
        default:
            break;
        }
        if (slot >= HL_EQUIP && slot <= HL_LURES) {
            return static_cast<int>(358.0f + 38.0f * static_cast<float>(slot - HL_EQUIP)) - 9;
        }
        int k = slot - HL_CATCH;
        return 74 + 20 * (k < 8 ? k : 8);
    };
    for (int slot = 0; slot < HL_END; ++slot) {
        Text* text = mHarbourLines[slot];
        if (!text) {
            continue;
        }
        text->setPosition(static_cast<int>(x) + 24, static_cast<int>(y) + offsetOf(slot));
        text->draw();
    }
}
