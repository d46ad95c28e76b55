// Shared by the Forage sources only.
#pragma once

#include "Forage.hpp"

namespace Forage::detail {

// Gannets take their hashes from k + 100, so their paths differ from the gulls'.
constexpr int GANNET_HASH_OFFSET = 100;

// The dive cycle of gannet k (0 ... 2) of a ball: period in seconds and phase offset 0 ... 1.
void DiveCycle(const Ball& b, int k, float& periodS, float& offset);

} // namespace Forage::detail
