/*
 * Holds the rows of a forecast list and the rules for admitting one. check gives the first refusal
 * in a fixed order (full list, empty candidate, then cell by cell a bad or repeated number, then a
 * zero score), and append adds only what check lets through. remove and clear keep the highlighted
 * row pointing at the same forecast or at none.
 */
#include "analysis/ForecastList.h"

#include "core/NumberFormat.h"

#include <algorithm>

namespace qv {

// A negative capacity becomes 0, which makes full() true at once, so every check refuses with
// Full; the number cells are held to 1..10.
ForecastList::ForecastList(int capacity, int maxNumbers)
    : m_capacity(std::max(capacity, 0)), m_maxNumbers(std::clamp(maxNumbers, 1, kForecastNumbers))
{
}

AddRefusal ForecastList::check(const ForecastCandidate &c) const
{
    if (full())
        return AddRefusal::Full;
    if (c.size() == 0)
        return AddRefusal::NoCandidate;
    NumberMask seen;
    for (int j = 0; j < kForecastNumbers; ++j) {
        const int n = c.numbers[static_cast<std::size_t>(j)];
        if (n == 0)
            continue;
        // A number in a cell at or past m_maxNumbers is refused even when the cells before it are
        // empty, so a list with 5 cells refuses {0,0,0,0,0,7}.
        if (n < 1 || n > 90 || j >= m_maxNumbers)
            return AddRefusal::BadNumber;
        // A number held twice would count twice nowhere and make a pair of one number.
        if (seen.has(n))
            return AddRefusal::RepeatedNumber;
        seen.set(n);
    }
    // Only 0 is refused: -1, the count of a row with no ranking, passes.
    if (c.score == 0)
        return AddRefusal::ZeroScore;
    return AddRefusal::None;
}

AddRefusal ForecastList::append(const ForecastCandidate &c, int sorte)
{
    const AddRefusal refusal = check(c);
    if (refusal != AddRefusal::None)
        return refusal;
    Forecast f;
    // A negative sorte becomes the blank entry 0, so the row is kept but not played.
    f.sorte = std::max(sorte, 0);
    f.numbers = c.numbers;
    f.active = true;
    m_items.push_back(f);
    return AddRefusal::None;
}

bool ForecastList::remove(int row)
{
    if (!validRow(row))
        return false;
    m_items.erase(m_items.begin() + row);
    // The highlight follows its forecast: with row 3 highlighted, removing row 1 moves it to 2.
    if (m_highlighted == row)
        m_highlighted = -1;
    else if (m_highlighted > row)
        --m_highlighted;
    return true;
}

void ForecastList::clear()
{
    m_items.clear();
    m_highlighted = -1;
}

bool ForecastList::toggle(int row)
{
    if (!validRow(row))
        return false;
    at(row).active = !at(row).active;
    return true;
}

void ForecastList::activateAll()
{
    for (Forecast &f : m_items)
        f.active = true;
}

bool ForecastList::setSorte(int row, int sorte)
{
    if (!validRow(row) || sorte < 0)
        return false;
    at(row).sorte = sorte;
    return true;
}

const QStringList &ForecastList::sorteChoices()
{
    static const QStringList choices{QString(),           QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    return choices;
}

int ForecastList::sorteFromText(const QString &text)
{
    const std::optional<int> v = typedWholeNumber(text, kForecastNumbers);
    // No number, or one of 0 or less, reads as the blank entry.
    return v && *v > 0 ? *v : 0;
}

int sorteForCandidate(const ForecastCandidate &c, int searchSorte)
{
    // A candidate whose second cell is empty is an ambata, so {7,0,...} gets sorte 1 and
    // {7,45,...} the search's sorte.
    return c.numbers[1] != 0 ? searchSorte : 1;
}

}  // namespace qv
