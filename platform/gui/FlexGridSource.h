#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace qv {

// Data rows that a FlexGridModel reads on demand instead of keeping a stored text per
// cell: a list of thousands of draws then costs what its data costs, and the grid
// formats only the cells it shows. Rows are numbered from 0 in the source's own order;
// columns are the grid's columns. The data must stay as it is while the grid shows it.
class FlexGridSource {
public:
    // A cell's own look; what is unset shows the grid's default.
    struct Look {
        std::optional<QColor> back;
        std::optional<QColor> fore;
        bool bold = false;
    };

    virtual ~FlexGridSource() = default;
    virtual int rowCount() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual Look look(int /*row*/, int /*col*/) const { return {}; }
    // The widest text a column can show (and whether it may be bold), so that the column
    // is sized without measuring every cell; an empty text means the cells are measured.
    virtual QString widestText(int /*col*/) const { return {}; }
    virtual bool boldInColumn(int /*col*/) const { return false; }
};

}  // namespace qv
