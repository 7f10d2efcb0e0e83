/*
 * Checks the ambata method end to end. The formula reads two numbers back from a case's draw,
 * reduces them to a result and, with the fixed number, to an ambata. The verification then scans
 * each case's window on the played wheels for that ambata, and totals and percentages are built
 * over the cases. The tests also cover companions and their wheel marks, the ranking of every
 * fixed number, and the text report of a method. Most tests build a small archive with
 * SpyArchiveBuilder and use constantAmbata so that every case plays the same number. A case listed
 * by windowCase(s, e) scans draws s..e, with s - 1 as its own unscanned case draw from which colpi
 * are counted.
 */
#include "ambata/AmbataVerification.h"
#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataFormula.h"
#include "ambata/AmbataMethodReport.h"
#include "core/NumberFormat.h"
#include "tests/support/SearchFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Wheel indexes, used both as PlayWheels slots and as bit positions in wheel masks.
enum { BA = 0, CA = 1, NA = 5, RO = 7 };

// "-" on one number with itself gives 90, so the ambata is the fixed number on every
// case whatever its draws hold (90 for fixed number 0).
AmbataMethod constantAmbata(int ambata, unsigned playWheelBits = 1U << BA)
{
    AmbataMethod m;
    // Offset 0 and position 1 for both terms read the same number, so Minus gives result 90 and
    // the ambata is the fixed number: 17 gives 17.
    m.formula = {FormulaOperator::Minus, 0, 1, 0, 1};
    // % 90 turns 90 into fixed number 0, whose ambata is 90 again.
    m.fixedNumber = ambata % 90;
    m.playWheels = playWheelsOf(playWheelBits);
    return m;
}

CaseRecord pendingCase(int start, int end)
{
    CaseRecord c = test::windowCase(start, end);
    c.pending = true;
    return c;
}

}  // namespace

TEST(AmbataFormula, WorkedExamples)
{
    struct Row {
        FormulaOperator op;
        int n1, n2, fixed;
        int result, ambata;
    };
    // The result is reduced to 1..90, with 0 becoming 90: 35 + 62 = 97 gives 7, 35 - 62 = -27
    // gives 63, and 35 * 62 = 2170 = 24 * 90 + 10 gives 10. The ambata adds the fixed number the
    // same way: 60 + 89 = 149 gives 59, and 7 + 83 = 90 stays 90.
    const Row rows[] = {
        {FormulaOperator::Plus, 35, 62, 0, 7, 7},     {FormulaOperator::Minus, 35, 62, 0, 63, 63},
        {FormulaOperator::Times, 35, 62, 0, 10, 10},  {FormulaOperator::Plus, 45, 45, 0, 90, 90},
        {FormulaOperator::Plus, 0, 0, 0, 90, 90},     {FormulaOperator::Plus, 0, 0, 5, 90, 5},
        {FormulaOperator::Minus, 0, 0, 0, 90, 90},    {FormulaOperator::Times, 90, 90, 0, 90, 90},
        {FormulaOperator::Minus, 10, 40, 89, 60, 59}, {FormulaOperator::Plus, 35, 62, 83, 7, 90},
    };
    for (const Row &r : rows) {
        const FormulaEvaluation e = evaluateFormula(r.op, r.n1, r.n2, r.fixed);
        EXPECT_EQ(e.result, r.result) << operatorText(r.op).toStdString() << ' ' << r.n1 << ' ' << r.n2;
        EXPECT_EQ(e.ambata, r.ambata) << operatorText(r.op).toStdString() << ' ' << r.n1 << ' ' << r.n2;
    }
    // Each operator's text parses back to the same text.
    for (const char *text : {"+", "-", "X"})
        EXPECT_EQ(operatorText(*parseOperator(QString::fromLatin1(text))), QString::fromLatin1(text));
    // The operator as typed in the formula row: "X" in either case, blanks around it.
    const std::pair<const char *, std::optional<FormulaOperator>> typed[] = {
        {"x", FormulaOperator::Times},
        {"X", FormulaOperator::Times},
        {" x ", FormulaOperator::Times},
        {" + ", FormulaOperator::Plus},
        {"-", FormulaOperator::Minus},
        {"/", std::nullopt},
        {"*", std::nullopt},
        {"xx", std::nullopt},
        {"", std::nullopt},
        {"+-", std::nullopt},
    };
    for (const auto &[text, op] : typed)
        EXPECT_EQ(parseOperator(QString::fromLatin1(text)), op) << '"' << text << '"';
}

TEST(AmbataFormula, ReadsOffsetsBackFromTheBaseDrawAndZeroBelowDrawOne)
{
    const DrawTable t = test::SpyArchiveBuilder(10)
                            .wheel(1, CA, {11, 12, 13, 14, 15})
                            .wheel(2, CA, {21, 22, 23, 24, 25})
                            .wheel(8, CA, {31, 32, 33, 34, 35})
                            .notDrawn(9, CA)
                            .build();
    struct Row {
        AmbataFormula f;
        int base;
        int n1, n2, ambata;  // fixed number 3
    };
    // Each offset counts back from the base draw. In the first row, draw 2 position 1 is 21 and
    // draw 1 position 5 is 15, so the ambata is 21 + 15 + 3 = 39. In the fourth row, base draw 9
    // is not drawn on the wheel and reads 0, so 33 - 0 + 3 = 36.
    const Row rows[] = {
        {{FormulaOperator::Plus, 0, 1, 1, 5}, 2, 21, 15, 39},   // E2 reads draw 1
        {{FormulaOperator::Plus, 3, 2, 0, 4}, 2, 0, 24, 27},    // draw -1 reads 0
        {{FormulaOperator::Plus, 2, 1, 1, 1}, 2, 0, 11, 14},    // draw 0 reads 0
        {{FormulaOperator::Minus, 1, 3, 0, 5}, 9, 33, 0, 36},   // wheel not drawn in the base draw
        {{FormulaOperator::Times, 0, 2, 0, 3}, 8, 32, 33, 69},  // 1056 = 11 * 90 + 66
    };
    for (const Row &r : rows) {
        const FormulaEvaluation e = evaluateFormula(t, r.f, r.base, CA, 3);
        EXPECT_EQ(e.n1, r.n1) << r.base;
        EXPECT_EQ(e.n2, r.n2) << r.base;
        EXPECT_EQ(e.ambata, r.ambata) << r.base;
    }
}

// The outcome of one case in small archives built for it: ambata 17, Bari and Napoli played.
TEST(AmbataVerification, OutcomeOfACase)
{
    struct Row {
        const char *name;
        std::vector<std::pair<int, int>> seventeens;  // (draw, wheel) holding 17
        int hitDraw, colpo;
        std::array<int, 2> wheelColpo;  // Bari, Napoli
        int hits;
    };
    // Only the first window draw holding 17 on a played wheel ends the case, so draw 25 adds
    // nothing in the first row, and Bari's 17 in draw 27 leaves its wheel colpo 0 in the second.
    // Colpi count from case draw 20, so draw 23 is colpo 3, and hits counts the played wheels that
    // hit in that draw.
    const Row rows[] = {
        {"two wheels in the first draw that holds it", {{23, BA}, {23, NA}, {25, BA}}, 23, 3, {3, 3}, 2},
        {"second and seventh draw: the second only", {{22, NA}, {27, BA}}, 22, 2, {0, 2}, 1},
        {"a wheel that is not played", {{21, RO}}, 0, 0, {0, 0}, 0},
        {"the case draw itself is not scanned", {{20, BA}}, 0, 0, {0, 0}, 0},
        {"after the window", {{33, BA}}, 0, 0, {0, 0}, 0},
    };
    for (const Row &r : rows) {
        test::SpyArchiveBuilder b(40);
        for (auto [d, w] : r.seventeens)
            b.wheel(d, w, {1, 2, 17, 3, 4});
        const DrawTable t = b.build();
        CaseRecord c = test::windowCase(21, 32);
        const AmbataVerification v = ForecastAndVerify(t, test::caseList({c}), constantAmbata(17, 1U << BA | 1U << NA));
        ASSERT_EQ(v.outcomes.size(), 1U) << r.name;
        const AmbataCaseOutcome &o = v.outcomes.front();
        EXPECT_EQ(o.ambata, 17) << r.name;
        EXPECT_EQ(o.hitDraw, r.hitDraw) << r.name;
        EXPECT_EQ(o.colpo, r.colpo) << r.name;
        EXPECT_EQ(o.wheelColpo[BA], r.wheelColpo[0]) << r.name;
        EXPECT_EQ(o.wheelColpo[NA], r.wheelColpo[1]) << r.name;
        EXPECT_EQ(v.totals.positive, r.hitDraw > 0 ? 1 : 0) << r.name;
        EXPECT_EQ(v.totals.hits, r.hits) << r.name;
    }
}

// 12 cases of three draws each, the two newest pending; six positive, one of them on two
// wheels: 12 6 7 6 2 and 60 70 60 20 over the ten complete cases.
TEST(AmbataVerification, TotalsOfTwelveCases)
{
    test::SpyArchiveBuilder b(100);
    CaseList list;
    for (int k = 0; k < 12; ++k) {
        // Cases step back five draws at a time from 95, each with window d + 1..d + 3. k 0 and 1
        // are pending, k 2..7 get 17 on Bari in their middle draw, and k 3 also gets it on Napoli,
        // giving 7 hits from 6 positive cases.
        const int d = 95 - 5 * k;
        list.cases.push_back(k < 2 ? pendingCase(d + 1, d + 3) : test::windowCase(d + 1, d + 3));
        if (k >= 2 && k < 8)
            b.wheel(d + 2, BA, {17, 1, 2, 3, 4});
        if (k == 3)
            b.wheel(d + 2, NA, {5, 17, 6, 7, 8});
    }
    const AmbataVerification v = ForecastAndVerify(b.build(), list, constantAmbata(17, 1U << BA | 1U << NA));
    const AmbataTotals &t = v.totals;
    EXPECT_EQ((std::array{t.cases, t.positive, t.hits, t.negative, t.pending}), (std::array{12, 6, 7, 6, 2}));
    QStringList texts;
    for (const auto &p : t.percents)
        texts << formatNumber(p.value_or(-1), u"###");
    // Each percentage divides by the ten complete cases: 6 positive, 7 hits, 6 negative (including
    // the two pending cases without a hit) and 2 pending.
    EXPECT_EQ(texts, (QStringList{u"60"_qs, u"70"_qs, u"60"_qs, u"20"_qs}));
}

// Pending cases count in "IG" and in "CC" or "NEG"; with every case pending no
// percentage has a base.
TEST(AmbataVerification, PendingCases)
{
    const DrawTable t = test::SpyArchiveBuilder(30).wheel(12, BA, {17, 1, 2, 3, 4}).build();
    const CaseList list = test::caseList({pendingCase(21, 23), pendingCase(11, 13)});
    // One pending case holds 17 in draw 12 and the other holds nothing, so they split into 1
    // positive and 1 negative, leaving no complete case to serve as a base.
    const AmbataVerification v = ForecastAndVerify(t, list, constantAmbata(17));
    EXPECT_EQ((std::array{v.totals.cases, v.totals.positive, v.totals.negative, v.totals.pending}),
              (std::array{2, 1, 1, 2}));
    for (const auto &p : v.totals.percents)
        EXPECT_FALSE(p.has_value());

    const AmbataVerification none =
        ForecastAndVerify(t, test::caseList({test::windowCase(21, 23)}), constantAmbata(17));
    EXPECT_EQ(none.totals.positive, 0);
    // A base exists here but the count is 0, and the "###" pattern shows 0 as empty text.
    EXPECT_EQ(formatNumber(*none.totals.percents[0], u"###"), QString());
}

TEST(AmbataVerification, EachCaseTakesTheAmbataOfItsOwnDraw)
{
    // Default formula: first plus second number of Bari in the case draw.
    const DrawTable t = test::SpyArchiveBuilder(30)
                            .wheel(10, BA, {90, 7, 1, 2, 3})
                            .wheel(20, BA, {35, 62, 90, 1, 2})
                            .wheel(12, CA, {7, 8, 9, 10, 11})
                            .wheel(23, CA, {5, 6, 7, 8, 9})
                            .build();
    AmbataMethod m;
    m.playWheels = playWheelsOf(1U << CA);
    const CaseList list = test::caseList({test::windowCase(21, 25), test::windowCase(11, 15)});
    // Each case takes its own ambata: draw 20 gives 35 + 62 = 97, reduced to 7, and draw 10 gives
    // 90 + 7 = 97, also 7; Cagliari shows 7 in draws 23 and 12.
    const AmbataVerification v = ForecastAndVerify(t, list, m);
    EXPECT_EQ(v.outcomes[0].ambata, 7);
    EXPECT_EQ(v.outcomes[0].hitDraw, 23);
    EXPECT_EQ(v.outcomes[1].ambata, 7);
    EXPECT_EQ(v.outcomes[1].hitDraw, 12);
    // The formula grid shows the last case evaluated, the oldest.
    EXPECT_EQ(v.lastEvaluation, (FormulaEvaluation{90, 7, 7, 7}));
}

TEST(AmbataVerification, CompanionsAndTheirMarks)
{
    const DrawTable t = test::SpyArchiveBuilder(40)
                            .wheel(22, BA, {3, 17, 40, 55, 81})
                            .wheel(22, NA, {17, 40, 41, 42, 43})
                            .wheel(12, NA, {40, 17, 44, 45, 46})
                            .build();
    const CaseList list = test::caseList({test::windowCase(21, 25), test::windowCase(11, 15)});
    const PlayWheels played = playWheelsOf(1U << BA | 1U << NA);
    const AmbataVerification v = ForecastAndVerify(t, list, constantAmbata(17, 1U << BA | 1U << NA));
    // Companions are the other numbers on each played wheel where the ambata came out in the hit
    // draw: Bari and Napoli in draw 22 and Napoli in draw 12, so 40 counts three times.
    std::array<int, 91> expected{};
    for (int n : {3, 40, 55, 81, 40, 41, 42, 43, 40, 44, 45, 46})
        ++expected[static_cast<std::size_t>(n)];
    EXPECT_EQ(v.companions, expected);
    // rankCompanions lists all 90 numbers, by count descending and by number ascending among ties,
    // ending with 90 at 0.
    const auto ranked = rankCompanions(v.companions);
    ASSERT_EQ(ranked.size(), 90U);
    EXPECT_EQ(ranked[0], (std::pair{40, 3}));
    EXPECT_EQ(ranked[1], (std::pair{3, 1}));  // equal counts in ascending order
    EXPECT_EQ(ranked.back(), (std::pair{90, 0}));

    // companionMarks gives one wheel mask per case: 40 sits beside 17 on Bari and Napoli in case 0
    // and on Napoli in case 1, while 55 sits only on Bari in case 0.
    EXPECT_EQ(companionMarks(t, list, v, played, 40), (std::vector<unsigned>{1U << BA | 1U << NA, 1U << NA}));
    EXPECT_EQ(companionMarks(t, list, v, played, 55), (std::vector<unsigned>{1U << BA, 0U}));
    // A companion that is a case's own ambata marks every hit cell of that case; a wheel
    // no longer played is not marked.
    EXPECT_EQ(companionMarks(t, list, v, played, 17), (std::vector<unsigned>{1U << BA | 1U << NA, 1U << NA}));
    EXPECT_EQ(companionMarks(t, list, v, playWheelsOf(1U << BA), 17), (std::vector<unsigned>{1U << BA, 0U}));
}

TEST(AmbataFixedNumbers, RanksEveryFixedNumberByItsVerification)
{
    // Formula "-" on one number: the ambata is the fixed number (90 for 0).
    const DrawTable t =
        test::SpyArchiveBuilder(40).wheel(22, BA, {3, 17, 40, 55, 1}).wheel(12, BA, {17, 90, 2, 4, 5}).build();
    const CaseList list = test::caseList({test::windowCase(21, 25), test::windowCase(11, 15)});
    // Each fixed number 0..89 is tried in place of the method's own 33. Rows come by positive
    // cases descending, ties by fixed number ascending. Count 2 holds 17 and 81..85 (rows 0 to 5);
    // count 1 holds 0, 1, 2, 3, 4, 5, 40 and 55 (rows 6 to 13); then 6 leads the zeros.
    const std::vector<FixedNumberRow> rows = RankFixedNumbers(t, list, constantAmbata(33));
    ASSERT_EQ(rows.size(), 90U);
    // 17 in both windows, 81..85 in every draw; the 90 of fixed number 0 in one window.
    EXPECT_EQ(rows[0], (FixedNumberRow{17, 2}));
    EXPECT_EQ(rows[5], (FixedNumberRow{85, 2}));
    EXPECT_EQ(rows[6], (FixedNumberRow{0, 1}));
    EXPECT_EQ(rows[13], (FixedNumberRow{55, 1}));
    EXPECT_EQ(rows[14], (FixedNumberRow{6, 0}));
    EXPECT_EQ(rows.back(), (FixedNumberRow{89, 0}));
    // With no cases, every fixed number ranks with 0 positives.
    for (const FixedNumberRow &r : RankFixedNumbers(t, CaseList{}, constantAmbata(33)))
        EXPECT_EQ(r.positive, 0);
}

TEST(AmbataMethodReport, DescribesSettingsAndFormula)
{
    MethodReport s;
    s.referenceCaption = QStringLiteral("1200 del 22/12/2022");
    s.casesText = QStringLiteral("12");
    s.wheelText = QStringLiteral("BA");
    s.colpiText = QStringLiteral("12");
    s.positions = 0x3E;
    s.playWheels = 1U << BA;
    // The six formula fields are the first draw, first number, operator, second draw, second
    // number and fixed number, in the order the report lines show them.
    const QString text = describeAmbataMethod(s, {u"0"_qs, u"1"_qs, u"+"_qs, u"2"_qs, u"5"_qs, u"7"_qs});
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 23);  // 22 lines, each ended by "\n"
    EXPECT_EQ(lines[0], u"Estrazione di riferimento: 1200 del 22/12/2022"_qs);
    EXPECT_EQ(lines[8], u"Posizioni:  1 2 3 4 5"_qs);
    EXPECT_EQ(lines[10], u"Ruote gioco:  BA"_qs);
    EXPECT_EQ(lines[12], u"Formula:"_qs);
    EXPECT_EQ(lines[13], QString(38, QLatin1Char('=')));
    EXPECT_EQ(lines[15], u"1° Estrazione: 0    1° Estratto: 1"_qs);
    EXPECT_EQ(lines[17], u"Operatore: +"_qs);
    EXPECT_EQ(lines[19], u"2° Estrazione: 2     2° Estratto: 5"_qs);
    EXPECT_EQ(lines[21], u"Fisso: 7"_qs);
    // Lines end with a bare newline only.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
}
