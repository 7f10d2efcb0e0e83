/*
 * Sets up and fills the grids of the 90-statistics window: the main table of wheel and combined
 * rows, the occurrence and histogram grids of a delay distribution, a wheel's list of draws, the
 * position counts and the last-delays table. Each setUp function fixes the headers, widths and
 * alignment. Each fill function writes inside a FlexGridModel::Batch; the ones with a variable
 * length first set the row count to 1 and then to the new size. Colours follow what the statistics
 * code decided: StatMark, DelayCellMark, positionCounted, marginNegative and validShort.
 */
#include "ambata/gui/AmbateFrmNNGrids.h"

#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "platform/gui/FlexGridModel.h"
#include "analysis/gui/CaseColours.h"

namespace qv::AmbateFrmNNGrids {

namespace {

// Rows 1..kWheelCount hold the wheels at w + 1, row 13 "Selezionate" and row 15 "Tutte"; kMainRows
// is larger than the 16 rows made at setup, and the extra rows stay empty.
constexpr int kMainRows = 20;
constexpr int kSelectedRow = 13;
constexpr int kAllRow = 15;

const QColor kWheelListFlood = Palette::DarkOrange;

void centreAll(FlexGridModel &g)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, Qt::AlignCenter);
}

void markCell(FlexGridModel &g, int r, int c, StatMark mark)
{
    // None leaves the cell as written; Largest turns it bold red and Smallest bold blue.
    if (mark == StatMark::None)
        return;
    g.setBold(r, c, true);
    g.setForeColor(r, c, mark == StatMark::Largest ? CaseColours::Red : CaseColours::Blue);
}

void writeRow(FlexGridModel &g, int r, const NinetyStatsRow &row)
{
    // Writes all nine texts and reddens only the Margin and Valid cells; the wheel-row marks are
    // applied by fillMainTable.
    const std::array<QString, 9> texts = row.texts();
    for (int c = 0; c < MainCol::Count; ++c)
        g.setText(r, c, texts[static_cast<std::size_t>(c)]);
    if (row.marginNegative)
        g.setForeColor(r, MainCol::Margin, CaseColours::Red);
    if (row.validShort)
        g.setForeColor(r, MainCol::Valid, CaseColours::Red);
}

}  // namespace

void setUpMainTable(FlexGridModel &g)
{
    g.setCols(MainCol::Count);
    g.setRows(16);
    g.setFixedRows(1);
    g.setFixedCols(0);
    static const std::array<std::pair<const char16_t *, int>, MainCol::Count> columns{{{u"Ruota", 1200},
                                                                                       {u"R.Att", 500},
                                                                                       {u"Data Att", 1000},
                                                                                       {u"R.Max", 600},
                                                                                       {u"Data Max", 1000},
                                                                                       {u"Pres.", 800},
                                                                                       {u"Freq.", 800},
                                                                                       {u"Margine", 800},
                                                                                       {u"N° valide", 800}}};
    for (int c = 0; c < MainCol::Count; ++c) {
        g.setText(0, c, QString::fromUtf16(columns[static_cast<std::size_t>(c)].first));
        g.setColWidthTwips(c, columns[static_cast<std::size_t>(c)].second);
        // Every column except the wheel name is centred.
        if (c > MainCol::Wheel)
            g.setColAlignment(c, Qt::AlignCenter);
    }
}

void fillMainTable(FlexGridModel &g, const NinetyStats &stats)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(kMainRows);
    // The name column is bold on every row up to "Tutte", including the empty rows between the
    // blocks.
    for (int r = 1; r <= kAllRow; ++r)
        g.setBold(r, MainCol::Wheel, true);
    for (int w = 0; w < kWheelCount; ++w) {
        const int r = w + 1;
        const NinetyStatsRow &row = stats.wheels[static_cast<std::size_t>(w)];
        writeRow(g, r, row);
        // The names of the selected wheels are red and the rest blue.
        g.setForeColor(r, MainCol::Wheel,
                       stats.selected[static_cast<std::size_t>(w)] ? CaseColours::Red : CaseColours::Blue);
        markCell(g, r, MainCol::CurrentDelay, row.currentMark);
        markCell(g, r, MainCol::MaxDelay, row.maxMark);
        markCell(g, r, MainCol::Presences, row.presenceMark);
    }
    writeRow(g, kSelectedRow, stats.selectedRow);
    writeRow(g, kAllRow, stats.allRow);
    // The combined rows count draws with the 90 on several wheels more than once, so a
    // frequency per presence says nothing there.
    for (int r : {kSelectedRow, kAllRow})
        for (int c : {MainCol::Frequency, MainCol::Margin})
            g.setText(r, c, QString());

    // tint colours column c from row 1 down to lastRow.
    const auto tint = [&g](int c, int lastRow, QColor colour) { g.setBackColor(1, c, lastRow, c, colour); };
    tint(MainCol::CurrentDelay, kAllRow, QColor(255, 255, 200));
    tint(MainCol::CurrentDate, kAllRow, QColor(255, 255, 220));
    // The max-delay columns stop one row above "Tutte", so its R.Max and Data Max cells are left
    // out of the tint.
    tint(MainCol::MaxDelay, kAllRow - 1, QColor(220, 220, 255));
    tint(MainCol::MaxDate, kAllRow - 1, QColor(240, 240, 255));
    tint(MainCol::Presences, kAllRow, QColor(200, 255, 200));
    tint(MainCol::Frequency, kAllRow, QColor(220, 255, 220));
    tint(MainCol::Margin, kAllRow, QColor(240, 255, 240));
    // Rows 12 and 14, just above each combined row, are repainted white across all columns,
    // cutting the tints into bands.
    for (int r : {kSelectedRow - 1, kAllRow - 1})
        g.setBackColor(r, MainCol::Wheel, r, MainCol::Count - 1, Palette::White);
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
            occurrences.setText(r, OccurrenceCol::Date, o.date);
            occurrences.setNumber(r, OccurrenceCol::Draw, o.draw);
            // A negative delay leaves the Delay cell blank.
            if (o.delay >= 0)
                occurrences.setNumber(r, OccurrenceCol::Delay, o.delay);
            ++r;
        }
    }
    FlexGridModel::Batch batch(histogram);
    histogram.setRows(1);
    histogram.setRows(1 + static_cast<int>(dist.histogram.size()));
    int r = 1;
    // Each delay and count pair of the histogram becomes one row, in the container's iteration
    // order.
    for (const auto &[delay, count] : dist.histogram) {
        histogram.setNumber(r, HistogramCol::Delay, delay);
        histogram.setNumber(r, HistogramCol::Presences, count);
        ++r;
    }
}

void setUpWheelList(FlexGridModel &g)
{
    g.setHeaderFormat(QStringLiteral("Ruota|N° Estr|Data Estrazione|1|2|3|4|5|Rit"), 1);
    g.setColWidthTwips(ListCol::Date, 1300);
    g.setGridFloodColor(kWheelListFlood);
    centreAll(g);
}

void fillWheelList(FlexGridModel &g, const NinetyWheelList &list, bool withDelays)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    const int count = static_cast<int>(list.rows.size());
    g.setRows(1 + count);
    // Every row repeats the wheel's abbreviation in the first column.
    const QString abbrev = wheelAbbrev(list.wheel);
    for (int i = 0; i < count; ++i) {
        const NinetyDrawRow &row = list.rows[static_cast<std::size_t>(i)];
        const int r = i + 1;
        g.setText(r, ListCol::Wheel, abbrev);
        g.setNumber(r, ListCol::Draw, row.draw);
        g.setText(r, ListCol::Date, row.date);
        for (int p = 1; p <= kPositions; ++p)
            g.setNumber(r, ListCol::FirstNumber + p - 1, row.numbers[static_cast<std::size_t>(p - 1)]);
        // The cell holding the 90 is green when its position is among the chosen ones and yellow
        // otherwise; a row without the 90 gets no colour.
        if (row.ninetyPosition != 0)
            g.setBackColor(r, ListCol::FirstNumber + row.ninetyPosition - 1,
                           row.positionCounted ? CaseColours::Green : CaseColours::Yellow);
        // Delays are written only when asked for, and a negative delay stays blank.
        if (withDelays && row.delay >= 0) {
            g.setNumber(r, ListCol::Delay, row.delay);
            g.setBold(r, ListCol::Delay, true);
            // The bar is the delay as a percent of list.maxDelay: 30 against 40 fills 75. The
            // first row's current delay is not part of maxDelay, so its bar can go past 100.
            if (list.maxDelay > 0)
                g.setFlood(r, ListCol::Delay, row.delay * 100.0 / list.maxDelay);
        }
    }
    if (count > 0) {
        // The draw and date columns of every body row get a light yellow background.
        g.setBackColor(1, ListCol::Draw, count, ListCol::Date, Palette::LightYellow);
        if (withDelays)
            g.setBackColor(1, ListCol::Delay, CaseColours::Yellow);
    }
}

void setUpPositionCounts(FlexGridModel &g)
{
    g.setCols(3);
    g.setRows(6);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // Row 0 holds the three column titles, and rows 1..5 get their position number once here, so
    // fillPositionCounts only writes the counts and the shares.
    g.setRowTexts(0, {QStringLiteral("Poziz"), QStringLiteral("Presenze"), QStringLiteral("Percentuale")});
    g.setColWidthTwips(0, 675);
    g.setColWidthTwips(1, 885);
    g.setColWidthTwips(2, 1290);
    for (int p = 1; p <= kPositions; ++p)
        g.setNumber(p, PositionCol::Position, p);
    g.setGridFloodColor(CaseColours::Cyan);
    centreAll(g);
}

void fillPositionCounts(FlexGridModel &g, const NinetyWheelList &list)
{
    FlexGridModel::Batch batch(g);
    for (int p = 1; p <= kPositions; ++p) {
        g.setNumber(p, PositionCol::Presences, list.positionCounts[static_cast<std::size_t>(p)]);
        // Without any 90 there is no share to show.
        g.setText(p, PositionCol::Share, list.total > 0 ? formatNumber(list.share(p), u"###.00") : QString());
        g.setFlood(p, PositionCol::Share, list.share(p));
    }
}

void setUpLastDelays(FlexGridModel &g)
{
    g.setFormatString(QStringLiteral("Ruota  |R.Att |N° Est |1|2|3|4|5|6|7|8|9|10"));
    g.setRows(1 + kWheelCount);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // One row per wheel under the header, labelled once with its abbreviation.
    for (int w = 0; w < kWheelCount; ++w)
        g.setText(w + 1, DelayCol::Wheel, wheelAbbrev(w));
    for (int c = DelayCol::FirstDelay; c < g.cols(); ++c)
        g.setColWidthTwips(c, 1000);
    centreAll(g);
}

void fillLastDelays(FlexGridModel &g, const LastDelays &delays)
{
    FlexGridModel::Batch batch(g);
    // Every cell right of the wheel name loses its text, background and bar first, so a wheel with
    // fewer delays than before keeps no leftovers.
    const int lastCol = g.cols() - 1;
    for (int r = 1; r < g.rows(); ++r)
        for (int c = DelayCol::Current; c <= lastCol; ++c) {
            g.setText(r, c, QString());
            g.resetBackColor(r, c);
            g.setFlood(r, c, 0);
        }
    for (int w = 0; w < kWheelCount; ++w) {
        const LastDelaysRow &row = delays.wheels[static_cast<std::size_t>(w)];
        const int r = w + 1;
        if (row.hasCurrent)
            g.setNumber(r, DelayCol::Current, row.currentDelay);
        // spanDraws is 0 when a wheel has fewer than eleven occurrences, and the cell then stays
        // blank.
        if (row.spanDraws > 0)
            g.setNumber(r, DelayCol::Span, row.spanDraws);
        for (std::size_t k = 0; k < row.delays.size(); ++k) {
            const int c = DelayCol::FirstDelay + static_cast<int>(k);
            g.setNumber(r, c, row.delays[k]);
            const DelayCellMark mark = row.marks[k];
            // Bars are scaled to the largest delay of the whole table, so they compare across
            // wheels: with a tableLargest of 80, a delay of 20 fills 25. TableLargest is dark
            // orange, WheelLargest light blue and the rest green.
            g.setFlood(r, c, delays.barPercent(row.delays[k]),
                       mark == DelayCellMark::TableLargest   ? Palette::DarkOrange
                       : mark == DelayCellMark::WheelLargest ? Palette::LightBlue
                                                             : CaseColours::Green);
        }
        // The current delay turns cyan when it is at least as long as every listed delay of its
        // wheel.
        if (row.currentAtLeastLargest())
            g.setBackColor(r, DelayCol::Current, CaseColours::Cyan);
    }
    // The whole "N° Est" column is yellow, whether its cells are filled or not.
    g.setBackColor(1, DelayCol::Span, kWheelCount, DelayCol::Span, Palette::Yellow);
}

}  // namespace qv::AmbateFrmNNGrids
