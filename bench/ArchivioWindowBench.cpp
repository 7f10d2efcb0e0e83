// The archive window on a full archive: its list of every draw and its whole load.
#include "bench/BenchSupport.h"
#include "archive/gui/ArchivioWindow.h"
#include "archive/gui/ArchivioElencoPage.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/ArchiveFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qv::bench;

namespace {

const qv::test::ArchiveFixture &fullArchive()
{
    static const auto fx = [] {
        auto f = std::make_unique<qv::test::ArchiveFixture>();
        f->writeArchive(QStringLiteral("full.db"), qv::kMaxDraws, 13);
        return f;
    }();
    return *fx;
}

// A state loaded from the full archive, as after the start.
std::unique_ptr<qv::AppState> loadedState()
{
    const auto &fx = fullArchive();
    auto state = std::make_unique<qv::AppState>(fx.dataFolder());
    state->archivePath = fx.path(QStringLiteral("full.db"));
    state->firstModelDraw = 1;
    qv::NullProgress none;
    qv::LoadDrawTableAtStart(*state, none);
    return state;
}

// The list of 9999 draws refilled (as after every write) and painted at its end.
void BM_ArchiveDrawList9999(benchmark::State &st)
{
    ensureApplication();
    const auto state = loadedState();
    qv::ArchivioElencoPage page;
    page.resize(1200, 600);
    page.show();
    for (auto _ : st) {
        page.showDraws(state->drawsPtr());
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page.grid()->grab());
    }
}
BENCHMARK(BM_ArchiveDrawList9999)->Unit(benchmark::kMillisecond);

// Opening the window: the re-read of the archive, the list, the editor and the
// year calendar.
void BM_ArchiveWindowOpen9999(benchmark::State &st)
{
    ensureApplication();
    const auto state = loadedState();
    for (auto _ : st) {
        qv::ArchivioWindow window(*state);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ArchiveWindowOpen9999)->Unit(benchmark::kMillisecond);

// What a screen reader does when a window appears: it reads the whole accessible tree.
int readAccessibleTree(QAccessibleInterface *iface)
{
    if (!iface)
        return 0;
    benchmark::DoNotOptimize(iface->text(QAccessible::Name));
    benchmark::DoNotOptimize(iface->text(QAccessible::Value));
    int nodes = 1;
    for (int i = 0; i < iface->childCount(); ++i)
        nodes += readAccessibleTree(iface->child(i));
    return nodes;
}

// The same opening with the accessibility bus on and a screen reader reading the window,
// then the switch to the list tab: it must cost no more than with the bus off.
void BM_ArchiveWindowOpenWithScreenReader9999(benchmark::State &st)
{
    ensureApplication();
    const auto state = loadedState();
    QAccessible::setActive(true);
    int nodes = 0;
    for (auto _ : st) {
        qv::ArchivioWindow window(*state);
        window.show();
        QCoreApplication::processEvents();
        nodes = readAccessibleTree(QAccessible::queryAccessibleInterface(&window));
        window.findChild<QTabWidget *>()->setCurrentIndex(qv::ArchivioWindow::ListTab);
        QCoreApplication::processEvents();
        nodes += readAccessibleTree(QAccessible::queryAccessibleInterface(&window));
    }
    QAccessible::setActive(false);
    st.counters["nodes"] = nodes;
}
BENCHMARK(BM_ArchiveWindowOpenWithScreenReader9999)->Unit(benchmark::kMillisecond);

}  // namespace
