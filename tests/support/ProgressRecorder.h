#pragma once

#include "core/Progress.h"

#include <vector>

namespace qv::test {

// A progress bar that keeps every maximum and value it was given, in order.
struct ProgressRecorder final : ProgressSink {
    std::vector<double> maxima, values;
    void setMaximum(double m) override { maxima.push_back(m); }
    void setValue(double v) override { values.push_back(v); }
};

}  // namespace qv::test
