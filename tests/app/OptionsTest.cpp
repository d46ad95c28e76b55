// The option table behind --help and the manual pages.
#include "Options.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// roff reads a plain "-" as a hyphen, so the page writes every dash as "\-". This turns an
// option's plain description into the escaped form the page should contain.
std::string DashesAsMinus(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        out += *c == '-' ? std::string("\\-") : std::string(1, *c);
    }
    return out;
}

TEST(Options, HelpTextKeepsItsWordingAndListsTheVersion) {
    const std::vector<std::string> want = {
        "Usage: kelvora.bin [--start meter] [--time HH:MM] [--money euro] [--lang en|de] [--dev] [--new] "
        "[--nosave] [--nosplash] [--savefile datei] [--log logfile] [--testmode] [--version]",
        "  --time   Uhrzeit beim Start (Standard 07:30)",
        "  --money  Startkapital in Euro (zum Testen der Ausruestung)",
        "  --new       vorhandenen Spielstand nicht laden (neues Spiel, wird beim Speichern ueberschrieben)",
        "  --nosave    Spielstand weder laden noch speichern",
        "  --nosplash  ohne Startbildschirm",
        "  --lang      Sprache: en (Standard) oder de",
        "  --dev       Entwicklermodus (auch Strg+Umschalt+D)",
        "  --savefile  anderer Pfad fuer den Spielstand",
        "  --start/--time/--money sind Testoptionen: ohne Startbildschirm, ohne --savefile wird nichts "
        "geladen "
        "oder gespeichert",
        "  --start  Startposition des Boots in Metern ab Weltanfang (Hafen ca. 90 m)",
        "  --log       stdout, stderr und SDL_Log (mit Zeitstempel) in die Datei",
        "  --testmode  Rundgang durch beide Welten (je 2,5 s an jedem Sprungziel, Hafen),",
        "              ohne Startbildschirm und ohne Speichern; Exit 0 = bis zum Ende,",
        "              1 = vorher beendet, 2 = Aufruf ungueltig",
        "  --version   Version und Build-Zeit ausgeben",
    };
    // The usage text is compared line by line, including the wrapped --testmode lines that
    // continue under their option.
    EXPECT_EQ(UsageLines(), want);
}

TEST(Options, ManualPagesListEveryOptionOfTheTable) {
    for (int lang : {0, 1}) {
        // The same pages are built for both languages, 0 for English and 1 for German, with a
        // fixed version and date.
        const std::string page = ManPage(lang, "1.2.3-4-gabc", "2026-12-15");
        // The version's dashes are escaped in the header too, and rfind at 0 requires the .TH
        // request to open the page.
        EXPECT_EQ(page.rfind(".TH KELVORA 6 \"2026-12-15\" \"Kelvora 1.2.3\\-4\\-gabc\" ", 0), 0u) << page;
        EXPECT_NE(page.find(".TP\n.B \\-\\-help\n"), std::string::npos);
        for (const OptionRow& row : OptionRows()) {
            // Rows without a name only continue the previous entry and get no .TP block of their
            // own.
            if (!row.mName) {
                continue;
            }
            // Each option becomes a tagged paragraph: the bold escaped name, plus its value
            // placeholder in italics (\fI ... \fR) when the row has one.
            std::string entry = std::string(".TP\n.B \\-\\-") + row.mName;
            if (row.mValue) {
                entry += std::string(" \\fI") + row.mValue + "\\fR";
            }
            EXPECT_NE(page.find(entry + "\n"), std::string::npos) << lang << ": " << entry;
            EXPECT_NE(page.find(DashesAsMinus(lang == 1 ? row.mDe : row.mEn)), std::string::npos)
                << row.mName;
        }
        // Beyond the table, the page must also cover the KELVORA_DATA environment entry and the
        // exit codes.
        EXPECT_NE(page.find(".B KELVORA_DATA\n"), std::string::npos);
        EXPECT_NE(page.find(".TP\n.B 3\n"), std::string::npos); // no data: exit 3
        // Every line is text or a request roff knows; none starts with a stray quote.
        EXPECT_EQ(page.find("\n'"), std::string::npos);
    }
}

} // namespace
