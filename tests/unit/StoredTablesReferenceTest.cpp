// The stored rows' texts read against their places, the classic tables against the
// number groups, and the evaluation of stored rows on every generated list against the
// plain loops.
#include "core/Random.h"
#include "core/Tables.h"
#include "spy/ClassicTables.h"
#include "spy/NumberGroups.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/StoredTableReference.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

// The expected list is built by a plain loop: the places start at characters 0, 3, 6 and so on,
// each place two characters wide. Blanks are skipped only inside the place, and then digits are
// read up to its end. For example " 7-12" gives 7 at place 0 and 12 at place 3.
TEST(StoredTablesReference, CompositionsReadTwoCharactersEveryThird)
{
    Random random(91);
    const QString alphabet = QStringLiteral("0123456789 -/x9876543210");
    for (int i = 0; i < 5000; ++i) {
        QString text;
        const int length = random.oneTo(40) - 1;
        for (int k = 0; k < length; ++k)
            text += alphabet[random.oneTo(static_cast<int>(alphabet.size())) - 1];
        std::vector<int> want;
        for (int at = 0; at < text.size(); at += 3) {
            int k = at, v = 0;
            bool digits = false;
            // A blank after a digit ends the number rather than being skipped, so "5 " at a place
            // reads as 5.
            while (k < at + 2 && k < text.size() && text[k] == QLatin1Char(' '))
                ++k;
            for (; k < at + 2 && k < text.size() && text[k].isDigit(); ++k) {
                v = v * 10 + text[k].digitValue();
                digits = true;
            }
            // Two digits can make 0 to 99, so 0 and 91..99 are dropped here. A place with no digit
            // at all adds nothing.
            if (digits && v >= 1 && v <= 90)
                want.push_back(v);
        }
        ASSERT_EQ(parseComposition(text), want) << '"' << text.toStdString() << '"';
        // boardNumbersOf must give the same numbers as parseComposition, cut to the first ten.
        std::vector<int> board = want;
        if (board.size() > 10)
            board.resize(10);
        ASSERT_EQ(boardNumbersOf(text), board) << '"' << text.toStdString() << '"';
    }
}

TEST(StoredTablesReference, LabelsTextsAndTheClassicTables)
{
    // The label pads a column count below 10 with one zero and leaves counts from 10 up as they
    // are. So {9, 3} reads "09 - 3" and {100, 12} reads "100 - 12".
    for (int columns : {1, 9, 10, 45, 100})
        for (int tables : {0, 3, 12}) {
            const QString pad = columns < 10 ? QStringLiteral("0") : QString();
            EXPECT_EQ((ColumnCount{columns, tables}.label()),
                      pad + QString::number(columns) + QStringLiteral(" - ") + QString::number(tables));
        }
    const std::vector<int> numbers{5, 12, 90, 1};
    EXPECT_EQ(compositionText(numbers), QStringLiteral("05-12-90-01"));
    EXPECT_EQ(compositionText({}), QString());

    const std::vector<StoredTable> tables = classicTables();
    const GroupFamily families[] = {GroupFamily::Decades, GroupFamily::Figures, GroupFamily::Cadences,
                                    GroupFamily::SymmetricTriplets};
    // The first four classic tables follow the families in the order of this array, and the fifth
    // holds the diametral pairs.
    ASSERT_EQ(tables.size(), 5U);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<NumberGroup> groups = BuildNumberGroups(families[i]);
        EXPECT_EQ(tables[i].title, groupFamilyName(families[i]));
        ASSERT_EQ(tables[i].compositions.size(), groups.size());
        std::size_t widest = 0;
        for (std::size_t r = 0; r < groups.size(); ++r) {
            EXPECT_EQ(parseComposition(tables[i].compositions[r]), groups[r].numbers);
            EXPECT_EQ(tables[i].compositions[r], compositionText(groups[r].numbers));
            widest = std::max(widest, groups[r].numbers.size());
        }
        // A table's column count equals the size of the largest group of its family.
        EXPECT_EQ(tables[i].columns, static_cast<int>(widest));
    }
    EXPECT_EQ(tables[4].title, QStringLiteral("Diametrali"));
    EXPECT_EQ(tables[4].columns, 2);
    ASSERT_EQ(tables[4].compositions.size(), 45U);
    // Row n holds n and n + 45, so the 45 rows cover 1..90 once.
    for (int n = 1; n <= 45; ++n)
        EXPECT_EQ(parseComposition(tables[4].compositions[static_cast<std::size_t>(n - 1)]),
                  (std::vector<int>{n, n + 45}));
}

TEST(StoredTablesReference, EvaluationOnEveryGeneratedList)
{
    Random random(92);
    std::vector<StoredRow> rows;
    // Row sizes cycle through 1..12, and the find check keeps the numbers of a row distinct. Odd
    // rows draw from oneTo(14) and even rows from oneTo(90).
    for (int i = 0; i < 40; ++i) {
        std::vector<int> v;
        const int size = 1 + i % 12;
        while (static_cast<int>(v.size()) < size)
            if (const int n = random.oneTo(i % 2 ? 14 : 90); std::find(v.begin(), v.end(), n) == v.end())
                v.push_back(n);
        rows.push_back({size, QStringLiteral("T"), i + 1, compositionText(v)});
    }
    // For every generated case list, every sorte 1..5 and both uncoveredOnly settings, the fast
    // evaluation must give exactly the outcomes of the reference loops.
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int sorte = 1; sorte <= 5; ++sorte)
            for (bool uncoveredOnly : {false, true}) {
                SCOPED_TRACE(g.name + " sorte " + std::to_string(sorte) + (uncoveredOnly ? " uncovered" : ""));
                const StoredTableSettings s{sorte, uncoveredOnly};
                ASSERT_EQ(EvaluateStoredTables(*g.table, g.cases, g.wheels, rows, s),
                          referenceEvaluateStoredTables(*g.table, g.cases, g.wheels, rows, s));
            }
}
