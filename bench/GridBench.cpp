// Filling and painting the grid control at the sizes the windows use.
#include "bench/BenchSupport.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace qv::bench;

namespace {
// The grid needs a widget application; the benchmarks run without a display. It is
// never deleted: tearing Qt down among the static destructors at exit is not safe.
void fillDraws(qv::FlexGridModel &m, int rows, int cols)
{
    qv::FlexGridModel::Batch batch(m);
    m.setCols(cols);
    m.setRows(rows);
    for (int c = 0; c < cols; ++c)
        m.setText(0, c, QStringLiteral("Col %1").arg(c));
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m.setNumber(r, c, (r * 31 + c * 7) % 90 + 1);
}

// A 10,000-row result grid filled in one batch, shown, then a row highlighted.
void BM_FillAndHighlight10000x13(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        qv::FlexGrid grid;
        grid.resize(800, 600);
        qv::RowHighlight highlight(&grid, 1);
        fillDraws(*grid.grid(), 10001, 13);
        grid.show();
        grid.setTopRow(5000);
        highlight.highlight(5000);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_FillAndHighlight10000x13)->Unit(benchmark::kMillisecond);

// A new column width on a Spaziogramma-sized grid (200 cases over 4,000 draws): every
// column is laid out again and widened to its widest text.
void BM_ColumnWidthsOfAWideGrid201x4000(benchmark::State &state)
{
    ensureApplication();
    qv::FlexGrid grid;
    grid.resize(800, 400);
    fillDraws(*grid.grid(), 201, 4000);
    grid.show();
    QCoreApplication::processEvents();
    int twips = 300;
    for (auto _ : state) {
        twips = twips == 300 ? 450 : 300;
        {
            qv::FlexGridModel::Batch batch(*grid.grid());
            for (int c = 1; c < 4000; ++c)
                grid.grid()->setColWidthTwips(c, twips);
        }
        grid.flushLayout();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ColumnWidthsOfAWideGrid201x4000)->Unit(benchmark::kMillisecond);

// One click on a shown 10,000-row grid: every data row repainted white, one yellow.
void BM_HighlightClick10000x13(benchmark::State &state)
{
    ensureApplication();
    qv::FlexGrid grid;
    grid.resize(800, 600);
    qv::RowHighlight highlight(&grid, 1);
    fillDraws(*grid.grid(), 10001, 13);
    grid.show();
    QCoreApplication::processEvents();
    int row = 1;
    for (auto _ : state) {
        highlight.highlight(row);
        QCoreApplication::processEvents();
        row = row % 10000 + 1;
    }
}
BENCHMARK(BM_HighlightClick10000x13)->Unit(benchmark::kMicrosecond);

// A 100 x 200 strip of flood bars, painted once.
void BM_FloodBars100x200(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        qv::FlexGrid grid;
        grid.resize(1200, 800);
        qv::FlexGridModel &m = *grid.grid();
        {
            qv::FlexGridModel::Batch batch(m);
            m.setCols(200);
            m.setRows(100);
            m.setFixedCols(1);
            for (int r = 1; r < 100; ++r)
                for (int c = 1; c < 200; ++c) {
                    m.setNumber(r, c, (r + c) % 20);
                    m.setFlood(r, c, (r + c) % 20 * 5.0, QColor(255, 128, 0));
                }
        }
        grid.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_FloodBars100x200)->Unit(benchmark::kMillisecond);
}  // namespace
