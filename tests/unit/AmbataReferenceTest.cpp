#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataFormula.h"
#include "ambata/AmbataVerification.h"
#include "analysis/CaseSearch.h"
#include "core/NumberFormat.h"
#include "tests/support/AmbataReference.h"
#include "tests/support/FormulaSearchReference.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/SearchFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

constexpr FormulaOperator kOperators[] = {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times};

// The case lists a run is checked on: the window's "ELENCO" with the reference in the
// middle and at the end, "Fine ricerca" on and off, few and many cases, short and long
// Colpi, and every detection wheel.
std::vector<CaseList> caseListsOf(const DrawTable &t, int wheel, unsigned positions)
{
    std::vector<CaseList> lists;
    const int n = t.drawCount();
    const struct {
        int reference;
        bool endAtReference;
        int cases, colpi;
    } settings[] = {{n, true, 12, 12}, {n - 2, true, 30, 5}, {n / 2, false, 100, 20}, {n - 1, false, 5, 1}};
    for (const auto &s : settings) {
        CaseSearchSettings c;
        c.referenceDraw = s.reference;
        c.endAtReference = s.endAtReference;
        c.detectionWheel = wheel;
        c.positions = positions;
        c.requestedCases = s.cases;
        c.playCount = s.colpi;
        lists.push_back(listAmbataCases(t, c));
    }
    return lists;
}

void expectSameRun(const AmbataVerification &v, const ReferenceAmbataRun &r, const std::string &what)
{
    ASSERT_EQ(v.outcomes.size(), r.outcomes.size()) << what;
    for (std::size_t i = 0; i < r.outcomes.size(); ++i)
        ASSERT_EQ(v.outcomes[i], r.outcomes[i]) << what << " case " << i;
    const AmbataTotals &t = v.totals;
    ASSERT_EQ((std::array{t.cases, t.positive, t.hits, t.negative, t.pending}), r.counts) << what;
    for (std::size_t k = 0; k < 4; ++k)
        ASSERT_EQ(t.percents[k] ? formatNumber(*t.percents[k], u"###") : QStringLiteral("n/a"), r.percentTexts[k])
            << what << " percent " << k;
    ASSERT_EQ(v.companions, r.companions) << what;
    ASSERT_EQ(v.lastEvaluation, r.lastEvaluation) << what;
}

}  // namespace

// Every operator on every pair of numbers 0..90 and every fixed number: the two-step
// reduction of the window against the one-step remainder of the search.
TEST(AmbataReference, FormulaOnEveryPairOfNumbers)
{
    for (FormulaOperator op : kOperators)
        for (int n1 = 0; n1 <= 90; ++n1)
            for (int n2 = 0; n2 <= 90; ++n2) {
                const int plain = op == FormulaOperator::Plus    ? (n1 + n2) % 90
                                  : op == FormulaOperator::Minus ? (n1 + 90 - n2) % 90
                                                                 : (n1 * n2) % 90;
                ASSERT_EQ(formulaResult(op, n1, n2), plain == 0 ? 90 : plain) << n1 << ' ' << n2;
                for (int fix = 0; fix < kFixedNumbers; ++fix) {
                    const FormulaEvaluation e = evaluateFormula(op, n1, n2, fix);
                    ASSERT_EQ(e.ambata, referenceAmbata(op, n1, n2, fix)) << n1 << ' ' << n2 << ' ' << fix;
                    ASSERT_EQ(e.result, plain == 0 ? 90 : plain);
                    ASSERT_EQ(e.n1, n1);
                    ASSERT_EQ(e.n2, n2);
                }
            }
}

// The formula reads the wheel back from its base draw on every wheel, offset and
// position, the Nazionale's empty draws and the draws below 1 reading 0.
TEST(AmbataReference, FormulaReadsTheDrawsBackFromTheBase)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (int wheel = 0; wheel < kWheelCount; ++wheel)
            for (int base : {1, 2, 4, 5, a.nationalFirstDraw, t.drawCount()})
                for (int e1 = 0; e1 < kFormulaOffsets; ++e1)
                    for (int p1 = 1; p1 <= kPositions; ++p1) {
                        const int e2 = (e1 + p1) % kFormulaOffsets, p2 = 6 - p1;
                        const AmbataFormula f{kOperators[(base + p1) % 3], e1, p1, e2, p2};
                        const FormulaEvaluation e = evaluateFormula(t, f, base, wheel, base % 90);
                        const int n1 = base - e1 >= 1 ? t.number(base - e1, wheel, p1) : 0;
                        const int n2 = base - e2 >= 1 ? t.number(base - e2, wheel, p2) : 0;
                        ASSERT_EQ(e, evaluateFormula(f.op, n1, n2, base % 90))
                            << a.name << " wheel " << wheel << " base " << base;
                    }
    }
}

// "PREVISIONI" against the plain verification on every wheel, every operator and
// several formulas, play wheels and case lists of each archive.
TEST(AmbataReference, VerificationMatchesThePlainScan)
{
    const unsigned playSets[] = {1U, 1U << 10, 0x7FF, 0x421, 0};
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (int wheel = 0; wheel < kWheelCount; ++wheel)
            for (const CaseList &cases : caseListsOf(t, wheel, wheel % 2 ? 0x3E : 0x0A)) {
                int k = 0;
                for (unsigned play : playSets)
                    for (FormulaOperator op : kOperators) {
                        ++k;
                        AmbataMethod m;
                        m.formula = {op, k % 5, 1 + k % 5, (k * 3) % 5, 1 + (k * 7) % 5};
                        m.fixedNumber = (k * 13 + wheel) % 90;
                        m.detectionWheel = (wheel + k) % kWheelCount;
                        m.playWheels = playWheelsOf(play);
                        expectSameRun(ForecastAndVerify(t, cases, m), referenceAmbataRun(t, cases, m),
                                      a.name + " wheel " + std::to_string(wheel) + " run " + std::to_string(k));
                    }
            }
    }
}

// Hand-made lists: two windows that touch at exactly one draw (the draw counts for both),
// a window at the end of the archive, a case on draw 1 whose formula reads below it.
TEST(AmbataReference, VerificationOnTouchingWindowsAndArchiveEnds)
{
    const DrawTable &t = referenceArchive("dense-60").table;
    const int n = t.drawCount();
    CaseRecord pending = windowCase(n, n + 4);
    pending.pending = true;
    const CaseList lists[] = {
        caseList({windowCase(16, 21), windowCase(11, 16), windowCase(6, 11)}),
        caseList({pending, windowCase(n - 3, n), windowCase(2, 5)}),
        caseList({windowCase(n + 1, n)}),  // listed on the search end: an empty window
    };
    for (const CaseList &cases : lists)
        for (FormulaOperator op : kOperators)
            for (int fix : {0, 1, 45, 89}) {
                AmbataMethod m;
                m.formula = {op, 4, 5, 3, 1};
                m.fixedNumber = fix;
                m.playWheels = playWheelsOf(0x7FF);
                expectSameRun(ForecastAndVerify(t, cases, m), referenceAmbataRun(t, cases, m),
                              "fix " + std::to_string(fix));
            }
}

// The percentages the user reads at quotients whose rounding digit is followed by a 5:
// 1 of 8 cases is 12,5 and shows 13; 3 of 8 is 37,5 and shows 38; 5 of 8 shows 63.
TEST(AmbataReference, PercentagesRoundHalvesUp)
{
    SpyArchiveBuilder b(60);
    std::vector<CaseRecord> list;
    for (int k = 0; k < 8; ++k) {
        list.push_back(windowCase(52 - 6 * k, 54 - 6 * k));
        if (k < 5)
            b.wheel(53 - 6 * k, 0, {17, 1, 2, 3, 4});
        if (k < 1)
            b.wheel(53 - 6 * k, 1, {17, 1, 2, 3, 4});
    }
    CaseList cases;
    cases.cases = list;
    AmbataMethod m;
    m.formula = {FormulaOperator::Minus, 0, 1, 0, 1};
    m.fixedNumber = 17;
    m.playWheels = playWheelsOf(0x3);
    const AmbataVerification v = ForecastAndVerify(b.build(), cases, m);
    QStringList texts;
    for (const auto &p : v.totals.percents)
        texts << formatNumber(p.value_or(-1), u"###");
    ASSERT_EQ(texts, (QStringList{u"63"_qs, u"75"_qs, u"38"_qs, QString()}));
    const ReferenceAmbataRun r = referenceAmbataRun(b.build(), cases, m);
    ASSERT_EQ(QStringList(r.percentTexts.begin(), r.percentTexts.end()), texts);
}

// "ELABORA FISSI" against the plain verification run once per fixed number.
TEST(AmbataReference, FixedNumberRankingMatchesNinetyPlainRuns)
{
    for (const char *name : {"dense-60", "edged-120", "bare-30"}) {
        const DrawTable &t = referenceArchive(name).table;
        for (int wheel : {0, 10}) {
            const CaseList cases = caseListsOf(t, wheel, 0x3E)[0];
            for (FormulaOperator op : kOperators) {
                AmbataMethod m;
                m.formula = {op, 1, 2, 0, 5};
                m.fixedNumber = 33;  // not read
                m.detectionWheel = wheel;
                m.playWheels = playWheelsOf(wheel == 0 ? 0x3 : 0x7FF);
                std::vector<std::pair<int, int>> rows;
                for (const FixedNumberRow &r : RankFixedNumbers(t, cases, m))
                    rows.emplace_back(r.fixedNumber, r.positive);
                ASSERT_EQ(rows, referenceFixedRanking(t, cases, m)) << name << " wheel " << wheel;
            }
        }
    }
}

// The search against the plain one on the Nazionale: cases listed on it from its first
// draw on, formulas reading the empty draws before it, the Nazionale and Bari played.
TEST(AmbataReference, FormulaSearchOnTheNazionaleFromItsFirstDraw)
{
    const GeneratedArchive &a = referenceArchive("dense-60");
    const DrawTable &t = a.table;
    CaseSearchSettings s;
    s.referenceDraw = t.drawCount();
    s.detectionWheel = 10;
    s.requestedCases = 100;
    s.playCount = 4;
    const CaseList cases = listAmbataCases(t, s);
    ASSERT_EQ(cases.cases.back().draw, a.nationalFirstDraw);
    const PlayWheels play = playWheelsOf(1U << 10 | 1U);
    std::vector<FormulaRow> fast, plain;
    for (FormulaOperator op : kOperators) {
        fast = SearchFormulas(t, cases, 10, play, op, fast);
        plain = referenceSearchFormulas(t, cases, 10, play, op, plain);
        ASSERT_EQ(fast, plain) << operatorText(op).toStdString();
    }
}
