// The grid's cell store: batching, sorting, flood values, merges and shape changes.
#include "platform/gui/FlexGridModel.h"
#include "platform/gui/FlexGridSource.h"
#include "tests/support/GridTexts.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using qv::FlexGridModel;

namespace {
// A grid with one header row and the given texts in column 0 of rows 1..n.
void fillColumn(FlexGridModel &m, const QStringList &texts)
{
    // Row 0 stays free for a header. Column 0 gets the texts, and column 1 records each row's
    // starting index, so after a sort column 1 tells where each row came from: for {"9","10"}, row
    // 1 holds "9","0" and row 2 holds "10","1".
    m.setCols(2);
    m.setRows(static_cast<int>(texts.size()) + 1);
    for (int i = 0; i < texts.size(); ++i) {
        m.setText(i + 1, 0, texts[i]);
        m.setText(i + 1, 1, QString::number(i));  // where the row came from
    }
}

// Six rows of four columns with texts that sort differently as numbers and as text, and
// looks of their own on some cells.
class SampleRows final : public qv::FlexGridSource {
public:
    // Six data rows, which a model places below its own header row.
    int rowCount() const override { return 6; }
    QString text(int row, int col) const override
    {
        // "Mela" and "mela" differ only in case, and row 4 is empty, so text sorts meet a case tie
        // and an empty key.
        static const char *const words[] = {"pera", "Mela", "kiwi", "mela", "", "uva"};
        switch (col) {
        case 0:
            return QString();
        case 1:
            // Rows 0 to 5 read 0,5 2,5 4,5 1,5 3,5 0,5, with a comma as decimal mark; rows 0 and 5
            // tie.
            return QString::number((row * 7) % 5) + QStringLiteral(",5");
        case 2:
            return QString::fromLatin1(words[row]);
        default:
            return QStringLiteral("r%1").arg(row);
        }
    }
    Look look(int row, int col) const override
    {
        Look l;
        // Even rows get a back colour in column 1, and row 3 gets a red bold text in column 2, so
        // sorts and merges must carry looks along with their rows.
        if (col == 1 && row % 2 == 0)
            l.back = QColor(255, 192, 128);
        if (col == 2 && row == 3) {
            l.fore = Qt::red;
            l.bold = true;
        }
        return l;
    }
};

// Everything a reader of the grid can see, cell by cell.
QStringList shown(const FlexGridModel &m)
{
    // Starts with the row count and clipText, then one line per cell (colours, bold flag, value,
    // font boldness, row hiding, flood percent), then one line per merge span. Two models with
    // equal dumps agree on everything this test checks.
    QStringList out{QString::number(m.rows()), m.clipText()};
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c) {
            const QModelIndex i = m.index(r, c);
            out << QStringLiteral("%1,%2 %3 %4 %5 %6 %7 %8")
                           .arg(r)
                           .arg(c)
                           .arg(m.backColor(r, c).name(), m.foreColor(r, c).name())
                           .arg(m.bold(r, c))
                           .arg(m.value(r, c))
                           .arg(i.data(Qt::FontRole).value<QFont>().bold())
                           .arg(m.rowHidden(r)) +
                       QStringLiteral(" %1").arg(m.floodPercent(r, c));
        }
    for (const FlexGridModel::MergeSpan &sp : m.mergeSpans())
        out << QStringLiteral("span %1 %2 %3 %4").arg(sp.row).arg(sp.col).arg(sp.rows).arg(sp.cols);
    return out;
}

QStringList column(const FlexGridModel &m, int c)
{
    return qv::test::columnTexts(m, c);
}
}  // namespace

class FlexGridModelTest : public QObject {
    Q_OBJECT
private slots:
    void passesTheModelTester()
    {
        FlexGridModel m;
        // After each call below, the tester checks the model's signals and indexes and reports any
        // breach as a QtTest failure.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setCols(5);
        m.setRows(20);
        m.setFixedCols(1);
        m.setText(3, 2, QStringLiteral("x"));
        // Row 4 holds a flood and then disappears when rows shrink to 3, so the tester also sees a
        // row with state being removed.
        m.setFlood(4, 4, 50, Qt::green);
        m.setRows(3);
        m.setCols(7);
        m.sortRows(1, true, false);
        m.clearData();
    }

    void batchAnnouncesOnceAtTheEnd()
    {
        FlexGridModel m;
        m.setCols(13);
        m.setRows(10);
        QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy shape(&m, &FlexGridModel::shapeChanged);
        QSignalSpy layout(&m, &FlexGridModel::hiddenChanged);
        m.beginBatch();
        m.beginBatch();  // nested batches close with the outermost
        m.setRows(1000);
        for (int r = 1; r < 1000; ++r)
            for (int c = 0; c < 13; ++c)
                m.setNumber(r, c, r * c);
        m.setRowHidden(5, true);
        m.setColHidden(2, true);
        m.setColWidthTwips(3, 600);
        m.setBackColor(1, 1, 999, 12, Qt::yellow);
        m.endBatch();
        // The first endBatch only closes the inner batch, so none of the three signals has fired
        // yet.
        QCOMPARE(data.count() + shape.count() + layout.count(), 0);
        m.endBatch();
        // Closing the outermost batch sends each kind of signal exactly once for all the writes
        // above.
        QCOMPARE(data.count(), 1);
        QCOMPARE(shape.count(), 1);
        QCOMPARE(layout.count(), 1);
        m.endBatch();  // an unmatched end does nothing
        QCOMPARE(data.count(), 1);
        QCOMPARE(m.text(999, 12), QStringLiteral("11988"));
        QVERIFY(m.rowHidden(5) && m.colHidden(2));
    }

    void reshapingKeepsTheCellsThatRemain()
    {
        FlexGridModel m;
        m.setCols(3);
        m.setRows(3);
        m.setText(2, 2, QStringLiteral("x"));
        m.setBackColor(1, 1, Qt::red);
        m.setRows(50);  // rows only
        m.setCols(5);   // columns too
        m.setRows(3);
        // After the grid grew to 50 rows and 5 columns and shrank back to 3 rows, the cells inside
        // every shape keep their text and colour, and the added column 4 starts empty.
        QCOMPARE(m.text(2, 2), QStringLiteral("x"));
        QCOMPARE(m.backColor(1, 1), QColor(Qt::red));
        QCOMPARE(m.text(2, 4), QString());
        m.setCols(2);
        m.setCols(3);
        QCOMPARE(m.text(2, 2), QString());  // a dropped column comes back empty
    }

    void batchGuardClosesOnScopeExit()
    {
        FlexGridModel m;
        m.setCols(2);
        m.setRows(2);
        QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
        {
            // The guard opens a batch when built and closes it when it leaves scope, so the write
            // inside is announced only then, as one dataChanged.
            FlexGridModel::Batch batch(m);
            m.setText(1, 1, QStringLiteral("a"));
            QVERIFY(m.inBatch());
        }
        QVERIFY(!m.inBatch());
        QCOMPARE(data.count(), 1);
    }

    // Each row gives the column-0 texts, the sort kind and the direction. In the first, 9, 10, "",
    // 2,5 and x read 9, 10, 0, 2.5 and 0; descending gives 10, 9, 2.5, then the two zeros in their
    // old order, indexes 2 and 4.
    void sortRows_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QStringList>("origin");
        // Numbers compare as numbers, not as text; empty and non-numbers read 0.
        QTest::newRow("numeric descending") << QStringList{u"9"_qs, u"10"_qs, u""_qs, u"2,5"_qs, u"x"_qs} << true
                                            << false << QStringList{u"10"_qs, u"9"_qs, u"2,5"_qs, u""_qs, u"x"_qs}
                                            << QStringList{u"1"_qs, u"0"_qs, u"3"_qs, u"2"_qs, u"4"_qs};
        // The two 3s start at indexes 0 and 2 and keep that order after -2 and 1, which gives
        // origins 3, 1, 0, 2.
        QTest::newRow("numeric ascending, equal keys keep order")
            << QStringList{u"3"_qs, u"1"_qs, u"3"_qs, u"-2"_qs} << true << true
            << QStringList{u"-2"_qs, u"1"_qs, u"3"_qs, u"3"_qs} << QStringList{u"3"_qs, u"1"_qs, u"0"_qs, u"2"_qs};
        // Compared without case, Bari, napoli and roma come from indexes 1, 2 and 0.
        QTest::newRow("text ignores case")
            << QStringList{u"roma"_qs, u"Bari"_qs, u"napoli"_qs} << false << true
            << QStringList{u"Bari"_qs, u"napoli"_qs, u"roma"_qs} << QStringList{u"1"_qs, u"2"_qs, u"0"_qs};
    }

    void sortRows()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, numeric);
        QFETCH(bool, ascending);
        FlexGridModel m;
        fillColumn(m, texts);
        m.setText(0, 0, QStringLiteral("Head"));
        // Given only the column, the sort covers every row below the header.
        m.sortRows(0, numeric, ascending);
        QCOMPARE(m.text(0, 0), QStringLiteral("Head"));  // the header never moves
        QTEST(column(m, 0), "sorted");
        // Column 1 moving in step with column 0 shows that whole rows move, not single cells.
        QTEST(column(m, 1), "origin");
    }

    void sortMovesLooksAndHiddenRowsWithTheirRows()
    {
        FlexGridModel m;
        fillColumn(m, {u"1"_qs, u"3"_qs, u"2"_qs});
        m.setBackColor(1, 0, Qt::red);
        m.setBold(1, 1, true);
        m.setRowHidden(2, true);
        m.sortRows(0, true, false, 1, 99);  // a range past the end is cut to the last row
        // Descending 1, 3, 2 gives 3, 2, 1. The row that held 1 goes from row 1 to row 3, with its
        // colour and its bold column 1, and the hidden row holding 3 comes up to row 1.
        QCOMPARE(column(m, 0), (QStringList{u"3"_qs, u"2"_qs, u"1"_qs}));
        QCOMPARE(m.backColor(3, 0), QColor(Qt::red));
        QVERIFY(m.bold(3, 1));
        QVERIFY(m.rowHidden(1) && !m.rowHidden(2) && !m.rowHidden(3));
    }

    void floodIsClampedAndFallsBackToTheGridColour()
    {
        FlexGridModel m;
        m.setCols(3);
        m.setRows(2);
        // A flood given an invalid QColor, as cells 1 and 2 are below, shows this grid-wide
        // colour.
        m.setGridFloodColor(QColor(0, 0, 255));
        m.setFlood(1, 0, 250, QColor(Qt::green));
        m.setFlood(1, 1, -5, QColor());
        m.setFlood(1, 2, std::nan(""), QColor());  // a 0/0 percentage
        // 250 reads 100, -5 reads 0, and NaN reads 0.
        QCOMPARE(m.floodPercent(1, 0), 100.0);
        QCOMPARE(m.floodPercent(1, 1), 0.0);
        QCOMPARE(m.floodPercent(1, 2), 0.0);
        QCOMPARE(m.floodColor(1, 0), QColor(Qt::green));
        QCOMPARE(m.floodColor(1, 1), QColor(0, 0, 255));
        // Views read the same clamped value through FloodPercentRole.
        QCOMPARE(m.data(m.index(1, 0), FlexGridModel::FloodPercentRole).toDouble(), 100.0);
    }

    void mergeSpans_data()
    {
        QTest::addColumn<QStringList>("row0");
        QTest::addColumn<QStringList>("col0");  // rows 1..3 of column 0
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<QString>("spans");  // "row,col,rows,cols;..."
        // A, B, B, B: the three Bs from column 1 make one span of 1 row by 3 columns.
        QTest::newRow("equal header texts")
            << QStringList{u"A"_qs, u"B"_qs, u"B"_qs, u"B"_qs} << QStringList{} << 0 << u"0,1,1,3"_qs;
        // Equal empty texts in columns 0 and 1 form no span, and C and D differ.
        QTest::newRow("empty texts never merge")
            << QStringList{u""_qs, u""_qs, u"C"_qs, u"D"_qs} << QStringList{} << 0 << u""_qs;
        // Column 0 is fixed, so its X joins nothing, and only columns 1 and 2 merge.
        QTest::newRow("no run across the fixed border")
            << QStringList{u"X"_qs, u"X"_qs, u"X"_qs, u"Y"_qs} << QStringList{} << 1 << u"0,1,1,2"_qs;
        // Column 0 holds K in the header and in rows 1 and 2. Only the two body Ks merge, from row
        // 1 over 2 rows, and row 0's four texts all differ.
        QTest::newRow("column run, header kept apart") << QStringList{u"K"_qs, u"h"_qs, u"i"_qs, u"j"_qs}
                                                       << QStringList{u"K"_qs, u"K"_qs, u"L"_qs} << 0 << u"1,0,2,1"_qs;
    }

    void mergeSpans()
    {
        QFETCH(QStringList, row0);
        QFETCH(QStringList, col0);
        QFETCH(int, fixedCols);
        FlexGridModel m;
        m.setCols(4);
        m.setRows(4);
        m.setFixedCols(fixedCols);
        m.setRowTexts(0, row0);
        for (int i = 0; i < col0.size(); ++i)
            m.setText(i + 1, 0, col0[i]);
        // Row 0 always merges. Column 0 merges only in the case that gives it texts, so the other
        // cases test rows alone.
        m.setMergeRow(0, true);
        m.setMergeCol(0, !col0.isEmpty());
        QStringList got;
        for (const auto &s : m.mergeSpans())
            got << QStringLiteral("%1,%2,%3,%4").arg(s.row).arg(s.col).arg(s.rows).arg(s.cols);
        QTEST(got.join(QLatin1Char(';')), "spans");
    }

    void formatStringSetsColumnsAndHeaderTextsAsTheyStand()
    {
        FlexGridModel m;
        // Each |-separated part becomes one column's header text, trailing blanks kept, in a
        // single row.
        m.setFormatString(QStringLiteral("N°   |Estr     |1|2"));
        QCOMPARE(m.cols(), 4);
        QCOMPARE(m.rows(), 1);
        QCOMPARE(m.text(0, 0), QStringLiteral("N°   "));
        QCOMPARE(m.text(0, 3), QStringLiteral("2"));
    }

    // A grid used before, its caption row unfixed and rows below it, turns into a result
    // table waiting for its rows: the format's captions alone, fixed.
    void headerFormatLeavesTheCaptionRowAloneAndFixed()
    {
        FlexGridModel m;
        m.setCols(6);
        m.setRows(5);
        m.setFixedRows(0);
        m.setFixedCols(3);
        // From 6 columns, 5 rows, no fixed row and 3 fixed columns, the call with 1 as its second
        // argument leaves three captions in one fixed row, with one fixed column.
        m.setHeaderFormat(QStringLiteral("Ruota|Rit|Pres"), 1);
        QCOMPARE(m.cols(), 3);
        QCOMPARE(m.rows(), 1);
        QCOMPARE(m.fixedRows(), 1);
        QCOMPARE(m.fixedCols(), 1);
        QCOMPARE(m.text(0, 2), QStringLiteral("Pres"));
    }

    // Rows read from a source show, sort, copy, merge and take writes exactly as the same
    // rows stored cell by cell; a change of shape keeps them as stored cells.
    void sourcedRowsBehaveLikeStoredOnes()
    {
        auto source = std::make_shared<SampleRows>();
        FlexGridModel stored, sourced;
        // The tester watches the sourced model through setSource and through every step below.
        QAbstractItemModelTester tester(&sourced, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (FlexGridModel *m : {&stored, &sourced}) {
            // Both models get four columns with an empty first caption, one header row and one
            // fixed column.
            m->setFormatString(QStringLiteral("|Valore|Nome|Riga"));
            m->setFixedCols(1);
        }
        // The stored model takes the source's six rows below the header, with texts and looks
        // copied cell by cell through the ordinary setters.
        stored.setRows(1 + source->rowCount());
        for (int r = 0; r < source->rowCount(); ++r)
            for (int c = 0; c < 4; ++c) {
                stored.setText(r + 1, c, source->text(r, c));
                const qv::FlexGridSource::Look l = source->look(r, c);
                if (l.back)
                    stored.setBackColor(r + 1, c, *l.back);
                if (l.fore)
                    stored.setForeColor(r + 1, c, *l.fore);
                stored.setBold(r + 1, c, l.bold);
            }
        sourced.setSource(source);
        // Right after setSource, before any step, the two dumps already agree.
        QCOMPARE(shown(sourced), shown(stored));

        // Each step runs on both models, and the dumps are compared after each one, so a failure
        // names the first step where the models part.
        const std::vector<std::pair<const char *, std::function<void(FlexGridModel &)>>> steps = {
            {"numeric sort down", [](FlexGridModel &m) { m.sortRows(1, true, false); }},
            {"text sort up", [](FlexGridModel &m) { m.sortRows(2, false, true); }},
            {"row highlight",
             [](FlexGridModel &m) {
                 // Whitens a block of the body, then marks row 3 yellow over it.
                 m.setBackColor(1, 1, m.rows() - 1, 3, Qt::white);
                 m.setBackColor(3, 1, 3, 3, Qt::yellow);
             }},
            {"a written text and look",
             [](FlexGridModel &m) {
                 m.setText(2, 2, QStringLiteral("fico"));
                 m.setBold(4, 3, true);
                 m.setFlood(5, 1, 40);
             }},
            {"sort part of the rows", [](FlexGridModel &m) { m.sortRows(3, false, false, 2, 5); }},
            {"merged column and hidden row",
             [](FlexGridModel &m) {
                 m.setMergeCol(1, true);
                 m.setRowHidden(2, true);
             }},
            {"a reset colour", [](FlexGridModel &m) { m.resetBackColor(1, 1); }},
            {"more rows", [](FlexGridModel &m) { m.setRows(m.rows() + 2); }},
            {"sort after the shape changed", [](FlexGridModel &m) { m.sortRows(2, false, false); }},
            {"data cleared", [](FlexGridModel &m) { m.clearData(); }},
        };
        for (const auto &[name, step] : steps) {
            step(stored);
            step(sourced);
            QVERIFY2(shown(sourced) == shown(stored), name);
        }
        // After the steps, which add rows and clear the data, the sourced model no longer keeps
        // the source.
        QVERIFY(!sourced.source());
    }

    void editableColumnsOnlyBelowTheHeader()
    {
        FlexGridModel m;
        m.setCols(3);
        m.setRows(3);
        // Column 1 takes a choice list; only its cells below the header row become editable, as
        // the three flag checks show.
        m.setColEditable(1, {u" "_qs, u"1"_qs, u"2"_qs});
        QVERIFY(m.flags(m.index(1, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(m.flags(m.index(1, 2)) & Qt::ItemIsEditable));
        QSignalSpy edited(&m, &FlexGridModel::cellEdited);
        // An edit through setData is accepted, stored as text and announced once through
        // cellEdited.
        QVERIFY(m.setData(m.index(2, 1), u"2"_qs, Qt::EditRole));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(m.text(2, 1), QStringLiteral("2"));
    }

    // The first and the last row and column hide like any other, and only they do.
    void theEndsHideLikeTheRest()
    {
        FlexGridModel m;
        m.setCols(4);
        m.setRows(5);
        for (const int c : {0, 3})
            m.setColHidden(c, true);
        for (const int r : {0, 4})
            m.setRowHidden(r, true);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m.colHidden(c), c == 0 || c == 3);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(m.rowHidden(r), r == 0 || r == 4);
    }

    // A column setter given a column before the first or past the last changes nothing,
    // neither now nor in the column a later widening adds.
    void columnSettersOutsideTheGridChangeNothing()
    {
        // Each setter is tried on column -1 and on column 3 of a 3-column grid, one past the last.
        const std::pair<const char *, std::function<void(FlexGridModel &, int)>> setters[] = {
            {"editable",
             [](FlexGridModel &m, int c) {
                 m.setColEditable(c, {u"1"_qs, u"2"_qs});
             }},
            {"digits typed", [](FlexGridModel &m, int c) { m.setColDigitsTyped(c); }},
            {"alignment", [](FlexGridModel &m, int c) { m.setColAlignment(c, Qt::AlignRight); }},
            {"width", [](FlexGridModel &m, int c) { m.setColWidthTwips(c, 777); }},
            {"hidden", [](FlexGridModel &m, int c) { m.setColHidden(c, true); }},
            {"merged", [](FlexGridModel &m, int c) { m.setMergeCol(c, true); }},
        };
        for (const auto &[name, set] : setters)
            for (int outside : {-1, 3}) {
                FlexGridModel m;
                m.setCols(3);
                m.setRows(3);
                set(m, outside);
                // Widening to 4 columns makes column 3 anew. It must show none of the settings
                // tried on the out-of-range index, and no column of row 1 may become editable.
                m.setCols(4);
                QVERIFY2(!m.colEditable(3) && !m.colDigitsTyped(3) && m.colChoices(3).isEmpty(), name);
                QVERIFY2(m.colWidthTwips(3) != 777 && !m.colHidden(3) && !m.hasMerges(), name);
                for (int c = 0; c < 4; ++c)
                    QVERIFY2(!(m.flags(m.index(1, c)) & Qt::ItemIsEditable), name);
            }
    }
};

QTEST_MAIN(FlexGridModelTest)
#include "FlexGridModelTest.moc"
