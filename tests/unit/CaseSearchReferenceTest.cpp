// Every case list of the program against a plain reading of the steps that build it:
// the walk back from the reference draw, the windows, the overlap marks and cuts, the
// in-play and pending marks. Generated archives, every wheel, every set of positions.
#include "analysis/CaseSearch.h"
#include "tests/support/GeneratedArchives.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

using namespace qv;

namespace {

enum class Kind { Spy, Precursor, Follower, Ambata, Signal };

const char *nameOf(Kind k)
{
    switch (k) {
    case Kind::Spy:
        return "spy";
    case Kind::Precursor:
        return "precursor";
    case Kind::Follower:
        return "follower";
    case Kind::Ambata:
        return "ambata";
    case Kind::Signal:
        return "signal";
    }
    return "";
}

// The position of the 90 on a wheel of a draw when it stands at a ticked one; 0 otherwise.
int tickedNinety(const DrawTable &t, int d, int w, unsigned positions)
{
    for (int p = 1; p <= kPositions; ++p)
        if (t.number(d, w, p) == 90)
            return (positions >> p & 1U) ? p : 0;
    return 0;
}

CaseList referenceList(Kind kind, const DrawTable &t, const CaseSearchSettings &s)
{
    const bool before = kind == Kind::Precursor || kind == Kind::Signal;
    const bool hasEnd = kind == Kind::Spy || kind == Kind::Precursor || kind == Kind::Ambata;
    const int c = s.playCount;
    CaseList list;
    list.requestedCases = s.requestedCases;
    list.playCount = c;
    list.referenceDraw = std::min(s.referenceDraw, t.drawCount());
    // The precursor list names its wheel only when it watches one.
    list.detectionWheel = kind != Kind::Precursor             ? s.detectionWheel
                          : std::has_single_bit(s.playWheels) ? std::countr_zero(s.playWheels)
                                                              : -1;
    list.searchEnd = hasEnd ? (s.endAtReference ? list.referenceDraw : t.drawCount()) : 0;
    const unsigned wheels = kind == Kind::Precursor ? s.playWheels : 1U << s.detectionWheel;

    for (int d = list.referenceDraw; d >= 1 && list.size() < s.requestedCases; --d) {
        CaseRecord r;
        for (int w = 0; w < kWheelCount; ++w)
            if ((wheels >> w & 1U) && tickedNinety(t, d, w, s.positions) > 0) {
                if (r.detectedWheels == 0)
                    r.position = tickedNinety(t, d, w, s.positions);
                r.detectedWheels |= 1U << w;
            }
        if (r.detectedWheels == 0)
            continue;
        r.draw = d;
        if (before) {
            r.start = d - c;
            r.fine = d - 1;
        } else {
            r.start = d + 1;
            r.fine = hasEnd ? std::min(d + c, list.searchEnd) : d + c;
        }
        r.end = r.fine;
        list.cases.push_back(r);
    }
    if (list.empty())
        return list;

    const bool marks = kind == Kind::Spy || kind == Kind::Ambata;
    for (int i = 0; i + 1 < list.size(); ++i) {
        CaseRecord &newer = list.cases[static_cast<std::size_t>(i)];
        CaseRecord &older = list.cases[static_cast<std::size_t>(i + 1)];
        if (marks && older.fine >= newer.start) {
            newer.startsInOlder = true;
            older.cut = true;
            if (kind == Kind::Spy && s.avoidOverlaps)
                older.end = newer.draw;
        }
    }
    if (hasEnd) {
        list.inPlay = list.cases.front().draw == list.searchEnd;
        for (CaseRecord &r : list.cases) {
            if (list.searchEnd - r.draw > c - 1)
                break;
            r.pending = true;
        }
    }
    return list;
}

void expectSame(const CaseList &got, const CaseList &want)
{
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got.searchEnd, want.searchEnd);
    EXPECT_EQ(got.requestedCases, want.requestedCases);
    EXPECT_EQ(got.detectionWheel, want.detectionWheel);
    EXPECT_EQ(got.referenceDraw, want.referenceDraw);
    EXPECT_EQ(got.playCount, want.playCount);
    EXPECT_EQ(got.inPlay, want.inPlay);
    for (int i = 0; i < got.size(); ++i) {
        const CaseRecord &g = got.cases[static_cast<std::size_t>(i)];
        const CaseRecord &w = want.cases[static_cast<std::size_t>(i)];
        SCOPED_TRACE("case " + std::to_string(i + 1) + " draw " + std::to_string(w.draw));
        ASSERT_EQ(g.draw, w.draw);
        ASSERT_EQ(g.start, w.start);
        ASSERT_EQ(g.fine, w.fine);
        ASSERT_EQ(g.end, w.end);
        ASSERT_EQ(g.pending, w.pending);
        ASSERT_EQ(g.startsInOlder, w.startsInOlder);
        ASSERT_EQ(g.cut, w.cut);
        ASSERT_FALSE(g.covered);
        ASSERT_EQ(g.position, w.position);
        ASSERT_EQ(g.detectedWheels, w.detectedWheels);
    }
}

CaseList run(Kind kind, const DrawTable &t, const CaseSearchSettings &s)
{
    switch (kind) {
    case Kind::Spy:
        return ListSpyCases(t, s);
    case Kind::Precursor:
        return ListPrecursorCases(t, s);
    case Kind::Follower:
        return ListFollowerCases(t, s);
    case Kind::Ambata:
        return listAmbataCases(t, s);
    case Kind::Signal:
        return ListSignalCases(t, s);
    }
    return {};
}

const Kind kKinds[] = {Kind::Spy, Kind::Precursor, Kind::Follower, Kind::Ambata, Kind::Signal};

}  // namespace

// Every wheel with every set of positions, at the last draw and at draws that are cases
// themselves, Colpi short and long, overlaps avoided or not, the search ending at the
// reference or at the archive's end.
TEST(CaseSearchReference, EveryListAgreesWithItsSteps)
{
    for (const test::GeneratedArchive &a : test::referenceArchives()) {
        const DrawTable &t = a.table;
        const int count = t.drawCount();
        for (int wheel : test::everyWheel())
            for (unsigned positions : test::everyPositionMask()) {
                // Every reference and Colpi with all positions and with one set of two; one
                // pair of them, taken in turn, with every other set.
                std::vector<std::pair<int, int>> runs;
                for (int reference : {count, count - 1, count / 2, 38, 1})
                    for (int colpi : {1, 3, 4, 5, 10})
                        if (reference >= 1 && reference <= count)
                            runs.emplace_back(reference, colpi);
                if (positions != kAllPositionBits && positions != 0x0AU)
                    runs = {runs[(static_cast<std::size_t>(wheel) + positions) % runs.size()]};
                for (const auto &[reference, colpi] : runs) {
                    CaseSearchSettings s;
                    s.detectionWheel = wheel;
                    s.playWheels = (1U << wheel) | (wheel % 3 == 0 ? 1U << 10 : 0U) | (wheel == 4 ? 0x7FFU : 0U);
                    s.positions = positions;
                    s.referenceDraw = reference;
                    s.playCount = colpi;
                    s.requestedCases = colpi == 4 ? 5 : 200;
                    s.endAtReference = colpi != 3;
                    s.avoidOverlaps = colpi != 5;
                    for (Kind kind : kKinds) {
                        SCOPED_TRACE(a.name + " " + nameOf(kind) + " wheel " + std::to_string(wheel) + " positions " +
                                     std::to_string(positions) + " reference " + std::to_string(reference) + " colpi " +
                                     std::to_string(colpi));
                        expectSame(run(kind, t, s), referenceList(kind, t, s));
                        if (HasFatalFailure())
                            return;
                    }
                }
            }
    }
}

// The asked-for count cuts the walk exactly: N cases when there are more, with the oldest
// left out, and the draws involved from the oldest listed case to the newest.
TEST(CaseSearchReference, TheCountAskedForStopsTheWalk)
{
    const DrawTable &t = test::referenceArchive("random-120").table;
    for (int n : {1, 2, 5, 12, 13}) {
        CaseSearchSettings s;
        s.referenceDraw = t.drawCount();
        s.requestedCases = n;
        s.playCount = 5;
        for (Kind kind : kKinds) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " n " + std::to_string(n));
            s.playWheels = 1U;
            const CaseList got = run(kind, t, s);
            s.requestedCases = 200;
            const CaseList all = referenceList(kind, t, s);
            s.requestedCases = n;
            ASSERT_GT(all.size(), n);
            ASSERT_EQ(got.size(), n);
            EXPECT_EQ(got.cases.back().draw, all.cases[static_cast<std::size_t>(n - 1)].draw);
            EXPECT_EQ(got.drawsInvolved(), got.cases.front().draw - got.cases.back().draw + 1);
        }
    }
}
