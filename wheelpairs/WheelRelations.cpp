/*
 * Builds the fixed relation tables between wheels once and answers whether two wheels, or which
 * wheels, stand in any chosen relation.
 */
#include "wheelpairs/WheelRelations.h"

namespace qv {

namespace {
// The order gives each wheel its index 0 to 10, the national wheel last.
enum Wheel { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

constexpr unsigned bits(std::initializer_list<int> wheels)
{
    unsigned b = 0;
    for (int w : wheels)
        b |= 1U << w;
    return b;
}

void pair(WheelRelations::Table &t, int a, int b)
{
    t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
    t[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
}
}  // namespace

// The modulo closes the ring, pairing VE with BA.
WheelRelations::WheelRelations()
{
    // The ten regional wheels form a ring; the national wheel has no neighbour.
    for (int w = BA; w <= VE; ++w)
        pair(m_adjacent, w, (w + 1) % 10);
    for (int w = BA; w <= MI; ++w) {
        // Five diametral pairs, w with w + 5, and five twin pairs, w with 9 - w; FI and RO are
        // paired by both.
        pair(m_diametral, w, w + 5);
        pair(m_twin, w, 9 - w);
    }
    m_gmtv = bits({GE, MI, TO, VE});
    m_cfrz = bits({CA, FI, RO, NZ});
    m_bnp = bits({BA, NA, PA});
}

bool WheelRelations::related(int g, int w, const WheelRelationChoice &c) const
{
    if (g < 0 || w < 0 || g >= kWheelCount || w >= kWheelCount || g == w)
        return false;
    const auto gi = static_cast<std::size_t>(g);
    const auto wi = static_cast<std::size_t>(w);
    // Tutte relates any two different wheels, the national one included.
    return c.all || (c.adjacent && m_adjacent[gi][wi]) || (c.diametral && m_diametral[gi][wi]) ||
           (c.twin && m_twin[gi][wi]) || (c.gmtv && inGmtv(g) && inGmtv(w)) || (c.cfrz && inCfrz(g) && inCfrz(w)) ||
           (c.bnp && inBnp(g) && inBnp(w));
}

unsigned WheelRelations::relatedMask(int g, const WheelRelationChoice &choice) const
{
    unsigned m = 0;
    for (int w = 0; w < kWheelCount; ++w)
        if (related(g, w, choice))
            m |= 1U << w;
    return m;
}

}  // namespace qv
