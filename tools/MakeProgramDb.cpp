// Builds the program database from SQL scripts: the main script first, then any
// further scripts, all in one transaction; then the classic formation tables the number
// groups define, in a transaction of their own.
// Usage: make_program_db <out.db> <script.sql> [more.sql ...]

#include "platform/db/Database.h"
#include "spy/ClassicTables.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.db> <script.sql> [more.sql ...]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QFile::remove(out);
    try {
        qv::db::Database db = qv::db::Database::open(out, qv::db::Database::Mode::Create);
        qv::db::Transaction tx(db);
        for (int i = 2; i < argc; ++i) {
            QFile script(QString::fromLocal8Bit(argv[i]));
            if (!script.open(QIODevice::ReadOnly))
                throw qv::db::DbError(QStringLiteral("cannot read ") + script.fileName());
            db.exec(QString::fromUtf8(script.readAll()));
        }
        tx.commit();
        qv::writeClassicTables(db);
    } catch (const qv::db::DbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(out);
        return 1;
    }
    return 0;
}
