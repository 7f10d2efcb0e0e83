#pragma once

#include "analysis/CaseHandOver.h"

namespace qv {

class WindowRegistry;

// A window that takes cases from another window (the followers window takes the
// workbench's cases). The sender reaches it through the window registry only.
class CaseHandOverTarget {
public:
    virtual ~CaseHandOverTarget() = default;
    // Replaces the window's case list with the handed cases; the window's own choices
    // (reference draw, wheel, case count of its own search) keep their values.
    virtual void receiveCases(const CaseHandOver &handOver) = 0;
};

// Shows the followers window (made on first use, brought to the front) and hands it the
// cases. False when no such window is registered or it could not be made.
bool handCasesToFollowers(WindowRegistry &windows, const CaseHandOver &handOver);

}  // namespace qv
