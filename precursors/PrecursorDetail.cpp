/*
 * Builds the detail of one precursor over the span of the listed cases. For each draw it records
 * which precursor numbers stood on the detection wheel and how many play wheels held the 90. It
 * then adds follow-window hits, a rank of the draws with the 90, the alert from the newest draws,
 * and one mark per case. All rows are made in a first pass, so the later passes can read ahead and
 * back over the whole span.
 */
#include "precursors/PrecursorDetail.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

bool isPrecursor(int n, const PrecursorChoice &c)
{
    // Numbers outside 1..90 are rejected, so a second number of 0 never matches an empty slot.
    return n >= 1 && n <= 90 && (n == c.first || n == c.second);
}

// How many of the draw's five numbers on the wheel are the precursor's.
int matches(const DrawTable &table, int draw, int wheel, const PrecursorChoice &c)
{
    int k = 0;
    for (int n : table.distinctWheel(draw, wheel))
        k += isPrecursor(n, c) ? 1 : 0;
    return k;
}

// Whether the draw holds the precursor as its sorte asks; any other sorte never does.
bool holds(const DrawTable &table, int draw, int wheel, const PrecursorChoice &c)
{
    const int k = matches(table, draw, wheel, c);
    // Sorte 1 needs either number and sorte 2 needs both in the same draw; first 12, second 0,
    // sorte 2 can never hold.
    return c.sorte == 1 ? k >= 1 : c.sorte == 2 && k == 2;
}

}  // namespace

PrecursorDetail ShowPrecursorDetail(const DrawTable &table, const CaseList &cases, const PrecursorChoice &choice,
                                    int detectionWheel, int playCount, const PlayWheels &playWheels)
{
    PrecursorDetail detail;
    if (cases.empty())
        return detail;
    playCount = clampCount(playCount);
    // Cases are newest first, so the span runs from the start of the last (oldest) case to the
    // draw of the front (newest) case.
    const DrawRange span = clampToTable(table, cases.cases.back().start, cases.cases.front().draw);
    const int newest = span.last;
    const int first = span.first;
    const QString gap = QStringLiteral("  ");

    for (int i = first; i <= newest; ++i) {
        PrecursorDetailRow row;
        row.draw = i;
        // Sorte 1 lists each matching number in position order. Sorte 2 lists the pair in its own
        // order, and only when both numbers stand there. Any other sorte finds nothing but still
        // builds its rows.
        if (choice.sorte == 1) {
            for (int n : table.distinctWheel(i, detectionWheel))
                if (isPrecursor(n, choice)) {
                    ++detail.presences;
                    row.found += (row.found.isEmpty() ? QString() : gap) + QString::number(n);
                }
        } else if (choice.sorte == 2 && matches(table, i, detectionWheel, choice) == 2) {
            ++detail.presences;
            row.found = QString::number(choice.first) + gap + QString::number(choice.second);
        }
        for (int w = 0; w < kWheelCount; ++w)
            if (playWheels[static_cast<std::size_t>(w)] && table.positionOf(i, w, 90) != 0)
                ++row.ninetyWheels;
        detail.rows.push_back(row);
    }

    const int count = static_cast<int>(detail.rows.size());
    for (int v = 0; v < count; ++v) {
        PrecursorDetailRow &row = detail.rows[static_cast<std::size_t>(v)];
        if (row.found.isEmpty())
            continue;
        // The follow window covers the precursor draw and the next playCount rows of the span, cut
        // at the span's end. With playCount 3, a precursor at row 10 of 12 reads rows 10..12.
        for (int a = v; a <= v + playCount && a < count; ++a)
            if (detail.rows[static_cast<std::size_t>(a)].ninetyWheels > 0)
                ++row.followHits;
    }
    int rank = 0;
    // Ranks are given from the newest draw back, so the newest draw with the 90 gets 1.
    for (int v = count - 1; v >= 0; --v)
        if (detail.rows[static_cast<std::size_t>(v)].ninetyWheels > 0)
            detail.rows[static_cast<std::size_t>(v)].ninetyRank = ++rank;

    // The alert reads the archive's newest draws whatever the span is, and stops at the first draw
    // that holds the precursor.
    const DrawRange newestDraws = clampBackFrom(table, table.lastDrawIndex(), playCount);
    for (int i = newestDraws.last; i >= newestDraws.first && !detail.alert; --i)
        detail.alert = holds(table, i, detectionWheel, choice);

    for (const CaseRecord &c : cases.cases) {
        bool marked = false;
        // Each case's mark reads its own start..fine window, held to the archive, and stops at the
        // first draw that holds the precursor.
        const DrawRange window = clampToTable(table, c.start, c.fine);
        for (int x = window.first; x <= window.last && !marked; ++x)
            marked = holds(table, x, detectionWheel, choice);
        detail.caseMarks.push_back(marked);
    }
    return detail;
}

}  // namespace qv
