/*
 * Serves the checked update rows to a FlexGrid cell by cell: column 1 is the date, and columns
 * from 2 on are the wheels in order. Text and colours come from the UpdateRowCheck of each row,
 * and widestTexts supplies sample texts for measuring column widths.
 */
#include "archive/gui/UpdateCheckRows.h"

#include "core/Tables.h"

namespace qv {

QString UpdateCheckRows::text(int row, int col) const
{
    // The row is not range-checked; the caller passes 0..rowCount()-1.
    const UpdateRowCheck &c = m_rows[static_cast<std::size_t>(row)];
    if (col == kDateColumn)
        return c.row.dateText;
    // Column 2 is wheel 0, and column 12 is wheel 10; any column outside the wheels gets an empty
    // text.
    const int wheel = col - kFirstWheelColumn;
    if (wheel >= 0 && wheel < kWheelCount)
        return c.row.fields[static_cast<std::size_t>(wheel)];
    return QString();
}

FlexGridSource::Look UpdateCheckRows::look(int row, int col) const
{
    const UpdateRowCheck &c = m_rows[static_cast<std::size_t>(row)];
    Look look;
    if (col == kDateColumn) {
        if (c.dateOrange())
            look.back = Palette::Orange;
        if (c.dateRedBold()) {
            look.fore = Palette::Red;
            look.bold = true;
        }
    } else if (c.wheelGreen(col - kFirstWheelColumn)) {
        look.back = Palette::Green;
    }
    return look;
}

QStringList UpdateCheckRows::widestTexts(int col) const
{
    // The reader takes only dates "dd/mm/yyyy" and wheel fields of 14 characters.
    if (col == kDateColumn)
        return {QStringLiteral("00/00/0000")};
    if (col >= kFirstWheelColumn && col < kFirstWheelColumn + kWheelCount)
        return {QStringLiteral("00-00-00-00-00")};
    return {};
}

}  // namespace qv
