#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <span>
#include <vector>

namespace qv {

// A stored table as the program database holds it: its row size, its title and the
// text of each row (rows 1..n in order).
struct StoredTable {
    int columns = 0;
    QString title;
    std::vector<QString> compositions;
};

// The text of a row of numbers: each number in two digits, joined by "-".
QString compositionText(std::span<const int> numbers);

// The tables shipped with the program, built from the number groups: "Decine",
// "Figure", "Cadenze", "Terzine simmetriche" and the 45 pairs n, n + 45 of "Diametrali".
std::vector<StoredTable> classicTables();

// Writes the classic tables into an open program database that has the Matrix tables,
// in one transaction; a table of the same title already there is replaced, so running it
// twice leaves one copy. Throws db::DbError when the database refuses.
void writeClassicTables(db::Database &db);

}  // namespace qv
