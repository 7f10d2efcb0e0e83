/*
 * Creates an archive file's draw table, keyed by an ISO date, along with a view that splits that
 * key into year, month and day, and writes draw records into the table. Inserts go through one
 * prepared statement whose numbered parameters follow kWheelColumns order, bound again for each
 * record inside a single transaction.
 */
#include "core/ArchiveSchema.h"

#include "core/WheelField.h"

namespace qv {

void createArchiveSchema(db::Database &db)
{
    // IF NOT EXISTS makes a repeat call harmless, and the GLOB check rejects any date not shaped
    // as four digits, dash, two digits, dash, two digits; a second record with the same date fails
    // the primary key.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS EstrazioniLotto ("
                           " DataEstrazione TEXT NOT NULL"
                           "  CHECK (DataEstrazione GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),"
                           " Ba TEXT, Ca TEXT, Fi TEXT, Ge TEXT, Mi TEXT, Na TEXT,"
                           " Pa TEXT, Ro TEXT, \"To\" TEXT, Ve TEXT, Nz TEXT,"
                           " datareg TEXT, orareg TEXT,"
                           " CONSTRAINT PrimaryKey PRIMARY KEY (DataEstrazione)) WITHOUT ROWID;"
                           "CREATE VIEW IF NOT EXISTS Query_AAMMGG AS"
                           " SELECT CAST(substr(DataEstrazione, 1, 4) AS INTEGER) AS A,"
                           "        CAST(substr(DataEstrazione, 6, 2) AS INTEGER) AS M,"
                           "        CAST(substr(DataEstrazione, 9, 2) AS INTEGER) AS G,"
                           "        DataEstrazione"
                           " FROM EstrazioniLotto;"));
}

QString archiveInsertSql()
{
    QString sql = QStringLiteral("INSERT INTO EstrazioniLotto (DataEstrazione");
    // The quoting is needed because To is a keyword in SQL, which is also why the schema writes it
    // in quotes.
    for (const char *w : kWheelColumns)
        sql += QStringLiteral(", ") + db::quoteIdentifier(QLatin1String(w));
    sql += QStringLiteral(", datareg, orareg) VALUES (?1");
    // Thirteen more placeholders follow ?1: the eleven wheels and then datareg and orareg.
    for (int i = 2; i <= 14; ++i)
        sql += QStringLiteral(", ?%1").arg(i);
    return sql + QLatin1Char(')');
}

void insertDrawRecords(db::Database &db, const std::vector<DrawRecord> &draws)
{
    db::Transaction tx(db);
    db::Statement st = db.prepare(archiveInsertSql());
    for (const DrawRecord &r : draws) {
        // Resetting clears every binding: datareg and orareg (?13, ?14) stay NULL.
        st.reset();
        st.bind(1, isoFromShownDate(r.date));
        for (int w = 0; w < kWheelCount; ++w) {
            // Copies the wheel's five numbers into the array that formatWheelField takes.
            std::array<int, 5> n{};
            for (int p = 0; p < kPositions; ++p)
                n[p] = r.numbers[w][p];
            // Wheel w goes to parameter w + 2 because ?1 holds the date.
            st.bind(w + 2, formatWheelField(n));
        }
        st.run();
    }
    tx.commit();
}

}  // namespace qv
