/*
 * Checks the outcome reports. Percentages are written with one decimal and a comma, and a
 * three-row summary gives positive, middle and in-play counts. Also covered are the texts of
 * hit-table cells, the hits after a reference draw on the hand-worked spy fixture, the method
 * description text and the reference caption. The hits test runs VerifyForecasts on its fixture
 * before listing. Between calls it changes one forecast's sorte and the in-play flag on its own
 * copy.
 */
#include "analysis/ForecastVerification.h"
#include "analysis/MethodReport.h"
#include "analysis/Outcomes.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qv;
using qv::test::HandWorkedSpy;
using qv::test::makeHandWorkedSpy;

namespace {

// A single forecast, 7 with sorte 1. The summary test's blank case shows that an empty list leaves
// the count texts blank, so this list is what fills them.
ForecastList oneForecast()
{
    ForecastList list;
    ForecastCandidate c;
    c.numbers = {7};
    list.append(c, 1);
    return list;
}

}  // namespace

TEST(SpyOutcomes, PercentTextOfTheCasesAskedFor)
{
    struct Case {
        int count, of;
        const char *text;
    };
    // One decimal, with a comma: 8 of 12 is 66.67 and gives "66,7", and 1 of 200 is exactly 0.5.
    const std::vector<Case> cases{
        {8, 12, "66,7"},   {3, 12, "25,0"}, {1, 12, "8,3"},
        {0, 12, "0,0"},    {1, 200, "0,5"}, {1, 80, "1,3"},  // 1.25 rounds half up, whatever its binary value
        {12, 12, "100,0"}, {5, 0, "0,0"},                    // no case asked for: 0, never a division error
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(percentText(c.count, c.of), QString::fromUtf8(c.text));
    }
    EXPECT_DOUBLE_EQ(percent(5, 0), 0.0);
    // percent returns the unrounded value, for example 12.5 for 1 of 8.
    EXPECT_DOUBLE_EQ(percent(1, 8), 12.5);
}

TEST(SpyOutcomes, SummaryRowsAndTheAllPositiveMark)
{
    const ForecastList list = oneForecast();
    struct Case {
        OutcomeCounts counts;
        int requested;
        std::vector<const char *> values;  // count and percent of each row
        bool allPositive;
    };
    // Rows follow the order of the counts, and each count is taken as a percentage of the cases
    // asked for: 11 of 12 gives "91,7". Of these three, allPositive is set only for the one with a
    // middle count of 0.
    const std::vector<Case> cases{
        {{8, 3, 1}, 12, {"8", "66,7", "3", "25,0", "1", "8,3"}, false},
        {{11, 0, 1}, 12, {"11", "91,7", "0", "0,0", "1", "8,3"}, true},
        // Fewer cases listed than asked for: percentages add up to less than 100.
        {{5, 2, 0}, 12, {"5", "41,7", "2", "16,7", "0", "0,0"}, false},
    };
    for (const Case &c : cases) {
        const OutcomeTable t = RilevazionePositiviNegativi(list, c.counts, c.requested);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(t.rows[r].countText, QString::fromLatin1(c.values[2 * r]));
            EXPECT_EQ(t.rows[r].percentText, QString::fromUtf8(c.values[2 * r + 1]));
        }
        EXPECT_EQ(t.allPositive, c.allPositive);
    }
    const OutcomeTable t = RilevazionePositiviNegativi(list, {8, 3, 1}, 12);
    EXPECT_EQ(t.rows[2].caption, QStringLiteral("In gioco"));
    EXPECT_EQ(t.rows[1].flood, FloodColour::Red);
    // Besides its text, the row keeps the unrounded percent, 800 / 12.
    EXPECT_DOUBLE_EQ(t.rows[0].percent, 800.0 / 12);

    // With no forecasts the captions remain, but the counts are blank and allPositive is false
    // even for these counts.
    const OutcomeTable blank = RilevazionePositiviNegativi(ForecastList(), {8, 3, 1}, 12);
    EXPECT_EQ(blank.rows[0].caption, QStringLiteral("Positivi"));
    EXPECT_TRUE(blank.rows[0].countText.isEmpty());
    EXPECT_FALSE(blank.allPositive);
}

TEST(SpyOutcomes, HitTableCellsAreEmptyForZero)
{
    // Value-initialised, so every cell starts at 0. A 0 cell and the lookup at 11 both give empty
    // text.
    HitTable t{};
    t[2][2] = 3;
    EXPECT_EQ(hitTableText(t, 2, 2), QStringLiteral("3"));
    EXPECT_EQ(hitTableText(t, 2, 1), QString());
    EXPECT_EQ(hitTableText(t, 11, 1), QString());
}

TEST(SpyOutcomes, HitsAfterTheReferenceDraw)
{
    HandWorkedSpy h = makeHandWorkedSpy();
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));

    // Draw 61: the inactive ambata on 81 is listed on every play wheel; the blank
    // sorte is not played; nothing after the first draw with a row.
    auto rows = ListHitsAfterReference(h.cases, h.forecasts, h.table, 60, 5, h.playWheels);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 4U);
    const std::vector<QString> wheels{QStringLiteral("BA"), QStringLiteral("NA"), QStringLiteral("RO"),
                                      QStringLiteral("VE")};
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const HitAfterReference &r = (*rows)[i];
        EXPECT_EQ(r.forecast, 3);
        EXPECT_EQ(r.colpo, 1);
        EXPECT_EQ(r.count, 1);
        EXPECT_EQ(r.wheelText, wheels[i]);
        EXPECT_EQ(r.numbers, QStringLiteral("81"));
    }

    // After this change draw 61 no longer yields a row. The first draw with a row is then 63,
    // where forecast 1 matches two numbers on RO at colpo 3.
    h.forecasts.setSorte(2, 2);
    rows = ListHitsAfterReference(h.cases, h.forecasts, h.table, 60, 5, h.playWheels);
    ASSERT_EQ(rows->size(), 1U);  // draw 63 only: the ambata of draw 64 comes later
    EXPECT_EQ((*rows)[0].forecast, 1);
    EXPECT_EQ((*rows)[0].colpo, 3);
    EXPECT_EQ((*rows)[0].count, 2);
    EXPECT_EQ((*rows)[0].wheelText, QStringLiteral("RO"));
    EXPECT_EQ((*rows)[0].numbers, QStringLiteral("45-7"));

    // Colpi 2 stops before draw 63.
    EXPECT_TRUE(ListHitsAfterReference(h.cases, h.forecasts, h.table, 60, 2, h.playWheels)->empty());
    // Reference at the last draw, or no case: nothing happens.
    EXPECT_FALSE(ListHitsAfterReference(h.cases, h.forecasts, h.table, 65, 5, h.playWheels).has_value());
    EXPECT_FALSE(ListHitsAfterReference(CaseList(), h.forecasts, h.table, 60, 5, h.playWheels).has_value());
    // No case in play: an empty list.
    h.cases.inPlay = false;
    // Here the optional still holds a value, unlike the two calls above.
    EXPECT_TRUE(ListHitsAfterReference(h.cases, h.forecasts, h.table, 60, 5, h.playWheels)->empty());
}

TEST(SpyOutcomes, MethodReportText)
{
    ForecastList list;
    ForecastCandidate ambo;
    ambo.numbers = {7, 45, 90};
    list.append(ambo, 2);
    ForecastCandidate blank;
    blank.numbers = {12, 0, 3};
    list.append(blank, 0);
    list.toggle(1);  // inactive forecasts are reported too

    MethodReport r;
    r.referenceCaption = QStringLiteral("200 del 22/12/2022");
    r.casesText = QStringLiteral("12");
    r.wheelText = QStringLiteral("BA");
    r.colpiText = QStringLiteral("10");
    // Bit p stands for position p, so bits 1, 3 and 5 print as " 1 3 5". Play wheel bits 0 and 10
    // give BA and NZ.
    r.positions = (1U << 1) | (1U << 3) | (1U << 5);
    r.playWheels = (1U << 0) | (1U << 10);
    const QString expected = QStringLiteral("Estrazione di riferimento: 200 del 22/12/2022\n\n"
                                            "Numero casistiche: 12\n\n"
                                            "Ruota rilevazione: BA\n\n"
                                            "Colpi di gioco: 10\n\n"
                                            "Posizioni:  1 3 5\n\n"
                                            "Ruote gioco:  BA NZ\n\n"
                                            "Numeri da giocare:\n"
                                            "======================================\n"
                                            "Sorte: 2 :  07 45 90\n"
                                            "Sorte:  :  12 03\n");
    // Numbers print with two digits, and zeros are left out: {12, 0, 3} gives "12 03". Sorte 0
    // prints as an empty field, and the inactive forecast is still listed.
    EXPECT_EQ(CopyMethodDescription(r, list), expected);
}

// The settings lines for every set of positions and of play wheels: a blank and the
// digit of each ticked position, a blank and the abbreviation of each green wheel.
TEST(SpyOutcomes, MethodSettingsOfEveryPositionAndWheelSet)
{
    // Index w of this table is the wheel whose play bit is w.
    const char *abbrev[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
    for (unsigned bits = 0; bits < 64; ++bits) {
        MethodReport r;
        r.referenceCaption = QStringLiteral("7 del 01/02/2003");
        r.casesText = QStringLiteral("50");
        r.wheelText = QStringLiteral("NZ");
        r.colpiText = QStringLiteral("20");
        // The low five bits of the counter, shifted up by one, cover all 32 position sets on bits
        // 1 to 5.
        r.positions = (bits & 31U) << 1;
        // Multiplying and masking to 11 bits spreads the counter over varied sets of the 11
        // wheels.
        r.playWheels = (bits * 0x9E37U) & 0x7FFU;
        QString positions = QStringLiteral("Posizioni: "), wheels = QStringLiteral("Ruote gioco: ");
        for (int p = 1; p <= 5; ++p)
            if (r.positions >> p & 1U)
                positions += QLatin1Char(' ') + QString::number(p);
        for (int w = 0; w < 11; ++w)
            if (r.playWheels >> w & 1U)
                wheels += QLatin1Char(' ') + QString::fromLatin1(abbrev[w]);
        const QStringList want{QStringLiteral("Estrazione di riferimento: 7 del 01/02/2003"),
                               QString(),
                               QStringLiteral("Numero casistiche: 50"),
                               QString(),
                               QStringLiteral("Ruota rilevazione: NZ"),
                               QString(),
                               QStringLiteral("Colpi di gioco: 20"),
                               QString(),
                               positions,
                               QString(),
                               wheels,
                               QString()};
        ASSERT_EQ(methodSettingsLines(r), want) << bits;
        // With no forecasts, the description is the settings lines joined by newlines, then the
        // "Numeri da giocare" line and 38 '=' signs, with nothing after.
        ASSERT_EQ(CopyMethodDescription(r, ForecastList()), want.join(QLatin1Char('\n')) +
                                                                QStringLiteral("\nNumeri da giocare:\n") +
                                                                QString(38, QLatin1Char('=')) + QLatin1Char('\n'))
            << bits;
    }
}

TEST(SpyOutcomes, ReferenceCaptionShowsIndexAndDate)
{
    const HandWorkedSpy h = makeHandWorkedSpy();
    // The caption is the draw index, then " del ", then the table's date for that draw.
    EXPECT_EQ(referenceCaption(h.table, 1), QStringLiteral("1 del 04/01/2000"));
    EXPECT_EQ(referenceCaption(h.table, 65), QStringLiteral("65 del ") + h.table.date(65));
    EXPECT_EQ(referenceCaption(h.table, 66), QStringLiteral("66 del ")) << "past the archive: no date";
}
