#include "ambata/gui/AmbateFrmNNGrids.h"

#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "platform/gui/FlexGridModel.h"
#include "analysis/gui/CaseColours.h"

namespace qv::AmbateFrmNNGrids {

namespace {

constexpr int kMainRows = 20;
constexpr int kSelectedRow = 13;
constexpr int kAllRow = 15;
constexpr int kLastDelayCol = 3;  // "1" of the last-delays table

const QColor kWheelListFlood = Palette::DarkOrange;

void centreAll(FlexGridModel &g)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, Qt::AlignCenter);
}

void markCell(FlexGridModel &g, int r, int c, StatMark mark)
{
    if (mark == StatMark::None)
        return;
    g.setBold(r, c, true);
    g.setForeColor(r, c, mark == StatMark::Largest ? CaseColours::Red : CaseColours::Blue);
}

void writeRow(FlexGridModel &g, int r, const NinetyStatsRow &row)
{
    const std::array<QString, 9> texts = row.texts();
    for (int c = 0; c < 9; ++c)
        g.setText(r, c, texts[static_cast<std::size_t>(c)]);
    if (row.marginNegative)
        g.setForeColor(r, 7, CaseColours::Red);
    if (row.validShort)
        g.setForeColor(r, 8, CaseColours::Red);
}

}  // namespace

void setUpMainTable(FlexGridModel &g)
{
    g.setCols(9);
    g.setRows(16);
    g.setFixedRows(1);
    g.setFixedCols(0);
    static const std::array<std::pair<const char16_t *, int>, 9> columns{{{u"Ruota", 1200},
                                                                          {u"R.Att", 500},
                                                                          {u"Data Att", 1000},
                                                                          {u"R.Max", 600},
                                                                          {u"Data Max", 1000},
                                                                          {u"Pres.", 800},
                                                                          {u"Freq.", 800},
                                                                          {u"Margine", 800},
                                                                          {u"N° valide", 800}}};
    for (int c = 0; c < 9; ++c) {
        g.setText(0, c, QString::fromUtf16(columns[static_cast<std::size_t>(c)].first));
        g.setColWidthTwips(c, columns[static_cast<std::size_t>(c)].second);
        if (c >= 1)
            g.setColAlignment(c, Qt::AlignCenter);
    }
}

void fillMainTable(FlexGridModel &g, const NinetyStats &stats)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(kMainRows);
    for (int r = 1; r <= kAllRow; ++r)
        g.setBold(r, 0, true);
    for (int w = 0; w < kWheelCount; ++w) {
        const int r = w + 1;
        const NinetyStatsRow &row = stats.wheels[static_cast<std::size_t>(w)];
        writeRow(g, r, row);
        g.setForeColor(r, 0, stats.selected[static_cast<std::size_t>(w)] ? CaseColours::Red : CaseColours::Blue);
        markCell(g, r, 1, row.currentMark);
        markCell(g, r, 3, row.maxMark);
        markCell(g, r, 5, row.presenceMark);
    }
    writeRow(g, kSelectedRow, stats.selectedRow);
    writeRow(g, kAllRow, stats.allRow);
    // The combined rows count draws with the 90 on several wheels more than once, so a
    // frequency per presence says nothing there.
    for (int r : {kSelectedRow, kAllRow})
        for (int c : {6, 7})
            g.setText(r, c, QString());

    g.setBackColor(1, 1, kAllRow, 1, QColor(255, 255, 200));
    g.setBackColor(1, 2, kAllRow, 2, QColor(255, 255, 220));
    g.setBackColor(1, 3, kAllRow - 1, 3, QColor(220, 220, 255));
    g.setBackColor(1, 4, kAllRow - 1, 4, QColor(240, 240, 255));
    g.setBackColor(1, 5, kAllRow, 5, QColor(200, 255, 200));
    g.setBackColor(1, 6, kAllRow, 6, QColor(220, 255, 220));
    g.setBackColor(1, 7, kAllRow, 7, QColor(240, 255, 240));
    for (int r : {kSelectedRow - 1, kAllRow - 1})
        g.setBackColor(r, 0, r, 8, Palette::White);
}

void setUpDistributionGrids(FlexGridModel &occurrences, FlexGridModel &histogram)
{
    occurrences.setHeaderFormat(QStringLiteral("Data            |N° E M|Rit   "), 1);
    histogram.setHeaderFormat(QStringLiteral("RIT   |Pres. "), 1);
    centreAll(occurrences);
    centreAll(histogram);
}

void fillDistribution(FlexGridModel &occurrences, FlexGridModel &histogram, const DelayDistribution &dist)
{
    {
        FlexGridModel::Batch batch(occurrences);
        occurrences.setRows(1);
        occurrences.setRows(1 + dist.presences());
        int r = 1;
        for (const DelayOccurrence &o : dist.occurrences) {
            occurrences.setText(r, 0, o.date);
            occurrences.setNumber(r, 1, o.draw);
            if (o.delay >= 0)
                occurrences.setNumber(r, 2, o.delay);
            ++r;
        }
    }
    FlexGridModel::Batch batch(histogram);
    histogram.setRows(1);
    histogram.setRows(1 + static_cast<int>(dist.histogram.size()));
    int r = 1;
    for (const auto &[delay, count] : dist.histogram) {
        histogram.setNumber(r, 0, delay);
        histogram.setNumber(r, 1, count);
        ++r;
    }
}

void setUpWheelList(FlexGridModel &g)
{
    g.setHeaderFormat(QStringLiteral("Ruota|N° Estr|Data Estrazione|1|2|3|4|5|Rit"), 1);
    g.setColWidthTwips(2, 1300);
    g.setGridFloodColor(kWheelListFlood);
    centreAll(g);
}

void fillWheelList(FlexGridModel &g, const NinetyWheelList &list, bool withDelays)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    const int count = static_cast<int>(list.rows.size());
    g.setRows(1 + count);
    const QString abbrev = wheelAbbrev(list.wheel);
    for (int i = 0; i < count; ++i) {
        const NinetyDrawRow &row = list.rows[static_cast<std::size_t>(i)];
        const int r = i + 1;
        g.setText(r, 0, abbrev);
        g.setNumber(r, 1, row.draw);
        g.setText(r, 2, row.date);
        for (int p = 1; p <= kPositions; ++p)
            g.setNumber(r, 2 + p, row.numbers[static_cast<std::size_t>(p - 1)]);
        if (row.ninetyPosition != 0)
            g.setBackColor(r, 2 + row.ninetyPosition, row.positionCounted ? CaseColours::Green : CaseColours::Yellow);
        if (withDelays && row.delay >= 0) {
            g.setNumber(r, 8, row.delay);
            g.setBold(r, 8, true);
            if (list.maxDelay > 0)
                g.setFlood(r, 8, row.delay * 100.0 / list.maxDelay);
        }
    }
    if (count > 0) {
        g.setBackColor(1, 1, count, 2, Palette::LightYellow);
        if (withDelays)
            g.setBackColor(1, 8, CaseColours::Yellow);
    }
}

void setUpPositionCounts(FlexGridModel &g)
{
    g.setCols(3);
    g.setRows(6);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowTexts(0, {QStringLiteral("Poziz"), QStringLiteral("Presenze"), QStringLiteral("Percentuale")});
    g.setColWidthTwips(0, 675);
    g.setColWidthTwips(1, 885);
    g.setColWidthTwips(2, 1290);
    for (int p = 1; p <= kPositions; ++p)
        g.setNumber(p, 0, p);
    g.setGridFloodColor(CaseColours::Cyan);
    centreAll(g);
}

void fillPositionCounts(FlexGridModel &g, const NinetyWheelList &list)
{
    FlexGridModel::Batch batch(g);
    for (int p = 1; p <= kPositions; ++p) {
        g.setNumber(p, 1, list.positionCounts[static_cast<std::size_t>(p)]);
        // Without any 90 there is no share to show.
        g.setText(p, 2, list.total > 0 ? formatNumber(list.share(p), u"###.00") : QString());
        g.setFlood(p, 2, list.share(p));
    }
}

void setUpLastDelays(FlexGridModel &g)
{
    g.setFormatString(QStringLiteral("Ruota  |R.Att |N° Est |1|2|3|4|5|6|7|8|9|10"));
    g.setRows(1 + kWheelCount);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int w = 0; w < kWheelCount; ++w)
        g.setText(w + 1, 0, wheelAbbrev(w));
    for (int c = kLastDelayCol; c < g.cols(); ++c)
        g.setColWidthTwips(c, 1000);
    centreAll(g);
}

void fillLastDelays(FlexGridModel &g, const LastDelays &delays)
{
    FlexGridModel::Batch batch(g);
    const int lastCol = g.cols() - 1;
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c <= lastCol; ++c) {
            g.setText(r, c, QString());
            g.resetBackColor(r, c);
            g.setFlood(r, c, 0);
        }
    for (int w = 0; w < kWheelCount; ++w) {
        const LastDelaysRow &row = delays.wheels[static_cast<std::size_t>(w)];
        const int r = w + 1;
        if (row.hasCurrent)
            g.setNumber(r, 1, row.currentDelay);
        if (row.spanDraws > 0)
            g.setNumber(r, 2, row.spanDraws);
        for (std::size_t k = 0; k < row.delays.size(); ++k) {
            const int c = kLastDelayCol + static_cast<int>(k);
            g.setNumber(r, c, row.delays[k]);
            const DelayCellMark mark = row.marks[k];
            g.setFlood(r, c, delays.barPercent(row.delays[k]),
                       mark == DelayCellMark::TableLargest   ? Palette::DarkOrange
                       : mark == DelayCellMark::WheelLargest ? Palette::LightBlue
                                                             : CaseColours::Green);
        }
        if (row.currentAtLeastLargest())
            g.setBackColor(r, 1, CaseColours::Cyan);
    }
    g.setBackColor(1, 2, kWheelCount, 2, Palette::Yellow);
}

}  // namespace qv::AmbateFrmNNGrids
