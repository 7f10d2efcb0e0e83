/*
 * Builds the presence grid from a header format string and rewrites it from a NinetyPresenceRow
 * list, one grid row per entry below the header. Each row gets its draw number and date. The
 * Wheels count and the orange wheel cells appear only when the row's wheel mask is not zero.
 */
#include "analysis/gui/NinetyPresenceGrid.h"

#include "core/Tables.h"

namespace qv {

NinetyPresenceGrid::NinetyPresenceGrid(QWidget *parent) : FlexGrid(parent, QStringLiteral("FgTut"))
{
    FlexGridModel *g = grid();
    FlexGridModel::Batch batch(*g);
    // The format's fourteen fields match Count: the count column, draw, date and one column per
    // wheel.
    g->setHeaderFormat(QStringLiteral("  |N° Estr|Data Estraz   |Ba|Ca|Fi|Ge|Mi|Na|Pa|Ro|To|V|Nz"), 0);
    for (int c = 0; c < Count; ++c)
        g->setColAlignment(c, Qt::AlignCenter);
}

void NinetyPresenceGrid::fill(const std::vector<NinetyPresenceRow> &rows, const DrawTable &table)
{
    FlexGridModel *g = grid();
    FlexGridModel::Batch batch(*g);
    // Dropping the old rows first gives every new cell its default look.
    g->setRows(1);
    g->setRows(static_cast<int>(rows.size()) + 1);
    int r = 1;
    for (const NinetyPresenceRow &row : rows) {
        g->setNumber(r, Draw, row.draw);
        g->setText(r, Date, table.date(row.draw));
        if (row.wheels != 0) {
            g->setNumber(r, Wheels, row.wheelCount());
            for (int w = 0; w < kWheelCount; ++w)
                if ((row.wheels >> w) & 1U)
                    g->setBackColor(r, FirstWheel + w, Palette::Orange);
        }
        ++r;
    }
}

}  // namespace qv
