/*
 * Sorts drawn numbers into the classes of a family (decade, cadence or figure) and counts, per
 * class, how many numbers came out on one wheel. The count is made in each case's window or in the
 * current window. countWindows does the reading for both entry points through CaseWindows and adds
 * each draw's mask with addClasses. expectedClassCount and bandOf then place a count above, inside
 * or below its expected value.
 */
#include "workbench/NumberClasses.h"

#include "analysis/CaseWindows.h"
#include "core/DrawBounds.h"
#include "core/Tables.h"

#include <bit>
#include <cstdint>

namespace qv {

namespace {

void addClasses(const NumberMask &m, NumberClass family, std::array<int, kClassSlots> &counts)
{
    // Each step clears the lowest set bit, so the loop runs once per number in the mask. Bit i of
    // lo stands for number i, and bit i of hi for number 64 + i.
    for (std::uint64_t lo = m.lo; lo; lo &= lo - 1)
        ++counts[static_cast<std::size_t>(classOf(family, std::countr_zero(lo)))];
    for (std::uint64_t hi = m.hi; hi; hi &= hi - 1)
        ++counts[static_cast<std::size_t>(classOf(family, 64 + std::countr_zero(hi)))];
}

// Each class of a family holds the same count of numbers.
int classSize(NumberClass family)
{
    return family == NumberClass::Cadence ? 9 : 10;
}

std::vector<ClassCountRow> countWindows(const DrawTable &table, const CaseList &cases, int wheel, NumberClass family,
                                        QString *refusal)
{
    std::vector<ClassCountRow> rows;
    if (wheel < 0 || wheel >= kWheelCount || !isKnownKind(family, NumberClass::Figure))
        return rows;
    const CaseWindows windows(table, cases, playWheelsOf(1U << wheel), {CaseFilter::All, table.drawCount()});
    if (windows.refused(refusal))
        return rows;
    for (const CaseWindows::Window &w : windows.windows()) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(w.caseIndex)];
        ClassCountRow row;
        // caseNumber counts from 1: the list index plus one.
        row.caseNumber = w.caseIndex + 1;
        row.draw = c.draw;
        row.positive = c.covered;
        for (int j = 0; j < w.drawCount; ++j)
            addClasses(windows.draw(w, j)[0], family, row.counts);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

int classOf(NumberClass family, int n)
{
    if (n < 1 || n > 90)
        return -1;
    switch (family) {
    case NumberClass::Decade:
        return decadeOf(n);
    case NumberClass::Cadence:
        return cadenceOf(n);
    case NumberClass::Figure:
        return figureOf(n);
    }
    return -1;
}

int firstClass(NumberClass family)
{
    return family == NumberClass::Figure ? 1 : 0;
}

int lastClass(NumberClass family)
{
    switch (family) {
    case NumberClass::Decade:
        return 8;
    case NumberClass::Cadence:
    case NumberClass::Figure:
        return 9;
    }
    // An unknown family gives a last class below the first, which is an empty range.
    return firstClass(family) - 1;
}

NumberMask classMembers(NumberClass family, int cls)
{
    NumberMask m;
    if (!isKnownKind(family, NumberClass::Figure))
        return m;
    for (int n = 1; n <= 90; ++n)
        if (classOf(family, n) == cls)
            m.set(n);
    return m;
}

double expectedClassCount(NumberClass family, int playCount)
{
    // Example: playCount 9 for decades gives 9 × 5 × 10 / 90 = 5.0.
    return isKnownKind(family, NumberClass::Figure) ? playCount * 5.0 * classSize(family) / 90.0 : 0.0;
}

ClassBand bandOf(int count, double expected)
{
    // Example: with expected 5.0, 6 or more is Above (over 5.75), 4 or less is Below (under 4.25),
    // and only 5 is Inside.
    if (count > expected * 1.15)
        return ClassBand::Above;
    if (count < expected * 0.85)
        return ClassBand::Below;
    return ClassBand::Inside;
}

std::vector<ClassCountRow> CountClassesPerCase(const DrawTable &table, const CaseList &cases, int wheel,
                                               NumberClass family, QString *refusal)
{
    return countWindows(table, cases, wheel, family, refusal);
}

ClassCountRow CountClassesNow(const DrawTable &table, int wheel, int referenceDraw, int playCount, NumberClass family)
{
    // The current window as a one-case list, so that it is read as every case window is;
    // only the draws the table holds are read, as the others hold no numbers.
    const DrawRange window = playCount < 1 ? DrawRange{} : clampBackFrom(table, referenceDraw, playCount - 1);
    ClassCountRow row;
    if (!window.empty()) {
        CaseList now;
        CaseRecord c;
        c.draw = window.last;
        c.start = window.first;
        c.fine = window.last;
        c.end = window.last;
        now.cases.push_back(c);
        const std::vector<ClassCountRow> rows = countWindows(table, now, wheel, family, nullptr);
        if (!rows.empty())
            row = rows.front();
    }
    // These fields are set after the count, so draw shows referenceDraw even when the window was
    // clamped back to the table.
    row.caseNumber = 0;
    row.draw = referenceDraw;
    row.positive = false;
    return row;
}

}  // namespace qv
