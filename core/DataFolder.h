#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The program's data folder, and what could not be done while preparing it.
struct DataFolderSetup {
    QString folder;
    QStringList problems;  // one Italian sentence per failed step; empty when all went well
};

// The folder of the executable when it is writable; otherwise `userBase`/quirvale, made
// when missing, which receives a copy of each shipped database (Db90.db, ArchivioDemo.db)
// that it lacks. A copy that fails is told and leaves no part of the file behind, so
// the next start tries it again.
DataFolderSetup prepareDataFolder(const QString &exeDir, bool exeDirWritable, const QString &userBase);

}  // namespace qv
