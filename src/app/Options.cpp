/*
 * Builds the game's --help text and its roff manual page from one table of option rows, with
 * per-language fixed texts for the manual. Rows with a null name are notes that belong to no
 * option. Synopsis ranks the named rows into one bracketed usage line, which both UsageLines and
 * ManPage use. UsageLines prints each row's help lines in table order. ManPage writes the sections
 * in order, passing table text through Roff so dashes, backslashes and leading dots survive roff.
 */
#include "Options.hpp"

#include <algorithm>
#include <sstream>

namespace {

// clang-format off
const std::vector<OptionRow> sRows = {
    {"time", "HH:MM", 2, "  --time   Uhrzeit beim Start (Standard 07:30)",
     "Clock at start (default 07:30). Test option.",
     "Uhrzeit beim Start (Standard 07:30). Testoption."},
    {"money", "euro", 3, "  --money  Startkapital in Euro (zum Testen der Ausruestung)",
     "Start money in euro, for trying out the gear. Test option.",
     "Startkapital in Euro, zum Ausprobieren der Ausrüstung. Testoption."},
    {"new", nullptr, 6,
     "  --new       vorhandenen Spielstand nicht laden (neues Spiel, wird beim Speichern ueberschrieben)",
     "Do not load the saved game: a new game, which overwrites the save file when it saves.",
     "Vorhandenen Spielstand nicht laden: ein neues Spiel, das ihn beim Speichern überschreibt."},
    {"nosave", nullptr, 7, "  --nosave    Spielstand weder laden noch speichern",
     "Neither load nor save the game.",
     "Spielstand weder laden noch speichern."},
    {"nosplash", nullptr, 8, "  --nosplash  ohne Startbildschirm",
     "No start screen.",
     "Ohne Startbildschirm."},
    {"lang", "en|de", 4, "  --lang      Sprache: en (Standard) oder de",
     "Interface language: en (default) or de.",
     "Sprache der Oberfläche: en (Standard) oder de."},
    {"dev", nullptr, 5, "  --dev       Entwicklermodus (auch Strg+Umschalt+D)",
     "Developer mode (also Ctrl+Shift+D in the game).",
     "Entwicklermodus (im Spiel auch Strg+Umschalt+D)."},
    {"savefile", "datei", 9, "  --savefile  anderer Pfad fuer den Spielstand",
     "Another path for the save file, relative to the folder the game is started from.",
     "Anderer Pfad für den Spielstand, relativ zum Ordner, aus dem das Spiel gestartet wird."},
    {nullptr, nullptr, 0,
     "  --start/--time/--money sind Testoptionen: ohne Startbildschirm, ohne --savefile wird nichts geladen "
     "oder gespeichert",
     "The test options --start, --time and --money imply --nosplash, and --nosave unless --savefile is given.",
     "Die Testoptionen --start, --time und --money bedeuten --nosplash und, ohne --savefile, --nosave."},
    {"start", "meter", 1, "  --start  Startposition des Boots in Metern ab Weltanfang (Hafen ca. 90 m)",
     "Start the boat this many metres from the west end of the world (the harbour is at about 90 m). "
     "Test option.",
     "Startposition des Boots in Metern ab dem Westende der Welt (der Hafen liegt bei etwa 90 m). "
     "Testoption."},
    {"log", "logfile", 10, "  --log       stdout, stderr und SDL_Log (mit Zeitstempel) in die Datei",
     "Write standard output, standard error and the SDL log (with time stamps) into this file.",
     "Standardausgabe, Standardfehlerausgabe und das SDL-Log (mit Zeitstempel) in diese Datei schreiben."},
    {"testmode", nullptr, 11,
     "  --testmode  Rundgang durch beide Welten (je 2,5 s an jedem Sprungziel, Hafen),\n"
     "              ohne Startbildschirm und ohne Speichern; Exit 0 = bis zum Ende,\n"
     "              1 = vorher beendet, 2 = Aufruf ungueltig",
     "Unattended tour through both worlds (2.5 s at each stop), without start screen and without saving.",
     "Rundgang durch beide Welten (je 2,5 s an jedem Halt), ohne Startbildschirm und ohne Speichern."},
    {"version", nullptr, 12, "  --version   Version und Build-Zeit ausgeben",
     "Print the version and the build time, and exit.",
     "Version und Build-Zeit ausgeben und beenden."},
};
// clang-format on

std::string Synopsis() {
    // Notes are left out of the usage line.
    std::vector<const OptionRow*> ranked;
    for (const OptionRow& row : sRows) {
        if (row.mName) {
            ranked.push_back(&row);
        }
    }
    // A stable sort keeps table order for equal ranks. With the ranks here, the line starts
    // "[--start meter] [--time HH:MM] [--money euro] [--lang en|de]".
    std::stable_sort(ranked.begin(), ranked.end(), [](const OptionRow* a, const OptionRow* b) {
        return a->mSynopsisRank < b->mSynopsisRank;
    });
    std::string line;
    for (const OptionRow* row : ranked) {
        // Only the first bracket goes without a leading space.
        line += line.empty() ? "[--" : " [--";
        line += row->mName;
        if (row->mValue) {
            line += std::string(" ") + row->mValue;
        }
        line += "]";
    }
    return line;
}

// Text as roff reads it: a dash is a minus sign, a backslash is escaped, and a line never begins
// with a control character.
std::string Roff(const std::string& text) {
    // Example: "--new" becomes "\-\-new" and "a\b" becomes "a\eb".
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A leading "." or "'" would make roff read the line as a request, so "\&" is put before it.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// Fixed manual texts for one language. The summary and the section headings are written without
// Roff, so they carry their own roff escapes such as "\-".
struct ManTexts {
    const char* mSection;
    const char* mSummary;
    const char* mSynopsis;
    const char* mDescription;
    const char* mOptions;
    const char* mHelp;
    const char* mExit;
    // Each entry starts with a one-digit exit code and a space; ManPage splits it there.
    const char* mExitCodes[4];
    const char* mEnvironment;
    const char* mDataVar;
    const char* mFiles;
    const char* mSaveFile;
    const char* mDataFolder;
};

// Initialisers follow the field order of ManTexts, so MAN_EN and MAN_DE must keep the same order.
const ManTexts MAN_EN = {
    "Games",
    "side\\-view fishing and boating game",
    "SYNOPSIS",
    "Steer a small boat along a 2 km coast seen in cross-section, cast a rod and fight fish against line "
    "strength and drag, trawl with a net boat, sell the catch at the harbour fish hall, buy better gear, "
    "walk ashore, and sail through a rock arch into a polar second world. Press F1 in the game for the keys.",
    "OPTIONS",
    "Print the usage text and exit.",
    "EXIT STATUS",
    {"0 normal end; help or version printed; test tour played to the end",
     "1 test tour not played to the end, or a figure tool failed", "2 the log file cannot be created",
     "3 no folder holds the game's data"},
    "ENVIRONMENT",
    "A folder that holds the game's data, looked at after the folder beside the executable and "
    "../share/kelvora relative to it.",
    "FILES",
    "The saved game and, beside it, the settings file kelvora.ini.",
    "The game's data: sprite sheets, sounds and the font.",
};

const ManTexts MAN_DE = {
    "Spiele",
    "Angel\\- und Bootsspiel in der Seitenansicht",
    "ÜBERSICHT",
    "Steuere ein kleines Boot an einer 2 km langen Küste im Querschnitt, wirf die Angel aus und drille "
    "Fische gegen Schnurstärke und Bremse, fische mit dem Netzboot, verkaufe den Fang in der Fischhalle im "
    "Hafen, kaufe bessere Ausrüstung, geh an Land und segle durch einen Felsbogen in eine zweite, polare "
    "Welt. "
    "F1 im Spiel zeigt die Tasten.",
    "OPTIONEN",
    "Den Hilfetext ausgeben und beenden.",
    "RÜCKGABEWERT",
    {"0 normales Ende; Hilfe oder Version ausgegeben; Rundgang bis zum Ende gespielt",
     "1 Rundgang vorher beendet oder ein Figurenwerkzeug gescheitert",
     "2 die Logdatei lässt sich nicht anlegen", "3 kein Ordner enthält die Spieldaten"},
    "UMGEBUNG",
    "Ein Ordner mit den Spieldaten; er wird nach dem Ordner neben dem Programm und ../share/kelvora "
    "relativ dazu gesucht.",
    "DATEIEN",
    "Der Spielstand und daneben die Einstellungsdatei kelvora.ini.",
    "Die Spieldaten: Sprite-Sheets, Klänge und die Schrift.",
};

} // namespace

// Returns the table itself, not a copy.
const std::vector<OptionRow>& OptionRows() {
    return sRows;
}

// A row's help can span several lines; testmode's gives three entries.
std::vector<std::string> UsageLines() {
    std::vector<std::string> lines = {"Usage: kelvora.bin " + Synopsis()};
    for (const OptionRow& row : sRows) {
        std::istringstream help(row.mHelp);
        for (std::string line; std::getline(help, line);) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Only 1 selects the German texts; any other value gives English.
std::string ManPage(int lang, const std::string& version, const std::string& date) {
    const bool de = lang == 1;
    const ManTexts& t = de ? MAN_DE : MAN_EN;
    std::ostringstream out;
    // The date goes in as given, while the version is passed through Roff.
    out << ".TH KELVORA 6 \"" << date << "\" \"Kelvora " << Roff(version) << "\" \"" << t.mSection << "\"\n";
    out << ".SH " << (de ? "BEZEICHNUNG" : "NAME") << "\nkelvora \\- " << t.mSummary << "\n";
    out << ".SH " << t.mSynopsis << "\n.B kelvora\n" << Roff(Synopsis()) << "\n";
    out << ".SH " << (de ? "BESCHREIBUNG" : "DESCRIPTION") << "\n" << Roff(t.mDescription) << "\n";
    // --help has no row in the table, so its entry is written here, before the rows.
    out << ".SH " << t.mOptions << "\n.TP\n.B \\-\\-help\n" << Roff(t.mHelp) << "\n";
    for (const OptionRow& row : sRows) {
        const std::string text = Roff(de ? row.mDe : row.mEn);
        // Notes become plain paragraphs between the option entries.
        if (!row.mName) {
            out << ".PP\n" << text << "\n";
            continue;
        }
        out << ".TP\n.B \\-\\-" << Roff(row.mName);
        if (row.mValue) {
            out << " \\fI" << Roff(row.mValue) << "\\fR";
        }
        out << "\n" << text << "\n";
    }
    out << ".SH " << t.mExit << "\n";
    for (const char* code : t.mExitCodes) {
        // Example: "2 the log file cannot be created" gives the tag "2" and the text "the log file
        // cannot be created".
        out << ".TP\n.B " << std::string(code, 1) << "\n" << Roff(code + 2) << "\n";
    }
    // The environment and files sections name fixed paths rather than anything taken from the
    // table.
    out << ".SH " << t.mEnvironment << "\n.TP\n.B KELVORA_DATA\n" << Roff(t.mDataVar) << "\n";
    out << ".SH " << t.mFiles << "\n.TP\n.I ~/.local/share/Brannok/kelvora/savegame.txt\n"
        << Roff(t.mSaveFile) << "\n.TP\n.I /usr/share/kelvora/\n"
        << Roff(t.mDataFolder) << "\n";
    return out.str();
}
