#pragma once

#include "platform/gui/FlexGridModel.h"

#include <QString>

#include <unordered_map>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace qv {

class FlexGrid;

// Lays a FlexGrid out on printed pages as the window shows it: texts, fonts,
// colours, flood bars, merged cells and column widths, hidden rows and columns left
// out. The header rows (the fixed rows) are repeated at the top of every page and
// the fixed columns at the left of every band when the grid is wider than a page;
// a grid up to twice the page width is scaled down to fit instead. The title, when
// given, heads every page; every page carries its number at the foot.
class GridPrinter {
public:
    GridPrinter(FlexGrid &grid, const QString &title);

    // Prints on a configured printer or PDF writer; returns the number of pages printed,
    // 0 when the device could not be started.
    int print(QPagedPaintDevice &device);

private:
    struct Page {
        std::vector<int> rows;  // header rows first
        std::vector<int> cols;  // fixed columns first
    };
    std::vector<Page> paginate(double pageWidth, double pageHeight) const;
    void paintPage(QPainter &p, const Page &page, int number, int count, double pageWidth, double pageHeight) const;
    void paintCell(QPainter &p, const QRectF &rect, int r, int c) const;
    double chromeHeight() const;

    FlexGrid &m_grid;
    const FlexGridModel &m_model;
    QString m_title;
    std::vector<int> m_headerRows, m_dataRows, m_fixedCols, m_dataCols;
    std::vector<double> m_rowHeight, m_colWidth;  // grid pixels (96 dpi)
    // The merged blocks, read once for every page, and the block of each merged cell.
    std::vector<FlexGridModel::MergeSpan> m_spans;
    std::unordered_map<long long, std::size_t> m_spanOf;  // by row * cols + col
    double m_scale = 1.0;
};

}  // namespace qv
