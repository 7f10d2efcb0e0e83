/*
 * Serves one MonitorStrip as a table. Row 0 holds the titles and the header band, and row n ≥ 1
 * maps to strip.rows[n - 1]. The five case columns come before kStripCells strip columns. Text and
 * colours are computed on every call from the strip and the shared draw table, and data() only
 * dispatches by role. setStrip swaps both inside a model reset.
 */
#include "precursors/gui/MonitorStripModel.h"

#include "core/Tables.h"
#include "precursors/gui/PrecursorColours.h"

namespace qv {

namespace {

const QStringList &titles()
{
    // These titles fill columns 0..4 of row 0; QStringList::value returns an empty string for any
    // index past them.
    static const QStringList t{QStringLiteral("Prog/Rit"), QStringLiteral("N° Estr"), QStringLiteral("Data Estraz  "),
                               QStringLiteral("Inizio"), QStringLiteral("Fine  ")};
    return t;
}

// Empty cells, and any value the switch does not handle, are painted white.
QColor stripColor(MonitorCell c)
{
    switch (c) {
    case MonitorCell::Gap:
        return Palette::Cyan;
    case MonitorCell::Window:
        return Palette::Green;
    case MonitorCell::Hit:
        return PrecursorColours::Red;
    case MonitorCell::Empty:
        break;
    }
    return Palette::White;
}

}  // namespace

MonitorStripModel::MonitorStripModel(QObject *parent) : QAbstractTableModel(parent) {}

void MonitorStripModel::setStrip(MonitorStrip strip, std::shared_ptr<const DrawTable> table)
{
    beginResetModel();
    m_strip = std::move(strip);
    m_table = std::move(table);
    endResetModel();
}

// Row 1 maps to rows[0]; row 0, or a row past the end, gives nullptr.
const MonitorRow *MonitorStripModel::caseRow(int row) const
{
    return row >= 1 && row <= static_cast<int>(m_strip.rows.size()) ? &m_strip.rows[static_cast<std::size_t>(row - 1)]
                                                                    : nullptr;
}

// With referenceDraw 1000 and headerCells 3, header cells i = 0..2 stand for draws 999, 998 and
// 997, and i = 3 gives 0. On a case row only non-empty cells report drawAt(i).
int MonitorStripModel::cellDraw(int row, int col) const
{
    const int i = col - kFirstStripColumn;
    if (i < 0 || i >= kStripCells)
        return 0;
    if (row == 0)
        return i < m_strip.headerCells ? m_strip.referenceDraw - 1 - i : 0;
    const MonitorRow *r = caseRow(row);
    return r && r->cells[static_cast<std::size_t>(i)] != MonitorCell::Empty ? r->drawAt(i) : 0;
}

int MonitorStripModel::caseDraw(int row) const
{
    const MonitorRow *r = caseRow(row);
    return r ? r->source.draw : 0;
}

QString MonitorStripModel::text(int row, int col) const
{
    if (col >= kFirstStripColumn) {
        const int d = cellDraw(row, col);
        return d ? QString::number(d) : QString();
    }
    if (row == 0)
        return col >= 0 ? titles().value(col) : QString();
    const MonitorRow *r = caseRow(row);
    if (!r)
        return {};
    switch (col) {
    case ProgDelay:
        // The row number is padded to three digits, then followed by the delay: row 7 with delay
        // 12 shows "007 12".
        return QStringLiteral("%1 %2").arg(row, 3, 10, QLatin1Char('0')).arg(r->delay);
    case CaseDraw:
        return QString::number(r->source.draw);
    case Date:
        return m_table ? m_table->date(r->source.draw) : QString();
    case Start:
        return QString::number(r->source.start);
    case End:
        // End is the draw just before the case draw.
        return QString::number(r->source.draw - 1);
    default:
        return {};
    }
}

QColor MonitorStripModel::backColor(int row, int col) const
{
    if (col >= kFirstStripColumn) {
        // Header cells are dark orange only where they stand for a draw.
        if (row == 0)
            return cellDraw(row, col) ? Palette::DarkOrange : Palette::White;
        const MonitorRow *r = caseRow(row);
        return r ? stripColor(r->cells[static_cast<std::size_t>(col - kFirstStripColumn)]) : Palette::White;
    }
    const MonitorRow *r = caseRow(row);
    if (col == ProgDelay)
        return r ? PrecursorColours::caseMarkColor(r->source.mark).value_or(PrecursorColours::buttonFace())
                 : PrecursorColours::buttonFace();
    return r && (col == CaseDraw || col == Date) ? Palette::LightYellow : Palette::White;
}

QColor MonitorStripModel::foreColor(int row, int col) const
{
    // On case rows a strip cell's foreground equals its background, so its draw number cannot be
    // seen.
    if (row >= 1 && col >= kFirstStripColumn)
        return backColor(row, col);
    if (row >= 1 && (col == Start || col == End))
        return PrecursorColours::Blue;
    return PrecursorColours::Black;
}

int MonitorStripModel::rowCount(const QModelIndex &parent) const
{
    // Row 0 is always counted, so an empty strip still shows its titles.
    return parent.isValid() ? 0 : static_cast<int>(m_strip.rows.size()) + 1;
}

int MonitorStripModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant MonitorStripModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::BackgroundRole:
        return backColor(index.row(), index.column());
    case Qt::ForegroundRole:
        return foreColor(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

}  // namespace qv
