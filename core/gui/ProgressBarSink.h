#pragma once

#include "core/Progress.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QProgressBar;

namespace qv {

// Shows a long computation's progress on a bar while the computation keeps the
// user-interface thread: values are clamped into 0..maximum, and pending paint events
// are processed now and then (user input is not), so the window stays painted. Once the
// work has returned to the event loop the bar is empty again, so a full bar never
// stands for work that is over.
class ProgressBarSink final : public ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar *bar);

    // A maximum below 1 is taken as 1; a value left above a new maximum drops to it.
    void setMaximum(double max) override;
    void setValue(double value) override;

    // The longest wait between two rounds of painting while values keep coming.
    static constexpr int kPaintIntervalMs = 40;

private:
    template <typename Change> void quietly(Change &&change);
    void keepPainted();
    void emptyAfterWork();

    QPointer<QProgressBar> m_bar;
    QElapsedTimer m_sincePaint;
    // Set while an emptying waits for the event loop, so a loop of steps queues one.
    std::shared_ptr<bool> m_emptyQueued = std::make_shared<bool>(false);
};

}  // namespace qv
