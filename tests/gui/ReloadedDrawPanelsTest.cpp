// A window that shows the numbers of the draw under its bar shows the reloaded draw
// after the archive is reloaded, as a window opened afresh on the new table does.

#include "app/AllWindows.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/MainWindowRoad.h"

#include <QTest>

#include <memory>

using namespace qv;

namespace {

QStringList textsOf(QWidget *window, const QString &gridName)
{
    auto *g = window ? window->findChild<FlexGrid *>(gridName) : nullptr;
    if (!g)
        return {QStringLiteral("no grid ") + gridName};
    QStringList t;
    for (int r = 0; r < g->grid()->rows(); ++r)
        for (int c = 0; c < g->grid()->cols(); ++c)
            t << g->grid()->text(r, c);
    return t;
}

}  // namespace

class ReloadedDrawPanelsTest : public QObject {
    Q_OBJECT
private slots:
    void panelsShowTheReloadedDraw_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::newRow("spy") << u"Simpa90"_qs << u"fga"_qs;
        QTest::newRow("ambata") << u"Metodino"_qs << u"fga"_qs;
        QTest::newRow("precursors") << u"NumeriPrecursori"_qs << u"FgRit"_qs;
        QTest::newRow("mini list") << u"Estrazioni_minielenco"_qs << u"fg3"_qs;
        QTest::newRow("followers") << u"Dopo"_qs << u"FgEstratti"_qs;
    }

    void panelsShowTheReloadedDraw()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        test::MainWindowRoad road;
        registerAllWindows(road.windows);
        road.state.setDraws(std::make_shared<DrawTable>(test::makeDrawTable(400, 1)));
        QWidget *w = road.windows.show(window);
        QVERIFY(w);
        const QStringList before = textsOf(w, grid);

        // The same number of draws, other numbers: as after corrections of the archive.
        road.state.setDraws(std::make_shared<DrawTable>(test::makeDrawTable(400, 2)));
        road.state.notifyDrawsReloaded();
        const QStringList reloaded = textsOf(w, grid);

        delete w;
        const QStringList fresh = textsOf(road.windows.show(window), grid);
        QVERIFY(fresh != before);
        QCOMPARE(reloaded, fresh);
    }
};

QTEST_MAIN(ReloadedDrawPanelsTest)
#include "ReloadedDrawPanelsTest.moc"
