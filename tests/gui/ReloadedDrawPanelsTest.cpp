// A window that shows the draw under one of its draw bars shows the reloaded draw
// after the archive is reloaded, as a window opened afresh on the new table does.
//
// The panels are not listed by hand: every registered window is opened, another table
// of the same dates is put in place unannounced, and each draw bar is moved away and
// back. The grids that change are the ones the bars fill from the draw table; after a
// reload each of them must read as in a window opened afresh on the reloaded table.

#include "app/AllWindows.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/MainWindowRoad.h"

#include <QScrollBar>
#include <QTest>

#include <map>
#include <memory>

using namespace qv;

namespace {

// Every grid of the window by its name, and its place among grids of that name.
using GridTexts = std::map<QString, QStringList>;

GridTexts gridTexts(QWidget *window)
{
    GridTexts out;
    std::map<QString, int> seen;
    for (FlexGrid *g : window->findChildren<FlexGrid *>()) {
        QString key = g->objectName();
        if (const int n = seen[key]++; n > 0)
            key += QLatin1Char('#') + QString::number(n);
        QStringList &t = out[key];
        for (int r = 0; r < g->grid()->rows(); ++r)
            for (int c = 0; c < g->grid()->cols(); ++c)
                t << g->grid()->text(r, c);
    }
    return out;
}

QStringList registeredWindows()
{
    test::MainWindowRoad road;
    QStringList names;
    QObject::connect(&road.windows, &WindowRegistry::registered, [&names](const QString &n) { names << n; });
    registerAllWindows(road.windows);
    return names;
}

std::shared_ptr<DrawTable> table(int draws, std::uint64_t seed)
{
    return std::make_shared<DrawTable>(test::makeDrawTable(draws, seed));
}

// The grids a window's draw bars fill from the draw table.
QStringList panelsOf(const QString &window)
{
    test::MainWindowRoad road;
    registerAllWindows(road.windows);
    road.state.setDraws(table(400, 1));
    QWidget *w = road.windows.show(window);
    if (!w)
        return {};
    road.state.setDraws(table(400, 2));
    const GridTexts before = gridTexts(w);
    for (QScrollBar *bar : w->findChildren<QScrollBar *>()) {
        // The bars of the scroll areas have no name of their own.
        if (bar->objectName().isEmpty() || bar->parent()->objectName().startsWith(u"qt_"))
            continue;
        const int v = bar->value();
        bar->setValue(v > bar->minimum() ? v - 1 : v + 1);
        bar->setValue(v);
    }
    const GridTexts after = gridTexts(w);
    QStringList panels;
    for (const auto &[grid, texts] : after)
        if (before.count(grid) && before.at(grid) != texts)
            panels << grid;
    return panels;
}

// A window's grids after a reload from 400 draws to drawsAfter draws of other numbers
// (the same dates), and in a window opened afresh on the reloaded table.
std::pair<GridTexts, GridTexts> reloadedAndFresh(const QString &window, int drawsAfter)
{
    test::MainWindowRoad road;
    registerAllWindows(road.windows);
    road.state.setDraws(table(400, 1));
    QWidget *w = road.windows.show(window);
    if (!w)
        return {};
    road.state.setDraws(table(drawsAfter, 2));
    road.state.notifyDrawsReloaded();
    const GridTexts reloaded = gridTexts(w);
    delete w;
    return {reloaded, gridTexts(road.windows.show(window))};
}

}  // namespace

class ReloadedDrawPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // After corrections the archive holds as many draws, with other numbers; after the
    // last draw is deleted, one fewer.
    void panelsShowTheReloadedDraw_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("drawsAfter");
        const QStringList names = registeredWindows();
        QCOMPARE(names.size(), 21);  // every window of the README's table
        for (const QString &name : names) {
            QTest::addRow("%s corrected", qPrintable(name)) << name << 400;
            QTest::addRow("%s last deleted", qPrintable(name)) << name << 399;
        }
    }

    void panelsShowTheReloadedDraw()
    {
        QFETCH(QString, window);
        QFETCH(int, drawsAfter);
        const auto [reloaded, fresh] = reloadedAndFresh(window, drawsAfter);
        QStringList stale;
        for (const QString &grid : panelsOf(window))
            if (!reloaded.count(grid) || !fresh.count(grid) || reloaded.at(grid) != fresh.at(grid))
                stale << grid;
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char(' '))));
    }

    // The way panels are found finds those known to show the draw under a bar.
    void knownPanelsAreFound_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::newRow("spy") << u"Simpa90"_qs << u"fga"_qs;
        QTest::newRow("ambata") << u"Metodino"_qs << u"fga"_qs;
        QTest::newRow("precursors") << u"NumeriPrecursori"_qs << u"FgRit"_qs;
        QTest::newRow("mini list") << u"Estrazioni_minielenco"_qs << u"fg3"_qs;
        QTest::newRow("followers") << u"Dopo"_qs << u"FgEstratti"_qs;
        QTest::newRow("workbench") << u"Supernumber"_qs << u"FgEstratti"_qs;
        QTest::newRow("one wheel") << u"UnaRuota"_qs << u"FgEstratti"_qs;
        QTest::newRow("many wheels") << u"Novanta"_qs << u"FgEstratti"_qs;
    }

    void knownPanelsAreFound()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        QVERIFY(panelsOf(window).contains(grid));
    }
};

QTEST_MAIN(ReloadedDrawPanelsTest)
#include "ReloadedDrawPanelsTest.moc"
