/*
 * Builds the stored tables that ship with the program and writes them into the database. Each of
 * four number-group families becomes one table, with one row of text per group, and a fifth table
 * holds 45 two-number rows from `diametral`. `classicTables` assembles the list from `fromGroups`
 * and `compositionText`. `writeClassicTables` then replaces every table of the same title inside
 * one transaction.
 */
#include "spy/ClassicTables.h"

#include "core/Tables.h"
#include "spy/NumberGroups.h"

namespace qv {

QString compositionText(std::span<const int> numbers)
{
    QString s;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            s += QLatin1Char('-');
        // Each number is padded to at least two digits, so {5, 12, 90} gives "05-12-90";
        // `rightJustified` does not truncate, so a longer number keeps all its digits.
        s += QString::number(numbers[i]).rightJustified(2, QLatin1Char('0'));
    }
    return s;
}

namespace {
StoredTable fromGroups(GroupFamily family)
{
    StoredTable t;
    t.title = groupFamilyName(family);
    for (const NumberGroup &g : BuildNumberGroups(family)) {
        // The column count is the size of the largest group, so a family whose groups differ in
        // size still has room for its longest row.
        t.columns = std::max(t.columns, static_cast<int>(g.numbers.size()));
        t.compositions.push_back(compositionText(g.numbers));
    }
    return t;
}
}  // namespace

std::vector<StoredTable> classicTables()
{
    std::vector<StoredTable> out;
    for (GroupFamily f :
         {GroupFamily::Decades, GroupFamily::Figures, GroupFamily::Cadences, GroupFamily::SymmetricTriplets})
        out.push_back(fromGroups(f));
    // The fields are set in declaration order: columns 2, then the title, then an empty list of
    // rows.
    StoredTable diametrals{2, QStringLiteral("Diametrali"), {}};
    for (int n = 1; n <= 45; ++n) {
        const int pair[2] = {n, diametral(n)};
        diametrals.compositions.push_back(compositionText(pair));
    }
    out.push_back(std::move(diametrals));
    return out;
}

void writeClassicTables(db::Database &db)
{
    // Every delete and insert below runs in this one transaction, and `commit` is reached only
    // after all tables are written.
    db::Transaction tx(db);
    // The rows must be deleted before their table, because this subquery finds them through the
    // Matrix title; deleting the Matrix row first would leave its rows unreachable.
    db::Statement dropRows = db.prepare(QStringLiteral(
        "DELETE FROM Matrix_composizione WHERE MATRIX IN (SELECT ID_MATRIX FROM Matrix WHERE TITOLO = ?1)"));
    db::Statement dropTable = db.prepare(QStringLiteral("DELETE FROM Matrix WHERE TITOLO = ?1"));
    db::Statement addTable =
        db.prepare(QStringLiteral("INSERT INTO Matrix (COLONNE, TITOLO, righe) VALUES (?1, ?2, ?3)"));
    // This reads the id of the Matrix row just inserted by `addTable`, which becomes the MATRIX
    // key of each row, so it must run right after that insert.
    db::Statement lastId = db.prepare(QStringLiteral("SELECT last_insert_rowid()"));
    db::Statement addRow =
        db.prepare(QStringLiteral("INSERT INTO Matrix_composizione (MATRIX, RIGA, COMPOSIZIONE) VALUES (?1, ?2, ?3)"));
    for (const StoredTable &t : classicTables()) {
        for (db::Statement *st : {&dropRows, &dropTable}) {
            // The prepared statements are reused for every table, so each one is reset before new
            // values are bound.
            st->reset();
            st->bind(1, t.title);
            st->run();
        }
        addTable.reset();
        addTable.bind(1, static_cast<qint64>(t.columns));
        addTable.bind(2, t.title);
        addTable.bind(3, static_cast<qint64>(t.compositions.size()));
        addTable.run();
        lastId.reset();
        lastId.step();
        const qint64 id = lastId.integer(0);
        for (std::size_t r = 0; r < t.compositions.size(); ++r) {
            addRow.reset();
            addRow.bind(1, id);
            // RIGA is 1-based, so composition 0 is stored as row 1.
            addRow.bind(2, static_cast<qint64>(r + 1));
            addRow.bind(3, t.compositions[r]);
            addRow.run();
        }
    }
    tx.commit();
}

}  // namespace qv
