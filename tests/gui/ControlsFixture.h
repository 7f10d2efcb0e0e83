#pragma once

// Small in-memory archives for the control tests, and the made-up draws the archive
// page tests store.

#include "core/AppState.h"
#include "core/DrawTable.h"
#include "tests/support/SteppedDraws.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace qv::test {

using qv::test::dateOf;
using qv::test::draws;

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
    return table(draws(n), lastDrawIndex, firstModel);
}

// An app state on a throwaway folder.
struct StateFixture {
    QTemporaryDir dir;
    qv::AppState state{dir.path()};
};

}  // namespace qv::test
