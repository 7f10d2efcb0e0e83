#pragma once

#include "archive/UpdateCheck.h"
#include "platform/gui/FlexGridSource.h"

#include <vector>

namespace qv {

// The rows of an update check as the update list shows them, read on demand: column 1
// the date (orange when the archive lacks the draw, red and bold when a wheel differs),
// columns 2..12 the wheels as the text gives them (green when equal to the archive).
class UpdateCheckRows final : public FlexGridSource {
public:
    explicit UpdateCheckRows(std::vector<UpdateRowCheck> rows) : m_rows(std::move(rows)) {}

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    QString text(int row, int col) const override;
    Look look(int row, int col) const override;
    QStringList widestTexts(int col) const override;
    bool boldInColumn(int col) const override { return col == kDateColumn; }

    static constexpr int kDateColumn = 1;
    static constexpr int kFirstWheelColumn = 2;

private:
    std::vector<UpdateRowCheck> m_rows;
};

}  // namespace qv
