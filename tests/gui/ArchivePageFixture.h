#pragma once

// An archive window stand-in for the page tests: a temporary data folder with its
// Db90.db and an archive whose draws are loaded, and a context that records what
// the pages ask of the window.

#include "archive/gui/ArchiveWindowContext.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/SteppedDraws.h"

#include <vector>

namespace pagetest
{

using qv::testing::dateOf;
using qv::testing::draws;

struct RecordedContext final : qv::ArchiveWindowContext {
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

struct LoadedArchive {
    qv::testing::ArchiveFixture fx;
    qv::AppState state{fx.dataFolder()};
    qv::FakePrompter prompter;
    RecordedContext context{state};
    RecordedProgress pb1;

    explicit LoadedArchive(const std::vector<qv::DrawRecord> &records)
    {
        state.archivePath = fx.writeArchive(QStringLiteral("archivio.db"), records);
        qv::OpenProgramDatabase(state);
        qv::ReadUpdateAddress(state);
        if (!qv::OpenArchiveDatabase(state))
            qFatal("archive not opened");
        state.firstModelDraw = 1;
        qv::NullProgress none;
        qv::LoadDrawTableAtStart(state, none);
        state.setProgressBars(&pb1, nullptr);
    }
};

} // namespace pagetest
