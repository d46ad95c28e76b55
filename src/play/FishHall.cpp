/*
 * Fish hall logic as pure functions. TallyHold groups the hold by species, with prices from
 * CatchValueCents. PanelLines lays that tally, the equipment offers, the lure offer, the balance
 * and a key hint into fixed rows. SellHold reports a sale's count, cents and message. BuyUpgrade
 * and BuyLures return a Deal holding a changed copy of the purse for the caller to apply. AtDoor,
 * CanDock and MooringHint decide when the hall can be reached.
 */
#include "FishHall.hpp"

#include "CatchValue.hpp"
#include "Islands.hpp"
#include "KeyLabels.hpp"

#include <SDL.h>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace FishHall {

namespace {

std::string Format(const char* format, ...) SDL_PRINTF_VARARG_FUNC(1);

// This is two-pass formatting. The length is first measured on a copy of the argument list,
// because a list used by vsnprintf cannot be reused. The buffer is then sized length + 1. A
// negative length, which means an encoding failure, yields an empty string.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        return std::string();
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string ShortOfMoney(int missingCents, Language lang) {
    // The shortfall is shown in euros with two decimals; for example, 250 cents shows as 2.50.
    return Format(Tr(lang, "Not enough money – %.2f € short.", "Zu wenig Geld – es fehlen %.2f €."),
                  missingCents / 100.0);
}

// An equipment value in the kind's own format ("7" for 7 kg).
std::string EquipmentValueText(int kind, float value) {
    char text[32];
    // A formatted value longer than 31 characters is cut off by snprintf.
    std::snprintf(text, sizeof(text), GetEquipmentInfo(kind).mValueFormat, value);
    return text;
}

} // namespace

HoldTally TallyHold(const std::vector<CatchRecord>& hold) {
    HoldTally tally;
    for (const CatchRecord& record : hold) {
        // Out-of-range species are left out of every count and value here, but HoldWeightKg still
        // adds their weight.
        if (record.mSpecies < 0 || record.mSpecies >= CATCH_KIND_COUNT) {
            continue;
        }
        const int cents = CatchValueCents(record);
        tally.mCount[record.mSpecies] += 1;
        tally.mKg[record.mSpecies] += record.mWeightKg;
        tally.mCents[record.mSpecies] += cents;
        tally.mTotalCount += 1;
        tally.mTotalCents += cents;
    }
    return tally;
}

float HoldWeightKg(const std::vector<CatchRecord>& hold) {
    float kg = 0.0f;
    for (const CatchRecord& record : hold) {
        kg += record.mWeightKg;
    }
    return kg;
}

bool AtDoor(int footArea, int footLevel, float footX) {
    // The walker must be in area 1 on level 0, closer to the door than DOOR_REACH_PX.
    return footArea == 1 && footLevel == 0 && std::fabs(footX - DOOR_X_PX) < DOOR_REACH_PX;
}

bool CanDock(int world, float boatX, float speedMps, bool gearIn) {
    // Docking needs all four conditions: home world, within the dock span, slower than the limit,
    // and gear stowed.
    return world == WORLD_HOME && boatX >= DOCK_MIN_X_PX && boatX <= DOCK_MAX_X_PX &&
           speedMps < DOCK_MAX_SPEED_MPS && gearIn;
}

const char* MooringHint(float boatX, Language lang) {
    // Hints are checked in order: east of the dock, west of it, and otherwise within the span,
    // where only speed or the gear can still block docking.
    if (boatX > DOCK_MAX_X_PX) {
        return Tr(lang, "The harbour is at the left end of the coast, by the pier.",
                  "Der Hafen liegt am linken Ende der Küste, am Steg.");
    }
    if (boatX < DOCK_MIN_X_PX) {
        return Tr(lang, "Moor at the fish hall – a little further right.",
                  "Angelegt wird an der Fischhalle – etwas weiter nach rechts.");
    }
    return Tr(lang, "To moor: stop the boat and reel in the line.",
              "Zum Anlegen: Boot anhalten und Angel einholen.");
}

bool LureBoxHasRoom(int lures) {
    // There must be room for a whole pack. For example, 45 lures fit (45 + 5 = 50) but 46 do not.
    return lures + LURE_PACK <= LURE_BOX_MAX;
}

std::array<std::string, HARBOUR_LINE_COUNT> PanelLines(const std::vector<CatchRecord>& hold,
                                                       const Purse& purse, int world, bool touchLayout,
                                                       Language lang) {
    std::array<std::string, HARBOUR_LINE_COUNT> lines;
    lines[HL_TITLE] = Tr(lang, "Fish hall", "Fischhalle");
    lines[HL_HEADER] = Tr(lang, "Species      Count      Weight    €/kg     Value €",
                          "Art          Stück     Gewicht    €/kg     Erlös €");

    const HoldTally tally = TallyHold(hold);
    // Species with a catch come first, in index order. Then come empty species of this world; crab
    // and every later kind count as belonging to every world.
    int order[CATCH_KIND_COUNT];
    int rows = 0;
    for (int s = 0; s < CATCH_KIND_COUNT; ++s) {
        if (tally.mCount[s] > 0) {
            order[rows++] = s;
        }
    }
    for (int s = 0; s < CATCH_KIND_COUNT; ++s) {
        const bool ofThisWorld = s >= CATCH_CRAB || SpeciesWorld(s) == world;
        if (tally.mCount[s] == 0 && ofThisWorld) {
            order[rows++] = s;
        }
    }
    for (int k = 0; k < HL_END - HL_CATCH; ++k) {
        // Rows past CATCH_ROWS or past the species list become single-space lines. A species
        // beyond CATCH_ROWS is left off the panel but still counts in the total.
        if (k < CATCH_ROWS && k < rows) {
            const int s = order[k];
            lines[HL_CATCH + k] =
                Format("%-12s %5d %8.1f kg %7.2f %9.2f", SpeciesShortName(s, lang), tally.mCount[s],
                       static_cast<double>(tally.mKg[s]), static_cast<double>(CatchPricePerKg(s)),
                       static_cast<double>(tally.mCents[s]) / 100.0);
        } else {
            lines[HL_CATCH + k] = " ";
        }
    }
    lines[HL_TOTAL] =
        Format("%-12s %5d %8.1f kg %7s %9.2f", Tr(lang, "Total", "Gesamt"), tally.mTotalCount,
               static_cast<double>(HoldWeightKg(hold)), "", static_cast<double>(tally.mTotalCents) / 100.0);

    lines[HL_EQUIP_TITLE] = Tr(lang, "Equipment", "Ausrüstung");
    lines[HL_EQUIP_HEADER] = Tr(lang, "   Item          now       upgrade      Price €",
                                "   Teil          jetzt     Ausbau       Preis €");
    const Equipment& gear = purse.mEquipment;
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        const char* unit = GetEquipmentInfo(k).mUnit;
        const std::string now = EquipmentValueText(k, gear.value(k));
        if (gear.isMaxed(k)) {
            // A maxed kind shows only its current value, and no price.
            lines[HL_EQUIP + k] = Format("%d  %-10s %5s %-4s   %s", k + 1, EquipmentName(k, lang),
                                         now.c_str(), unit, Tr(lang, "fully upgraded", "voll ausgebaut"));
        } else {
            const std::string next = EquipmentValueText(k, gear.nextValue(k));
            lines[HL_EQUIP + k] =
                Format("%d  %-10s %5s %-4s %5s %-4s %9.2f", k + 1, EquipmentName(k, lang), now.c_str(), unit,
                       next.c_str(), unit, gear.nextPriceCents(k) / 100.0);
        }
    }
    const char* lures = Tr(lang, "Lures", "Köder");
    const char* pieces = Tr(lang, "pcs", "St.");
    if (LureBoxHasRoom(purse.mLures)) {
        // The lure row is numbered 5, after the four equipment rows numbered 1 to 4.
        lines[HL_LURES] = Format("%d  %-10s %5d %-4s %5s %-4s %9.2f", 5, lures, purse.mLures, pieces, "+5",
                                 pieces, LURE_PACK_CENTS / 100.0);
    } else {
        lines[HL_LURES] = Format("%d  %-10s %5d %-4s   %s", 5, lures, purse.mLures, pieces,
                                 Tr(lang, "store full", "Vorrat voll"));
    }
    lines[HL_BALANCE] = Format(Tr(lang, "Balance: %.2f €", "Kontostand: %.2f €"), purse.mMoneyCents / 100.0);
    if (touchLayout) {
        // The touch layout shows no key hints, only the empty-hold notice.
        lines[HL_HINT] = hold.empty() ? Tr(lang, "Hold empty", "Laderaum leer") : " ";
    } else if (hold.empty()) {
        lines[HL_HINT] = KeyText(lang, Tr(lang, "Hold empty  ·  {buy}: buy  ·  {hall}: cast off",
                                          "Laderaum leer  ·  {buy}: kaufen  ·  {hall}: ablegen"));
    } else {
        lines[HL_HINT] = KeyText(lang, Tr(lang, "{sell}: sell catch  ·  {buy}: buy  ·  {hall}: cast off",
                                          "{sell}: Fang verkaufen  ·  {buy}: kaufen  ·  {hall}: ablegen"));
    }
    return lines;
}

Sale SellHold(const std::vector<CatchRecord>& hold, Language lang) {
    Sale sale;
    if (hold.empty()) {
        return sale;
    }
    sale.mCount = static_cast<int>(hold.size());
    // Records of unknown kind have no price, so the tally's total is the value of every record.
    sale.mCents = TallyHold(hold).mTotalCents;
    sale.mMessage = Format(Tr(lang, "Sold: %d %s for %.2f €", "Verkauft: %d %s für %.2f €"), sale.mCount,
                           Tr(lang, "fish", sale.mCount == 1 ? "Fisch" : "Fische"), sale.mCents / 100.0);
    return sale;
}

Deal BuyUpgrade(const Purse& purse, int kind, Language lang) {
    Deal deal;
    // Every failed deal returns the unchanged purse with mDone false. An invalid kind gives no
    // message.
    deal.mAfter = purse;
    if (kind < 0 || kind >= EQUIP_COUNT) {
        return deal;
    }
    if (purse.mEquipment.isMaxed(kind)) {
        deal.mMessage = Format(Tr(lang, "%s: already fully upgraded.", "%s: bereits voll ausgebaut."),
                               EquipmentName(kind, lang));
        return deal;
    }
    const int price = purse.mEquipment.nextPriceCents(kind);
    if (purse.mMoneyCents < price) {
        deal.mMessage = ShortOfMoney(price - purse.mMoneyCents, lang);
        return deal;
    }
    deal.mDone = true;
    deal.mPriceCents = price;
    deal.mAfter.mMoneyCents -= price;
    // The level rises after payment, so the message shows the value of the tier just bought.
    ++deal.mAfter.mEquipment.mLevel[kind];
    const std::string value = EquipmentValueText(kind, deal.mAfter.mEquipment.value(kind));
    deal.mMessage =
        Format(Tr(lang, "Bought: %s %s %s for %.2f €", "Gekauft: %s %s %s für %.2f €"),
               EquipmentName(kind, lang), value.c_str(), GetEquipmentInfo(kind).mUnit, price / 100.0);
    return deal;
}

Deal BuyLures(const Purse& purse, Language lang) {
    Deal deal;
    deal.mAfter = purse;
    // A full box is reported before any lack of money.
    if (!LureBoxHasRoom(purse.mLures)) {
        deal.mMessage = Format(
            Tr(lang, "You can't store more than %d lures.", "Mehr als %d Köder passen nicht in die Kiste."),
            LURE_BOX_MAX);
        return deal;
    }
    if (purse.mMoneyCents < LURE_PACK_CENTS) {
        deal.mMessage = ShortOfMoney(LURE_PACK_CENTS - purse.mMoneyCents, lang);
        return deal;
    }
    deal.mDone = true;
    deal.mPriceCents = LURE_PACK_CENTS;
    deal.mAfter.mMoneyCents -= LURE_PACK_CENTS;
    deal.mAfter.mLures += LURE_PACK;
    deal.mMessage =
        Format(Tr(lang, "Bought: %d lures for %.2f € (now %d)", "Gekauft: %d Köder für %.2f € (jetzt %d)"),
               LURE_PACK, LURE_PACK_CENTS / 100.0, deal.mAfter.mLures);
    return deal;
}

} // namespace FishHall
