/*
 * Checks db::Table, a cursor over one table keyed by a unique column. It looks rows up by key
 * under a case rule, reads fields of the current row, and updates, inserts and removes rows. The
 * names of tables and columns are checked against the schema. Each test works on the fixture's
 * fresh database in a temporary folder: Params has a case-insensitive text key, Items an integer
 * key plus a unique Name, and Loose has no unique column.
 */
#include "core/ArchiveSchema.h"
#include "platform/db/Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv::db;

namespace {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = Database::open(m_dir.filePath(QStringLiteral("t.db")), Database::Mode::Create);
        m_db.exec(QStringLiteral(
            "CREATE TABLE Params (Parametro TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, Valore1 TEXT, Valore2 TEXT);"
            "INSERT INTO Params VALUES ('PercorsoArchivio', 'a.db', NULL), ('Other', 'x', 'y');"
            "CREATE TABLE Items (id INTEGER PRIMARY KEY, Name TEXT UNIQUE, Owner INTEGER);"
            "CREATE TABLE Loose (k TEXT, v TEXT);"));
    }
    // Counts the rows of a table, with the name passed through quoteIdentifier.
    int count(const QString &table)
    {
        Statement st = m_db.prepare(QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table));
        st.step();
        return static_cast<int>(st.integer(0));
    }

    QTemporaryDir m_dir;
    Database m_db;
};

TEST_F(TableTest, SeekHonoursTheKeyCaseRule)
{
    struct Case {
        Table::KeyCase mode;
        const char *key;
        bool found;
    };
    // Insensitive matches the key in any case, Exact matches only the stored spelling, and a
    // prefix of the key never matches.
    const Case cases[] = {{Table::KeyCase::Insensitive, "PercorsoArchivio", true},
                          {Table::KeyCase::Insensitive, "percorsoarchivio", true},
                          {Table::KeyCase::Insensitive, "PERCORSOARCHIVIO", true},
                          {Table::KeyCase::Insensitive, "PercorsoArchivi", false},
                          {Table::KeyCase::Exact, "PercorsoArchivio", true},
                          {Table::KeyCase::Exact, "percorsoarchivio", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // The table and key column are named in a different case from the schema and still
        // resolve, and so does "valore1".
        Table t(m_db, QStringLiteral("params"), QStringLiteral("PARAMETRO"), c.mode);
        EXPECT_EQ(t.seek(QString::fromLatin1(c.key)), c.found);
        EXPECT_EQ(t.hasRow(), c.found);
        if (c.found) {
            EXPECT_EQ(t.text(QStringLiteral("valore1")), u"a.db"_qs);
        }
    }
}

TEST_F(TableTest, UpdateInsertAndRemoveActOnTheFoundRowOnly)
{
    Table t(m_db, QStringLiteral("Params"), QStringLiteral("Parametro"), Table::KeyCase::Insensitive);
    ASSERT_TRUE(t.seek(u"percorsoARCHIVIO"_qs));
    // A value that would break a spliced statement must arrive intact.
    const QString tricky = QStringLiteral("C:\\it's \"here\"; DROP TABLE Params; --");
    // The value holds a backslash, quotes, a semicolon and a comment marker, and reading it back
    // must give the same text.
    t.update({{QStringLiteral("Valore1"), tricky}});
    EXPECT_EQ(t.text(QStringLiteral("Valore1")), tricky);
    ASSERT_TRUE(t.seek(u"Other"_qs));
    EXPECT_EQ(t.text(QStringLiteral("Valore1")), u"x"_qs);

    // Inserting adds a third row but leaves "Other" as the current row.
    t.insert({{QStringLiteral("Parametro"), u"Nuovo"_qs}, {QStringLiteral("Valore1"), u"1"_qs}});
    EXPECT_EQ(t.text(QStringLiteral("Parametro")), u"Other"_qs) << "insert must not move the current row";
    EXPECT_EQ(count(QStringLiteral("Params")), 3);

    // Removing deletes the current row, "Other", and leaves no current row. The inserted "nuovo"
    // and the updated first row remain.
    t.remove();
    EXPECT_FALSE(t.hasRow());
    EXPECT_FALSE(t.seek(u"other"_qs));
    EXPECT_TRUE(t.seek(u"nuovo"_qs));
    EXPECT_TRUE(t.seek(u"PercorsoArchivio"_qs));
    EXPECT_EQ(t.text(QStringLiteral("Valore1")), tricky);
}

TEST_F(TableTest, UpdateThatChangesTheKeyKeepsTheRowCurrent)
{
    Table t(m_db, QStringLiteral("Items"), QStringLiteral("id"));
    EXPECT_EQ(t.insert({{QStringLiteral("id"), 7}, {QStringLiteral("Name"), u"seven"_qs}}), 7);
    // Without an id, the integer key is assigned as the next after 7, and insert returns it.
    EXPECT_EQ(t.insert({{QStringLiteral("Name"), u"next"_qs}}), 8) << "an assigned key comes back";
    ASSERT_TRUE(t.seek(8));
    t.remove();
    ASSERT_TRUE(t.seek(7));
    // The key 8 is free again after the removal. Once the key changes, the cursor follows the row
    // under its new key, as the reads and the final remove show.
    t.update({{QStringLiteral("id"), 8}, {QStringLiteral("Owner"), 3}});
    EXPECT_EQ(t.field(QStringLiteral("ID")).toInt(), 8);
    EXPECT_EQ(t.field(QStringLiteral("owner")).toInt(), 3);
    t.remove();
    EXPECT_EQ(count(QStringLiteral("Items")), 0);
}

TEST_F(TableTest, NamesAreCheckedAgainstTheSchema)
{
    EXPECT_THROW(Table(m_db, QStringLiteral("Missing"), QStringLiteral("k")), DbError);
    EXPECT_THROW(Table(m_db, QStringLiteral("Params"), QStringLiteral("NoSuchColumn")), DbError);
    // Seek must find one row at most, so a key column must be unique.
    EXPECT_THROW(Table(m_db, QStringLiteral("Loose"), QStringLiteral("k")), DbError);
    // Owner is neither unique nor a key, so it is refused. Name is unique and is accepted even in
    // lower case.
    EXPECT_THROW(Table(m_db, QStringLiteral("Items"), QStringLiteral("Owner")), DbError);
    EXPECT_NO_THROW(Table(m_db, QStringLiteral("Items"), QStringLiteral("name")));
    qv::createArchiveSchema(m_db);
    EXPECT_NO_THROW(Table(m_db, QStringLiteral("estrazionilotto"), QStringLiteral("DataEstrazione")));

    Table t(m_db, QStringLiteral("Params"), QStringLiteral("Parametro"));
    // A field cannot be read before a seek has found a row.
    EXPECT_THROW(t.field(QStringLiteral("Valore1")), DbError) << "no current row";
    ASSERT_TRUE(t.seek(u"Other"_qs));
    EXPECT_THROW(t.field(QStringLiteral("Valore3")), DbError);
    // A column name carrying quote and SQL text is refused as unknown. The count of 2 shows
    // neither this update nor the failed insert added a row.
    EXPECT_THROW(t.update({{QStringLiteral("Valore1\" = 'x' --"), u"v"_qs}}), DbError);
    EXPECT_THROW(t.insert({{QStringLiteral("Nope"), u"v"_qs}}), DbError);
    EXPECT_EQ(count(QStringLiteral("Params")), 2);
}

}  // namespace
