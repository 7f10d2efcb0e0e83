#pragma once

#include "platform/db/Database.h"

namespace qv::test {

// Lets the database file grow no further than the pages it holds now: SQLite then meets
// a full disk on the first write that needs a new page, exactly as on a full file system.
inline void stopDatabaseGrowth(db::Database &db)
{
    db::Statement pages = db.prepare(QStringLiteral("PRAGMA page_count"));
    pages.step();
    db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.integer(0)));
}

}  // namespace qv::test
