#pragma once

#include "core/DrawTable.h"
#include "wheelpairs/PivotAmboOptions.h"

#include <array>

namespace qv {

// The fixed relations between the wheels that a pivot-ambo case may join: every
// pair entered both ways, no wheel related to itself.
class WheelRelations {
public:
    using Table = std::array<std::array<bool, kWheelCount>, kWheelCount>;

    WheelRelations();

    bool inGmtv(int w) const { return inGroup(m_gmtv, w); }
    bool inCfrz(int w) const { return inGroup(m_cfrz, w); }
    bool inBnp(int w) const { return inGroup(m_bnp, w); }

    // True when w may be the second wheel of a case whose first wheel is g under the
    // chosen relations (ORed); never for g == w or wheels outside 0..10.
    bool related(int g, int w, const WheelRelationChoice &choice) const;

    // The bit set of every second wheel related to g.
    unsigned relatedMask(int g, const WheelRelationChoice &choice) const;

private:
    static bool inGroup(unsigned group, int w) { return w >= 0 && w < kWheelCount && ((group >> w) & 1U); }

    Table m_adjacent{};
    Table m_diametral{};
    Table m_twin{};
    unsigned m_gmtv = 0;
    unsigned m_cfrz = 0;
    unsigned m_bnp = 0;
};

}  // namespace qv
