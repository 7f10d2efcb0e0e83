#pragma once

#include <functional>

namespace qv {

// What a long computation reports: the maximum of the loop to come and the current
// step. The main window maps it to its bars; tests pass nothing or a recorder.
struct ProgressSink {
    virtual ~ProgressSink() = default;
    virtual void setMaximum(double max) = 0;
    virtual void setValue(double value) = 0;
};

// A sink that does nothing, for callers that show no progress.
struct NullProgress final : ProgressSink {
    void setMaximum(double) override {}
    void setValue(double) override {}
};

}  // namespace qv
