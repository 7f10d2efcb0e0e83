/*
 * Builds the archives, case lists and stored-table databases that the spy search and ranking tests
 * use, and gives googletest readable printers for their result rows. windowCase is the building
 * block for caseList, casesPastTheBound and spreadCases, which fill the CaseList fields the
 * searches read. createStoredTablesSchema must run before addStoredTable, which inserts into its
 * two tables.
 */
#include "tests/support/SearchFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

ArchiveBuilder::ArchiveBuilder(int draws) : m_draws(static_cast<std::size_t>(draws))
{
    // Only the dates are set; the numbers stay as DrawRecord constructs them until set writes a
    // wheel.
    for (int d = 1; d <= draws; ++d)
        m_draws[static_cast<std::size_t>(d - 1)].date = test::fixtureDate(d);
}

ArchiveBuilder &ArchiveBuilder::set(int draw, int wheel, std::array<int, 5> numbers)
{
    // draw is 1-based and wheel 0-based; the indexing is unchecked, so both must lie inside the
    // archive.
    auto &row = m_draws[static_cast<std::size_t>(draw - 1)].numbers[static_cast<std::size_t>(wheel)];
    for (std::size_t p = 0; p < 5; ++p)
        row[p] = static_cast<std::uint8_t>(numbers[p]);
    return *this;
}

DrawTable ArchiveBuilder::build() const
{
    return DrawTable(m_draws);
}

DrawTable syntheticArchive(int draws, Random &random, int nationalFirstDraw)
{
    std::vector<DrawRecord> out(static_cast<std::size_t>(draws));
    for (int d = 1; d <= draws; ++d) {
        DrawRecord &r = out[static_cast<std::size_t>(d - 1)];
        r.date = test::fixtureDate(d);
        for (int w = 0; w < kWheelCount; ++w) {
            if (w == 10 && d < nationalFirstDraw)
                continue;
            std::array<bool, 91> taken{};
            for (int p = 0; p < 5; ++p) {
                int n;
                // Redraws until a number not yet on this wheel comes up, so the five are distinct;
                // random is shared by reference, so successive calls continue its sequence.
                do
                    n = random.oneTo(90);
                while (taken[static_cast<std::size_t>(n)]);
                taken[static_cast<std::size_t>(n)] = true;
                r.numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(n);
            }
        }
    }
    return DrawTable(std::move(out));
}

CaseRecord windowCase(int start, int end, bool covered)
{
    CaseRecord c;
    // A case stands one draw before its window: windowCase(21, 25) has draw 20, with fine and end
    // both 25.
    c.draw = start - 1;
    c.start = start;
    c.fine = end;
    c.end = end;
    c.covered = covered;
    return c;
}

CaseList casesPastTheBound(const DrawTable &table, int caseDraw)
{
    const int n = table.drawCount();
    CaseRecord c = windowCase(1, n);
    c.draw = caseDraw;
    CaseList l;
    // floor(kMaxWindowDraws / (n - 1)) + 1 copies make copies * (n - 1) strictly greater than
    // kMaxWindowDraws.
    l.cases.assign(static_cast<std::size_t>(kMaxWindowDraws / (n - 1) + 1), c);
    l.requestedCases = static_cast<int>(l.cases.size());
    l.playCount = n;
    l.searchEnd = n;
    return l;
}

CaseList caseList(std::initializer_list<CaseRecord> cases)
{
    CaseList l;
    l.cases.assign(cases.begin(), cases.end());
    l.requestedCases = static_cast<int>(l.cases.size());
    // searchEnd comes from the first case only, or is 0 for an empty list; playCount keeps its
    // default.
    l.searchEnd = l.cases.empty() ? 0 : l.cases.front().end;
    return l;
}

CaseList spreadCases(int drawCount, int count, int colpi, Random &random, double coveredShare)
{
    CaseList l;
    // Starting at drawCount - colpi gives the first window d + 1 .. drawCount its full colpi
    // draws: with 100 draws and colpi 5, the first case is draw 95 with window 96..100.
    int d = drawCount - colpi;
    for (int i = 0; i < count && d >= 1; ++i) {
        CaseRecord c = windowCase(d + 1, std::min(d + colpi, drawCount), random.next() < coveredShare);
        c.draw = d;
        l.cases.push_back(c);
        // Steps back 1 .. 2 * colpi draws, and a step below colpi makes windows overlap: a step of
        // 3 gives case 92 with window 93..97. The loop ends at count cases or when d drops below
        // 1, so the list can be shorter than requestedCases.
        d -= random.oneTo(2 * colpi);
    }
    l.requestedCases = count;
    l.searchEnd = drawCount;
    return l;
}

void createStoredTablesSchema(db::Database &db)
{
    db.exec(QStringLiteral(
        "CREATE TABLE Matrix (ID_MATRIX INTEGER PRIMARY KEY, COLONNE INTEGER NOT NULL, TITOLO TEXT COLLATE NOCASE,"
        " righe INTEGER);"
        "CREATE INDEX INDEX_TITOLO ON Matrix (TITOLO);"
        "CREATE TABLE Matrix_composizione (MATRIX INTEGER NOT NULL, RIGA INTEGER NOT NULL,"
        " COMPOSIZIONE TEXT NOT NULL);"
        "CREATE INDEX index_riga ON Matrix_composizione (MATRIX, RIGA);"));
}

void addStoredTable(db::Database &db, int id, int columns, const QString &title, const std::vector<QString> &rows)
{
    db::Statement t =
        db.prepare(QStringLiteral("INSERT INTO Matrix (ID_MATRIX, COLONNE, TITOLO, righe) VALUES (?1, ?2, ?3, ?4)"));
    t.bind(1, static_cast<qint64>(id)).bind(2, static_cast<qint64>(columns)).bind(3, title);
    t.bind(4, static_cast<qint64>(rows.size()));
    t.run();
    db::Statement r =
        db.prepare(QStringLiteral("INSERT INTO Matrix_composizione (MATRIX, RIGA, COMPOSIZIONE) VALUES (?1, ?2, ?3)"));
    // Rows go in as RIGA 1, 2, ... in vector order; resetting before each rebind lets one prepared
    // statement run once per row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        r.reset();
        r.bind(1, static_cast<qint64>(id)).bind(2, static_cast<qint64>(i + 1)).bind(3, rows[i]);
        r.run();
    }
}

}  // namespace qv::test

namespace qv {

namespace {
// Writes the numbers space-separated in brackets, e.g. [7 12 45].
void printNumbers(const std::vector<int> &v, std::ostream *os)
{
    *os << "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        *os << (i ? " " : "") << v[i];
    *os << "]";
}
}  // namespace

// googletest uses a PrintTo overload declared in the value's namespace to show that value in
// failure messages.
void PrintTo(const Formation &f, std::ostream *os)
{
    *os << "score " << f.score << " ";
    printNumbers(f.numbers, os);
}
void PrintTo(const FormationCandidate &c, std::ostream *os)
{
    *os << "CC " << c.covered << " ";
    printNumbers(c.numbers, os);
}
void PrintTo(const AmbataRow &r, std::ostream *os)
{
    *os << "Prog " << r.prog << " N1 " << r.first << " N2 " << r.second << " CC " << r.covered;
}
void PrintTo(const NumberPresence &p, std::ostream *os)
{
    *os << p.number << ":" << p.presences;
}
void PrintTo(const GroupCoverage &g, std::ostream *os)
{
    *os << "S " << g.sorte << " ET " << g.hits << " CC " << g.covered;
}
void PrintTo(const NumberGroup &g, std::ostream *os)
{
    *os << g.label << " ";
    printNumbers(g.numbers, os);
}
void PrintTo(const StoredRow &r, std::ostream *os)
{
    *os << r.columns << " '" << r.title.toStdString() << "' " << r.row << " '" << r.composition.toStdString() << "'";
}
// A delay of kNeverDrawn prints as -, followed by the per-wheel hits.
void PrintTo(const StoredRowOutcome &o, std::ostream *os)
{
    *os << "CC " << o.covered << " TOT " << o.hits << " RIT "
        << (o.delay != kNeverDrawn ? std::to_string(o.delay) : "-") << " wheels";
    for (int h : o.wheelHits)
        *os << " " << h;
}

}  // namespace qv
