// The mini draw list toured as a user goes through it: the last draw, the bar moved to
// both ends and to a telling draw, numbers marked and the marks cleared, the draw
// shown corrected in the archive, the index and date searches and the last-draw button.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;

class MiniDrawListTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("MiniDrawList"), WindowName::MiniDrawList);
        QVERIFY(t.ready());
        const int last = t.state().draws().drawCount();
        t.key(QStringLiteral("hs1"), Qt::Key_Left);
        t.moveBar(QStringLiteral("hs1"), 1);
        t.key(QStringLiteral("hs1"), Qt::Key_Right);
        t.moveBar(QStringLiteral("hs1"), last / 2);
        t.clickCell(QStringLiteral("fg3"), 1, 1);
        t.clickCell(QStringLiteral("fg3"), 11, 5);
        t.clickCell(QStringLiteral("fg3"), 6, 3);
        t.clickCell(QStringLiteral("fg3"), 6, 3);
        t.click(QStringLiteral("Command81"));
        t.clickCell(QStringLiteral("fg3"), 11, 5);
        t.correctDraw(last / 2, 10, {90, 1, 45, 46, 89});
        t.key(QStringLiteral("hs1"), Qt::Key_End);
        // A mark in the last column goes with the draw: the next draw starts unmarked,
        // and the keyboard marks as the mouse does.
        t.clickCell(QStringLiteral("fg3"), 11, 5);
        t.key(QStringLiteral("hs1"), Qt::Key_Left);
        t.clickCell(QStringLiteral("fg3"), 11, 5);
        t.key(QStringLiteral("fg3"), Qt::Key_Space);
        t.prompter().answerInput(QStringLiteral("0"));
        t.click(QStringLiteral("Command42_0"));
        t.prompter().answerInput(QStringLiteral("1"));
        t.click(QStringLiteral("Command42_0"));
        t.prompter().answerInput(QStringLiteral("7/3/2020"));
        t.click(QStringLiteral("Command42_1"));
        t.prompter().answerInput(QStringLiteral("07/03/2020"));
        t.click(QStringLiteral("Command42_1"));
        t.click(QStringLiteral("Command56"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(MiniDrawListTour)
#include "MiniDrawListTour.moc"
