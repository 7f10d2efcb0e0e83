#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace qv {

// The play wheels of a computation: flag w for wheel 0..10.
using PlayWheels = std::array<bool, kWheelCount>;

// The wheels 0..10 of the shared selection (its index 11, "every wheel", is no wheel).
PlayWheels playWheelsOf(const std::array<bool, 12> &wheelSelected);
// The wheels of a bit set: bit w for wheel w.
PlayWheels playWheelsOf(unsigned wheelBits);

// Which cases of the list a computation reads; a value outside these reads none.
enum class CaseFilter {
    Uncovered,   // not covered by an active forecast (a pending case counts as uncovered)
    All,         // every case, covered or not
    WithoutHit,  // no hit recorded by the last verification ("C" empty)
};

inline constexpr int kNoDrawLimit = std::numeric_limits<int>::max();

// The cases a computation reads and how far their windows go.
struct WindowScope {
    CaseFilter cases = CaseFilter::Uncovered;
    int lastDraw = kNoDrawLimit;  // draws after it are not read
};

// The most window draws, over every chosen case, that a computation over case windows
// reads: each case's window counts only the draws of the table it meets, and a draw held
// by several windows counts once for each. A window asks for 200 cases of 20 Colpi at
// most (4,000 draws); a list made by hand past this bound is refused, never read, so that
// no list of cases times Colpi can take the machine's memory.
inline constexpr std::int64_t kMaxWindowDraws = 1'000'000;

// The window draws the chosen cases read, each window held to the table.
std::int64_t windowDrawCount(const DrawTable &table, const CaseList &cases, const WindowScope &scope);

// Why a list of cases past kMaxWindowDraws is not read, for the user. Every computation
// over case windows that is handed such a list counts nothing and, given a place for it,
// hands this reason back.
QString windowDrawsRefusal();

// True when two scopes read the same windows of the cases (the usual case: both end
// past every case's window), so the windows need reading only once.
bool sameWindows(const CaseList &cases, const WindowScope &a, const WindowScope &b);

// The play windows ("Inizio" .. "End") of the chosen cases, read once from the draw
// table as one number set per draw and play wheel, so that every count over them is a
// run through one flat array. A window whose End is below its Inizio is empty; draws
// outside the archive hold no numbers, so a window is read only within the archive.
class CaseWindows {
public:
    struct Window {
        int caseIndex = 0;  // index in the case list (0 = the newest case)
        int firstDraw = 0;  // "Inizio", or draw 1 when it lies before the archive
        int drawCount = 0;  // draws read, 0 for an empty window
        int offset = 0;     // index in masks() of the first draw's first play wheel
    };

    // Reads no window at all when the chosen windows hold more than kMaxWindowDraws
    // draws: every count over them is then empty and refused() says so.
    CaseWindows(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels, WindowScope scope);

    bool refused() const { return m_refused; }
    // refused(), with the reason for the user written to *why (when given) if so: what a
    // computation over the windows hands back instead of counts.
    bool refused(QString *why) const;

    // The windows of the chosen cases, newest case first.
    const std::vector<Window> &windows() const { return m_windows; }
    int windowCount() const { return static_cast<int>(m_windows.size()); }
    // The play wheels in ascending order; the masks of one draw follow this order.
    const std::vector<int> &wheels() const { return m_wheels; }
    int wheelCount() const { return static_cast<int>(m_wheels.size()); }
    // Every (window, draw, play wheel) number set, window by window, draw by draw.
    const std::vector<NumberMask> &masks() const { return m_masks; }
    // The play wheels' number sets of draw j (0-based) of a window.
    std::span<const NumberMask> draw(const Window &w, int j) const
    {
        return {m_masks.data() + w.offset + static_cast<std::size_t>(j) * m_wheels.size(), m_wheels.size()};
    }

private:
    std::vector<Window> m_windows;
    std::vector<int> m_wheels;
    std::vector<NumberMask> m_masks;
    bool m_refused = false;
};

}  // namespace qv
