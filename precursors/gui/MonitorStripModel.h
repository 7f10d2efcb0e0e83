#pragma once

#include "precursors/MonitorStrip.h"

#include <QAbstractTableModel>
#include <QColor>

#include <memory>

namespace qv {

// The strip grid "Fg1" of the space-metric monitor, drawn from the strips of the last
// feed: row 0 holds the titles and the header band, rows 1.. one case each, newest
// first; column 5 + i of a case row stands for the draw d - 1 - i. A coloured strip cell
// holds its draw as text in its own colour, so only the colour shows.
class MonitorStripModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The case columns of a case row; row 0 holds their titles.
    enum Column : int { ProgDelay, CaseDraw, Date, Start, End };
    static constexpr int kFirstStripColumn = End + 1;
    static constexpr int kColumns = kFirstStripColumn + kStripCells;

    explicit MonitorStripModel(QObject *parent = nullptr);

    void setStrip(MonitorStrip strip, std::shared_ptr<const DrawTable> table);
    const MonitorStrip &strip() const { return m_strip; }

    QString text(int row, int col) const;
    QColor backColor(int row, int col) const;
    QColor foreColor(int row, int col) const;
    // The draw a strip or header cell stands for; 0 for an empty cell and columns 0..4.
    int cellDraw(int row, int col) const;
    // "N° Estr" of a case row; 0 on row 0.
    int caseDraw(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const MonitorRow *caseRow(int row) const;

    MonitorStrip m_strip;
    std::shared_ptr<const DrawTable> m_table;
};

}  // namespace qv
