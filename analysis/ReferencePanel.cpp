#include "analysis/ReferencePanel.h"

#include "analysis/MethodReport.h"

#include <algorithm>

namespace qv {

ReferencePanelData computeReferencePanel(const DrawTable &table, const OccurrenceIndex &index, int referenceDraw,
                                         unsigned positions)
{
    ReferencePanelData panel;
    const int last = table.lastDrawIndex();
    const int reference = std::clamp(referenceDraw, std::min(1, last), last);
    panel.draw = reference;
    panel.caption = referenceCaption(table, reference);
    const std::array<OccurrenceList, kWheelCount> lists = index.listPerWheel(positions);

    for (int w = 0; w < kWheelCount; ++w) {
        for (int p = 1; p <= kPositions; ++p) {
            const int n = table.number(reference, w, p);
            const auto pi = static_cast<std::size_t>(p - 1);
            panel.numbers[static_cast<std::size_t>(w)][pi] = n;
            PanelNumberMark mark = PanelNumberMark::Plain;
            if (n == 90)
                mark = ((positions >> p) & 1U) ? PanelNumberMark::NinetySelected : PanelNumberMark::NinetyUnselected;
            panel.marks[static_cast<std::size_t>(w)][pi] = mark;
        }
        const OccurrenceList &occurrences = lists[static_cast<std::size_t>(w)];
        PanelWheelDelays &d = panel.wheels[static_cast<std::size_t>(w)];
        if (const int e = occurrences.newestAtOrBefore(reference); e > 0)
            d.delayAtReference = reference - e;
        if (const int e = occurrences.newestAtOrBefore(last); e > 0)
            d.delayAtLast = last - e;
        d.presences = reference < last ? occurrences.count(reference + 1, last) : 0;
    }
    return panel;
}

}  // namespace qv
