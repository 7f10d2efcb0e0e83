/*
 * Serves the stored-tables grid from a shared, read-only row vector and an outcome vector matched
 * to it by index. text builds each cell, and look colours the outcome columns only once the rows
 * are evaluated. widestTexts gives sample strings from which the columns are sized.
 */
#include "spy/gui/StoredTableRows.h"

#include "core/Tables.h"

#include <algorithm>
#include <set>

namespace qv {

// Unevaluated rows: the outcome vector stays empty and m_evaluated stays false.
StoredTableRows::StoredTableRows(std::shared_ptr<const std::vector<StoredRow>> rows) : m_rows(std::move(rows)) {}

StoredTableRows::StoredTableRows(std::shared_ptr<const std::vector<StoredRow>> rows,
                                 std::vector<StoredRowOutcome> outcomes)
    : m_rows(std::move(rows)), m_outcomes(std::move(outcomes)), m_evaluated(true)
{
}

QString StoredTableRows::text(int row, int col) const
{
    // The row is not bounds-checked, so callers must pass 0..rowCount()-1.
    const std::size_t i = static_cast<std::size_t>(row);
    const StoredRow &r = (*m_rows)[i];
    switch (col) {
    case NC:
        return QString::number(r.columns);
    case Title:
        return r.title;
    case Riga:
        return QString::number(r.row);
    case Numeri:
        return r.composition;
    default:
        break;
    }
    // Rows without an outcome, and the Blank column, show nothing.
    if (i >= m_outcomes.size())
        return QString();
    const StoredRowOutcome &o = m_outcomes[i];
    if (col == CC)
        return QString::number(o.covered);
    if (col == TOT)
        return QString::number(o.hits);
    // A row never drawn shows an empty delay.
    if (col == RIT)
        return o.delay == kNeverDrawn ? QString() : QString::number(o.delay);
    if (col >= FirstWheel && col < FirstWheel + kWheelCount) {
        const int hits = o.wheelHits[static_cast<std::size_t>(col - FirstWheel)];
        // A wheel with zero hits shows an empty cell.
        return hits > 0 ? QString::number(hits) : QString();
    }
    return QString();
}

FlexGridSource::Look StoredTableRows::look(int, int col) const
{
    Look l;
    // Before evaluation no cell is coloured.
    if (!m_evaluated)
        return l;
    if (col >= FirstWheel && col < FirstWheel + kWheelCount)
        l.back = Palette::LightGreen;
    else if (col == CC) {
        l.back = Palette::Yellow;
        l.bold = true;
    } else if (col == RIT) {
        l.back = Palette::Cyan;
    }
    return l;
}

QStringList StoredTableRows::widestTexts(int col) const
{
    // Numbers by their most digits; titles are few, each one stands for itself; the
    // compositions are digits and dashes, so the longest is the widest.
    switch (col) {
    case Blank:
        return {QString()};
    case Title: {
        // The set drops duplicate titles, so each distinct title is measured once.
        std::set<QString> titles;
        for (const StoredRow &r : *m_rows)
            titles.insert(r.title);
        return QStringList(titles.begin(), titles.end());
    }
    case Numeri: {
        QString longest;
        for (const StoredRow &r : *m_rows)
            if (r.composition.size() > longest.size())
                longest = r.composition;
        return {longest};
    }
    default:
        break;
    }
    // The largest number the column shows; -1 while it shows none.
    long long widest = -1;
    for (std::size_t i = 0; i < m_rows->size(); ++i) {
        const StoredRow &r = (*m_rows)[i];
        long long v = -1;
        if (col == NC)
            v = r.columns;
        else if (col == Riga)
            v = r.row;
        else if (i < m_outcomes.size()) {
            const StoredRowOutcome &o = m_outcomes[i];
            if (col == CC)
                v = o.covered;
            else if (col == TOT)
                v = o.hits;
            else if (col == RIT)
                v = o.delay;  // never drawn (kNeverDrawn) sorts below every delay
            else if (col >= FirstWheel && col < FirstWheel + kWheelCount)
                v = o.wheelHits[static_cast<std::size_t>(col - FirstWheel)] > 0
                        ? o.wheelHits[static_cast<std::size_t>(col - FirstWheel)]
                        : -1;
        }
        widest = std::max(widest, v);
    }
    // fill replaces every digit with '0' and keeps the length, so a widest value of 137 yields
    // "000" and only the digit count sizes the column. A column with no number gets an empty
    // string.
    return {widest < 0 ? QString() : QString::number(widest).fill(QLatin1Char('0'))};
}

}  // namespace qv
