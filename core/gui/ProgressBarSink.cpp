#include "core/gui/ProgressBarSink.h"

#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {
int toBarUnits(double v)
{
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return static_cast<int>(std::min(std::round(v), static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

ProgressBarSink::ProgressBarSink(QProgressBar *bar) : m_bar(bar) {}

void ProgressBarSink::setMaximum(double max)
{
    if (!m_bar)
        return;
    const int m = std::max(1, toBarUnits(max));
    // QProgressBar resets a value that falls outside a new range; keep it at the edge instead.
    const int old = m_bar->value();
    quietly([&] {
        m_bar->setRange(0, m);
        m_bar->setValue(std::clamp(old, 0, m));
    });
    keepPainted();
    emptyAfterWork();
}

void ProgressBarSink::setValue(double value)
{
    if (!m_bar)
        return;
    const int v = std::clamp(toBarUnits(value), 0, m_bar->maximum());
    if (v != m_bar->value())
        quietly([&] { m_bar->setValue(v); });
    keepPainted();
    emptyAfterWork();
}

void ProgressBarSink::emptyAfterWork()
{
    if (*m_emptyQueued)
        return;
    // The work runs on this thread, so the event loop comes back only once it is over.
    *m_emptyQueued = true;
    QTimer::singleShot(0, m_bar, [bar = m_bar, queued = m_emptyQueued] {
        *queued = false;
        if (bar)
            bar->setValue(bar->minimum());
    });
}

template <typename Change> void ProgressBarSink::quietly(Change &&change)
{
    // A bar repaints itself inside setValue whenever its text or a pixel of it changes,
    // which on a loop of thousands of steps costs more than the loop: the value moves
    // with the bar's updates off, keepPainted paints it on its own schedule, and the
    // updates come back on as soon as control returns to the event loop.
    if (m_bar->updatesEnabled()) {
        m_bar->setUpdatesEnabled(false);
        QTimer::singleShot(0, m_bar, [bar = m_bar] {
            if (bar)
                bar->setUpdatesEnabled(true);
        });
    }
    change();
}

void ProgressBarSink::keepPainted()
{
    if (m_sincePaint.isValid() && m_sincePaint.elapsed() < kPaintIntervalMs)
        return;
    m_sincePaint.start();
    // Paint the bar itself and run nothing else: processing events here would let queued
    // work of other windows (a finished download, a timer) run in the middle of a command.
    // A bar kept quiet stays so afterwards: the one return to the event loop that its
    // first quiet change scheduled turns its updates back on.
    const bool quiet = !m_bar->updatesEnabled();
    if (quiet)
        m_bar->setUpdatesEnabled(true);
    m_bar->repaint();
    if (quiet)
        m_bar->setUpdatesEnabled(false);
}

}  // namespace qv
