/*
 * Serves the verification-periods strip to a view as a table model. Model cell (r, c) reads the
 * periods at (r + 1, c + 1), and row 0 and column 0 of the periods feed the headers. setPeriods
 * wraps the replacement in a model reset, so attached views reread everything. data and headerData
 * take text from the periods, and backColor picks each cell's colour by region.
 */
#include "spy/gui/VerificationPeriodsModel.h"

#include "spy/gui/SpyColours.h"

#include <QApplication>
#include <QPalette>

namespace qv {

namespace {
constexpr int kDrawCol = 1;
constexpr int kDateCol = 2;
}  // namespace

VerificationPeriodsModel::VerificationPeriodsModel(QObject *parent) : QAbstractTableModel(parent) {}

void VerificationPeriodsModel::setPeriods(VerificationPeriods periods)
{
    beginResetModel();
    m_periods = std::move(periods);
    endResetModel();
}

QColor VerificationPeriodsModel::backColor(int gridRow, int gridCol) const
{
    // The corner is yellow; the other header cells take the application's button colour.
    if (gridRow == 0 && gridCol == 0)
        return SpyColours::Yellow;
    if (gridRow == 0 || gridCol == 0)
        return QApplication::palette().color(QPalette::Button);
    if (gridCol == kDrawCol)
        return Palette::LightGreen;
    if (gridCol == kDateCol)
        return Palette::LightYellow;
    // Every other cell takes the strip colour of its value in the periods.
    return SpyColours::stripColor(m_periods.cell(gridRow, gridCol));
}

int VerificationPeriodsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_periods.caseRows();
}

int VerificationPeriodsModel::columnCount(const QModelIndex &parent) const
{
    // Grid column 0 is the vertical header, so the model has one column fewer. Empty periods give
    // no columns.
    return parent.isValid() || m_periods.empty() ? 0 : m_periods.columnCount() - 1;
}

QVariant VerificationPeriodsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The shift by one: model (0, 0) is grid cell (1, 1).
    const int r = index.row() + 1;
    const int c = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        // Only the columns before the strip carry text; strip cells show their colour alone.
        return c < VerificationPeriods::kFirstStripColumn ? QVariant(m_periods.text(r, c)) : QVariant();
    case Qt::BackgroundRole:
        return backColor(r, c);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant VerificationPeriodsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_periods.text(0, section + 1);
    return m_periods.text(section + 1, 0);
}

}  // namespace qv
