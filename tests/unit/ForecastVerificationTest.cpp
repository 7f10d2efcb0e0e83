#include "analysis/CaseSearch.h"
#include "analysis/ForecastVerification.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;
using qv::test::HandWorkedSpy;
using qv::test::makeHandWorkedSpy;
using qv::test::SpyArchiveBuilder;

namespace {

constexpr int BA = 0, NA = 5, RO = 7, VE = 9;

ForecastCandidate candidate(std::array<int, kForecastNumbers> numbers, int score = -1)
{
    ForecastCandidate c;
    c.numbers = numbers;
    c.score = score;
    return c;
}

}  // namespace

TEST(ForecastVerification, HandWorkedCases)
{
    HandWorkedSpy h = makeHandWorkedSpy();
    ASSERT_EQ(h.cases.size(), 6);
    ASSERT_TRUE(h.cases.cases[1].pending);
    const VerificationResult r = VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    ASSERT_TRUE(r.ran);

    struct Expected {
        int draw;
        int hitDraw, colpo;
        const char *ids, *counts;
        std::vector<std::pair<int, const char *>> wheels;
    };
    const std::vector<Expected> expected{
        {60, 0, 0, "", "", {}},
        {57, 0, 0, "", "", {}},
        // Both forecasts hit in draw 52; events run forecast by forecast, wheel by wheel.
        {50, 52, 2, "1122", "2211", {{BA, "7-45  12"}, {NA, "12"}, {RO, "7-45"}}},
        {40, 0, 0, "", "", {}},
        // The ambata in draw 32 finishes the case: the ambo of draw 33 is not credited.
        {30, 32, 2, "2", "1", {{NA, "12"}}},
        // Terno on Venezia; two numbers on Bari and four on an unplayed wheel are no hit.
        {10, 14, 4, "4", "3", {{VE, "20-21-22"}}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected &e = expected[i];
        const CaseRecord &c = h.cases.cases[i];
        SCOPED_TRACE("case " + std::to_string(e.draw));
        EXPECT_EQ(c.draw, e.draw);
        EXPECT_EQ(c.covered, e.hitDraw > 0);
        EXPECT_FALSE(c.pending);  // the verification repaints the pending marks away
        EXPECT_EQ(c.hitDraw, e.hitDraw);
        EXPECT_EQ(c.hitColpo, e.colpo);
        EXPECT_EQ(c.hitIds, QString::fromLatin1(e.ids));
        EXPECT_EQ(c.hitCounts, QString::fromLatin1(e.counts));
        std::array<QString, kWheelCount> wheels;
        for (const auto &[w, text] : e.wheels)
            wheels[static_cast<std::size_t>(w)] = QString::fromLatin1(text);
        for (int w = 0; w < kWheelCount; ++w)
            EXPECT_EQ(c.hitNumbers[static_cast<std::size_t>(w)], wheels[static_cast<std::size_t>(w)]) << "wheel " << w;
    }

    EXPECT_EQ(r.counts.positive, 3);
    EXPECT_EQ(r.counts.negative, 2);  // the pending case 57 without a hit is negative
    EXPECT_EQ(r.counts.inPlay, 1);

    // Covered cases and hit events per forecast; the inactive one and the one with a
    // blank sorte are counted nowhere.
    const std::vector<std::pair<int, int>> counts{{1, 2}, {2, 3}, {0, 0}, {1, 1}, {0, 0}};
    for (int f = 0; f < h.forecasts.size(); ++f) {
        SCOPED_TRACE("forecast " + std::to_string(f + 1));
        EXPECT_EQ(h.forecasts.at(f).covered, counts[static_cast<std::size_t>(f)].first);
        EXPECT_EQ(h.forecasts.at(f).hitEvents, counts[static_cast<std::size_t>(f)].second);
    }
    EXPECT_DOUBLE_EQ(h.forecasts.at(1).coveredPercent, 200.0 / 6);

    HitTable table{};
    table[2][2] = 2;  // the ambo's two events of draw 52
    table[1][1] = 3;  // the ambata's three
    table[4][3] = 1;  // the terno of a four-number forecast
    EXPECT_EQ(r.hitTable, table);
}

TEST(ForecastVerification, ForecastsThatCannotHitAreNotPlayed)
{
    // Only Napoli is played, and it is not drawn in the first window; the blank-sorte
    // forecast would otherwise hit every first draw.
    const DrawTable t = SpyArchiveBuilder(30).ninety(20, BA).notDrawn(21, NA).notDrawn(22, NA).build();
    CaseSearchSettings s;
    s.referenceDraw = 30;
    s.playCount = 2;
    CaseList cases = ListSpyCases(t, s);
    ForecastList list;
    list.append(candidate({81}), 0);      // 81 is drawn everywhere, but no sorte
    list.append(candidate({81}), 1);      // an ambata on a wheel not drawn
    list.append(candidate({81, 82}), 3);  // sorte above what the forecast holds
    const VerificationResult r = VerifyForecasts(cases, list, t, spyVerifyPolicy(cases, 1U << NA));
    EXPECT_FALSE(cases.cases[0].covered);
    EXPECT_EQ(r.counts.negative, 1);
    for (const Forecast &f : list.items())
        EXPECT_EQ(f.hitEvents, 0);
    EXPECT_EQ(r.hitTable, HitTable{});
    EXPECT_EQ(coverageAtAdd(cases, list.at(0), 1, t, 1U << NA), 0);
}

TEST(ForecastVerification, SearchEndBoundsTheDrawsExamined)
{
    // Without "Fine ricerca" the window ends past the reference draw; a verification
    // bounded at an earlier draw does not see the later hit.
    const DrawTable t = SpyArchiveBuilder(30).ninety(10, BA).wheel(14, BA, {7, 1, 2, 3, 4}).build();
    CaseSearchSettings s;
    s.referenceDraw = 12;
    s.endAtReference = true;
    s.playCount = 5;
    CaseList cases = ListSpyCases(t, s);
    ForecastList list;
    list.append(candidate({7}), 1);
    cases.cases[0].end = 15;  // an End beyond searchEnd is still cut at it
    VerifyForecasts(cases, list, t, spyVerifyPolicy(cases, 1U << BA));
    EXPECT_FALSE(cases.cases[0].covered);
    cases.searchEnd = 30;
    VerifyForecasts(cases, list, t, spyVerifyPolicy(cases, 1U << BA));
    EXPECT_EQ(cases.cases[0].hitColpo, 4);
}

TEST(ForecastVerification, WorkbenchVariantOnPrecursorWindows)
{
    const DrawTable t = SpyArchiveBuilder(40)
                            .ninety(30, BA)
                            .ninety(20, BA)
                            .wheel(27, RO, {7, 45, 60, 1, 2})
                            .wheel(18, RO, {45, 7, 1, 2, 3})
                            .build();
    CaseSearchSettings s;
    s.referenceDraw = 40;
    s.playCount = 5;
    CaseList cases = ListSignalCases(t, s);
    ASSERT_EQ(cases.size(), 2);
    ForecastList list;
    list.append(candidate({7, 45}), 2);
    list.append(candidate({7, 45, 60}), 2);
    list.at(0).covered = 7;  // "Esiti" of the add, never recomputed
    cases.cases[0].coveredBy = QStringLiteral("1");

    VerifyForecasts(cases, list, t, workbenchVerifyPolicy(40, 1U << RO));
    const CaseRecord &c = cases.cases[0];
    EXPECT_EQ(c.hitColpo, 3);  // draw 27 in the window 25..29
    EXPECT_EQ(c.hitNumbers[RO], QStringLiteral(" 7 45/ 7 45 60"));
    EXPECT_EQ(c.hitCounts, QStringLiteral("23"));
    EXPECT_EQ(c.hitIds, QStringLiteral("12"));
    EXPECT_EQ(c.largestHit(RO), 3);
    EXPECT_EQ(c.coveredBy, QStringLiteral("1"));
    EXPECT_EQ(cases.cases[1].hitNumbers[RO], QStringLiteral(" 45 7/ 45 7"));
    EXPECT_EQ(list.at(0).covered, 7);
    EXPECT_EQ(list.at(0).hitEvents, 2);

    // A reference draw moved below the windows examines none of their draws.
    VerifyForecasts(cases, list, t, workbenchVerifyPolicy(17, 1U << RO));
    EXPECT_FALSE(cases.cases[0].covered);
    EXPECT_FALSE(cases.cases[1].covered);
}

TEST(ForecastVerification, NoCaseChangesNothing)
{
    const DrawTable t = SpyArchiveBuilder(10).build();
    CaseList cases;
    ForecastList list;
    list.append(candidate({81}), 1);
    list.at(0).hitEvents = 4;
    EXPECT_FALSE(VerifyForecasts(cases, list, t, spyVerifyPolicy(cases, kAllWheelBits)).ran);
    EXPECT_EQ(list.at(0).hitEvents, 4);
}

TEST(ForecastAdd, RefusalsLeaveTheListAsItWas)
{
    ForecastList full;
    for (int i = 1; i <= kForecastCapacity; ++i)
        full.append(candidate({i}), 1);
    ForecastList followers(kForecastCapacity, 7);

    struct Case {
        const char *name;
        ForecastList list;
        ForecastCandidate candidate;
        AddRules rules;
        AddRefusal refusal;
    };
    AddRules allCovered;
    allCovered.refuseWhenAllCovered = true;
    allCovered.coveredShown = 12;
    allCovered.requestedCases = 12;
    AddRules beforeFirstSearch = allCovered;  // N 0 and an empty count
    beforeFirstSearch.coveredShown = 0;
    beforeFirstSearch.requestedCases = 0;
    const std::vector<Case> cases{
        {"tenth forecast", full, candidate({40}), {}, AddRefusal::Full},
        {"no candidate row", ForecastList(), candidate({}), {}, AddRefusal::NoCandidate},
        {"the pair 90-90", ForecastList(), candidate({90, 90}, 3), {}, AddRefusal::RepeatedNumber},
        {"a number held twice", ForecastList(), candidate({7, 12, 7}, 3), {}, AddRefusal::RepeatedNumber},
        {"a ranked candidate covering no case", ForecastList(), candidate({7, 12}, 0), {}, AddRefusal::ZeroScore},
        {"a number outside 1..90", ForecastList(), candidate({7, 91}), {}, AddRefusal::BadNumber},
        {"more numbers than the list's cells",
         followers,
         candidate({1, 2, 3, 4, 5, 6, 7, 8}),
         {},
         AddRefusal::BadNumber},
        {"every case already covered", ForecastList(), candidate({7}, 3), allCovered, AddRefusal::AllCovered},
        {"workbench before its first search", ForecastList(), candidate({7}, 3), beforeFirstSearch,
         AddRefusal::AllCovered},
    };
    const DrawTable t = SpyArchiveBuilder(5).build();
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        CaseList none;
        const int before = c.list.size();
        const AddResult r = AddForecast(c.list, none, t, c.candidate, 1, c.rules);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(c.list.size(), before);
    }
}

TEST(ForecastAdd, CoverageAtAddCountsUncoveredCasesAndMarksThem)
{
    HandWorkedSpy h = makeHandWorkedSpy();
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    AddRules rules;
    rules.playWheels = h.playWheels;
    // 81 is in every draw: every uncovered case with a window draw counts, the case in
    // play (empty window) and the covered cases do not.
    const AddResult r = AddForecast(h.forecasts, h.cases, h.table, candidate({81}, 5), 1, rules);
    ASSERT_TRUE(r.added());
    EXPECT_EQ(r.coveredAtAdd, 2);
    const Forecast &f = h.forecasts.at(5);
    EXPECT_TRUE(f.active);
    EXPECT_EQ(f.covered, 2);
    const std::vector<QString> marks{{}, QStringLiteral("6"), {}, QStringLiteral("6"), {}, {}};
    for (int i = 0; i < h.cases.size(); ++i)
        EXPECT_EQ(h.cases.cases[static_cast<std::size_t>(i)].coveredBy, marks[static_cast<std::size_t>(i)]) << i;
}

TEST(ForecastAdd, ACandidateWithItsOwnCountKeepsItAndMarksOnlyItsCases)
{
    HandWorkedSpy h = makeHandWorkedSpy();
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    AddRules rules;
    rules.playWheels = h.playWheels;
    // The same number as above, but counted by its ranking: the list shows that count
    // and marks only the cases the candidate names, not those the add would count.
    ForecastCandidate c = candidate({81}, 5);
    c.covered = 7;
    c.hits = 9;
    c.coveredCases = {0, 5};
    const AddResult r = AddForecast(h.forecasts, h.cases, h.table, c, 1, rules);
    ASSERT_TRUE(r.added());
    EXPECT_EQ(r.coveredAtAdd, 7);
    EXPECT_EQ(h.forecasts.at(5).covered, 7);
    EXPECT_EQ(h.forecasts.at(5).hitEvents, 9);
    EXPECT_TRUE(h.forecasts.at(5).coveredShown);
    EXPECT_TRUE(h.forecasts.at(5).eventsShown);
    const std::vector<QString> marks{QStringLiteral("6"), {}, {}, {}, {}, QStringLiteral("6")};
    for (int i = 0; i < h.cases.size(); ++i)
        EXPECT_EQ(h.cases.cases[static_cast<std::size_t>(i)].coveredBy, marks[static_cast<std::size_t>(i)]) << i;
}

// Which counts an add leaves in "Coperti" and "Totali" before the next verification, and
// whether it marks cases of its own; a verification then shows both counts.
TEST(ForecastAdd, CountsShownUntilTheVerification)
{
    struct Case {
        const char *name;
        std::optional<int> covered, hits;
        bool uncounted;
        bool coveredShown, eventsShown;
        int covers;  // "Coperti" shown
        bool marks;  // the add writes its id into "Pr" of the cases it counts
    };
    const Case cases[] = {
        {"counted at the add", std::nullopt, std::nullopt, false, true, false, 2, true},
        {"an ambata with its ranking's count", 4, std::nullopt, false, true, false, 4, false},
        {"a group with its last counts", 4, 6, false, true, true, 4, false},
        {"a group before its counts", std::nullopt, std::nullopt, true, false, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HandWorkedSpy h = makeHandWorkedSpy();
        VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
        AddRules rules;
        rules.playWheels = h.playWheels;
        ForecastCandidate add = candidate({81}, 5);
        add.covered = c.covered;
        add.hits = c.hits;
        add.uncounted = c.uncounted;
        ASSERT_TRUE(AddForecast(h.forecasts, h.cases, h.table, add, 1, rules).added());
        const Forecast &f = h.forecasts.at(5);
        EXPECT_EQ(f.coveredShown, c.coveredShown);
        EXPECT_EQ(f.eventsShown, c.eventsShown);
        EXPECT_EQ(f.covered, c.covers);
        bool marked = false;
        for (const CaseRecord &s : h.cases.cases)
            marked = marked || s.coveredBy.contains(QLatin1Char('6'));
        EXPECT_EQ(marked, c.marks);
        VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
        EXPECT_TRUE(f.coveredShown);
        EXPECT_TRUE(f.eventsShown);
    }
}

TEST(ForecastAdd, RemoveRenumbersAndClearsTheCaseMarks)
{
    HandWorkedSpy h = makeHandWorkedSpy();
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    h.cases.cases[1].coveredBy = QStringLiteral("3");
    h.forecasts.highlight(3);
    ASSERT_TRUE(RemoveForecast(h.forecasts, h.cases, 1));
    ASSERT_EQ(h.forecasts.size(), 4);
    EXPECT_EQ(h.forecasts.at(1).numbers[0], 81);  // old forecast 3 is now id 2
    EXPECT_EQ(h.forecasts.highlightedRow(), 2);
    for (const CaseRecord &c : h.cases.cases) {
        EXPECT_FALSE(c.covered);
        EXPECT_TRUE(c.coveredBy.isEmpty());
    }
    EXPECT_FALSE(RemoveForecast(h.forecasts, h.cases, 4));

    // Verified again, ids in the case grid follow the new numbering.
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    EXPECT_EQ(h.cases.cases[5].hitIds, QStringLiteral("3"));
}

TEST(ForecastList, SorteChoicesAndEdits)
{
    EXPECT_EQ(ForecastList::sorteChoices(),
              (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")}));
    struct SorteText {
        const char *text;
        int sorte;
    };
    const SorteText texts[] = {
        {"", 0},    {"0", 0},   {"1", 1},   {"2", 2}, {"3", 3},  {"5", 5},   {" 4 ", 4},
        {"10", 10}, {"11", 10}, {"50", 10}, {"x", 0}, {"-2", 0}, {"1.5", 0}, {"99999999999999999999", 10}};
    for (const SorteText &t : texts)
        EXPECT_EQ(ForecastList::sorteFromText(QString::fromLatin1(t.text)), t.sorte) << '"' << t.text << '"';
    EXPECT_EQ(sorteForCandidate(candidate({7}), 3), 1);
    EXPECT_EQ(sorteForCandidate(candidate({7, 12}), 3), 3);

    ForecastList list;
    list.append(candidate({7}), 1);
    list.append(candidate({8}), 1);
    EXPECT_TRUE(list.toggle(0));
    EXPECT_FALSE(list.at(0).active);
    list.activateAll();
    EXPECT_TRUE(list.at(0).active);
    EXPECT_TRUE(list.setSorte(1, 0));
    EXPECT_EQ(list.at(1).sorteText(), QString());
    EXPECT_FALSE(list.setSorte(2, 1));
}
