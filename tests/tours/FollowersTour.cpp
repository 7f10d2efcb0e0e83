// The followers window "Dopo" toured as a user goes through it: the reference panel
// and its bar, the positions and choices, "CERCA 90" from another page, the play wheels,
// the follower map and pairs, the list of the 90, the ranking and the verification, and
// the reference draw corrected in the archive.

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;

namespace {
// The clock the time log of "1 AMBATA" reads.
const QDateTime kNow(QDate(2026, 12, 15), QTime(21, 5, 0));
}  // namespace

class FollowersTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Followers"), QString());
        t.state().setClock([] { return kNow; });
        t.follow(t.program().windows.show(WindowName::Followers), QStringLiteral("opened"));
        QVERIFY(t.ready());

        t.showPage(QStringLiteral("SSTab4"), 0);
        t.key(QStringLiteral("hFine"), Qt::Key_Left);
        t.moveBar(QStringLiteral("hFine"), 1);
        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("3589"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("1/1/2020"));
        t.click(QStringLiteral("Command24"));
        t.click(QStringLiteral("LblPN_4"));
        t.key(QStringLiteral("hFine"), Qt::Key_Right);
        t.key(QStringLiteral("hFine"), Qt::Key_Left);

        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("30"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("7"));
        t.choose(QStringLiteral("ComboR1"), QStringLiteral("NA"));
        t.showPage(QStringLiteral("SSTab4"), 2);
        t.click(QStringLiteral("Command26"));

        t.click(QStringLiteral("Label22"));
        t.click(QStringLiteral("Label21"));
        t.clickCell(QStringLiteral("FgRG"), 0, 0);
        t.clickCell(QStringLiteral("FgRG"), 0, 6);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command5"));

        t.type(QStringLiteral("Text1"), QStringLiteral("300"));
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Ch_fine"));
        t.click(QStringLiteral("Command27"));
        t.click(QStringLiteral("Cmd_VerificaPrevisioni"));
        t.click(QStringLiteral("Cmd_Rimuove"));

        t.showPage(QStringLiteral("SSTab4"), 2);
        t.click(QStringLiteral("Command7"));

        // The reference draw loses its 90 on Napoli: the panel follows at once, the list
        // at the next "CERCA 90".
        t.showPage(QStringLiteral("SSTab4"), 0);
        t.correctDraw(3589, 5, {1, 2, 3, 4, 5});
        t.click(QStringLiteral("Command26"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(FollowersTour)
#include "FollowersTour.moc"
