// Command-line parsing and the start parameters it yields.
#pragma once

#include "Game.hpp"

#include <string>
#include <unordered_map>
#include <vector>

class CommandLine {
  public:
    CommandLine(int argc, char** argv);

    bool hasFlag(const std::string& name) const;
    bool hasOption(const std::string& name) const;
    std::string getOption(const std::string& name, const std::string& defaultValue) const;
    const std::vector<std::string>& getArguments() const { return m_arguments; }

    std::vector<std::string> m_flags;
    std::unordered_map<std::string, std::string> m_options;
    std::vector<std::string> m_arguments;
};

// The engine fields the entry point fills in from the command line before init.
struct StartParams {
    float mStartX = GAME_START_X_DEFAULT;
    float mStartHour = -1.0f;
    int mStartMoneyCents = 0;
    bool mNewGame = false;
    std::string mSaveFileOverride;
    bool mNoSave = false;
    bool mNoSplash = false;
    bool mTestMode = false;
    bool mDevMode = false;
    int mStartLanguage = -1;
};

// `absoluteSaveFile` is the --savefile value already made absolute against the start directory.
StartParams ReadStartParams(const CommandLine& cl, const std::string& absoluteSaveFile);

// The numeric options. Each returns false and leaves its output alone unless the whole text is a
// finite number: a decimal for start (metres, into world units; the engine clamps it to the world)
// and money (euro, into cents truncated toward zero, within int), whole hours with an optional
// ":minutes" for the start time (within int; the clock wraps the result).
bool ParseStartX(const std::string& text, float& startXOut);
bool ParseMoneyCents(const std::string& text, int& centsOut);
bool ParseStartHour(const std::string& text, float& hourOut);
