/*
 * Paints one wheel's delay timeline. setDistribution stores a copy of the distribution and asks
 * for a repaint, and clear empties it. paintEvent draws the title line, the axes and one bar per
 * occurrence. plotArea, barX and barTop recompute the geometry from the current font and size on
 * every call, so the painting and any caller mapping draws to pixels agree.
 */
#include "ambata/gui/AmbateFrmNNDelayChart.h"

#include "core/Tables.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

const QColor kBarColour = Palette::BrightBlue;
const QColor kLongestColour = Palette::Red;
constexpr int kMargin = 4;
constexpr int kTicks = 4;  // intervals on each axis

}  // namespace

AmbateFrmNNDelayChart::AmbateFrmNNDelayChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pic1"));
    setAccessibleName(QStringLiteral("pic1"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AmbateFrmNNDelayChart::setDistribution(const DelayDistribution &dist)
{
    m_dist = dist;
    // m_shown tells a cleared chart from one holding a distribution; paintEvent draws nothing
    // while it is false.
    m_shown = true;
    update();
}

void AmbateFrmNNDelayChart::clear()
{
    m_dist = {};
    m_shown = false;
    update();
}

QString AmbateFrmNNDelayChart::title() const
{
    return QStringLiteral("Distribuzione del n° ") + QString::number(m_dist.number) + QStringLiteral("  Presenze = ") +
           QString::number(m_dist.presences()) + QStringLiteral("    Rit.Max = ") + QString::number(m_dist.maxDelay);
}

QSize AmbateFrmNNDelayChart::sizeHint() const
{
    return {800, 160};
}
QSize AmbateFrmNNDelayChart::minimumSizeHint() const
{
    return {300, 110};
}

QRect AmbateFrmNNDelayChart::plotArea() const
{
    const QFontMetrics fm(font());
    // Two text lines above (title and dates, then the dates of the longest delays),
    // the draw labels below, the delay labels on the left.
    const int top = 2 * fm.height() + 2 * kMargin;
    // The left margin fits the widest delay label but never less than four digits: a maxDelay of
    // 40 still reserves the width of "9999".
    const int left = fm.horizontalAdvance(QString::number(std::max(m_dist.maxDelay, 9999))) + 2 * kMargin;
    const int bottom = fm.height() + 2 * kMargin;
    // Half a four-digit label on the right leaves room for the last tick label centred on the
    // right end of the axis.
    const int right = fm.horizontalAdvance(QStringLiteral("9999")) / 2 + kMargin;
    return QRect(QPoint(left, top), QPoint(width() - 1 - right, height() - 1 - bottom));
}

int AmbateFrmNNDelayChart::barX(int draw) const
{
    const QRect plot = plotArea();
    // axisEnd below 1 is raised to 1 to avoid dividing by zero. x grows in proportion to draw /
    // axisEnd: with a plot width of 600 and an axisEnd of 1800, draw 900 lands 300 pixels right of
    // the left edge.
    const int axisEnd = std::max(m_dist.axisEnd, 1);
    return plot.left() + static_cast<int>(std::lround(static_cast<double>(draw) * plot.width() / axisEnd));
}

int AmbateFrmNNDelayChart::barTop(int delay) const
{
    const QRect plot = plotArea();
    // With no scale, or a delay of zero or less, the bar top is the baseline, giving a bar of no
    // height.
    if (m_dist.maxDelay <= 0 || delay <= 0)
        return plot.bottom();
    // Delays above maxDelay are clipped to full height. With a plot height of 100 and a maxDelay
    // of 40, a delay of 10 tops out 25 pixels above the bottom.
    const int clamped = std::min(delay, m_dist.maxDelay);
    return plot.bottom() -
           static_cast<int>(std::lround(static_cast<double>(clamped) * plot.height() / m_dist.maxDelay));
}

void AmbateFrmNNDelayChart::drawAxes(QPainter &p, const QRect &plot) const
{
    const QFontMetrics fm(font());
    p.setPen(palette().color(QPalette::Text));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // Draw indices along the bottom, delays up the left side.
    const int axisEnd = std::max(m_dist.axisEnd, 1);
    for (int i = 0; i <= kTicks; ++i) {
        // The ticks fall at quarters of axisEnd, with the first raised to draw 1: an axisEnd of
        // 1800 gives 1, 450, 900, 1350 and 1800.
        const int draw = std::max(1, axisEnd * i / kTicks);
        const int x = barX(draw);
        p.drawLine(x, plot.bottom(), x, plot.bottom() + kMargin);
        const QString text = QString::number(draw);
        const int w = fm.horizontalAdvance(text);
        // Each label is centred on its tick but never starts left of the plot or runs past the
        // widget's right edge.
        const int tx = std::clamp(x - w / 2, plot.left(), width() - w - 1);
        p.drawText(tx, plot.bottom() + kMargin + fm.ascent(), text);
    }
    if (m_dist.maxDelay <= 0)
        return;
    // With a small maxDelay the integer quarters repeat next to each other (a maxDelay of 2 gives
    // 0, 0, 1, 1, 2); previous skips the repeated ticks.
    int previous = -1;
    for (int i = 0; i <= kTicks; ++i) {
        const int delay = m_dist.maxDelay * i / kTicks;
        if (delay == previous)
            continue;
        previous = delay;
        const int y = barTop(delay);
        p.drawLine(plot.left() - kMargin, y, plot.left(), y);
        const QString text = QString::number(delay);
        p.drawText(plot.left() - kMargin - 2 - fm.horizontalAdvance(text), y + fm.ascent() / 2, text);
    }
}

void AmbateFrmNNDelayChart::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // A cleared chart keeps only its background.
    if (!m_shown)
        return;
    QPainter p(this);
    const QFontMetrics fm(font());
    const QRect plot = plotArea();
    const QColor text = palette().color(QPalette::Text);

    p.setPen(text);
    const QString heading = title();
    p.drawText((width() - fm.horizontalAdvance(heading)) / 2, kMargin + fm.ascent(), heading);
    // The first and last dates share the title line, at the left and the right.
    p.drawText(kMargin, kMargin + fm.ascent(), m_dist.firstDate());
    const QString last = m_dist.lastDate();
    p.drawText(width() - kMargin - fm.horizontalAdvance(last), kMargin + fm.ascent(), last);

    drawAxes(p, plot);

    // lineY is the second text line, under the title, where the dates of the longest delays are
    // written.
    const int lineY = 2 * kMargin + fm.height() + fm.ascent();
    for (const DelayOccurrence &o : m_dist.occurrences) {
        const int x = barX(o.draw);
        // Bars of a longest delay are red and all others blue, each one pixel wide from the
        // baseline up to barTop.
        p.setPen(QPen(o.longest ? kLongestColour : kBarColour, 1));
        p.drawLine(x, plot.bottom(), x, barTop(o.delay));
        if (o.longest) {
            // The date of a longest absence, kept inside the picture on the right.
            const int w = fm.horizontalAdvance(o.date);
            p.drawText(std::clamp(x - w / 2, 0, std::max(0, width() - w - kMargin)), lineY, o.date);
        }
    }
}

}  // namespace qv
