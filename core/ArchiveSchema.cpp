#include "core/ArchiveSchema.h"

namespace qv {

void createArchiveSchema(db::Database &db)
{
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS EstrazioniLotto ("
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

}  // namespace qv
