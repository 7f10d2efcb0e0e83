/*
 * Decides where the program keeps its data: the executable's folder when it is writable, otherwise
 * a quirvale folder under the user base, into which the shipped databases are copied when missing.
 * Each failure becomes a message in problems instead of stopping the setup.
 */
#include "core/DataFolder.h"

#include "platform/files/FileWriter.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

DataFolderSetup prepareDataFolder(const QString &exeDir, bool exeDirWritable, const QString &userBase)
{
    DataFolderSetup setup;
    // A writable install uses its own folder as is, with nothing copied.
    if (exeDirWritable) {
        setup.folder = exeDir;
        return setup;
    }
    setup.folder = QDir(userBase).filePath(QStringLiteral("quirvale"));
    if (!QDir().mkpath(setup.folder)) {
        setup.problems << QStringLiteral("Impossibile creare la cartella dei dati %1").arg(setup.folder);
        return setup;
    }
    // First run from a read-only install: start from copies of the shipped databases.
    for (const QString &name : {QStringLiteral("Db90.db"), QStringLiteral("ArchivioDemo.db")}) {
        const QString target = QDir(setup.folder).filePath(name);
        // An existing copy is never overwritten, so data already in the folder survives later
        // starts.
        if (QFileInfo::exists(target))
            continue;
        const FileWriteResult copied = copyWholeFile(QDir(exeDir).filePath(name), target);
        if (!copied.ok)
            setup.problems
                << QStringLiteral("Copia di %1 nella cartella dei dati non riuscita. %2").arg(name, copied.message);
    }
    return setup;
}

}  // namespace qv
