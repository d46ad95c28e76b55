// The keys as the texts on screen name them. A text that names a key holds "{name}" for the key
// bound to that action ("{up}: climb the stairs"); the shell sets the labels whenever a binding or
// the language changes, and with the first keys the texts read "W: climb the stairs".
#pragma once

#include "Lang.hpp"

#include <string>
#include <string_view>

namespace KeyLabels {

// Sets the label of an action's key in both languages; an unknown action is ignored.
void Set(std::string_view action, std::string_view en, std::string_view de);
// The label of an action's key in a language; empty for an unknown action.
const std::string& Get(std::string_view action, Language lang);
// Every label back to the first keys.
void Reset();

} // namespace KeyLabels

// The text with each "{action}" replaced by its key's label; anything else is copied as it is.
std::string KeyText(std::string_view text);
std::string KeyText(Language lang, std::string_view text);
