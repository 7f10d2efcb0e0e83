// The pivot-ambo window toured as a user goes through it: the scan with the options at
// load, every option and choice, the end bar and its buttons, the wheel and position
// strips, the result grid's click and double-click, a corrected case draw; then each
// wheel relation alone, and the detail view of chosen cases.

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace qv;

namespace {

// A click on a cell of a grid of a window the tour does not follow.
void clickCellOf(QWidget *window, const QString &name, int r, int c)
{
    auto *g = window->findChild<FlexGrid *>(name);
    const QModelIndex index = g->grid()->index(r, c);
    g->scrollTo(index);
    const QPoint centre = g->viewport()->mapTo(g, g->visualRect(index).center());
    QWidget *under = g->childAt(centre);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(g, centre));
    QCoreApplication::processEvents();
}

// The detail view of the case in row r of the result grid, opened as a user does it
// from the pivot-ambo window (which need not be the window the tour follows).
QWidget *openDetail(test::WindowTour &t, QWidget *ambo, int r)
{
    clickCellOf(ambo, QStringLiteral("Fg1"), r, 1);
    auto *detail = ambo->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    QTest::mouseClick(detail, Qt::LeftButton, {}, detail->rect().center());
    QCoreApplication::processEvents();
    return t.program().windows.find(WindowName::CaseDetail);
}

void press(QWidget *window, const QString &name)
{
    if (auto *b = window->findChild<QAbstractButton *>(name))
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    else if (auto *l = window->findChild<QWidget *>(name))
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QCoreApplication::processEvents();
}

}  // namespace

class AmboCardineTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("AmboCardine"), WindowName::PivotAmbo);
        QVERIFY(t.ready());
        const QString run = QStringLiteral("Cmd_Ambiuguali");
        // No case yet: the detail button opens nothing.
        t.click(QStringLiteral("Command1"));
        QVERIFY(!t.program().windows.find(WindowName::CaseDetail));
        t.click(run);
        t.clickCell(QStringLiteral("Fg1"), 22, 1);
        // The message names the column counted with the hidden ones (AA is column 39).
        t.doubleClickCell(QStringLiteral("Fg1"), 5, 39);

        // What the result rows hold and what is verified.
        t.click(QStringLiteral("Check1"));
        t.click(run);
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Ch1"));
        t.click(run);
        t.click(QStringLiteral("Ch2"));
        t.click(QStringLiteral("Ch3"));
        t.click(run);
        for (const char *check : {"Ch1", "Ch2", "Ch3"})
            t.click(QString::fromLatin1(check));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("1"));
        t.click(run);
        t.choose(QStringLiteral("ComboC"), QStringLiteral("18"));
        t.click(run);
        t.choose(QStringLiteral("ComboNC"), QStringLiteral("1"));
        t.click(run);
        t.choose(QStringLiteral("ComboNC"), QStringLiteral("500"));
        t.click(run);
        t.choose(QStringLiteral("ComboNC"), QStringLiteral("20"));

        // The generating pair's parities, then none at all.
        t.click(QStringLiteral("ChPP"));
        t.click(run);
        t.click(QStringLiteral("ChDD"));
        t.click(run);
        t.click(QStringLiteral("ChPD"));
        t.click(run);
        for (const char *check : {"ChPP", "ChDD", "ChPD"})
            t.click(QString::fromLatin1(check));

        // Consecutive positions, isotopy on both positions and on one, the quadrature.
        t.click(QStringLiteral("ChPosAdi"));
        t.click(run);
        t.click(QStringLiteral("ChPosAdi"));
        t.click(QStringLiteral("ChPosAdi2"));
        t.click(run);
        t.click(QStringLiteral("ChPosAdi2"));
        t.click(QStringLiteral("ChPosIso"));
        t.click(run);
        t.click(QStringLiteral("Option11"));
        t.click(run);
        t.click(QStringLiteral("Option22"));
        t.click(QStringLiteral("ChPosIso"));
        t.click(QStringLiteral("ChMM"));
        t.click(run);
        t.click(QStringLiteral("Option2"));
        t.click(run);
        t.click(QStringLiteral("ChMM"));
        t.click(QStringLiteral("Option1"));

        // The wheel strip: none, then two wheels, a wheel clicked twice, all again.
        t.click(QStringLiteral("Label9"));
        t.click(run);
        t.clickCell(QStringLiteral("FgR"), 0, 4);
        t.clickCell(QStringLiteral("FgR"), 0, 5);
        t.click(run);
        t.clickCell(QStringLiteral("FgR"), 0, 10);
        t.clickCell(QStringLiteral("FgR"), 0, 10);
        t.click(QStringLiteral("Label6"));

        // The position strip: none, then the two ends, all again.
        t.click(QStringLiteral("Label30"));
        t.clickCell(QStringLiteral("Fgp"), 0, 0);
        t.clickCell(QStringLiteral("Fgp"), 0, 4);
        t.click(run);
        t.click(QStringLiteral("Label32"));

        // The end draw: both ends of the bar, a telling draw, its three buttons.
        const DrawTable &draws = t.state().draws();
        t.moveBar(QStringLiteral("HsFine"), 1);
        t.click(run);
        t.moveBar(QStringLiteral("HsFine"), 1800);
        t.click(run);
        t.click(QStringLiteral("Command9"));
        t.prompter().answerInput(QStringLiteral("2500"));
        t.click(QStringLiteral("Command8"));
        for (const char *refused : {"0", "3601", "abc"}) {
            t.prompter().answerInput(QString::fromLatin1(refused));
            t.click(QStringLiteral("Command8"));
        }
        t.prompter().answerInput(draws.date(3000));
        t.click(QStringLiteral("Command10"));
        t.prompter().answerInput(draws.date(3000).mid(1));
        t.click(QStringLiteral("Command10"));
        t.click(QStringLiteral("Command9"));

        t.click(QStringLiteral("Cmd_Copia"));
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Cmd_Stampa"));

        // Case 2 (RO 74-64 giving CA) corrected away: a 90 in place of its 64.
        t.click(run);
        t.correctDraw(3599, 7, {74, 90, 3, 86, 18});
        t.click(run);
        QV_COMPARE_TOUR(t);
    }

    // Each wheel relation alone over all wheels, then Milano with Genova, related only
    // as neighbours and in GMTV.
    void relations()
    {
        test::WindowTour t(QStringLiteral("AmboCardine-relations"), WindowName::PivotAmbo);
        QVERIFY(t.ready());
        const QString run = QStringLiteral("Cmd_Ambiuguali");
        t.choose(QStringLiteral("ComboNC"), QStringLiteral("10"));
        t.click(QStringLiteral("Ch_RuoteTipo_0"));
        for (int i = 1; i <= 6; ++i) {
            t.click(QStringLiteral("Ch_RuoteTipo_%1").arg(i));
            t.click(run);
            t.click(QStringLiteral("Ch_RuoteTipo_%1").arg(i));
        }
        t.click(QStringLiteral("Label9"));
        t.clickCell(QStringLiteral("FgR"), 0, 3);
        t.clickCell(QStringLiteral("FgR"), 0, 4);
        for (int i : {1, 2, 4}) {
            t.click(QStringLiteral("Ch_RuoteTipo_%1").arg(i));
            t.click(run);
            t.click(QStringLiteral("Ch_RuoteTipo_%1").arg(i));
        }
        QV_COMPARE_TOUR(t);
    }

    // The detail of a Milano case on its twin wheel, of a case whose caption is one of
    // the widest (RO and NA), and of a case derived with the larger and smaller numbers.
    // The pivot-ambo window is driven as a user does; the tour follows each detail view.
    void detail()
    {
        test::WindowTour t(QStringLiteral("AmboCardine-detail"), QString());
        QWidget *ambo = t.program().windows.show(WindowName::PivotAmbo);
        QVERIFY(ambo);
        press(ambo, QStringLiteral("Ch_RuoteTipo_0"));
        press(ambo, QStringLiteral("Ch_RuoteTipo_3"));
        press(ambo, QStringLiteral("Cmd_Ambiuguali"));
        t.follow(openDetail(t, ambo, 2), QStringLiteral("Gemelle: detail of case 2, MI-NA"));

        press(ambo, QStringLiteral("Ch_RuoteTipo_3"));
        press(ambo, QStringLiteral("Ch_RuoteTipo_0"));
        press(ambo, QStringLiteral("Label9"));
        for (int w : {5, 7})
            clickCellOf(ambo, QStringLiteral("FgR"), 0, w);
        press(ambo, QStringLiteral("Cmd_Ambiuguali"));
        t.follow(openDetail(t, ambo, 1), QStringLiteral("NA and RO: detail of case 1"));

        press(ambo, QStringLiteral("ChMM"));
        press(ambo, QStringLiteral("Cmd_Ambiuguali"));
        QWidget *last = openDetail(t, ambo, 3);
        t.follow(last, QStringLiteral("larger and smaller numbers: detail of case 3"));
        // Each press replaced the view before: one stays open.
        int open = 0;
        for (QMdiSubWindow *frame : t.program().area()->subWindowList())
            open += frame->widget() && frame->widget()->objectName() == WindowName::CaseDetail;
        QCOMPARE(open, 1);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(AmboCardineTour)
#include "AmboCardineTour.moc"
