#pragma once

#include "analysis/OccurrenceIndex.h"

namespace qv {

class AppState;

// What the two pages of the cycle window take from the frame around them: the reference
// draw, the wheel strip and the occurrences of the 90.
class CycleFrame {
public:
    virtual ~CycleFrame() = default;

    virtual AppState &appState() = 0;
    // The value of the reference bar at its last change; 0 before the first one.
    virtual int referenceDraw() const = 0;
    // Reads the strip into the window's wheel flags, which both pages share, and
    // returns them as bits (bit w for wheel w).
    virtual unsigned readWheels() = 0;
    // The wheel flags as the last analysis of either page read them.
    virtual unsigned wheelsRead() const = 0;
    virtual const OccurrenceIndex &ninety() = 0;
};

}  // namespace qv
