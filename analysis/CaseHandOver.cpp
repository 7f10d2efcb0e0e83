/*
 * Turns a case list into a hand-over and back. handOverOf keeps only the case draws, in list
 * order, and the Colpi held to range. handedCaseList rebuilds bare cases from them, so marks, hits
 * and positions never pass between windows.
 */
#include "analysis/CaseHandOver.h"

#include "core/DrawBounds.h"

namespace qv {

CaseHandOver handOverOf(const CaseList &cases, int playCount)
{
    CaseHandOver handOver;
    handOver.playCount = clampCount(playCount);
    handOver.caseDraws.reserve(cases.cases.size());
    for (const CaseRecord &c : cases.cases)
        handOver.caseDraws.push_back(c.draw);
    return handOver;
}

CaseList handedCaseList(const CaseHandOver &handOver)
{
    CaseList list;
    list.detectionWheel = -1;
    list.playCount = clampCount(handOver.playCount);
    list.requestedCases = handOver.caseCount();
    list.cases.reserve(handOver.caseDraws.size());
    for (int handed : handOver.caseDraws) {
        const int d = clampCaseDraw(handed);
        CaseRecord c;
        c.draw = d;
        c.start = d + 1;
        // Fine and End are never held to a search end or cut: draw 100 with Colpi 10 gives
        // 101..110.
        c.fine = d + list.playCount;
        c.end = d + list.playCount;
        list.cases.push_back(c);
    }
    if (!list.cases.empty())
        list.referenceDraw = list.cases.front().draw;
    return list;
}

}  // namespace qv
