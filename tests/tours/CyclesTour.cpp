// "Il numero 90 nei cicli" toured as a user goes through it: the cycles of the 90 with
// their lists, positions and wheels, the running cycle, the reference bar and its
// buttons, a correction of the reference draw; then the month page with its selections
// of places and days, its years and its lists of hits.
//
// The window opens on the month of the computer's clock; the tours open it on March so
// that what they record is the same every day.

#include "core/gui/WindowNames.h"
#include "cycles/gui/CcliTopWindow.h"
#include "tests/tours/support/TourExtras.h"
#include "tests/tours/support/WindowTour.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int kMarch = 3;

void openOnMarch(WindowTour &t)
{
    auto *w = new CcliTopWindow(t.state(), kMarch);
    t.program().area()->addSubWindow(w)->show();
    t.follow(w, QStringLiteral("opened on March"));
}

}  // namespace

class CyclesTour : public QObject {
    Q_OBJECT
private slots:
    void cycles()
    {
        WindowTour t(QStringLiteral("Cycles"), QString());
        openOnMarch(t);
        QVERIFY(t.ready());
        // Before any analysis the running cycle has nothing to count.
        t.click(QStringLiteral("Command20"));
        t.click(QStringLiteral("Command3"));
        t.choose(QStringLiteral("ComboCicli"), QStringLiteral("8"));
        t.choose(QStringLiteral("ComboDurata"), QStringLiteral("36"));
        t.choose(QStringLiteral("ComboAttuale"), QStringLiteral("5"));
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command20"));
        t.choose(QStringLiteral("ComboDurata"), QStringLiteral("3"));
        t.click(QStringLiteral("LblPN_2"));
        t.clickCell(QStringLiteral("FgR"), 0, 10);
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Label6"));
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Label9"));
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command7"));
        readClipboard(t);
        t.click(QStringLiteral("Command19"));
        readClipboard(t);

        t.clickCell(QStringLiteral("FgR"), 0, 0);
        t.prompter().answerInput(QStringLiteral("19"));
        t.click(QStringLiteral("Command42_2"));
        t.prompter().answerInput(QStringLiteral("20"));
        t.click(QStringLiteral("Command42_2"));
        t.click(QStringLiteral("Command3"));
        t.prompter().answerInput(QStringLiteral("4/5/2010"));
        t.click(QStringLiteral("Command42_1"));
        t.prompter().answerInput(QStringLiteral("04/05/2010"));
        t.click(QStringLiteral("Command42_1"));
        t.key(QStringLiteral("hs1"), Qt::Key_Right);
        t.click(QStringLiteral("Command42_3"));
        t.click(QStringLiteral("Command3"));
        // The reference draw corrected: a 90 put on BA counts in the last draw of cycle 1.
        t.correctDraw(3600, 0, {46, 75, 60, 85, 90});
        t.click(QStringLiteral("Command3"));
        QV_COMPARE_TOUR(t);
    }

    void month()
    {
        WindowTour t(QStringLiteral("Cycles-month"), QString());
        openOnMarch(t);
        QVERIFY(t.ready());
        t.showPage(QStringLiteral("SSTab2"), 0);
        // Before any analysis the hidden table of the numbers holds its header only.
        t.click(QStringLiteral("Command8"));
        readClipboard(t);
        t.click(QStringLiteral("Command12"));
        t.choose(QStringLiteral("ComboAnni"), QStringLiteral("3"));
        t.choose(QStringLiteral("ComboMese"), QStringLiteral("12"));
        // Place 12 and day 5 left out: the hits on them are marked, then left out of the list.
        t.clickCell(QStringLiteral("FgEM"), 1, 1);
        t.clickCell(QStringLiteral("FgD"), 0, 4);
        t.clickCell(QStringLiteral("FgD"), 3, 9);
        t.clickCell(QStringLiteral("FgD"), 3, 0);
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Check3"));
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Command8"));
        readClipboard(t);

        t.click(QStringLiteral("Check2"));
        t.clickCell(QStringLiteral("FgEM"), 1, 1);
        t.click(QStringLiteral("Label14"));
        t.click(QStringLiteral("Label17"));
        t.click(QStringLiteral("Label8"));
        t.click(QStringLiteral("Label10"));
        t.click(QStringLiteral("Label19"));
        t.click(QStringLiteral("Label18"));
        t.moveBar(QStringLiteral("hs1"), 1000);
        t.click(QStringLiteral("Command12"));
        // The 90 of BA in the reference draw taken out: its hit, with a gap of 0, goes.
        t.correctDraw(1000, 0, {1, 66, 41, 74, 11});
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Label6"));
        t.click(QStringLiteral("Command12"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(CyclesTour)
#include "CyclesTour.moc"
