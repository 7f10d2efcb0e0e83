#pragma once

// An archive loaded through the start's own steps, for the archive window and its
// pages, and for the page tests a stand-in for the window that records what the
// pages ask of it.

#include "ControlsFixture.h"
#include "archive/gui/ArchivioWindowContext.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/SteppedDraws.h"

#include <QFile>

#include <vector>

namespace qv::test {

// A temporary data folder with its Db90.db and an archive whose draws are loaded the
// way "PROCEDI" loads them.
struct LoadedArchive {
    qv::test::ArchiveFixture fx;
    qv::AppState state{fx.dataFolder()};
    qv::FakePrompter prompter;

    explicit LoadedArchive(const std::vector<qv::DrawRecord> &draws)
    {
        state.archivePath = fx.writeArchive(QStringLiteral("archivio.db"), draws);
        fx.setParameter(qv::Param::ArchivePath, state.archivePath);
        fx.setParameter(qv::Param::FirstModelDraw, QStringLiteral("1"));
        qv::OpenProgramDatabase(state);
        qv::readArchivePath(state);
        qv::readUpdateAddress(state);
        qv::ImpostaInizialix(state);
        if (!qv::OpenArchiveDatabase(state))
            qFatal("fixture archive did not open");
        qv::NullProgress none;
        qv::LoadDrawTableAtStart(state, none);
    }
    // A second connection to the archive file, for changes behind the window's back.
    qv::db::Database otherConnection() const { return qv::db::Database::open(state.archivePath); }
};

struct RecordedContext final : qv::ArchivioWindowContext {
    explicit RecordedContext(qv::AppState &s) : state(s) {}
    qv::AppState &appState() override { return state; }
    bool reloadAfterWrite() override
    {
        ++reloads;
        qv::CaricaArchivioExNovo(state);
        return true;
    }
    void showTab(int index) override { tabs.push_back(index); }
    void setBusy(bool b) override { busy.push_back(b); }

    qv::AppState &state;
    int reloads = 0;
    std::vector<int> tabs;
    std::vector<bool> busy;
};

// Progress values as the main window's bar would receive them.
struct RecordedProgress final : qv::ProgressSink {
    void setMaximum(double m) override { maximum = m; }
    void setValue(double v) override { values.push_back(v); }
    double maximum = -1;
    std::vector<double> values;
};

// A loaded archive for a page opened without its window: the recording context
// stands in for the window and Pb1 records the progress.
struct PageArchive : LoadedArchive {
    RecordedContext context{state};
    RecordedProgress pb1;

    explicit PageArchive(const std::vector<qv::DrawRecord> &draws) : LoadedArchive(draws)
    {
        state.setProgressBars(&pb1, nullptr);
    }
};

// The whole content of a file; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace qv::test
