#pragma once

#include "core/DrawTable.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace qv {

// Made-up draws for the demo archive, the test archives and the benchmarks; they come
// from qv::Random, so a seed always gives the same draws on every machine.

// The last day of the demo archive.
inline const QDate kDemoLastDate{2026, 12, 12};

// The n draw days that end at last (or at the draw day before it), three a week on
// Tuesday, Thursday and Saturday, oldest first.
std::vector<QDate> drawCalendar(int n, QDate last = kDemoLastDate);

// n draws on that calendar: five different numbers 1..90 on each wheel; the
// Nazionale wheel is drawn only from 2005 on.
std::vector<DrawRecord> syntheticDraws(int n, std::uint64_t seed, QDate last = kDemoLastDate);

}  // namespace qv
