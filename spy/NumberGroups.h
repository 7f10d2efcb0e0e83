#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastCandidate.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qv {

// The classic families of number groups, in the order of the family list.
enum class GroupFamily {
    Decades,             // "Decine"
    Figures,             // "Figure"
    Cadences,            // "Cadenze"
    SymmetricTriplets,   // "Terzine simmetriche"
    Radicals,            // "Radicali"
    PentagonalQuintets,  // "Cinquine pentagonali"
    HexagonalSextets,    // "Sestine esagonali"
};

inline constexpr std::array<GroupFamily, 7> kGroupFamilies{
    GroupFamily::Decades,           GroupFamily::Figures,  GroupFamily::Cadences,
    GroupFamily::SymmetricTriplets, GroupFamily::Radicals, GroupFamily::PentagonalQuintets,
    GroupFamily::HexagonalSextets};

// The family's name as the family list shows it.
QString groupFamilyName(GroupFamily family);

// One group: its row label (first column) and its numbers in the family's order.
struct NumberGroup {
    int label = 0;
    std::vector<int> numbers;
    friend bool operator==(const NumberGroup &, const NumberGroup &) = default;
};

// The groups of a family, one per row: 9 decades (labels 0..8, 90 in decade 0), 9 figures
// (1..9), 10 cadences (0..9), 30 symmetric triplets, 8 radicals, 18 pentagonal quintets,
// 15 hexagonal sextets.
std::vector<NumberGroup> BuildNumberGroups(GroupFamily family);

// The counts of "ELABORA" for one group.
struct GroupCoverage {
    int sorte = 0;    // "S"
    int hits = 0;     // "ET": play wheels reaching the sorte in each case's first such draw
    int covered = 0;  // "CC": uncovered cases whose window holds the sorte on a play wheel
    friend bool operator==(const GroupCoverage &, const GroupCoverage &) = default;
};

// "ELABORA": every group on the uncovered cases' windows as listed ("Inizio".."End"),
// on the play wheels. A sorte outside 1..5 is refused: no counts; so is a list of cases
// refused by CaseWindows, whose reason goes to *refusal.
std::vector<GroupCoverage> RankGroupCoverage(const std::vector<NumberGroup> &groups, const DrawTable &table,
                                             const CaseList &cases, const PlayWheels &wheels, int sorte,
                                             QString *refusal = nullptr);

// What "Aggiunge previsione" hands over for a group: its numbers, the sorte now chosen,
// and the counts of the last "ELABORA" when it ran since the family was chosen; without
// them the forecast's counts stay empty until the verification.
ForecastCandidate AddGroupForecast(const NumberGroup &group, const std::optional<GroupCoverage> &lastCount,
                                   int chosenSorte);

inline bool isValidSorte(int sorte)
{
    return sorte >= 1 && sorte <= 5;
}

}  // namespace qv
