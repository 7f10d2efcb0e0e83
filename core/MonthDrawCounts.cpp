/*
 * Counts the archive's draws of one month for each year after a given year. The SQL cuts the year
 * and the month out of the DataEstrazione text, then groups and counts the rows itself. Each
 * result row is copied into a MonthDrawCount.
 */
#include "core/MonthDrawCounts.h"

namespace qv {

std::vector<MonthDrawCount> drawsPerMonth(const db::Database &archive, int afterYear, int month)
{
    if (!archive.isOpen())
        throw db::DbError(QStringLiteral("Archivio non aperto"));
    // substr counts from 1, so on "2022-12-22" characters 1-4 give 2022 and 6-7 give 12. With
    // afterYear 2020 and month 12, only the Decembers of 2021 on are counted, one row per year.
    db::Statement q =
        archive.prepare(QStringLiteral("SELECT CAST(substr(DataEstrazione, 1, 4) AS INTEGER) AS Anno,"
                                       " CAST(substr(DataEstrazione, 6, 2) AS INTEGER) AS Mese, COUNT(*) AS NE"
                                       " FROM EstrazioniLotto"
                                       " WHERE CAST(substr(DataEstrazione, 1, 4) AS INTEGER) > ?1"
                                       " AND CAST(substr(DataEstrazione, 6, 2) AS INTEGER) = ?2"
                                       " GROUP BY Anno, Mese ORDER BY Anno, Mese"));
    q.bind(1, static_cast<qint64>(afterYear));
    q.bind(2, static_cast<qint64>(month));
    std::vector<MonthDrawCount> rows;
    // Columns 0, 1 and 2 follow the SELECT list (Anno, Mese, NE), which matches the field order of
    // MonthDrawCount.
    while (q.step())
        rows.push_back(
            {static_cast<int>(q.integer(0)), static_cast<int>(q.integer(1)), static_cast<int>(q.integer(2))});
    return rows;
}

}  // namespace qv
