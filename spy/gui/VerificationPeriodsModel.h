#pragma once

#include "spy/VerificationPeriods.h"

#include <QAbstractTableModel>
#include <QColor>

namespace qv {

// The verification-periods strip as a table model that answers every cell on demand
// from the periods, so a strip of millions of cells costs no memory. The grid's header
// row is the horizontal header and its case-number column the vertical header: model
// cell (r, c) is grid cell (r + 1, c + 1).
class VerificationPeriodsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VerificationPeriodsModel(QObject *parent = nullptr);

    void setPeriods(VerificationPeriods periods);
    const VerificationPeriods &periods() const { return m_periods; }

    // The back colour of a grid cell (row 0 and columns 0..2 included).
    QColor backColor(int gridRow, int gridCol) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    VerificationPeriods m_periods;
};

}  // namespace qv
