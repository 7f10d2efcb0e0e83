// The forecast workbench toured as a user goes through it, on the demo archive with Roma
// as the detection wheel: the reference bar and its buttons, the positions, the case
// search and a correction of a case draw; the forecast list with its board, the
// precursor searches, the listings, the sums and the companions; the saved
// configurations; the hand-over of the cases to the monitor and the followers window.

#include "core/gui/WindowNames.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Prompter.h"
#include "tests/tours/support/WindowTour.h"
#include "tests/tours/support/WorkbenchDriver.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

using namespace qv;

namespace {

// Roma, whose 90 stands at position 5 in the reference draw 3555 (29/08/2026) and
// again in 3550, and in the consecutive draws 3491 and 3492.
const QString kRoma = QStringLiteral("RO");
constexpr int kRoma_ = 7;
constexpr int kReference = 3555;

// Cases of the 90 on Roma back from the reference draw, with the window's own settings.
void listRomaCases(test::WindowTour &t)
{
    t.moveBar(QStringLiteral("hFine"), kReference);
    t.choose(QStringLiteral("ComboR1"), kRoma);
    t.click(QStringLiteral("Command1"));
}

// Marks numbers on the board of "Selezione libera", as clicks on their cells do.
void markOnBoard(test::WindowTour &t, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        t.clickCell(QStringLiteral("Fg90"), (n - 1) / 10, (n - 1) % 10);
}

// What a paste would bring after a copy button: its rows, the first and the last.
QString clipboardHeading()
{
    const QStringList rows = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QStringLiteral("the clipboard holds %1 rows: \"%2\" .. \"%3\"")
        .arg(rows.size())
        .arg(rows.value(0).replace(QLatin1Char('\t'), QLatin1Char('|')),
             rows.value(rows.size() - 1).replace(QLatin1Char('\t'), QLatin1Char('|')));
}

}  // namespace

class WorkbenchTour : public QObject {
    Q_OBJECT
private slots:
    // The top row, the reference panel, the presences and the case search.
    void cases()
    {
        test::WindowTour t(QStringLiteral("Workbench"), WindowName::Workbench);
        QVERIFY(t.ready());
        t.moveBar(QStringLiteral("hFine"), 1);
        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QString::number(kReference));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("02/04/2026"));
        t.click(QStringLiteral("Command24"));
        t.prompter().answerInput(QStringLiteral("2/4/2026"));
        t.click(QStringLiteral("Command24"));
        // Position 5 off: the panel keeps its marks until the bar moves.
        t.click(QStringLiteral("LblPN_5"));
        t.moveBar(QStringLiteral("hFine"), kReference);
        t.showPage(QStringLiteral("SSTab4"), 2);
        t.click(QStringLiteral("Command12"));
        // Without position 5 the 90s of 3555 and 3550 are no cases.
        t.choose(QStringLiteral("ComboR1"), kRoma);
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("LblPN_5"));
        // Another count of cases and Colpi are read by the search only.
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("7"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("3"));
        t.click(QStringLiteral("Command1"));
        // Both ends of the lists: every case up to 200, with windows of 20 draws.
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("200"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("20"));
        t.choose(QStringLiteral("ComboR1"), QStringLiteral("NZ"));
        t.click(QStringLiteral("Command1"));
        t.showPage(QStringLiteral("SSTab4"), 0);
        // The reference draw loses its 90 on Roma: the panel follows, the cases stay.
        t.correctDraw(kReference, kRoma_, {22, 25, 20, 57, 89});
        t.choose(QStringLiteral("ComboR1"), kRoma);
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("5"));
        t.click(QStringLiteral("Command1"));
        QV_COMPARE_TOUR(t);
    }

    // The forecast list with the board and the precursor searches, the listings of the
    // right-hand tabs, the sums and distances and the companions after the cases.
    void forecasts()
    {
        test::WindowTour t(QStringLiteral("Workbench-forecasts"), WindowName::Workbench);
        QVERIFY(t.ready());
        t.click(QStringLiteral("Command57"));  // no forecast yet: refused with its message
        listRomaCases(t);

        // "Precursori": "2" needs two numbers at least; a double-click adds a row.
        t.choose(QStringLiteral("ComboN"), QStringLiteral("1"));
        t.click(QStringLiteral("Command10"));
        t.click(QStringLiteral("Command9"));
        t.clickCell(QStringLiteral("Fg_CC"), 3, 1);
        t.doubleClickCell(QStringLiteral("Fg_CC"), 3, 1);
        t.choose(QStringLiteral("ComboN"), QStringLiteral("2"));
        t.click(QStringLiteral("Command10"));
        const int lastCandidate = t.find<FlexGrid>(QStringLiteral("Fg_CC"))->grid()->rows() - 1;
        t.doubleClickCell(QStringLiteral("Fg_CC"), lastCandidate, 2);

        // "Selezione libera": a forecast of the board, with one number and with three.
        t.showPage(QStringLiteral("SSTab1"), 0);
        markOnBoard(t, {12, 7, 45});
        t.clickCell(QStringLiteral("Fg90"), 0, 6);  // 7 again: white
        t.click(QStringLiteral("Option1"));
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command2"));  // an empty board adds nothing
        markOnBoard(t, {1, 90, 33});
        t.click(QStringLiteral("Option2"));
        t.click(QStringLiteral("Command2"));

        // The forecast list: off and on again, a Sorte chosen, verified, removed.
        t.clickCell(QStringLiteral("Fg_ZZ"), 2, 0);
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.clickCell(QStringLiteral("Fg_ZZ"), 2, 0);
        t.doubleClickCell(QStringLiteral("Fg_ZZ"), 4, 1);
        if (auto *editor = t.find<FlexGrid>(QStringLiteral("Fg_ZZ"))->findChild<QComboBox *>()) {
            editor->setCurrentIndex(editor->findText(QStringLiteral("3")));
            emit editor->activated(editor->currentIndex());
        }
        t.step(QStringLiteral("choose Sorte 3 for forecast 4"));
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.click(QStringLiteral("Command4"));
        t.step(clipboardHeading());
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command6"));

        // The right-hand tabs: the listing before and after the sums were counted.
        t.showPage(QStringLiteral("SSTab5"), 0);
        t.click(QStringLiteral("Command27"));
        t.showPage(QStringLiteral("SSTab1"), 2);
        t.click(QStringLiteral("Command41"));
        t.clickCell(QStringLiteral("FgSomme"), 5, 1);
        t.clickCell(QStringLiteral("FgSomme"), 0, 0);  // the header row chooses nothing
        t.clickCell(QStringLiteral("FgDist"), 45, 0);
        t.clickCell(QStringLiteral("FgDist"), 7, 1);
        t.click(QStringLiteral("Command27"));
        t.click(QStringLiteral("Command43"));
        t.showPage(QStringLiteral("SSTab5"), 1);
        t.showPage(QStringLiteral("SSTab5"), 0);
        t.click(QStringLiteral("Command42"));
        t.step(clipboardHeading());
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command44"));

        // "Situazione": the test draw, the reference draw, "Auto" and the index box.
        t.showPage(QStringLiteral("SSTab5"), 2);
        t.moveBar(QStringLiteral("HSTest"), 1);
        t.click(QStringLiteral("Command45"));
        t.click(QStringLiteral("Check2"));
        t.moveBar(QStringLiteral("HSTest"), 3492);
        t.prompter().answerInput(QStringLiteral("3600"));
        t.click(QStringLiteral("Command46"));
        t.click(QStringLiteral("Check2"));
        t.moveBar(QStringLiteral("HSTest"), 3491);
        t.click(QStringLiteral("Command47"));

        // "Simpatici": numbers, then pairs after the cases; "AMBI" is "2 AMBATE" again.
        t.showPage(QStringLiteral("SSTab1"), 4);
        t.click(QStringLiteral("Command48"));
        t.click(QStringLiteral("Command49"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("1"));
        t.click(QStringLiteral("Command51"));

        // "AF" fills the classes window; its figure button puts figure 3 on the board.
        t.click(QStringLiteral("Command52"));
        QWidget *classes = t.program().windows.find(WindowName::Classes);
        QVERIFY(classes);
        classes->findChild<FlexGrid *>(QStringLiteral("FgF"))->setCurrentCell(1, 6);
        test::WorkbenchDriver::press(classes, QStringLiteral("Command2"));
        t.step(QStringLiteral("figure 3 marked in the classes window"));
        // A column that holds no class stands for class 0: decade 0 is 1..9 and 90.
        classes->findChild<FlexGrid *>(QStringLiteral("FGD"))->setCurrentCell(4, 1);
        test::WorkbenchDriver::press(classes, QStringLiteral("Command30"));
        t.step(QStringLiteral("the decade of the column \"N° Estr\" marked in the classes window"));
        t.click(QStringLiteral("Command53"));

        // Removing forecasts, the last one with the whole list.
        t.clickCell(QStringLiteral("Fg_ZZ"), 1, 4);
        t.click(QStringLiteral("Cmd_Rimuove"));
        t.click(QStringLiteral("Command28"));
        QV_COMPARE_TOUR(t);
    }

    // "Salvataggi": names refused and taken, the list, the loads and the deletion.
    void savedConfigurations()
    {
        test::WindowTour t(QStringLiteral("Workbench-saved"), WindowName::Workbench);
        QVERIFY(t.ready());
        t.showPage(QStringLiteral("SSTab1"), 3);
        t.click(QStringLiteral("Command13"));
        t.showPage(QStringLiteral("SSTab3"), 0);
        t.type(QStringLiteral("Text1"), QStringLiteral("Roma ambata e ambo"));
        t.click(QStringLiteral("Command17"));  // no forecast to save

        listRomaCases(t);
        t.showPage(QStringLiteral("SSTab1"), 1);
        t.click(QStringLiteral("Command9"));
        t.doubleClickCell(QStringLiteral("Fg_CC"), 3, 1);
        t.choose(QStringLiteral("ComboN"), QStringLiteral("2"));
        t.click(QStringLiteral("Command10"));
        t.doubleClickCell(QStringLiteral("Fg_CC"), 1, 1);

        t.showPage(QStringLiteral("SSTab1"), 3);
        t.type(QStringLiteral("Text1"), QString());
        t.click(QStringLiteral("Command17"));
        t.type(QStringLiteral("Text1"), QStringLiteral("Roma ambata e ambo"));
        t.click(QStringLiteral("Command17"));
        t.click(QStringLiteral("Command17"));  // the same name again
        // A name pasted with an invisible character in it; a double-click empties the box first.
        QGuiApplication::clipboard()->setText(QStringLiteral("Roma\u200Bambo"));
        t.doubleClickLabel(QStringLiteral("Text1"));
        t.key(QStringLiteral("Text1"), Qt::Key_V, Qt::ControlModifier);
        t.click(QStringLiteral("Command17"));
        // The box takes 60 characters and no more.
        t.type(QStringLiteral("Text1"), QStringLiteral("Prova ").repeated(10) + QStringLiteral("X"));
        t.click(QStringLiteral("Command17"));

        // Other settings and no forecast, then the list and the loads.
        t.choose(QStringLiteral("ComboC"), QStringLiteral("9"));
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("30"));
        t.click(QStringLiteral("Command22"));
        t.click(QStringLiteral("Command28"));
        t.showPage(QStringLiteral("SSTab3"), 1);
        t.click(QStringLiteral("Command13"));
        t.doubleClickCell(QStringLiteral("FgE"), 2, 2);
        t.click(QStringLiteral("Check1"));
        t.doubleClickCell(QStringLiteral("FgE"), 2, 1);
        t.showPage(QStringLiteral("SSTab1"), 1);  // the formations the load searched
        t.click(QStringLiteral("Command1"));
        t.showPage(QStringLiteral("SSTab1"), 3);
        t.click(QStringLiteral("Command14"));

        // The deletion asks first; "No" keeps the record.
        t.clickCell(QStringLiteral("FgE"), 1, 1);
        t.prompter().answerMessage(MsgAnswer::No);
        t.click(QStringLiteral("Command18"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command18"));
        QV_COMPARE_TOUR(t);
    }

    // The cases handed to the space-metric monitor and to the followers window.
    void handOver()
    {
        test::WindowTour t(QStringLiteral("Workbench-handover"), WindowName::Workbench);
        QVERIFY(t.ready());
        listRomaCases(t);
        t.showPage(QStringLiteral("SSTab1"), 0);
        markOnBoard(t, {10, 53});
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Command57"));
        QWidget *workbench = t.window();
        t.follow(t.program().windows.find(WindowName::Monitor), QStringLiteral("the monitor fed by the workbench"));
        QTest::mouseClick(workbench->findChild<QPushButton *>(QStringLiteral("Command58")), Qt::LeftButton);
        t.follow(t.program().windows.find(WindowName::Followers), QStringLiteral("Command58: the cases in Dopo"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(WorkbenchTour)
#include "WorkbenchTour.moc"
