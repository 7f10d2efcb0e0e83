#pragma once

#include "ambata/NinetyDelayDistribution.h"

#include <QWidget>

namespace qv {

// "pic1": the occurrences of the studied number on one wheel as a timeline. The
// horizontal axis spans the whole archive, draws 1..axisEnd, so a range shows where it
// lies in the archive; each occurrence is a vertical bar whose height is the delay
// before it, against a vertical axis from 0 to the largest delay. The bars of the
// largest delay are red and their dates written in red under the title. Everything is
// laid out from the widget's current size, so the chart follows the window's.
class AmbateFrmNNDelayChart : public QWidget {
    Q_OBJECT
public:
    explicit AmbateFrmNNDelayChart(QWidget *parent = nullptr);

    void setDistribution(const DelayDistribution &dist);
    void clear();

    bool isEmpty() const { return !m_shown; }
    // "Distribuzione del n° 90  Presenze = 12    Rit.Max = 40"
    QString title() const;

    // Where the plot lies and where a bar of a draw and delay is drawn, for the current size.
    QRect plotArea() const;
    int barX(int draw) const;
    int barTop(int delay) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawAxes(class QPainter &p, const QRect &plot) const;

    DelayDistribution m_dist;
    bool m_shown = false;
};

}  // namespace qv
