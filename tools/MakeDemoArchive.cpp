// Builds the demo archive: made-up draws from a fixed seed, three a week, so that the
// first start works on a fresh machine. Usage: make_demo_archive <out.db> [draws]

#include "core/ArchiveSchema.h"
#include "core/SyntheticDraws.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.db> [draws]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int draws = argc > 2 ? std::atoi(argv[2]) : 3600;
    constexpr std::uint64_t kDemoSeed = 90;
    QFile::remove(out);
    try {
        qv::db::Database db = qv::db::Database::open(out, qv::db::Database::Mode::Create);
        qv::createArchiveSchema(db);
        qv::insertDrawRecords(db, qv::syntheticDraws(draws, kDemoSeed));
    } catch (const qv::db::DbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(out);
        return 1;
    }
    return 0;
}
