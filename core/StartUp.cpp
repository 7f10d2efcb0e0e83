/*
 * Start-up steps that fill AppState from the program database and open the archive, plus
 * selectArchive for a later change of archive. OpenProgramDatabase must run first, because every
 * reader builds a short-lived ProgramDatabase over state.programDb. OpenArchiveDatabase uses the
 * archivePath that readArchivePath left.
 */
#include "core/StartUp.h"

#include "core/ProgramDatabase.h"
#include "platform/files/FileWriter.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

void OpenProgramDatabase(AppState &state)
{
    state.programDb = ProgramDatabase::open(state.programDbPath());
}

void readArchivePath(AppState &state)
{
    const std::optional<QString> stored = ProgramDatabase(state.programDb).parameter(Param::ArchivePath);
    if (!stored)
        return;
    const QString path = stored->trimmed();
    // An empty path stays empty and an absolute one is kept as it is; a relative "demo.db" becomes
    // that name inside the data folder.
    state.archivePath =
        path.isEmpty() || !QFileInfo(path).isRelative() ? path : QDir(state.dataFolder()).absoluteFilePath(path);
}

bool OpenArchiveDatabase(AppState &state)
{
    try {
        state.archiveDb = db::Database::open(state.archivePath, db::Database::Mode::MustExist);
        return true;
    } catch (const db::DbError &) {
        // archiveDb is closed on failure, so it is not left on an earlier file once archivePath
        // names another.
        state.archiveDb.close();
        return false;
    }
}

void readUpdateAddress(AppState &state)
{
    if (const std::optional<QString> v = ProgramDatabase(state.programDb).parameterExactCase(Param::UpdateAddress))
        state.updateAddress = *v;
}

void ImpostaInizialix(AppState &state)
{
    if (const std::optional<QString> v = ProgramDatabase(state.programDb).parameter(Param::FirstModelDraw))
        state.firstModelDraw = leadingNumber(*v);
}

void writeArchivePathFile(const QString &folder, const QString &archivePath)
{
    QByteArray line("\"");
    line.append(archivePath.toUtf8()).append("\"\r\n");
    const FileWriteResult written = writeWholeFile(QDir(folder).filePath(QStringLiteral("PercorsoDatabase.txt")), line);
    if (!written.ok)
        throw db::DbError(written.message);
}

QStringList selectArchive(AppState &state, const QString &path)
{
    QStringList problems;
    try {
        writeArchivePathFile(state.dataFolder(), path);
    } catch (const db::DbError &e) {
        problems << e.message();
    }
    state.archivePath = path;
    // Writes must reach the file whose draws will be loaded, so the connection follows the choice.
    OpenArchiveDatabase(state);
    try {
        // A false result for a missing row is not reported, so only a failing write adds a
        // problem.
        ProgramDatabase(state.programDb).setParameter(Param::ArchivePath, path);
    } catch (const db::DbError &e) {
        problems << QStringLiteral("Impossibile memorizzare il percorso dell'archivio: %1").arg(e.message());
    }
    return problems;
}

}  // namespace qv
