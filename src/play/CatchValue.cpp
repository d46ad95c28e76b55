/*
 * The worth of a catch in cents: its weight times its species price per kilogram, rounded.
 */
#include "CatchValue.hpp"

#include <cmath>

int CatchValueCents(const CatchRecord& record) {
    return static_cast<int>(std::lround(record.mWeightKg * CatchPricePerKg(record.mSpecies) * 100.0f));
}
