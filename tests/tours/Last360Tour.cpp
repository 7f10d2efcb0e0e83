// "Ultime 360 estrazioni" toured as a user goes through it: the map of the wheels and
// the strip of the chosen wheels under it (the map scrolled to its far end, where the
// strip must follow), the positions, the position map of a wheel, the end bar and its
// buttons, and a correction of the end draw.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

class Last360Tour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        WindowTour t(QStringLiteral("Last360"), WindowName::Last360);
        QVERIFY(t.ready());
        t.click(QStringLiteral("Command1"));
        t.clickCell(QStringLiteral("Fg2"), 5, 0);
        t.clickCell(QStringLiteral("Fg2"), 11, 0);
        t.clickCell(QStringLiteral("Fg2"), 2, 0);
        // The map scrolled to its oldest draw: the strip scrolls with it.
        t.clickCell(QStringLiteral("fg1"), 11, 359);
        t.clickCell(QStringLiteral("fg1"), 1, 0);
        t.clickCell(QStringLiteral("Fg2"), 11, 0);
        t.click(QStringLiteral("Label1"));
        t.clickCell(QStringLiteral("Fg2"), 5, 0);
        t.click(QStringLiteral("LblPN_1"));
        t.click(QStringLiteral("LblPN_5"));
        t.click(QStringLiteral("Command1"));

        t.choose(QStringLiteral("Combo1"), QStringLiteral("NZ"));
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QStringLiteral("359"));
        t.click(QStringLiteral("Command23"));
        t.click(QStringLiteral("Command1"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("1/7/2026"));
        t.click(QStringLiteral("Command24"));
        t.prompter().answerInput(QStringLiteral("12/12/2026"));
        t.click(QStringLiteral("Command24"));
        // The end draw corrected: a 90 put on NZ, in the first column of both maps.
        t.correctDraw(3600, 10, {84, 86, 90, 6, 16});
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Command3"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(Last360Tour)
#include "Last360Tour.moc"
