#pragma once

#include "core/DrawTable.h"

#include <QString>

#include <vector>

namespace qv::test {

// Draws whose dates and numbers follow from their index, for tests that name a draw's
// date or numbers without reading them back.

// The date of draw d (1-based): every third day from 4 January 2000, as "dd/mm/yyyy".
QString dateOf(int d);

// Draws 1..n on those dates, five different numbers on every wheel.
std::vector<DrawRecord> draws(int n);

}  // namespace qv::test
