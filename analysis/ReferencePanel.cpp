/*
 * Builds the reference panel. For each wheel it holds the numbers of the reference draw, with the
 * 90 marked by whether its position is selected. It also holds the delays of the index's number at
 * the reference draw and at the last draw, and how often the number came out after the reference.
 */
#include "analysis/ReferencePanel.h"

#include "analysis/MethodReport.h"

#include <algorithm>

namespace qv {

PanelNumberMark ninetyMark(int n, int position, unsigned positions)
{
    if (n != 90)
        return PanelNumberMark::Plain;
    // Position bits start at bit 1, so bit p stands for position p.
    return ((positions >> position) & 1U) != 0 ? PanelNumberMark::NinetySelected : PanelNumberMark::NinetyUnselected;
}

ReferencePanelData computeReferencePanel(const DrawTable &table, const OccurrenceIndex &index, int referenceDraw,
                                         unsigned positions)
{
    ReferencePanelData panel;
    const int last = table.lastDrawIndex();
    // min(1, last) lowers the floor to 0 for an empty table, so the lower bound never exceeds the
    // upper one.
    const int reference = std::clamp(referenceDraw, std::min(1, last), last);
    panel.draw = reference;
    panel.caption = referenceCaption(table, reference);
    // One pass builds all the per-wheel lists for the selected positions.
    const std::array<OccurrenceList, kWheelCount> lists = index.listPerWheel(positions);

    for (int w = 0; w < kWheelCount; ++w) {
        for (int p = 1; p <= kPositions; ++p) {
            const int n = table.number(reference, w, p);
            const auto pi = static_cast<std::size_t>(p - 1);
            panel.numbers[static_cast<std::size_t>(w)][pi] = n;
            panel.marks[static_cast<std::size_t>(w)][pi] = ninetyMark(n, p, positions);
        }
        const OccurrenceList &occurrences = lists[static_cast<std::size_t>(w)];
        PanelWheelDelays &d = panel.wheels[static_cast<std::size_t>(w)];
        d.delayAtReference = occurrences.currentDelay(reference).value_or(kNeverDrawn);
        d.delayAtLast = occurrences.currentDelay(last).value_or(kNeverDrawn);
        // This counts the occurrences after the reference up to the last draw, and is 0 when the
        // reference is the last draw.
        d.presences = reference < last ? occurrences.count(reference + 1, last) : 0;
    }
    return panel;
}

}  // namespace qv
