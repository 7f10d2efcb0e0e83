#pragma once

#include "core/DrawTable.h"
#include "core/Random.h"
#include "platform/db/Database.h"
#include "analysis/AmbataRanking.h"
#include "analysis/FormationSearch.h"
#include "spy/NumberGroups.h"
#include "spy/PositivePresences.h"
#include "analysis/CaseRecord.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

// Fixtures of the spy search and ranking tests and benchmarks.
namespace qv::test {

// A hand-made archive: every wheel of every draw is empty (not drawn) until set.
class ArchiveBuilder {
public:
    explicit ArchiveBuilder(int draws);
    ArchiveBuilder &set(int draw, int wheel, std::array<int, 5> numbers);
    DrawTable build() const;

private:
    std::vector<DrawRecord> m_draws;
};

// A synthetic archive: five distinct random numbers on every wheel of every draw, except
// Nazionale (wheel 10), which is not drawn before nationalFirstDraw.
DrawTable syntheticArchive(int draws, Random &random, int nationalFirstDraw = 1);

// A case with its window start..end (draw = start - 1).
CaseRecord windowCase(int start, int end, bool covered = false);
CaseList caseList(std::initializer_list<CaseRecord> cases);

// A list made by hand whose cases all stand on caseDraw with the whole archive as window:
// just enough of them that their windows, and the draws before or after caseDraw that a
// window of the archive's length reads, add up to more than kMaxWindowDraws.
CaseList casesPastTheBound(const DrawTable &table, int caseDraw);

// `count` cases with windows of `colpi` draws, newest first, spread back from the end of
// the archive with random gaps (some windows overlap); each is covered with the given
// probability.
CaseList spreadCases(int drawCount, int count, int colpi, Random &random, double coveredShare = 0.0);

// The Matrix tables as the program database holds them.
void createStoredTablesSchema(db::Database &db);
void addStoredTable(db::Database &db, int id, int columns, const QString &title, const std::vector<QString> &rows);

}  // namespace qv::test

// Readable failure messages for the result rows.
namespace qv {
void PrintTo(const Formation &f, std::ostream *os);
void PrintTo(const FormationCandidate &c, std::ostream *os);
void PrintTo(const AmbataRow &r, std::ostream *os);
void PrintTo(const NumberPresence &p, std::ostream *os);
void PrintTo(const GroupCoverage &g, std::ostream *os);
void PrintTo(const NumberGroup &g, std::ostream *os);
void PrintTo(const StoredRow &r, std::ostream *os);
void PrintTo(const StoredRowOutcome &o, std::ostream *os);
}  // namespace qv
