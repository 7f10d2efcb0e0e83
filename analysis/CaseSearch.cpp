#include "analysis/CaseSearch.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

unsigned singleWheel(int wheel)
{
    return wheel >= 0 && wheel < kWheelCount ? 1U << wheel : 0U;
}

// The wheel the list names in its labels: the only detection wheel, or -1 when the
// search ran over several.
int namedWheel(unsigned wheels)
{
    if (wheels == 0 || (wheels & (wheels - 1)) != 0)
        return -1;
    return __builtin_ctz(wheels);
}

// Appends the case of draw d when one of the numbers of interest stands on a
// detection wheel at a selected position; a draw gives one case at most, which
// records every detection wheel that holds such a number.
bool appendCaseOfDraw(const DrawTable &table, const CaseSearchPolicy &p, unsigned wheels, int d, CaseList &list)
{
    CaseRecord *row = nullptr;
    for (int w = 0; w < kWheelCount; ++w) {
        if (!((wheels >> w) & 1U) || table.mask(d, w).commonWith(p.interest) == 0)
            continue;
        for (int pos = 1; pos <= kPositions; ++pos) {
            if (!((p.positions >> pos) & 1U) || !p.interest.has(table.distinctNumber(d, w, pos)))
                continue;
            if (!row) {
                list.cases.emplace_back();
                row = &list.cases.back();
                row->draw = d;
                row->position = pos;
            }
            row->detectedWheels |= 1U << w;
            break;
        }
    }
    return row != nullptr;
}

void setWindow(CaseRecord &c, const CaseSearchPolicy &p, int searchEnd)
{
    const int colpi = clampCount(p.playCount);
    if (p.window == CaseWindow::Before) {
        // Written as computed: a case among the first Colpi draws starts below draw 1.
        c.start = c.draw - colpi;
        c.fine = c.draw - 1;
        return;
    }
    c.start = c.draw + 1;
    c.fine = c.draw + colpi;
    if (p.clampToSearchEnd && p.endRule != SearchEndRule::None && c.fine > searchEnd)
        c.fine = searchEnd;
}

}  // namespace

CaseList searchCases(const DrawTable &table, const CaseSearchPolicy &p)
{
    CaseList list;
    const int reference = clampDraw(table, p.referenceDraw);
    list.referenceDraw = reference;
    // No table holds more cases than draws: a larger count asks for every case.
    const int requested = clampCount(p.requestedCases);
    list.requestedCases = requested;
    list.playCount = clampCount(p.playCount);
    const unsigned wheels = clampWheelBits(p.detectionWheels);
    list.detectionWheel = namedWheel(wheels);
    if (p.endRule == SearchEndRule::ReferenceOrLastDraw)
        list.searchEnd = p.endAtReference ? reference : table.drawCount();

    // A window side or end rule outside its values lists no case.
    if (requested <= 0 || wheels == 0 || (p.positions & kAllPositionBits) == 0 ||
        !isKnownKind(p.window, CaseWindow::Before) || !isKnownKind(p.endRule, SearchEndRule::ReferenceOrLastDraw))
        return list;
    list.cases.reserve(static_cast<std::size_t>(requested));
    for (int d = reference; d >= 1; --d) {
        appendCaseOfDraw(table, p, wheels, d, list);
        if (list.size() >= requested)
            break;
    }
    if (list.empty())
        return list;

    std::vector<CaseRecord> &cases = list.cases;
    const int n = list.size();
    for (CaseRecord &c : cases)
        setWindow(c, p, list.searchEnd);

    const bool hasEnd = p.endRule != SearchEndRule::None;
    list.inPlay = hasEnd && p.inPlayMark && cases.front().draw == list.searchEnd;

    // Row i is newer than row i + 1. An older window that reaches the newer case's
    // first draw overlaps it: both ends are marked, and the older one is cut at the
    // newer case's own draw when overlaps are avoided.
    for (int i = 0; i + 1 < n; ++i) {
        CaseRecord &newer = cases[static_cast<std::size_t>(i)];
        CaseRecord &older = cases[static_cast<std::size_t>(i + 1)];
        const bool overlap = older.fine >= newer.start;
        if (overlap && p.overlapMarks) {
            newer.startsInOlder = true;
            older.cut = true;
        }
        older.end = overlap && p.cutOverlaps ? newer.start - 1 : older.fine;
    }
    cases.front().end = cases.front().fine;

    // Pending: the newest cases whose full window does not fit before searchEnd; the
    // marks stop at the first complete window, since all older ones are complete too.
    if (hasEnd && p.pendingMarks)
        for (CaseRecord &c : cases) {
            if (list.searchEnd - c.draw > list.playCount - 1)
                break;
            c.pending = true;
        }
    return list;
}

CaseSearchPolicy spyCasePolicy(const CaseSearchSettings &s)
{
    CaseSearchPolicy p;
    p.detectionWheels = singleWheel(s.detectionWheel);
    p.positions = s.positions;
    p.requestedCases = s.requestedCases;
    p.referenceDraw = s.referenceDraw;
    p.playCount = s.playCount;
    p.window = CaseWindow::After;
    p.endRule = SearchEndRule::ReferenceOrLastDraw;
    p.endAtReference = s.endAtReference;
    p.clampToSearchEnd = true;
    p.overlapMarks = true;
    p.cutOverlaps = s.avoidOverlaps;
    p.pendingMarks = true;
    p.inPlayMark = true;
    return p;
}

CaseSearchPolicy precursorCasePolicy(const CaseSearchSettings &s)
{
    CaseSearchPolicy p = spyCasePolicy(s);
    p.detectionWheels = clampWheelBits(s.playWheels);
    p.window = CaseWindow::Before;
    p.overlapMarks = false;
    p.cutOverlaps = false;
    return p;
}

CaseSearchPolicy followerCasePolicy(const CaseSearchSettings &s)
{
    CaseSearchPolicy p = spyCasePolicy(s);
    p.endRule = SearchEndRule::None;
    p.clampToSearchEnd = false;
    p.overlapMarks = false;
    p.cutOverlaps = false;
    p.pendingMarks = false;
    p.inPlayMark = false;
    return p;
}

CaseSearchPolicy ambataCasePolicy(const CaseSearchSettings &s)
{
    CaseSearchPolicy p = spyCasePolicy(s);
    p.cutOverlaps = false;
    return p;
}

CaseSearchPolicy signalCasePolicy(const CaseSearchSettings &s)
{
    CaseSearchPolicy p = followerCasePolicy(s);
    p.window = CaseWindow::Before;
    return p;
}

CaseList ListSpyCases(const DrawTable &table, const CaseSearchSettings &s)
{
    return searchCases(table, spyCasePolicy(s));
}

CaseList ListPrecursorCases(const DrawTable &table, const CaseSearchSettings &s)
{
    return searchCases(table, precursorCasePolicy(s));
}

CaseList ListFollowerCases(const DrawTable &table, const CaseSearchSettings &s)
{
    return searchCases(table, followerCasePolicy(s));
}

CaseList listAmbataCases(const DrawTable &table, const CaseSearchSettings &s)
{
    return searchCases(table, ambataCasePolicy(s));
}

CaseList ListSignalCases(const DrawTable &table, const CaseSearchSettings &s)
{
    return searchCases(table, signalCasePolicy(s));
}

}  // namespace qv
