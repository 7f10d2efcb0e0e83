#pragma once

#include "platform/gui/FlexGridSource.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"

#include <memory>
#include <vector>

namespace qv {

// The rows of the stored-tables grid read on demand: "NC", "Denominazione", "Riga" and
// "Numeri" of each stored row, and once evaluated the hits by wheel (empty for none, on
// light green), "CC" (bold on yellow), "TOT" and "RIT" (on cyan, empty without a delay).
class StoredTableRows final : public FlexGridSource {
public:
    enum Col { Blank, NC, Title, Riga, Numeri, FirstWheel, CC = FirstWheel + kWheelCount, TOT, RIT, ColCount };

    // Rows not evaluated yet: no outcome columns, no colours.
    explicit StoredTableRows(std::shared_ptr<const std::vector<StoredRow>> rows);
    // Evaluated rows: outcome i belongs to row i (rows without one show no outcome).
    StoredTableRows(std::shared_ptr<const std::vector<StoredRow>> rows, std::vector<StoredRowOutcome> outcomes);

    int rowCount() const override { return static_cast<int>(m_rows->size()); }
    QString text(int row, int col) const override;
    Look look(int row, int col) const override;
    QStringList widestTexts(int col) const override;
    bool boldInColumn(int col) const override { return m_evaluated && col == CC; }

private:
    std::shared_ptr<const std::vector<StoredRow>> m_rows;
    std::vector<StoredRowOutcome> m_outcomes;
    bool m_evaluated = false;
};

}  // namespace qv
