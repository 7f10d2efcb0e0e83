#pragma once

// Small in-memory archives for the control tests, and the made-up draws the archive
// page tests store.

#include "core/AppState.h"
#include "core/DrawTable.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace qvtest {

// Draw d (1-based) falls every third day from 4 January 2000.
inline QString dateOf(int d) { return QDate(2000, 1, 4).addDays(3 * (d - 1)).toString(QStringLiteral("dd/MM/yyyy")); }

inline std::vector<qv::DrawRecord> records(int n)
{
    std::vector<qv::DrawRecord> out(static_cast<std::size_t>(n));
    for (int d = 1; d <= n; ++d) {
        qv::DrawRecord &r = out[static_cast<std::size_t>(d - 1)];
        r.date = dateOf(d);
        for (int w = 0; w < qv::kWheelCount; ++w)
            for (int p = 0; p < qv::kPositions; ++p)
                r.numbers[w][p] = static_cast<std::uint8_t>((d + 7 * w + 13 * p) % 90 + 1);
    }
    return out;
}

// A table of n draws; lastDrawIndex below n stands for a partial re-read, a model
// archive starting after draw 1 for a raised first model draw.
inline std::shared_ptr<qv::DrawTable> table(std::vector<qv::DrawRecord> recs, int lastDrawIndex = -1,
                                            int firstModel = 1)
{
    auto t = std::make_shared<qv::DrawTable>(std::move(recs));
    t->buildModelOrder(firstModel);
    if (lastDrawIndex >= 0)
        t->setLastDrawIndex(lastDrawIndex);
    return t;
}

inline std::shared_ptr<qv::DrawTable> table(int n, int lastDrawIndex = -1, int firstModel = 1)
{
    return table(records(n), lastDrawIndex, firstModel);
}

// An app state on a throwaway folder.
struct StateFixture {
    QTemporaryDir dir;
    qv::AppState state{dir.path()};
};

}  // namespace qvtest
