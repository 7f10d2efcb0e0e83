#include "wheelpairs/gui/SpiegaWindow.h"
#include "core/DrawTable.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/GridTexts.h"
#include "wheelpairs/PivotAmboDerivation.h"

#include <QLabel>
#include <QTest>

using namespace qv;

namespace {

using Col = SpiegaWindow::StepCol;

// A case whose every number differs from every other, so a value shown in another step's
// row, a side or corner in another's box, or a sorted number out of place shows up.
PivotAmboCase distinctCase()
{
    PivotAmboCase c;
    c.firstWheel = 6;   // PA
    c.secondWheel = 2;  // FI
    PivotAmboDerivation &v = c.values;
    v.n1 = 11;
    v.n2 = 22;
    v.n3 = 33;
    v.n4 = 44;
    v.n5 = 55;
    v.n6 = 66;
    v.n7 = 7;
    v.n8 = 8;
    v.n9 = 9;
    v.a = 1;
    v.b = 2;
    v.c = 3;
    v.d = 4;
    v.sides = {5, 6, 10, 12};  // AB, BC, DC, AD
    v.n10 = 13;
    v.n11 = 14;
    v.n12 = 15;
    v.n13 = 16;
    v.n14 = 17;
    v.e = {18, 19, 20, 21};
    v.v1 = 23;
    v.v2 = 24;
    v.aa = 25;
    return c;
}

// The value column of steps 1..24 for a case: the steps without a value stay empty.
QStringList valueColumn(const PivotAmboDerivation &v)
{
    const int none = -1;
    QStringList out;
    // Step 1 holds N1; steps 4, 10, 11 and 21 have no value.
    const int byStep[24] = {v.n1, v.n3, v.n4, none,  v.n5,  v.n6,  v.n7,  v.n8,  v.n9, none, none, v.a,
                            v.b,  v.d,  v.c,  v.n10, v.n11, v.n12, v.n13, v.n14, none, v.v1, v.v2, v.aa};
    for (int value : byStep)
        out << (value == none ? QString() : QString::number(value));
    return out;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

}  // namespace

class SpiegaWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each number of the case in its own step row, corner, side and sorted cell.
    void everyNumberOfTheCaseInItsPlace()
    {
        SpiegaWindow view;
        const PivotAmboCase c = distinctCase();
        view.showCase(c);
        const FlexGridModel &s = *view.findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(s.text(0, Col::Text), QStringLiteral("Ruote di rilevazione: PA FI"));
        QCOMPARE(test::columnTexts(s, Col::Value), valueColumn(c.values));
        QStringList second(24);
        second[0] = QStringLiteral("22");
        QCOMPARE(test::columnTexts(s, Col::SecondValue), second);

        QStringList corners;
        for (char name : {'A', 'B', 'C', 'D'})
            corners << view.corner(name)->text();
        QCOMPARE(corners, numbers({1, 2, 3, 4}));
        QStringList sides;
        for (const char *name : {"AB", "BC", "DC", "AD"})
            sides << view.side(name)->text();
        QCOMPARE(sides, numbers({5, 6, 10, 12}));
        QCOMPARE(test::columnTexts(*view.findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid(), 0),
                 numbers({18, 19, 20, 21}));
    }

    // The caption column opens wide enough for the caption of any two wheels: no case
    // widens it or the window.
    void everyPairsCaptionFitsTheOpeningColumn()
    {
        SpiegaWindow view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *steps = view.findChild<FlexGrid *>(QStringLiteral("Fg1"));
        const int opened = steps->columnWidth(Col::Text);
        const QSize size = view.size();
        QFont bold = steps->font();
        bold.setBold(true);
        PivotAmboCase c = distinctCase();
        for (int w1 = 0; w1 < kWheelCount; ++w1)
            for (int w2 = 0; w2 < kWheelCount; ++w2) {
                c.firstWheel = w1;
                c.secondWheel = w2;
                view.showCase(c);
                QCoreApplication::processEvents();
                const QString caption = steps->grid()->text(0, Col::Text);
                QVERIFY2(QFontMetrics(bold).horizontalAdvance(caption) < opened, qPrintable(caption));
                QCOMPARE(steps->columnWidth(Col::Text), opened);
                QCOMPARE(view.size(), size);
            }
    }

    // A case derived from a real pair, with four different sides and corners, shows what
    // the derivation gives; a case shown after it leaves nothing of the first behind.
    void aDerivedCaseReplacesThePreviousOne()
    {
        PivotAmboCase first;
        first.firstWheel = 9;  // VE
        first.secondWheel = 10;
        first.majorMinor = true;
        first.values = derivePivotAmbo(5, 71, 38, 60, true, true);
        const PivotAmboDerivation &v = first.values;
        QVERIFY(v.sides[0] != v.sides[1] && v.sides[1] != v.sides[2] && v.sides[2] != v.sides[3] &&
                v.sides[0] != v.sides[2] && v.sides[0] != v.sides[3] && v.sides[1] != v.sides[3]);

        SpiegaWindow view;
        view.showCase(distinctCase());
        view.showCase(first);
        const FlexGridModel &s = *view.findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(s.text(0, Col::Text), QStringLiteral("Ruote di rilevazione: VE NZ"));
        QCOMPARE(test::columnTexts(s, Col::Value), valueColumn(v));
        QCOMPARE(s.text(1, Col::SecondValue), QStringLiteral("71"));
        QCOMPARE(view.side("AB")->text(), QString::number(v.sides[0]));
        QCOMPARE(view.side("BC")->text(), QString::number(v.sides[1]));
        QCOMPARE(view.side("DC")->text(), QString::number(v.sides[2]));
        QCOMPARE(view.side("AD")->text(), QString::number(v.sides[3]));
        QCOMPARE(view.corner('A')->text(), QStringLiteral("71"));
        QCOMPARE(view.corner('B')->text(), QStringLiteral("5"));
        QCOMPARE(view.corner('C')->text(), QStringLiteral("2"));
        QCOMPARE(view.corner('D')->text(), QStringLiteral("78"));
        QCOMPARE(test::columnTexts(*view.findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid(), 0),
                 numbers({v.e[0], v.e[1], v.e[2], v.e[3]}));
    }

    // The step captions name the rule the case was found with, and go back when the next
    // case was found with the other rule.
    void captionsFollowEachCaseRule()
    {
        const struct {
            int step;
            const char *plain, *majorMinor;
        } rows[] = {
            {8, "08-N1+N7", "08-(Mag+N7)"},
            {9, "09-N2+N7", "09-(Min-N7)"},
            {11, "11-Quadratura N8-N9-N1-N2", "11-Quadratura N1-N2-N8-N9"},
            {12, "12-Numero maggiore (N8, N9)", "12-Numero maggiore (N1, N2)"},
            {13, "13-Numero minore (N8, N9)", "13-Numero minore (N1, N2)"},
            {14, "14-Numero maggiore (N1,N2)", "14-Numero maggiore (N8,N9)"},
            {15, "15-Numero minore (N1, N2)", "15-Numero minore (N8, N9)"},
        };
        SpiegaWindow view;
        PivotAmboCase c = distinctCase();
        const FlexGridModel &s = *view.findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        for (bool majorMinor : {true, false, true}) {
            c.majorMinor = majorMinor;
            view.showCase(c);
            for (const auto &row : rows)
                QCOMPARE(s.text(row.step, Col::Text), QString::fromLatin1(majorMinor ? row.majorMinor : row.plain));
            QCOMPARE(s.text(16, Col::Text), QStringLiteral("16-Distanza ripetuta"));
        }
    }
};

QTEST_MAIN(SpiegaWindowTest)
#include "SpiegaWindowTest.moc"
