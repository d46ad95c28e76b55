#include "CommandLine.hpp"

#include <cstdio>
#include <cstdlib>

namespace {
bool StartsWithDashes(const char* arg) {
    return arg[0] == '-' && arg[1] == '-';
}
} // namespace

CommandLine::CommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!arg) {
            break;
        }
        if (!StartsWithDashes(arg)) {
            m_arguments.emplace_back(arg);
            continue;
        }
        std::string name(arg + 2);
        if (i + 1 < argc && argv[i + 1] && !StartsWithDashes(argv[i + 1])) {
            m_options[name] = argv[i + 1];
            ++i;
        } else {
            m_flags.push_back(name);
        }
    }
}

bool CommandLine::hasFlag(const std::string& name) const {
    for (const std::string& flag : m_flags) {
        if (flag == name) {
            return true;
        }
    }
    return false;
}

bool CommandLine::hasOption(const std::string& name) const {
    return m_options.count(name) != 0;
}

std::string CommandLine::getOption(const std::string& name, const std::string& defaultValue) const {
    auto it = m_options.find(name);
    return it == m_options.end() ? defaultValue : it->second;
}

bool ParseStartHour(const std::string& text, float& hourOut) {
    int hour = 0;
    int minute = 0;
    if (std::sscanf(text.c_str(), "%d:%d", &hour, &minute) < 1) {
        return false;
    }
    hourOut = static_cast<float>(hour) + static_cast<float>(minute) / 60.0f;
    return true;
}

StartParams ReadStartParams(const CommandLine& cl, const std::string& absoluteSaveFile) {
    StartParams p;
    if (cl.hasOption("start")) {
        p.mStartX = 10.0f * static_cast<float>(std::atof(cl.getOption("start", "").c_str()));
    }
    if (cl.hasOption("money")) {
        // Truncated toward zero: 0.29 euro is 28.999... cents and gives 28.
        p.mStartMoneyCents = static_cast<int>(std::atof(cl.getOption("money", "").c_str()) * 100.0);
    }
    bool testOptions = cl.hasOption("start") || cl.hasOption("time") || cl.hasOption("money");
    p.mNewGame = cl.hasFlag("new");
    p.mSaveFileOverride = absoluteSaveFile;
    p.mNoSave = cl.hasFlag("nosave") || (testOptions && absoluteSaveFile.empty());
    p.mNoSplash = cl.hasFlag("nosplash") || testOptions;
    if (cl.hasFlag("testmode")) {
        p.mTestMode = true;
        p.mNoSave = true;
        p.mNoSplash = true;
    }
    p.mDevMode = cl.hasFlag("dev");
    if (cl.hasOption("lang")) {
        p.mStartLanguage = cl.getOption("lang", "") == "de" ? 1 : 0;
    }
    if (cl.hasOption("time")) {
        float hour = 0.0f;
        if (ParseStartHour(cl.getOption("time", ""), hour)) {
            p.mStartHour = hour;
        }
    }
    return p;
}

const char* const USAGE_LINES[] = {
    "Usage: kelvora.bin [--start meter] [--time HH:MM] [--money euro] [--lang en|de] [--dev] [--new] "
    "[--nosave] [--nosplash] [--savefile datei] [--log logfile] [--testmode]",
    "  --time   Uhrzeit beim Start (Standard 07:30)",
    "  --money  Startkapital in Euro (zum Testen der Ausruestung)",
    "  --new       vorhandenen Spielstand nicht laden (neues Spiel, wird beim Speichern ueberschrieben)",
    "  --nosave    Spielstand weder laden noch speichern",
    "  --nosplash  ohne Startbildschirm",
    "  --lang      Sprache: en (Standard) oder de",
    "  --dev       Entwicklermodus (auch Strg+Umschalt+D)",
    "  --savefile  anderer Pfad fuer den Spielstand",
    "  --start/--time/--money sind Testoptionen: ohne Startbildschirm, ohne --savefile wird nichts geladen "
    "oder gespeichert",
    "  --start  Startposition des Boots in Metern ab Weltanfang (Hafen ca. 90 m)",
    "  --log       stdout, stderr und SDL_Log (mit Zeitstempel) in die Datei",
    "  --testmode  Rundgang durch beide Welten (je 2,5 s an jedem Sprungziel, Hafen),",
    "              ohne Startbildschirm und ohne Speichern; Exit 0 = bis zum Ende,",
    "              1 = vorher beendet, 2 = Aufruf ungueltig",
};
const int USAGE_LINE_COUNT = static_cast<int>(sizeof(USAGE_LINES) / sizeof(USAGE_LINES[0]));
