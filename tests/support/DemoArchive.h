#pragma once

#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/Progress.h"
#include "core/StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qv::test {

// The demo archive and program database of a build (its app/ folder), copied to a
// temporary folder and loaded as at a normal start; ok tells whether all of it worked.
struct DemoArchive {
    QTemporaryDir dir;
    AppState state{dir.path()};
    bool ok = true;
    explicit DemoArchive(const QString &build)
    {
        for (const char *name : {"Db90.db", "ArchivioDemo.db"})
            ok = ok && QFile::copy(build + QStringLiteral("/app/") + QLatin1String(name),
                                   QDir(dir.path()).filePath(QLatin1String(name)));
        if (!ok)
            return;
        OpenProgramDatabase(state);
        state.archivePath = QDir(dir.path()).filePath(QStringLiteral("ArchivioDemo.db"));
        ok = OpenArchiveDatabase(state);
        state.firstModelDraw = 1;
        NullProgress progress;
        LoadDrawTableAtStart(state, progress);
    }
};

}  // namespace qv::test
