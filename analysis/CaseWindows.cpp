/*
 * Reads each chosen case's window into one flat array of number sets, one per draw and play wheel.
 * windowDrawCount sizes the windows first, and the constructor refuses to read them past
 * kMaxWindowDraws. Each Window records its offset into the array, and draw() indexes it by that
 * offset. sameWindows lets a caller skip a second read when two scopes give the same windows.
 */
#include "analysis/CaseWindows.h"

#include "core/DrawBounds.h"

#include <QLocale>

#include <algorithm>

namespace qv {

// Only the first kWheelCount flags are copied; index 11 is dropped.
PlayWheels playWheelsOf(const std::array<bool, 12> &wheelSelected)
{
    PlayWheels w{};
    std::copy_n(wheelSelected.begin(), kWheelCount, w.begin());
    return w;
}

// Bits at kWheelCount and above are ignored: for example, 0b101 plays wheels 0 and 2.
PlayWheels playWheelsOf(unsigned wheelBits)
{
    PlayWheels w{};
    for (int i = 0; i < kWheelCount; ++i)
        w[static_cast<std::size_t>(i)] = (wheelBits >> i) & 1U;
    return w;
}

namespace {
bool chosen(const CaseRecord &c, CaseFilter filter)
{
    switch (filter) {
    case CaseFilter::Uncovered:
        return !c.covered;
    case CaseFilter::WithoutHit:
        return c.hitColpo == 0;
    case CaseFilter::All:
        return true;
    }
    // A filter outside its values chooses no case.
    return false;
}

DrawRange windowWithin(const DrawTable &table, const CaseRecord &c, const WindowScope &scope)
{
    // The window ends at the earlier of the case's End and the scope's lastDraw; for example, End
    // 500 and lastDraw 450 give 450. clampToTable then holds the window to the table.
    return clampToTable(table, c.start, std::min(c.end, scope.lastDraw));
}
}  // namespace

std::int64_t windowDrawCount(const DrawTable &table, const CaseList &cases, const WindowScope &scope)
{
    std::int64_t draws = 0;
    for (const CaseRecord &c : cases.cases)
        if (const DrawRange r = windowWithin(table, c, scope); chosen(c, scope.cases) && !r.empty())
            draws += r.last - r.first + 1;
    return draws;
}

QString windowDrawsRefusal()
{
    return QStringLiteral("Troppe estrazioni da esaminare: i casi per i colpi superano %1 estrazioni. "
                          "Ridurre il numero dei casi o dei colpi.")
        .arg(QLocale(QLocale::Italian, QLocale::Italy).toString(static_cast<qlonglong>(kMaxWindowDraws)));
}

bool CaseWindows::refused(QString *why) const
{
    // *why is written only when the list was refused.
    if (m_refused && why)
        *why = windowDrawsRefusal();
    return m_refused;
}

bool sameWindows(const CaseList &cases, const WindowScope &a, const WindowScope &b)
{
    // Different filters choose different cases, so their windows cannot match.
    if (a.cases != b.cases)
        return false;
    for (const CaseRecord &c : cases.cases)
        if (std::min(c.end, a.lastDraw) != std::min(c.end, b.lastDraw))
            return false;
    return true;
}

CaseWindows::CaseWindows(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels, WindowScope scope)
{
    // The ascending loop gives m_wheels in ascending order, which is the order the masks of one
    // draw follow.
    for (int w = 0; w < kWheelCount; ++w)
        if (wheels[w])
            m_wheels.push_back(w);
    // Draws outside the table hold no numbers: each window is read only where it meets
    // the table, whatever draws its case gives.
    const std::int64_t slotCount = windowDrawCount(table, cases, scope);
    // A refused object keeps its windows and masks empty, so every count over it is empty.
    if (slotCount > kMaxWindowDraws) {
        m_refused = true;
        return;
    }
    // The reservation is exact: the window draws times the number of play wheels.
    m_masks.reserve(static_cast<std::size_t>(slotCount) * m_wheels.size());
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        if (!chosen(c, scope.cases))
            continue;
        const DrawRange r = windowWithin(table, c, scope);
        Window win;
        win.caseIndex = i;
        win.firstDraw = r.first;
        // A window that is empty still gets an entry, with drawCount 0, so windows() holds every
        // chosen case.
        win.drawCount = r.empty() ? 0 : r.last - r.first + 1;
        // The offset is the array's size before this window's masks are appended, which is where
        // draw(win, 0) starts.
        win.offset = static_cast<int>(m_masks.size());
        // With every wheel played, the table's own rows are the window's, draw by draw.
        const std::span<const NumberMask> rows =
            m_wheels.size() == kWheelCount ? table.wheelMasks(r.first, r.last) : std::span<const NumberMask>();
        // An empty span, whether because not every wheel is played or because the range is empty,
        // falls back to copying each draw's wheels one at a time.
        if (!rows.empty()) {
            m_masks.insert(m_masks.end(), rows.begin(), rows.end());
        } else {
            // Draws form the outer loop and wheels the inner one, matching draw()'s layout of
            // offset + j * wheelCount.
            for (int d = r.first; d <= r.last; ++d)
                for (int w : m_wheels)
                    m_masks.push_back(table.mask(d, w));
        }
        m_windows.push_back(win);
    }
}

}  // namespace qv
