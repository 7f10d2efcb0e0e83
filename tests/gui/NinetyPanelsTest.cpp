// The reference panel, the list of the 90 and the case grid shared by the followers
// window and the workbench: what they show of their data.
#include "analysis/CaseHandOver.h"
#include "analysis/CaseSearch.h"
#include "analysis/NinetyPresenceList.h"
#include "analysis/ReferencePanel.h"
#include "analysis/gui/CaseColours.h"
#include "analysis/gui/NinetyCaseGridView.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "analysis/gui/ReferencePanelView.h"
#include "core/Tables.h"
#include "tests/support/SpyFixtures.h"

#include <QTest>

using namespace qv;

namespace {
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
constexpr int BA = 0;

DrawTable archive()
{
    return test::SpyArchiveBuilder(30).ninety(20, BA, 2).ninety(30, BA, 4).build();
}
}  // namespace

class NinetyPanelsTest : public QObject {
    Q_OBJECT
private slots:
    void panelRewritesEveryCellOnEachMove()
    {
        const DrawTable table = archive();
        const OccurrenceIndex index(table);
        ReferencePanelView view(nullptr);
        FlexGridModel *numbers = view.findChild<FlexGrid *>(QStringLiteral("FgEstratti"))->grid();
        FlexGridModel *delays = view.findChild<FlexGrid *>(QStringLiteral("FgRRR"))->grid();
        QCOMPARE(numbers->text(0, 0), QStringLiteral("RU"));
        QCOMPARE(numbers->text(1, 0), QString());
        QCOMPARE(delays->text(0, 1), QStringLiteral("Rit S"));
        QCOMPARE(delays->text(11, 0), QStringLiteral("NZ"));
        QCOMPARE(delays->colWidthTwips(2), 630);

        view.showPanel(computeReferencePanel(table, index, 20, kAllPositionBits));
        QCOMPARE(numbers->text(1, 2), QStringLiteral("90"));
        QCOMPARE(numbers->backColor(1, 2), kGreen);
        QCOMPARE(delays->text(1, 1), QStringLiteral("0"));
        QCOMPARE(delays->backColor(1, 1), Palette::Yellow);
        QCOMPARE(delays->text(1, 3), QStringLiteral("1"));

        // Without position 2 the 90 of draw 20 is yellow, the delay cell that was yellow
        // is whitened and, with no occurrence, emptied.
        view.showPanel(computeReferencePanel(table, index, 20, kAllPositionBits & ~(1U << 2)));
        QCOMPARE(numbers->backColor(1, 2), kYellow);
        QCOMPARE(delays->text(1, 1), QString());
        QCOMPARE(delays->backColor(1, 1), kWhite);
        QCOMPARE(delays->text(1, 2), QStringLiteral("0"));

        view.showPanel(computeReferencePanel(table, index, 19, kAllPositionBits));
        QCOMPARE(numbers->backColor(1, 2), kWhite);
        QCOMPARE(delays->text(1, 1), QString());
        QCOMPARE(delays->backColor(1, 1), kWhite);

        ReferencePanelView labelled(nullptr, true);
        QCOMPARE(labelled.findChild<FlexGrid *>(QStringLiteral("FgEstratti"))->grid()->text(11, 0),
                 QStringLiteral("NZ"));
    }

    void presenceGridListsEveryDrawWithOrangeWheels()
    {
        const DrawTable table = archive();
        const OccurrenceIndex index(table);
        NinetyPresenceGrid grid(nullptr);
        QCOMPARE(grid.objectName(), QStringLiteral("FgTut"));
        grid.fill(ListNinetyPresences(table, index, kAllPositionBits), table);
        FlexGridModel *g = grid.grid();
        QCOMPARE(g->rows(), 31);
        QCOMPARE(g->text(1, 1), QStringLiteral("30"));
        QCOMPARE(g->text(1, 0), QStringLiteral("1"));
        QCOMPARE(g->backColor(1, NinetyPresenceGrid::FirstWheel + BA), Palette::Orange);
        QCOMPARE(g->text(2, 0), QString());
        QCOMPARE(g->text(30, 2), table.date(1));

        // A second fill with no position leaves no colour behind.
        grid.fill(ListNinetyPresences(table, index, 0), table);
        QCOMPARE(g->text(1, 0), QString());
        QCOMPARE(g->backColor(1, NinetyPresenceGrid::FirstWheel + BA), kWhite);
    }

    void caseGridDrawsRowsAndHidesItsWorkColumns()
    {
        const DrawTable table = archive();
        CaseSearchSettings s;
        s.referenceDraw = 30;
        s.playCount = 5;
        s.detectionWheel = BA;
        NinetyCaseGridView grid(nullptr);
        FlexGridModel *g = grid.grid();
        QCOMPARE(g->cols(), 28);
        QVERIFY(g->colHidden(NinetyCaseColumn::End));
        QVERIFY(g->colHidden(NinetyCaseColumn::HitIds));
        QVERIFY(!g->colHidden(NinetyCaseColumn::Pr));

        grid.draw(ListFollowerCases(table, s), table);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->text(1, NinetyCaseColumn::Start), QStringLiteral("31"));
        // The 90 is marked at its own position in each case draw: 4th in draw 30, 2nd in 20.
        for (const auto &[row, position] : {std::pair{1, 4}, {2, 2}})
            for (int p = 1; p <= 5; ++p) {
                const int c = NinetyCaseColumn::FirstPosition + p - 1;
                QCOMPARE(g->text(row, c) == QStringLiteral("90"), p == position);
                QCOMPARE(g->backColor(row, c), p == position ? kGreen : kWhite);
                QCOMPARE(g->bold(row, c), p == position);
            }
        // Every row reads its hit draw and date on light yellow, its colpo in bold blue and
        // its count of hits in bold red.
        for (int row : {1, 2}) {
            QCOMPARE(g->backColor(row, NinetyCaseColumn::HitDraw), Palette::LightYellow);
            QCOMPARE(g->backColor(row, NinetyCaseColumn::HitDate), Palette::LightYellow);
            QCOMPARE(g->foreColor(row, NinetyCaseColumn::Colpo), CaseColours::Blue);
            QCOMPARE(g->foreColor(row, NinetyCaseColumn::HitCount), CaseColours::Red);
            QVERIFY(g->bold(row, NinetyCaseColumn::Colpo) && g->bold(row, NinetyCaseColumn::HitCount));
        }

        // Handed cases replace the rows; no case-draw cell keeps the earlier mark.
        grid.draw(handedCaseList({{30}, 5}), table);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->text(1, NinetyCaseColumn::End), QStringLiteral("35"));
        QCOMPARE(g->text(1, NinetyCaseColumn::FirstPosition + 3), QString());
        QCOMPARE(g->backColor(1, NinetyCaseColumn::FirstPosition + 3), kWhite);
        QVERIFY(!g->bold(1, NinetyCaseColumn::FirstPosition + 3));
    }
};

QTEST_MAIN(NinetyPanelsTest)
#include "NinetyPanelsTest.moc"
