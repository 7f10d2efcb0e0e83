#pragma once

#include "analysis/ForecastList.h"
#include "core/DrawTable.h"
#include "core/Random.h"
#include "tests/support/SearchFixtures.h"

#include <QApplication>

#include <memory>

// What several benchmark files stand on.
namespace qv::bench {

// Widgets need an application; the benchmarks run without a display. It is never
// deleted: tearing Qt down among the static destructors at exit is not safe.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quirvale_bench";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The full archive: 9999 synthetic draws from the generator's start state, every wheel
// drawn from the first draw, made once for the whole run.
inline const std::shared_ptr<const DrawTable> &fullArchivePtr()
{
    static const std::shared_ptr<const DrawTable> table = [] {
        Random random;
        return std::make_shared<const DrawTable>(test::syntheticArchive(kMaxDraws, random));
    }();
    return table;
}
inline const DrawTable &fullArchive()
{
    return *fullArchivePtr();
}

// Nine forecasts of growing size, with numbers spread over 1..90.
inline ForecastList nineForecasts()
{
    ForecastList list;
    for (int f = 0; f < kForecastCapacity; ++f) {
        ForecastCandidate c;
        for (int j = 0; j <= f && j < kForecastNumbers; ++j)
            c.numbers[static_cast<std::size_t>(j)] = 1 + (f * 11 + j * 7) % 89;
        list.append(c, f < 3 ? 1 : 2);
    }
    return list;
}

}  // namespace qv::bench
