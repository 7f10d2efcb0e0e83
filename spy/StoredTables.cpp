/*
 * Reads the stored tables of formations with prepared statements and turns a stored composition
 * into its numbers. Each query steps its statement to the end and copies every result row into a
 * plain value, so no statement outlives its call. The WHERE text is picked from fixed strings and
 * the filter's value always goes in as parameter ?1. parseComposition and boardNumbersOf work on
 * the text alone.
 */
#include "spy/StoredTables.h"

namespace qv {

QString ColumnCount::label() const
{
    // The count is padded to at least two digits and never cut: 5 columns and 12 tables give "05 -
    // 12", and 12 columns give "12 - ...".
    return QString::number(columns).rightJustified(2, QLatin1Char('0')) + QLatin1String(" - ") +
           QString::number(tables);
}

std::vector<ColumnCount> storedColumnCounts(const db::Database &db)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT COLONNE, COUNT(*) FROM Matrix GROUP BY COLONNE ORDER BY COLONNE"));
    std::vector<ColumnCount> out;
    // One entry per distinct COLONNE. The 64-bit column value and count are narrowed to int.
    while (st.step())
        out.push_back({static_cast<int>(st.integer(0)), static_cast<int>(st.integer(1))});
    return out;
}

namespace {
QStringList titles(db::Statement &st)
{
    QStringList out;
    // Only the first result column is read, in the order the caller's statement gives.
    while (st.step())
        out.append(st.text(0));
    return out;
}
}  // namespace

QStringList storedTitles(const db::Database &db)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT TITOLO FROM Matrix ORDER BY TITOLO COLLATE NOCASE, ID_MATRIX"));
    return titles(st);
}

QStringList storedTitles(const db::Database &db, int columns)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT TITOLO FROM Matrix WHERE COLONNE = ?1 ORDER BY TITOLO COLLATE NOCASE, ID_MATRIX"));
    st.bind(1, static_cast<qint64>(columns));
    return titles(st);
}

std::vector<StoredRow> QueryStoredTables(const db::Database &db, const StoredTableFilter &filter)
{
    QString where;
    switch (filter.kind) {
    case StoredTableFilter::Kind::SelectedColumns:
        where = QStringLiteral("m.COLONNE = ?1");
        break;
    case StoredTableFilter::Kind::All:
    // Both kinds share one clause: for All the bound value is the sorte, for ColumnsAtLeast a
    // column count.
    case StoredTableFilter::Kind::ColumnsAtLeast:
        where = QStringLiteral("m.COLONNE >= ?1");
        break;
    case StoredTableFilter::Kind::Title:
        where = QStringLiteral("m.TITOLO = ?1");
        break;
    }
    // ID_MATRIX before RIGA keeps apart the rows of two tables with the same title and column
    // count.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT m.COLONNE, m.TITOLO, c.RIGA, c.COMPOSIZIONE FROM Matrix_composizione c "
                                  "JOIN Matrix m ON m.ID_MATRIX = c.MATRIX WHERE ") +
                   where + QStringLiteral(" ORDER BY m.COLONNE, m.TITOLO, m.ID_MATRIX, c.RIGA"));
    // Only the Title filter binds text. A null title is passed on as an empty one.
    if (filter.kind == StoredTableFilter::Kind::Title)
        st.bind(1, filter.title.isNull() ? QString(u""_qs) : filter.title);
    else
        st.bind(1, static_cast<qint64>(filter.value));
    std::vector<StoredRow> out;
    while (st.step())
        out.push_back({static_cast<int>(st.integer(0)), st.text(1), static_cast<int>(st.integer(2)), st.text(3)});
    return out;
}

namespace {
// Leading blanks, then the digits up to the first other character; -1 when none.
int numberIn(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    int v = -1;
    // v stays -1 until the first digit, which starts it at 0: " 7" gives 7, "x5" gives -1, "4a"
    // gives 4.
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i)
        v = (v < 0 ? 0 : v * 10) + (s[i].unicode() - u'0');
    return v;
}
}  // namespace

std::vector<int> parseComposition(const QString &text)
{
    std::vector<int> out;
    // Fields start every three characters and are two wide: "01 23 45" gives 1, 23 and 45. A field
    // "00" reads as 0 and "  " as -1, and both are dropped.
    for (qsizetype pos = 0; pos < text.size(); pos += 3) {
        const int v = numberIn(QStringView(text).mid(pos, 2));
        if (v >= 1 && v <= 90)
            out.push_back(v);
    }
    return out;
}

std::vector<int> boardNumbersOf(const QString &composition)
{
    std::vector<int> out = parseComposition(composition);
    // The first ten are kept in stored order, and the rest are dropped.
    if (out.size() > 10)
        out.resize(10);
    return out;
}

}  // namespace qv
