#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include "platform/gui/FlexGridSource.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qv {

// The cell store behind a FlexGrid, addressed like the grids of the windows: row 0
// is the first header row, column 0 the first fixed column, every cell (fixed ones
// included) holds text and its own look. The look is what the grid draws and prints; a
// window keeps its own state as data and never reads it back from the cells.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { FloodPercentRole = Qt::UserRole + 1, FloodColorRole, FixedCellRole };

    // A block of cells drawn as one (see setMergeRow / setMergeCol).
    struct MergeSpan {
        int row = 0;
        int col = 0;
        int rows = 1;
        int cols = 1;
    };

    // Holds a batch open for its lifetime, so an early return still closes it.
    class Batch {
    public:
        explicit Batch(FlexGridModel &m) : m_m(m) { m_m.beginBatch(); }
        ~Batch() { m_m.endBatch(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        FlexGridModel &m_m;
    };

    explicit FlexGridModel(QObject *parent = nullptr);

    // Shape. Growing keeps existing cells; new cells are empty with default colours.
    void setRows(int rows);
    void setCols(int cols);
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // Empties every cell below the fixed rows and restores default colours there.
    void clearData();
    // Empties every cell, fixed ones included.
    void clearAll();

    // Shows the rows of a source below the fixed rows, which keep their own cells:
    // rows() becomes fixedRows() + the source's rows, and every data cell reads the
    // source until something is written to its row (a text, a colour), which keeps a
    // copy of that row alone. Sorting reorders the rows without copying them. A change
    // of the shape (rows, columns, fixed rows), clearData() and clearAll() turn the rows
    // that remain into ordinary stored cells.
    void setSource(std::shared_ptr<const FlexGridSource> source);
    const FlexGridSource *source() const { return m_source.get(); }

    // Text. value() reads the text as a number the way windows read cells back:
    // an empty cell or a text that is no number reads 0.
    QString text(int r, int c) const;
    void setText(int r, int c, const QString &t);
    void setNumber(int r, int c, long long v) { setText(r, c, QString::number(v)); }
    double value(int r, int c) const;
    // Sets the texts of row r from column 0 (FormatString-style header rows).
    void setRowTexts(int r, const QStringList &texts);
    // A design format: header texts separated by '|', kept exactly (trailing blanks
    // included, they widen the column). Sets the column count and the texts of row 0.
    void setFormatString(const QString &format);
    // The grid as a result table waiting for its rows: the format's columns and captions,
    // the caption row alone and fixed, and fixedCols fixed columns.
    void setHeaderFormat(const QString &format, int fixedCols);

    // Look.
    QColor backColor(int r, int c) const;  // the colour shown (default white / grey for fixed cells)
    void setBackColor(int r, int c, const QColor &color);
    void setBackColor(int r1, int c1, int r2, int c2, const QColor &color);  // a block
    void resetBackColor(int r, int c);
    QColor foreColor(int r, int c) const;
    void setForeColor(int r, int c, const QColor &color);
    bool bold(int r, int c) const;
    void setBold(int r, int c, bool b);
    void setColAlignment(int c, Qt::Alignment a);
    // A bar filling percent (0..100) of the cell from the left in color; an invalid
    // color means the grid's flood colour. Values outside 0..100 are clamped.
    void setFlood(int r, int c, double percent, const QColor &color = QColor());
    double floodPercent(int r, int c) const;
    QColor floodColor(int r, int c) const;  // the colour the bar is drawn in
    void setGridFloodColor(const QColor &color);

    // Hidden rows and columns still belong to the grid (and to its clipboard text).
    void setRowHidden(int r, bool hidden);
    bool rowHidden(int r) const;
    void setColHidden(int c, bool hidden);
    bool colHidden(int c) const;
    // Column widths in twips (15 twips = 1 pixel at 96 dpi); -1 = default.
    void setColWidthTwips(int c, int twips);
    int colWidthTwips(int c) const;

    // Merging of equal adjacent texts in a row or column (as the view shows them).
    void setMergeRow(int r, bool merge);
    void setMergeCol(int c, bool merge);
    bool mergeRow(int r) const;
    bool hasMerges() const;
    // The blocks drawn as one: runs of equal, non-empty adjacent texts in a merged row
    // (horizontal) or merged column (vertical). Runs never cross the border between
    // fixed and data cells; a cell already in a row run breaks a column run.
    std::vector<MergeSpan> mergeSpans() const;

    // Sorts data rows r1..r2 (default: every data row) on column c, moving whole rows
    // with their looks and hidden flags. Numeric sort compares value(); text sort
    // compares text ignoring case. Equal keys keep their order. r2 past the last row
    // means the last row.
    void sortRows(int c, bool numeric, bool ascending, int r1 = -1, int r2 = -1);

    // The whole grid as text: every cell from (0, 0), hidden ones included, a tab
    // between cells and a newline between rows, nothing after the last cell.
    QString clipText() const;

    // Qt model interface.
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Columns whose cells the user may edit (the view offers a drop-down list when
    // a list is given). Edited text arrives through setText and cellEdited.
    void setColEditable(int c, const QStringList &choices = {});
    bool colEditable(int c) const;
    QStringList colChoices(int c) const;
    // An editable column whose cells also take typed digits (and nothing else) beside
    // the list's choices.
    void setColDigitsTyped(int c);
    bool colDigitsTyped(int c) const;

    // Batches many writes: while a batch is open no change is announced; closing the
    // outermost batch announces everything at once (one dataChanged over the grid,
    // plus shapeChanged / hiddenChanged when the shape or the layout changed).
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batch > 0; }

signals:
    void cellEdited(int row, int col);
    // Rows, columns or fixed rows/columns changed.
    void shapeChanged();
    // Hidden rows/columns, column widths or merge flags changed.
    void hiddenChanged();

private:
    struct Cell {
        QString text;
        std::optional<QColor> back;
        std::optional<QColor> fore;
        float flood = 0;
        QColor floodColor;
        Qt::Alignment align{};
        bool bold = false;
    };
    bool valid(int r, int c) const { return r >= 0 && c >= 0 && r < m_rows && c < m_cols; }
    bool sourced(int r) const { return m_source && r >= m_fixedRows; }
    int sourceRow(int r) const { return m_order[static_cast<std::size_t>(r - m_fixedRows)]; }
    // A cell for writing; a source row is copied into the overlay first.
    Cell &cell(int r, int c)
    {
        return sourced(r) ? overlayRow(r)[static_cast<std::size_t>(c)]
                          : m_cells[static_cast<std::size_t>(r) * m_cols + c];
    }
    // A cell for reading. A source cell without a copy is made in a scratch cell, so the
    // reference holds until the next read of another cell.
    const Cell &cell(int r, int c) const
    {
        return sourced(r) ? sourceCell(r, c) : m_cells[static_cast<std::size_t>(r) * m_cols + c];
    }
    const Cell &sourceCell(int r, int c) const;
    std::vector<Cell> &overlayRow(int r);
    // Writing a colour that a source cell shows already keeps no copy of its row.
    bool showsBackAlready(int r, int c, const QColor &color) const;
    // Ends the source: rows 0..keepRows-1 become stored cells, the others go.
    void dropSource(int keepRows);
    void reshape(int rows, int cols);
    void changed(int r, int c);
    void changedBlock(int r1, int c1, int r2, int c2);
    // Hidden rows or columns, widths or merges changed: the views lay their cells out again.
    void hiddenOrSizesChanged();
    void shapeChangedOrDeferred();

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    std::vector<Cell> m_cells;  // every row, or only the fixed rows while a source is shown
    std::shared_ptr<const FlexGridSource> m_source;
    std::vector<int> m_order;                              // data row -> source row
    std::unordered_map<int, std::vector<Cell>> m_overlay;  // source row -> its written copy
    mutable Cell m_scratch;
    std::vector<char> m_rowHidden;
    std::vector<char> m_colHidden;
    std::vector<int> m_colWidth;
    std::vector<char> m_mergeRow;
    std::vector<char> m_mergeCol;
    std::vector<Qt::Alignment> m_colAlign;
    std::vector<QStringList> m_colChoices;
    std::vector<char> m_colEditable;
    QColor m_floodColor{0, 0, 255};
    int m_batch = 0;
    bool m_batchDirty = false;   // a shape change waits for the end of the batch
    bool m_batchLayout = false;  // a hidden/width/merge change waits likewise
    bool m_batchData = false;    // some cell changed during the batch
};

}  // namespace qv
