// What a catch is worth at the fish hall.
#pragma once

#include "Fish.hpp"

int CatchValueCents(const CatchRecord& record);
