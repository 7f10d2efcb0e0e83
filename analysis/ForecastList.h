#pragma once

#include "analysis/ForecastCandidate.h"

#include "core/DrawTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qv {

inline constexpr int kForecastCapacity = 9;

// One forecast of a list: up to 10 numbers with a sorte. The row's id ("N°") is its
// place in the list, 1 for the first, so removing a forecast renumbers the rest.
struct Forecast {
    int sorte = 0;                                // 1 ambata, 2 ambo ...; 0 is the blank entry
    std::array<int, kForecastNumbers> numbers{};  // number cells in the order added; 0 = empty cell
    bool active = true;                           // the "N°" cell's active colour
    int covered = 0;                              // "Coperti" (spy) or "Esiti" (workbench, followers)
    int hitEvents = 0;                            // "Totali" (spy) or "ET" (workbench)
    double coveredPercent = -1;                   // flood bar of "Coperti" after a verification; < 0 none
    bool coveredShown = true;                     // "Coperti" holds a count (false: the cell is empty)
    bool eventsShown = false;                     // "Totali" holds a count: verified, or brought by the add

    // A blank or 0 sorte asks for nothing: such a forecast is not played.
    bool played() const { return sorte > 0; }
    NumberMask set() const
    {
        NumberMask m;
        for (int n : numbers)
            m.set(n);
        return m;
    }
    // How many numbers it has (non-empty cells).
    int size() const
    {
        int k = 0;
        for (int n : numbers)
            k += n != 0;
        return k;
    }
    QString sorteText() const { return sorte > 0 ? QString::number(sorte) : QString(); }
};

// Why an add left the list unchanged. Every refusal but CasesRefused is silent in the
// windows.
enum class AddRefusal {
    None,            // added
    Full,            // the list already holds its capacity
    NoCandidate,     // no row selected, or a row without numbers
    RepeatedNumber,  // the candidate holds a number twice (the pair 90-90 among them)
    ZeroScore,       // a ranked candidate that covers no case
    BadNumber,       // a value outside 1..90, or more numbers than the list's cells
    AllCovered,      // the covered count shown already reaches the cases asked for
    CasesRefused     // a candidate to count on a list of cases whose windows are refused
                     // (windowDrawsRefusal()): the one refusal the windows tell
};

// The forecast list of the spy window, and of the workbench and followers windows
// with their own capacity and number cells. Holds the rows; adding with coverage,
// removing with the case marks and verifying live in ForecastVerification.
class ForecastList {
public:
    explicit ForecastList(int capacity = kForecastCapacity, int maxNumbers = kForecastNumbers);

    int size() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    bool full() const { return size() >= m_capacity; }
    static int idOf(int row) { return row + 1; }

    // Rows are 0-based here; the grid shows row r as forecast id r + 1.
    const Forecast &at(int row) const { return m_items[static_cast<std::size_t>(row)]; }
    Forecast &at(int row) { return m_items[static_cast<std::size_t>(row)]; }
    const std::vector<Forecast> &items() const { return m_items; }
    bool validRow(int row) const { return row >= 0 && row < size(); }

    // The refusal an append would give, without changing anything.
    AddRefusal check(const ForecastCandidate &candidate) const;
    // Appends the candidate as an active forecast with the given sorte.
    AddRefusal append(const ForecastCandidate &candidate, int sorte);
    // Removes a row; later ids move up by one. False when there is no such row.
    bool remove(int row);
    void clear();

    // A click on "N°": active <-> inactive. Nothing is re-verified.
    bool toggle(int row);
    // Every forecast active ("Lbl_ET", configuration loads).
    void activateAll();
    // The Sorte cell's edit: the blank entry (0) or a whole number.
    bool setSorte(int row, int sorte);

    // A click on a number cell highlights that row's numbers; -1 for none.
    void highlight(int row) { m_highlighted = validRow(row) ? row : -1; }
    int highlightedRow() const { return m_highlighted; }

    // The Sorte column's drop-down list: a blank entry and 1 to 5.
    static const QStringList &sorteChoices();
    // The Sorte cell's text as a number: blank or no number reads 0, larger values than
    // 10 read 10 however many digits they have.
    static int sorteFromText(const QString &text);

private:
    std::vector<Forecast> m_items;
    int m_capacity;
    int m_maxNumbers;
    int m_highlighted = -1;
};

// The spy window's sorte for a candidate: the sorte of the last pair or triple search
// when it has a second number, else 1.
int sorteForCandidate(const ForecastCandidate &candidate, int searchSorte);

}  // namespace qv
