#include "core/StartUp.h"

#include "core/FileErrors.h"
#include "core/ProgramDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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
    state.archivePath =
        path.isEmpty() || !QFileInfo(path).isRelative() ? path : QDir(state.dataFolder()).absoluteFilePath(path);
}

bool OpenArchiveDatabase(AppState &state)
{
    try {
        state.archiveDb = db::Database::open(state.archivePath, db::Database::Mode::MustExist);
        return true;
    } catch (const db::DbError &) {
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
    const QString path = QDir(folder).filePath(QStringLiteral("PercorsoDatabase.txt"));
    QSaveFile f(path);
    QByteArray line("\"");
    line.append(archivePath.toUtf8()).append("\"\r\n");
    errno = 0;
    if (!f.open(QIODevice::WriteOnly) || f.write(line) != line.size() || !f.commit()) {
        const int error = errno;
        throw db::DbError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, writeReason(f, error)));
    }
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
        ProgramDatabase(state.programDb).setParameter(Param::ArchivePath, path);
    } catch (const db::DbError &e) {
        problems << QStringLiteral("Impossibile memorizzare il percorso dell'archivio: %1").arg(e.message());
    }
    return problems;
}

}  // namespace qv
