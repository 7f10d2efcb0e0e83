#pragma once

#include "platform/db/Database.h"

#include <vector>

namespace qv {

// The number of stored draws of one month in one year of the archive.
struct MonthDrawCount {
    int year = 0;
    int month = 0;
    int draws = 0;
};

// The draws stored in the archive for the given month (1..12) of every year after
// afterYear, oldest year first, one entry per year that holds any. Year and month are
// read from the ISO date key, so an archive without the year/month/day view works too.
// Throws db::DbError when the archive cannot be read.
std::vector<MonthDrawCount> drawsPerMonth(const db::Database &archive, int afterYear, int month);

}  // namespace qv
