#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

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
    // Texts that stand for the widest cells a column can show (the widest of them sets
    // its width; boldInColumn says whether they may be bold), so that the column is sized
    // without measuring every cell; no text at all means the cells are measured.
    virtual QStringList widestTexts(int /*col*/) const { return {}; }
    virtual bool boldInColumn(int /*col*/) const { return false; }
};

}  // namespace qv
