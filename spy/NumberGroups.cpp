/*
 * Names and builds the classic families of number groups, counts how each group covers the
 * uncovered cases' windows, and turns a group into a forecast candidate. `byClass` groups 1..90 by
 * a class function, and `bySteps` builds evenly spaced rows; `BuildNumberGroups` picks between
 * them for each family. `RankGroupCoverage` builds one `CaseWindows` and measures every group
 * against it. `AddGroupForecast` copies the counts of the last ranking when the caller supplies
 * them.
 */
#include "spy/NumberGroups.h"

#include "core/Tables.h"
#include "analysis/SetCoverage.h"

namespace qv {

QString groupFamilyName(GroupFamily family)
{
    switch (family) {
    case GroupFamily::Decades:
        return QStringLiteral("Decine");
    case GroupFamily::Figures:
        return QStringLiteral("Figure");
    case GroupFamily::Cadences:
        return QStringLiteral("Cadenze");
    case GroupFamily::SymmetricTriplets:
        return QStringLiteral("Terzine simmetriche");
    case GroupFamily::Radicals:
        return QStringLiteral("Radicali");
    case GroupFamily::PentagonalQuintets:
        return QStringLiteral("Cinquine pentagonali");
    case GroupFamily::HexagonalSextets:
        return QStringLiteral("Sestine esagonali");
    }
    // This is reached only for a value outside the listed enumerators, and it gives an empty name.
    return {};
}

namespace {
// The numbers 1..90 whose class equals the label, ascending.
template <typename ClassOf> std::vector<NumberGroup> byClass(int first, int last, ClassOf classOf)
{
    std::vector<NumberGroup> out;
    // There is one group per label even when no number has that class, so the output row count is
    // last - first + 1.
    for (int label = first; label <= last; ++label) {
        NumberGroup g{label, {}};
        for (int n = 1; n <= 90; ++n)
            if (classOf(n) == label)
                g.numbers.push_back(n);
        out.push_back(std::move(g));
    }
    return out;
}

// Groups a, a + step, a + 2 step, .. of `size` numbers for a = 1..rows.
std::vector<NumberGroup> bySteps(int rows, int step, int size)
{
    std::vector<NumberGroup> out;
    // Example: `bySteps(30, 30, 3)` gives {1, 31, 61} for a = 1 and {30, 60, 90} for a = 30.
    // `bySteps(18, 18, 5)` ends with {18, 36, 54, 72, 90}, so each of these families uses every
    // number from 1 to 90 exactly once.
    for (int a = 1; a <= rows; ++a) {
        NumberGroup g{a, {}};
        for (int i = 0; i < size; ++i)
            g.numbers.push_back(a + i * step);
        out.push_back(std::move(g));
    }
    return out;
}
}  // namespace

std::vector<NumberGroup> BuildNumberGroups(GroupFamily family)
{
    switch (family) {
    case GroupFamily::Decades:
        return byClass(0, 8, decadeOf);
    case GroupFamily::Figures:
        return byClass(1, 9, figureOf);
    case GroupFamily::Cadences:
        return byClass(0, 9, cadenceOf);
    case GroupFamily::SymmetricTriplets:
        return bySteps(30, 30, 3);
    case GroupFamily::Radicals: {
        std::vector<NumberGroup> out;
        for (int a = 1; a <= 8; ++a)
            out.push_back({a, {a, 10 * a, 11 * a, 10 * a + 9}});
        return out;
    }
    case GroupFamily::PentagonalQuintets:
        return bySteps(18, 18, 5);
    case GroupFamily::HexagonalSextets:
        return bySteps(15, 15, 6);
    }
    return {};
}

std::vector<GroupCoverage> RankGroupCoverage(const std::vector<NumberGroup> &groups, const DrawTable &table,
                                             const CaseList &cases, const PlayWheels &wheels, int sorte,
                                             QString *refusal)
{
    if (!isValidSorte(sorte))
        return {};
    // The windows are built once, from the uncovered cases with no draw limit, and shared by every
    // group.
    const CaseWindows windows(table, cases, wheels, {CaseFilter::Uncovered, kNoDrawLimit});
    // On refusal the result is empty and the reason goes to `*refusal`.
    if (windows.refused(refusal))
        return {};
    std::vector<GroupCoverage> out;
    out.reserve(groups.size());
    for (const NumberGroup &g : groups) {
        const SetCoverage c = measureSetCoverage(windows, maskOf(g.numbers), sorte);
        // The results keep the order of `groups`, one entry per group, so index i of the result
        // belongs to group i.
        out.push_back({sorte, c.hits, c.covered});
    }
    return out;
}

ForecastCandidate AddGroupForecast(const NumberGroup &group, const std::optional<GroupCoverage> &lastCount,
                                   int chosenSorte)
{
    ForecastCandidate f;
    // The sorte chosen now is used, not `lastCount->sorte`, which may come from a ranking run with
    // a different sorte.
    f.sorte = chosenSorte;
    f.setNumbers(group.numbers);
    if (lastCount) {
        f.covered = lastCount->covered;
        f.hits = lastCount->hits;
    } else {
        f.uncounted = true;
    }
    return f;
}

}  // namespace qv
