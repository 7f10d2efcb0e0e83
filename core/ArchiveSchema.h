#pragma once

#include "core/DrawTable.h"
#include "platform/db/Database.h"

#include <array>

namespace qv {

// Column names of the archive table, wheel 0..10 in order.
inline const std::array<const char *, 11> kWheelColumns{"Ba", "Ca", "Fi", "Ge", "Mi", "Na",
                                                        "Pa", "Ro", "To", "Ve", "Nz"};

// Creates the draw table and its year/month/day view in an empty archive file.
void createArchiveSchema(db::Database &db);

// The one statement that adds a draw record: ?1 the ISO date, ?2..?12 the wheels in
// their stored form, ?13 and ?14 the registration date and time (NULL when unknown).
QString archiveInsertSql();

// Adds the draws to the archive table in one transaction (dates as the ISO key,
// wheels in their stored form; a wheel of five zeros is stored empty).
void insertDrawRecords(db::Database &db, const std::vector<DrawRecord> &draws);

}  // namespace qv
