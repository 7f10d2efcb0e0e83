// The precursor window toured as a user goes through it: the reference bar and its
// searches, the play wheels and the choices, the case list, the three rankings with a
// click on a row of each, the companions and the delays, the delay strip's double-clicks
// (also on a wheel the archive was corrected to never hold the 90 on), and the monitor
// it feeds, with the cells and buttons of the monitor itself.

#include "archive/ArchiveStore.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/Tables.h"
#include "core/gui/WindowNames.h"
#include "platform/gui/FlexGrid.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace qv;

namespace {

// Corrects every draw with the 90 on one wheel to hold another number there instead,
// and reloads the draws once: the wheel then never had the 90.
void takeNinetyOut(test::WindowTour &t, int wheel)
{
    AppState &s = t.state();
    const std::shared_ptr<const DrawTable> table = s.drawsPtr();
    ArchiveStore store(s.archiveDb);
    int corrected = 0;
    for (int d = 1; d <= table->drawCount(); ++d) {
        DrawNumbers all{};
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                all[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)] = table->number(d, w, p);
        auto &numbers = all[static_cast<std::size_t>(wheel)];
        const auto ninety = std::find(numbers.begin(), numbers.end(), 90);
        if (ninety == numbers.end())
            continue;
        int other = 89;
        while (std::find(numbers.begin(), numbers.end(), other) != numbers.end())
            --other;
        *ninety = other;
        if (store.modifyDraw(QDate::fromString(table->date(d), QStringLiteral("dd/MM/yyyy")), all).ok())
            ++corrected;
    }
    CaricaArchivioExNovo(s);
    t.step(QStringLiteral("correct the %1 draws with the 90 on %2 to another number")
               .arg(corrected)
               .arg(wheelAbbrev(wheel)));
}

// A click on a cell of a view that is not a FlexGrid (the monitor's strip), where it is shown.
void clickView(test::WindowTour &t, const QString &name, int r, int c)
{
    if (auto *v = t.find<QTableView>(name)) {
        const QModelIndex index = v->model()->index(r, c);
        v->scrollTo(index);
        QCoreApplication::processEvents();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
    }
    t.step(QStringLiteral("click %1 cell %2,%3").arg(name).arg(r).arg(c));
}

// A click on a data row of one of the precursor window's grids, as the user makes it.
void clickRow(QWidget *window, const QString &grid, int row)
{
    auto *g = window->findChild<FlexGrid *>(grid);
    g->scrollToRow(row);
    QCoreApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->grid()->index(row, 1)).center());
}

// The ranking row of a pair, or -1 when the ranking has none.
int rowOfPair(test::WindowTour &t, int first, int second)
{
    const FlexGridModel *g = t.find<FlexGrid>(QStringLiteral("FgSim"))->grid();
    for (int r = 1; r < g->rows(); ++r)
        if (g->text(r, 1) == QString::number(first) && g->text(r, 2) == QString::number(second))
            return r;
    return -1;
}

void press(QWidget *window, const QString &button)
{
    QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
}

}  // namespace

class PrecursorsTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Precursors"), WindowName::Precursors);
        QVERIFY(t.ready());
        const int last = t.state().draws().lastDrawIndex();

        t.key(QStringLiteral("hFine"), Qt::Key_Left);
        t.moveBar(QStringLiteral("hFine"), 1);
        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QStringLiteral("0"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("3597"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("1/1/2020"));
        t.click(QStringLiteral("Command24"));
        t.click(QStringLiteral("Command12"));

        // The play wheels Milano, Napoli and Nazionale; position 2 left out.
        t.click(QStringLiteral("Label22"));
        t.click(QStringLiteral("Label21"));
        t.clickCell(QStringLiteral("FgRG"), 0, 4);
        t.clickCell(QStringLiteral("FgRG"), 0, 5);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.click(QStringLiteral("Ch_P_2"));
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("30"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("7"));
        t.choose(QStringLiteral("ComboR"), QStringLiteral("NZ"));
        t.click(QStringLiteral("Command1"));

        t.click(QStringLiteral("Command2"));
        t.clickCell(QStringLiteral("FgSim"), 2, 1);
        t.clickCell(QStringLiteral("FgSim"), 90, 3);
        // "AMBI": the pair 84-86 came out on Nazionale in the last draw, within the
        // newest Colpi + 1 draws, so its alert turns the delays red.
        t.click(QStringLiteral("Command4"));
        t.clickCell(QStringLiteral("FgSim"), rowOfPair(t, 84, 86), 2);
        t.click(QStringLiteral("Command3"));
        t.clickCell(QStringLiteral("FgSim"), 4005, 1);

        t.choose(QStringLiteral("ComboR"), QStringLiteral("CA"));
        t.click(QStringLiteral("Command5"));
        t.click(QStringLiteral("Command6"));
        t.click(QStringLiteral("Option2"));
        t.click(QStringLiteral("Command6"));
        t.click(QStringLiteral("Command25"));
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command37"));

        t.click(QStringLiteral("Ch_Fine"));
        t.moveBar(QStringLiteral("hFine"), 1800);
        t.click(QStringLiteral("Command1"));

        // The delay strip: a wheel's newest 90, then the last draw corrected to hold one,
        // then a wheel corrected to never hold it.
        t.doubleClickCell(QStringLiteral("FgRT"), 0, 10);
        t.correctDraw(last, 4, {3, 90, 45, 46, 89});
        t.doubleClickCell(QStringLiteral("FgRT"), 0, 4);
        t.moveBar(QStringLiteral("hFine"), 1800);
        takeNinetyOut(t, 3);
        t.doubleClickCell(QStringLiteral("FgRT"), 0, 3);
        QV_COMPARE_TOUR(t);
    }

    // The monitor fed from the precursor window: a precursor of "1" and then a pair of
    // "AMBI", its header and strip cells, the case draw and the restored view.
    void monitor()
    {
        test::WindowTour t(QStringLiteral("Monitor90"), QString());
        QWidget *precursors = t.program().windows.show(WindowName::Precursors);
        QVERIFY(precursors);
        auto *wheels = precursors->findChild<FlexGrid *>(QStringLiteral("FgRG"));
        for (int w : {5, 10})
            emit wheels->cellClicked(0, w);
        auto *colpi = precursors->findChild<QComboBox *>(QStringLiteral("ComboC"));
        colpi->setCurrentIndex(colpi->findText(QStringLiteral("7")));
        auto *detection = precursors->findChild<QComboBox *>(QStringLiteral("ComboR"));
        detection->setCurrentIndex(detection->findText(QStringLiteral("RO")));
        press(precursors, QStringLiteral("Command1"));
        press(precursors, QStringLiteral("Command2"));
        clickRow(precursors, QStringLiteral("FgSim"), 3);
        press(precursors, QStringLiteral("Command27"));
        t.follow(t.program().windows.find(WindowName::Monitor), QStringLiteral("fed by the precursor window"));
        QVERIFY(t.ready());

        clickView(t, QStringLiteral("Fg1"), 0, 5);
        clickView(t, QStringLiteral("Fg1"), 2, 8);
        const int rows = t.find<QTableView>(QStringLiteral("Fg1"))->model()->rowCount();
        clickView(t, QStringLiteral("Fg1"), rows - 1, 6);
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Command37"));

        press(precursors, QStringLiteral("Command4"));
        clickRow(precursors, QStringLiteral("FgSim"), 1);
        press(precursors, QStringLiteral("Command27"));
        t.step(QStringLiteral("fed again with the first pair of \"AMBI\""));
        clickView(t, QStringLiteral("Fg1"), 5, 7);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(PrecursorsTour)
#include "PrecursorsTour.moc"
