// The spy window toured as a user goes through it on the demo archive: the reference
// draw and its 90s, the settings of the case listing and the list itself, the candidate
// pages, the forecast list with its verification and the views of the outcome.
//
// The demo archive's draws that tell: 3590 holds the 90 on Bari and Firenze at position
// 1 and on Nazionale at position 4; on Milano the 90 stands in 3599 (position 1), 3597
// (4), 3593 (3) and 3580 (4), so a listing on Milano at 3599 has a case in play and two
// windows that overlap.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

using namespace qv;

namespace {

// The listing the candidate and forecast tours start from: Milano at 3599, Colpi 9,
// played on Bari, Milano and Nazionale.
void listMilanoAt3599(test::WindowTour &t)
{
    t.moveBar(QStringLiteral("hFine"), 3599);
    t.choose(QStringLiteral("ComboR"), QStringLiteral("MI"));
    t.choose(QStringLiteral("ComboC"), QStringLiteral("9"));
    t.clickCell(QStringLiteral("FgRG"), 0, 4);
    t.clickCell(QStringLiteral("FgRG"), 0, 10);
    t.click(QStringLiteral("Command1"));
}

// Picks numbers on the board of the page "Selezione" (shown) and adds them as a forecast
// of the sorte given.
void addFromBoard(test::WindowTour &t, std::initializer_list<int> numbers, const QString &sorte)
{
    t.click(QStringLiteral("Command3"));
    for (int n : numbers)
        t.clickCell(QStringLiteral("Fg90"), (n - 1) / 10, (n - 1) % 10);
    t.choose(QStringLiteral("ComboS2"), sorte);
    t.click(QStringLiteral("Command2"));
}

// Chooses an entry in the list that a double-click opened on a cell of grid.
void chooseInCellEditor(test::WindowTour &t, const QString &grid, const QString &item)
{
    auto *g = t.find<QWidget>(grid);
    QComboBox *editor = g ? g->findChild<QComboBox *>() : nullptr;
    if (editor && editor->findText(item) >= 0) {
        editor->setCurrentIndex(editor->findText(item));
        emit editor->activated(editor->currentIndex());
    }
    t.step(QStringLiteral("choose \"%1\" in the list of %2%3")
               .arg(item, grid, editor ? QString() : QStringLiteral(": !! no list open")));
}

}  // namespace

class SpyTour : public QObject {
    Q_OBJECT
private slots:
    void settingsAndCases()
    {
        test::WindowTour t(QStringLiteral("Spy"), WindowName::Spy);
        QVERIFY(t.ready());
        const QString bar = QStringLiteral("hFine");
        // The reference draw is drawn on the page "Estrazione".
        t.showPage(QStringLiteral("SSTab1"), 5);
        t.moveBar(bar, 1);
        t.moveBar(bar, 3590);
        // An unticked position recolours nothing until "Ricarica".
        t.click(QStringLiteral("Ch_P_1"));
        t.click(QStringLiteral("Command12"));
        t.key(bar, Qt::Key_Right);
        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QStringLiteral("05/12/2026"));
        t.click(QStringLiteral("Command24"));
        t.prompter().answerInput(QStringLiteral("31/12/2030"));
        t.click(QStringLiteral("Command24"));
        t.prompter().answerInput(QStringLiteral("3599"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command23"));
        t.click(QStringLiteral("Ch_P_1"));

        // The number of cases by its presets and by the list.
        t.click(QStringLiteral("Label10"));
        t.click(QStringLiteral("Label17"));
        t.click(QStringLiteral("Label18"));
        t.click(QStringLiteral("Label19"));
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("12"));
        t.choose(QStringLiteral("ComboR"), QStringLiteral("MI"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("9"));
        // Play wheels: all, none, then Milano and Nazionale.
        t.click(QStringLiteral("Label22"));
        t.click(QStringLiteral("Label21"));
        t.clickCell(QStringLiteral("FgRG"), 0, 4);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.click(QStringLiteral("Command1"));
        // A case search in the precursor window plays 5 draws: the next listing here takes
        // them, until a pick of this window's Colpi, even of the entry it shows, says 9.
        QWidget *precursors = t.program().windows.show(WindowName::Precursors);
        QVERIFY(precursors);
        QTest::mouseClick(precursors->findChild<QAbstractButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        t.click(QStringLiteral("Command1"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("9"));
        t.click(QStringLiteral("Command1"));

        // The case grid: a case's draw, the oldest case's date, a hit column without a hit.
        t.clickCell(QStringLiteral("Fg1"), 3, 1);
        t.clickCell(QStringLiteral("Fg1"), 12, 2);
        t.clickCell(QStringLiteral("Fg1"), 2, 19);
        t.doubleClickCell(QStringLiteral("Fg1"), 4, 1);
        // "Elenca previsoni sfaldate." brings the page "Estrazione" forward.
        t.showPage(QStringLiteral("SSTab1"), 0);
        t.click(QStringLiteral("Command9"));
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command37"));

        // Without "Fine ricerca" the windows run past the reference; without "Evita
        // sovrapposizioni" no window is cut.
        t.click(QStringLiteral("Ch_Fine"));
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Ch_S"));
        t.click(QStringLiteral("Command1"));
        // No position ticked: no case, the counters say 0.
        for (int p = 1; p <= 5; ++p)
            t.click(QStringLiteral("Ch_P_%1").arg(p));
        t.click(QStringLiteral("Command1"));
        QV_COMPARE_TOUR(t);
    }

    // The candidate pages on a listing on Milano at 3599, played on Bari, Milano and
    // Nazionale: each ranking, a click and a double-click on its grid, its add button.
    void candidatePages()
    {
        test::WindowTour t(QStringLiteral("Spy-candidates"), WindowName::Spy);
        QVERIFY(t.ready());
        listMilanoAt3599(t);
        t.click(QStringLiteral("Command7"));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command7"));
        t.clickCell(QStringLiteral("FgSim"), 4, 2);
        t.click(QStringLiteral("Command14"));
        t.doubleClickCell(QStringLiteral("FgSim"), 62, 1);
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command5"));

        t.showPage(QStringLiteral("SSTab1"), 1);
        t.click(QStringLiteral("Command13"));
        t.choose(QStringLiteral("ComboN"), QStringLiteral("3"));
        t.click(QStringLiteral("Command18"));
        t.click(QStringLiteral("Command20"));
        t.clickCell(QStringLiteral("Fg_CC"), 3, 2);
        t.click(QStringLiteral("Cmd_aggiunge"));
        t.doubleClickCell(QStringLiteral("Fg_CC"), 99, 1);

        t.showPage(QStringLiteral("SSTab1"), 2);
        t.choose(QStringLiteral("Combo1"), QStringLiteral("Radicali"));
        t.choose(QStringLiteral("Combo1"), QStringLiteral("Sestine esagonali"));
        t.choose(QStringLiteral("ComboSorte"), QStringLiteral("1"));
        t.click(QStringLiteral("Command16"));
        t.clickCell(QStringLiteral("FgF"), 3, 5);
        t.click(QStringLiteral("Command17"));
        t.doubleClickCell(QStringLiteral("FgF"), 15, 4);

        t.showPage(QStringLiteral("SSTab1"), 3);
        t.clickCell(QStringLiteral("Fg90"), 0, 0);
        t.clickCell(QStringLiteral("Fg90"), 4, 4);
        t.clickCell(QStringLiteral("Fg90"), 8, 9);
        t.choose(QStringLiteral("ComboS2"), QStringLiteral("2"));
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Command3"));

        t.showPage(QStringLiteral("SSTab1"), 4);
        t.click(QStringLiteral("Command19"));
        // A new listing empties what belonged to the last one; the board goes too once
        // "Mantiene selezione" is off.
        t.showPage(QStringLiteral("SSTab1"), 3);
        t.clickCell(QStringLiteral("Fg90"), 2, 6);
        t.click(QStringLiteral("Check3"));
        t.click(QStringLiteral("Command1"));
        for (int page : {0, 1, 2, 4})
            t.showPage(QStringLiteral("SSTab1"), page);
        QV_COMPARE_TOUR(t);
    }

    // The forecast list on the same listing: forecasts from the number board, switched
    // off and on, a sorte edited, one removed, the list full, the outcome views, and
    // draws corrected in the archive.
    void forecastsAndViews()
    {
        test::WindowTour t(QStringLiteral("Spy-forecasts"), WindowName::Spy);
        QVERIFY(t.ready());
        listMilanoAt3599(t);
        t.showPage(QStringLiteral("SSTab1"), 3);
        addFromBoard(t, {62}, QStringLiteral("1"));
        addFromBoard(t, {5, 7}, QStringLiteral("2"));
        addFromBoard(t, {3, 18, 33}, QStringLiteral("2"));

        // A click on an id switches the forecast off, elsewhere it lights the numbers;
        // neither verifies again.
        t.clickCell(QStringLiteral("Fg_ZZ"), 2, 0);
        t.clickCell(QStringLiteral("Fg_ZZ"), 3, 6);
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.click(QStringLiteral("Lbl_ET"));
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        // The sorte of the third forecast set to 1 in its list, then verified.
        t.doubleClickCell(QStringLiteral("Fg_ZZ"), 3, 1);
        chooseInCellEditor(t, QStringLiteral("Fg_ZZ"), QStringLiteral("1"));
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.clickCell(QStringLiteral("Fg_ZZ"), 2, 4);
        t.click(QStringLiteral("Cmd_Rimuove"));

        // The outcome of a case: its hit draw, with the numbers that came out.
        t.showPage(QStringLiteral("SSTab1"), 5);
        t.clickCell(QStringLiteral("Fg1"), 4, 20);
        t.clickCell(QStringLiteral("Fg1"), 12, 19);
        // The mini draw list opens at that hit draw (seen at the end of the tour).
        t.click(QStringLiteral("Command26"));
        t.clickCell(QStringLiteral("Fg1"), 1, 1);
        t.showPage(QStringLiteral("SSTab1"), 0);
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command30"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Estrazione di riferimento: 3599 del 10/12/2026\n\nNumero casistiche: 12\n\n"
                                "Ruota rilevazione: MI\n\nColpi di gioco: 9\n\nPosizioni:  1 2 3 4 5\n\n"
                                "Ruote gioco:  BA MI NZ\n\nNumeri da giocare:\n%1\n"
                                "Sorte: 1 :  62\nSorte: 1 :  03 18 33\n")
                     .arg(QString(38, QLatin1Char('='))));
        t.click(QStringLiteral("Command4"));
        QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("N° \tSorte\tCoperti\tTotali\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10"),
                              QStringLiteral("1\t1\t4\t4\t62") + QString(9, QLatin1Char('\t')),
                              QStringLiteral("2\t1\t8\t8\t3\t18\t33") + QString(7, QLatin1Char('\t'))}));
        t.click(QStringLiteral("Command6"));

        // The Spaziogramma: a cell's status, the width presets, the bar, the percentages.
        t.showPage(QStringLiteral("SSTab2"), 1);
        t.clickCell(QStringLiteral("Fg0"), 2, 5);
        t.click(QStringLiteral("Labelw_1"));
        t.click(QStringLiteral("Labelw_10"));
        t.moveBar(QStringLiteral("HsX"), 300);
        t.click(QStringLiteral("Command15"));
        t.click(QStringLiteral("Check2"));
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));

        // Without automatic verification an add shows its count at add; the list holds
        // nine forecasts and refuses a tenth.
        t.click(QStringLiteral("Ch_verificaPrev"));
        t.showPage(QStringLiteral("SSTab1"), 3);
        // 17 stands in 3598 on Bari, in the window of the one case still uncovered.
        addFromBoard(t, {17}, QStringLiteral("2"));
        for (int n = 4; n <= 10; ++n)
            t.click(QStringLiteral("Command2"));

        // Corrections in the archive: the hit draw of case 4 loses its 18 (the next
        // verification finds the case's next hit), the reference draw loses its 90.
        t.correctDraw(3581, 10, {6, 50, 80, 61, 19});
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.correctDraw(3599, 4, {89, 24, 51, 7, 20});
        t.click(QStringLiteral("Command1"));
        t.showPage(QStringLiteral("SSTab2"), 0);
        t.follow(t.program().windows.find(WindowName::MiniDrawList), QStringLiteral("the mini draw list"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(SpyTour)
#include "SpyTour.moc"
