/*
 * Prints a FlexGrid as it is shown, on any paged device. The constructor takes the visible rows
 * and columns with their heights and widths in screen pixels, splits them into header and data
 * rows, fixed and data columns, and indexes every cell of each merged block. print chooses a
 * scale, paginate cuts the grid into column bands and row runs that repeat the header rows and
 * fixed columns, and paintPage draws each page's title, cells and page number, with paintCell
 * drawing one cell or merged block. All sizes stay in grid pixels; only the painter's transform
 * maps them to device units.
 */
#include "platform/gui/GridPrinter.h"

#include "platform/gui/FlexGrid.h"
#include <QHeaderView>

#include <QFontMetricsF>
#include <QPainter>
#include <QPagedPaintDevice>

#include <algorithm>
#include <numeric>

namespace qv {

namespace {
// Grid sizes are screen pixels at this density; a 600 dpi device gets 6.25 device units per grid
// pixel.
constexpr double kScreenDpi = 96.0;
constexpr double kMinScale = 0.5;  // below this a wide grid goes on in further bands
constexpr double kCellPadding = 3.0;
const QColor kLineColor(150, 150, 150);

double sum(const std::vector<int> &items, const std::vector<double> &size)
{
    // Adds up the sizes of the listed rows or columns only.
    return std::accumulate(items.begin(), items.end(), 0.0, [&](double a, int i) { return a + size[i]; });
}

// Packs items into runs whose size stays within limit; a single item larger than the
// limit still gets a run of its own.
std::vector<std::vector<int>> pack(const std::vector<int> &items, const std::vector<double> &size, double limit)
{
    std::vector<std::vector<int>> runs;
    std::vector<int> run;
    double used = 0;
    for (int i : items) {
        // A run closes when the next item would overflow; with sizes 40, 50, 30 and limit 100 the
        // runs are {40, 50} and {30}. The 0.01 keeps sizes that add up to exactly the limit in one
        // run.
        if (!run.empty() && used + size[i] > limit + 0.01) {
            runs.push_back(std::move(run));
            run.clear();
            used = 0;
        }
        run.push_back(i);
        used += size[i];
    }
    // An empty item list still gives one empty run, so paginate always yields at least one page.
    if (!run.empty() || runs.empty())
        runs.push_back(std::move(run));
    return runs;
}

QFont pixelFont(QFont f, double scale = 1.0)
{
    // Sizes are in grid pixels; the painter's transform takes them to the paper.
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * kScreenDpi / 72.0;
    f.setPixelSize(std::max(1, qRound(px * scale)));
    return f;
}
}  // namespace

GridPrinter::GridPrinter(FlexGrid &grid, const QString &title) : m_grid(grid), m_model(*grid.grid()), m_title(title)
{
    // Called before any row height or column width is read below.
    grid.flushLayout();
    const int rows = m_model.rows(), cols = m_model.cols();
    m_rowHeight.resize(static_cast<std::size_t>(rows));
    m_colWidth.resize(static_cast<std::size_t>(cols));
    for (int r = 0; r < rows; ++r) {
        if (m_model.rowHidden(r))
            continue;
        // Hidden rows keep height 0 and join neither list; a height of 0 or less takes the
        // header's default section size.
        m_rowHeight[r] = grid.rowHeight(r) > 0 ? grid.rowHeight(r) : grid.verticalHeader()->defaultSectionSize();
        (r < m_model.fixedRows() ? m_headerRows : m_dataRows).push_back(r);
    }
    for (int c = 0; c < cols; ++c) {
        if (m_model.colHidden(c))
            continue;
        const int tw = m_model.colWidthTwips(c);
        // Twips become pixels at 15 per pixel, so 1500 twips give 100; columns left with no width
        // are not printed.
        m_colWidth[c] = tw >= 0 ? tw / 15.0 : grid.columnWidth(c);
        if (m_colWidth[c] <= 0)
            continue;
        (c < m_model.fixedCols() ? m_fixedCols : m_dataCols).push_back(c);
    }
    m_spans = m_model.mergeSpans();
    for (std::size_t i = 0; i < m_spans.size(); ++i)
        for (int r = m_spans[i].row; r < m_spans[i].row + m_spans[i].rows; ++r)
            for (int c = m_spans[i].col; c < m_spans[i].col + m_spans[i].cols; ++c)
                m_spanOf[static_cast<long long>(r) * cols + c] = i;
}

double GridPrinter::chromeHeight() const
{
    const double line = m_grid.verticalHeader()->defaultSectionSize();
    // The title band takes 1.8 lines when there is a title, the page number 1.4 lines: with
    // 20-pixel rows that is 36 + 28 = 64 pixels.
    return (m_title.isEmpty() ? 0.0 : line * 1.8) + line * 1.4;
}

std::vector<GridPrinter::Page> GridPrinter::paginate(double pageWidth, double pageHeight) const
{
    // Columns: the fixed ones repeat on every band unless they leave no room.
    std::vector<int> fixedCols = m_fixedCols, dataCols = m_dataCols;
    double room = pageWidth - sum(fixedCols, m_colWidth);
    // With an 800-pixel page and 650 pixels of fixed columns only 150 remain, under a quarter, so
    // the fixed columns print once at the start of the first band like data columns.
    if (room < pageWidth / 4) {
        dataCols.insert(dataCols.begin(), fixedCols.begin(), fixedCols.end());
        fixedCols.clear();
        room = pageWidth;
    }
    // Rows: the header repeats on every page unless it leaves no room either.
    std::vector<int> headerRows = m_headerRows, dataRows = m_dataRows;
    const double body = pageHeight - chromeHeight();
    double rowRoom = body - sum(headerRows, m_rowHeight);
    if (rowRoom < body / 4) {
        dataRows.insert(dataRows.begin(), headerRows.begin(), headerRows.end());
        headerRows.clear();
        rowRoom = body;
    }
    std::vector<Page> pages;
    // Bands are the outer loop, so all rows of the first band print before the next band starts;
    // the page count is bands times runs.
    for (const std::vector<int> &band : pack(dataCols, m_colWidth, room)) {
        for (const std::vector<int> &run : pack(dataRows, m_rowHeight, rowRoom)) {
            Page page;
            page.rows = headerRows;
            page.rows.insert(page.rows.end(), run.begin(), run.end());
            page.cols = fixedCols;
            page.cols.insert(page.cols.end(), band.begin(), band.end());
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

int GridPrinter::print(QPagedPaintDevice &device)
{
    const int resolution = device.logicalDpiX();
    const QRectF area = device.pageLayout().paintRectPixels(resolution);
    const double devicePerPixel = resolution / kScreenDpi;
    const double totalWidth = sum(m_fixedCols, m_colWidth) + sum(m_dataCols, m_colWidth);
    const double paperWidth = area.width() / devicePerPixel;
    // A 3000-pixel grid on 1000 pixels of paper would need 0.33, which is clamped to 0.5;
    // pageWidth then becomes 2000 grid pixels and the grid goes on in a second band.
    m_scale = totalWidth > paperWidth ? std::max(kMinScale, paperWidth / totalWidth) : 1.0;
    const double pageWidth = paperWidth / m_scale;
    const double pageHeight = area.height() / devicePerPixel / m_scale;
    const std::vector<Page> pages = paginate(pageWidth, pageHeight);

    QPainter p;
    // The pages are already counted here, but none is printed when the painter cannot start.
    if (!p.begin(&device))
        return 0;
    p.scale(devicePerPixel * m_scale, devicePerPixel * m_scale);
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        // A new page comes between pages only, never before the first.
        if (i > 0)
            device.newPage();
        paintPage(p, pages[i], i + 1, count, pageWidth, pageHeight);
    }
    p.end();
    return count;
}

void GridPrinter::paintPage(QPainter &p, const Page &page, int number, int count, double pageWidth,
                            double pageHeight) const
{
    const double line = m_grid.verticalHeader()->defaultSectionSize();
    const QFont base = pixelFont(m_grid.font());
    double top = 0;
    if (!m_title.isEmpty()) {
        QFont f = pixelFont(m_grid.font(), 1.25);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, pageWidth, line * 1.5), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        top = line * 1.8;
    }
    // Where each row and column of this page lies, for the cells and merged blocks.
    std::unordered_map<int, std::pair<double, double>> rowAt, colAt;
    double y = top;
    for (int r : page.rows) {
        rowAt[r] = {y, m_rowHeight[r]};
        y += m_rowHeight[r];
    }
    double x = 0;
    for (int c : page.cols) {
        colAt[c] = {x, m_colWidth[c]};
        x += m_colWidth[c];
    }

    for (int r : page.rows) {
        for (int c : page.cols) {
            QRectF rect(colAt[c].first, rowAt[r].first, colAt[c].second, rowAt[r].second);
            int ar = r, ac = c;
            const auto it = m_spanOf.find(static_cast<long long>(r) * m_model.cols() + c);
            if (it != m_spanOf.end()) {
                // A merged block is drawn once, from its first row and column on this page.
                const FlexGridModel::MergeSpan &s = m_spans[it->second];
                QRectF block;
                bool first = true, drawHere = false;
                for (int rr = s.row; rr < s.row + s.rows; ++rr) {
                    for (int cc = s.col; cc < s.col + s.cols; ++cc) {
                        if (!rowAt.count(rr) || !colAt.count(cc))
                            continue;
                        // The block is drawn at its first cell on this page in row order; every
                        // other cell of it is skipped.
                        if (first)
                            drawHere = rr == r && cc == c;
                        first = false;
                        block |= QRectF(colAt[cc].first, rowAt[rr].first, colAt[cc].second, rowAt[rr].second);
                    }
                }
                if (!drawHere)
                    continue;
                rect = block;
                ar = s.row;
                // The block shows the text and look of its top-left cell, even when that cell is
                // on another page.
                ac = s.col;
            }
            // Reset for each cell because paintCell makes the painter's font bold or not.
            p.setFont(base);
            paintCell(p, rect, ar, ac);
        }
    }
    QFont small = pixelFont(m_grid.font(), 0.9);
    p.setFont(small);
    p.setPen(Qt::black);
    // The page number sits in the bottom 1.2 lines, right-aligned.
    p.drawText(QRectF(0, pageHeight - line * 1.2, pageWidth, line * 1.2), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Pagina %1 di %2").arg(number).arg(count));
}

void GridPrinter::paintCell(QPainter &p, const QRectF &rect, int r, int c) const
{
    // Back colour, then the flood bar, then the cell line, then the text, each over the one
    // before.
    p.fillRect(rect, m_model.backColor(r, c));
    const double percent = m_model.floodPercent(r, c);
    if (percent > 0)
        p.fillRect(QRectF(rect.left(), rect.top(), rect.width() * percent / 100.0, rect.height()),
                   m_model.floodColor(r, c));
    // A pen of width 0 is one device pixel wide whatever the scale.
    p.setPen(QPen(kLineColor, 0));
    p.drawRect(rect);
    const QString text = m_model.text(r, c);
    if (text.isEmpty())
        return;
    QFont f = p.font();
    f.setBold(m_model.bold(r, c));
    p.setFont(f);
    p.setPen(m_model.foreColor(r, c));
    const QModelIndex index = m_model.index(r, c);
    const auto align = Qt::Alignment(m_model.data(index, Qt::TextAlignmentRole).toInt());
    const QRectF inner = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    // Text wider than the padded area is clipped to the whole cell, so it may run into the padding
    // but never into the next cell.
    const bool clip = QFontMetricsF(f).horizontalAdvance(text) > inner.width();
    if (clip) {
        p.save();
        p.setClipRect(rect);
    }
    p.drawText(inner, static_cast<int>(align), text);
    if (clip)
        p.restore();
}

}  // namespace qv
