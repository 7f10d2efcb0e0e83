#pragma once

// A grid's shown texts as lists, for tests that compare a column or a row with what the
// computation gives.

#include "platform/gui/FlexGridModel.h"
#include "platform/gui/RowHighlight.h"

#include <QList>

#include <QStringList>

namespace qv::test {

// The texts of column c below the fixed rows, top to bottom.
inline QStringList columnTexts(const qv::FlexGridModel &grid, int c)
{
    QStringList out;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        out << grid.text(r, c);
    return out;
}

// The texts of row r, left to right, fixed columns included.
inline QStringList rowTexts(const qv::FlexGridModel &grid, int r)
{
    QStringList out;
    for (int c = 0; c < grid.cols(); ++c)
        out << grid.text(r, c);
    return out;
}

// The data rows painted in the row highlight's colour at column c, as the user sees them.
inline QList<int> highlightedRows(const qv::FlexGridModel &grid, int c)
{
    QList<int> out;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (grid.backColor(r, c) == qv::RowHighlight::highlightColor())
            out << r;
    return out;
}

}  // namespace qv::test
