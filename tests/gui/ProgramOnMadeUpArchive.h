#pragma once

// The whole program over a made-up archive, for the tests that open windows through the
// registry and drive them as a user does.

#include "app/AllWindows.h"
#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/Random.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace qv::test {

// Every window of the program over a made-up archive long enough for every computation
// to find cases, stored as well for the month analysis, which reads the file; and the
// program database the workbench reads.
struct ProgramOnMadeUpArchive {
    ArchiveFixture files;
    AppState state{files.dataFolder()};
    FakePrompter prompter;
    WindowRegistry windows{state};
    std::unique_ptr<MainWindow> main;

    ProgramOnMadeUpArchive()
    {
        state.programDb = ProgramDatabase::open(files.programDbPath());
        Random random(2024);
        const std::vector<DrawRecord> draws = syntheticDraws(1500, random, QDate(2014, 1, 4));
        state.setDraws(std::make_shared<DrawTable>(draws));
        state.archivePath = files.writeArchive(QStringLiteral("archivio.db"), draws);
        state.archiveDb = db::Database::open(state.archivePath, db::Database::Mode::MustExist);
        registerAllWindows(windows);
        main = std::make_unique<MainWindow>(state, windows);
        main->show();
        main->activateWindow();
    }
};

template <class T> T *child(QWidget &window, const QString &name)
{
    return window.findChild<T *>(name);
}

// Brings forward the tab page that holds w, and the pages that hold that one.
inline void showPagesOf(QWidget *w)
{
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(p);
}

inline void click(QWidget &window, const QString &button)
{
    auto *b = child<QAbstractButton>(window, button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

}  // namespace qv::test
