/*
 * Stores a grid's cells, colours, flood bars and row and column flags, and serves them to views as
 * a table model. Cells live row-major in m_cells. When a FlexGridSource is set, the rows after the
 * fixed ones are read from it through m_order, which holds the source row shown at each data row,
 * and a written source row gets a full copy in m_overlay keyed by its source row. Changes the
 * source layout cannot follow, such as a new column count, a new fixed-row count or a clear, first
 * call dropSource to turn every kept row into plain cells. Changes go out through changed and
 * changedBlock as dataChanged, and through shapeChanged and hiddenChanged; between beginBatch and
 * endBatch each kind is only flagged and sent once at the end.
 */
#include "platform/gui/FlexGridModel.h"

#include <QFont>

#include <algorithm>
#include <numeric>
#include <utility>

namespace qv {

namespace {
// Default back colour of fixed rows and columns when a cell sets none.
const QColor kFixedBack(224, 224, 224);
// Default back colour of data cells, also returned for a position outside the grid.
const QColor kDataBack(255, 255, 255);

template <typename T> void resizeKeep(std::vector<T> &v, int n, const T &fill)
{
    // A negative count empties the vector; kept entries stay, and added ones take fill.
    v.resize(static_cast<std::size_t>(std::max(0, n)), fill);
}
}  // namespace

FlexGridModel::FlexGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void FlexGridModel::setSource(std::shared_ptr<const FlexGridSource> source)
{
    // The old source is dropped down to the fixed rows, which keep their own cells, and every row
    // after them comes from the new source. With 1 fixed row and a source of 50 rows, the grid
    // gets 51 rows and m_order becomes 0..49; a null source or a negative count leaves only the
    // fixed rows.
    beginResetModel();
    const int fixed = std::min(m_fixedRows, m_rows);
    if (m_source)
        dropSource(fixed);
    const int n = source ? std::max(0, source->rowCount()) : 0;
    m_cells.resize(static_cast<std::size_t>(fixed) * m_cols);
    m_source = std::move(source);
    m_order.resize(static_cast<std::size_t>(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    const int rows = fixed + n;
    // Every row loses its hidden and merge flags.
    m_rowHidden.assign(static_cast<std::size_t>(rows), 0);
    m_mergeRow.assign(static_cast<std::size_t>(rows), 0);
    m_rows = rows;
    endResetModel();
    shapeChangedOrDeferred();
    changed(-1, -1);
}

const FlexGridModel::Cell &FlexGridModel::sourceCell(int r, int c) const
{
    const int row = sourceRow(r);
    if (const auto it = m_overlay.find(row); it != m_overlay.end())
        return it->second[static_cast<std::size_t>(c)];
    // An unedited source row is built into the member m_scratch, so the returned reference holds
    // only until the next call that fills it.
    m_scratch = Cell{};
    m_scratch.text = m_source->text(row, c);
    const FlexGridSource::Look look = m_source->look(row, c);
    m_scratch.back = look.back;
    m_scratch.fore = look.fore;
    m_scratch.bold = look.bold;
    return m_scratch;
}

std::vector<FlexGridModel::Cell> &FlexGridModel::overlayRow(int r)
{
    const int row = sourceRow(r);
    auto it = m_overlay.find(row);
    // The first write to a source row copies all its columns into the overlay; the key is the
    // source row, so the copy follows the row when sortRows rewrites m_order.
    if (it == m_overlay.end()) {
        std::vector<Cell> cells;
        cells.reserve(static_cast<std::size_t>(m_cols));
        for (int c = 0; c < m_cols; ++c)
            cells.push_back(sourceCell(r, c));
        it = m_overlay.emplace(row, std::move(cells)).first;
    }
    return it->second;
}

bool FlexGridModel::showsBackAlready(int r, int c, const QColor &color) const
{
    // True only for a source row with no overlay copy that already shows this colour, so the
    // setters can leave such a row unwritten.
    return sourced(r) && !m_overlay.contains(sourceRow(r)) && backColor(r, c) == color;
}

void FlexGridModel::dropSource(int keepRows)
{
    if (!m_source)
        return;
    // Only rows below keepRows survive: fixed rows move their own cells across, and the others are
    // copied from what they show now, source looks or overlay copy.
    keepRows = std::clamp(keepRows, 0, m_rows);
    const int fixed = std::min(m_fixedRows, m_rows);
    std::vector<Cell> cells(static_cast<std::size_t>(keepRows) * m_cols);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < m_cols; ++c)
            cells[static_cast<std::size_t>(r) * m_cols + c] =
                r < fixed ? std::move(m_cells[static_cast<std::size_t>(r) * m_cols + c])
                          : Cell(std::as_const(*this).cell(r, c));
    // The callers bracket this with beginResetModel and endResetModel, since rows change storage
    // and count at once.
    m_source.reset();
    m_order.clear();
    m_overlay.clear();
    m_cells = std::move(cells);
    // The rows that went are taken off the row flags too; reshape sets the count.
    m_rows = keepRows;
    resizeKeep(m_rowHidden, keepRows, char{0});
    resizeKeep(m_mergeRow, keepRows, char{0});
}

void FlexGridModel::reshape(int rows, int cols)
{
    // Negative counts are taken as 0, and an unchanged shape is a no-op.
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    // Example: 10 rows to 12 inserts rows 10 and 11; 10 to 7 removes rows 7 to 9 together with
    // their cells and flags.
    if (cols == m_cols && !m_source) {
        // Rows added or dropped at the end: the views keep everything else.
        if (rows > m_rows)
            beginInsertRows(QModelIndex(), m_rows, rows - 1);
        else
            beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_cells.resize(static_cast<std::size_t>(rows) * cols);
        // Read before m_rows changes, to pick the matching end call.
        const bool added = rows > m_rows;
        m_rows = rows;
        resizeKeep(m_rowHidden, rows, char{0});
        resizeKeep(m_mergeRow, rows, char{0});
        if (added)
            endInsertRows();
        else
            endRemoveRows();
        shapeChangedOrDeferred();
        return;
    }
    // Any other change resets the views; a source is first dropped to the rows that stay.
    beginResetModel();
    if (m_source)
        dropSource(std::min(rows, m_rows));
    if (cols == m_cols) {
        // Only the row count changes: the cells stay where they are.
        m_cells.resize(static_cast<std::size_t>(rows) * cols);
    } else {
        // A new width moves the overlapping top-left block into a fresh vector: 3 by 4 to 3 by 2
        // keeps columns 0 and 1 of each row, and added columns start blank.
        std::vector<Cell> cells(static_cast<std::size_t>(rows) * cols);
        const int rr = std::min(rows, m_rows), cc = std::min(cols, m_cols);
        for (int r = 0; r < rr; ++r)
            for (int c = 0; c < cc; ++c)
                cells[static_cast<std::size_t>(r) * cols + c] = std::move(cell(r, c));
        m_cells = std::move(cells);
    }
    m_rows = rows;
    m_cols = cols;
    resizeKeep(m_rowHidden, rows, char{0});
    resizeKeep(m_mergeRow, rows, char{0});
    resizeKeep(m_colHidden, cols, char{0});
    resizeKeep(m_mergeCol, cols, char{0});
    // New columns start with width -1, no alignment, no choices and not editable.
    resizeKeep(m_colWidth, cols, -1);
    resizeKeep(m_colAlign, cols, Qt::Alignment{});
    resizeKeep(m_colChoices, cols, QStringList{});
    resizeKeep(m_colEditable, cols, char{0});
    endResetModel();
    shapeChangedOrDeferred();
}

// Shape changes are held while a batch is open and sent once by endBatch; hiddenOrSizesChanged
// does the same for hidden rows, widths and merges.
void FlexGridModel::shapeChangedOrDeferred()
{
    if (m_batch)
        m_batchDirty = true;
    else
        emit shapeChanged();
}

void FlexGridModel::hiddenOrSizesChanged()
{
    if (m_batch)
        m_batchLayout = true;
    else
        emit hiddenChanged();
}

void FlexGridModel::setRows(int rows)
{
    reshape(rows, m_cols);
}
void FlexGridModel::setCols(int cols)
{
    reshape(m_rows, cols);
}

void FlexGridModel::setFixedRows(int n)
{
    n = std::max(0, n);
    if (n == m_fixedRows)
        return;
    // Source rows sit after the fixed rows counted when the source was set, and m_order is indexed
    // from there, so the source is first turned into plain cells.
    if (m_source) {
        beginResetModel();
        dropSource(m_rows);
        endResetModel();
    }
    m_fixedRows = n;
    changed(-1, -1);
    shapeChangedOrDeferred();
}

void FlexGridModel::setFixedCols(int n)
{
    n = std::max(0, n);
    if (n == m_fixedCols)
        return;
    // Fixed columns change only colours and FixedCellRole, so no reset is needed.
    m_fixedCols = n;
    changed(-1, -1);
    shapeChangedOrDeferred();
}

void FlexGridModel::clearData()
{
    // With a source, only the fixed rows keep their cells; the row count is then restored with
    // blank rows and cleared flags, so 1 fixed row out of 51 leaves 1 kept row and 50 blank ones.
    if (m_source) {
        beginResetModel();
        const int rows = m_rows;
        dropSource(std::min(m_fixedRows, m_rows));
        m_rows = rows;
        m_cells.resize(static_cast<std::size_t>(m_rows) * m_cols);
        resizeKeep(m_rowHidden, rows, char{0});
        resizeKeep(m_mergeRow, rows, char{0});
        endResetModel();
    }
    // Every data cell is blanked, text, colours and flood alike; fixed rows and column settings
    // stay.
    for (int r = m_fixedRows; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            cell(r, c) = Cell{};
    changedBlock(m_fixedRows, 0, m_rows - 1, m_cols - 1);
}

void FlexGridModel::clearAll()
{
    if (m_source)
        clearData();
    // Fixed rows are blanked too, but the shape and column settings are kept.
    for (Cell &c : m_cells)
        c = Cell{};
    changed(-1, -1);
}

QString FlexGridModel::text(int r, int c) const
{
    return valid(r, c) ? cell(r, c).text : QString();
}

void FlexGridModel::setText(int r, int c, const QString &t)
{
    if (!valid(r, c))
        return;
    cell(r, c).text = t;
    changed(r, c);
}

double FlexGridModel::value(int r, int c) const
{
    if (!valid(r, c))
        return 0;
    // Read a leading number: blanks skipped, stop at the first character that cannot
    // continue it; both "," and "." count as the decimal separator.
    const QString &s = cell(r, c).text;
    // Traced: "  -12,5 kg" builds "-12.5" and gives -12.5; "1.2.3" stops at the second separator
    // and gives 1.2; "3e5" gives 3; "abc" or a lone sign fails to convert and gives 0.
    int i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    QString num;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        num += s[i++];
    bool sep = false;
    for (; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            num += ch;
        else if (!sep && (ch == QLatin1Char('.') || ch == QLatin1Char(','))) {
            num += QLatin1Char('.');
            sep = true;
        } else
            break;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

void FlexGridModel::setRowTexts(int r, const QStringList &texts)
{
    if (r < 0 || r >= m_rows)
        return;
    const int n = std::min<int>(static_cast<int>(texts.size()), m_cols);
    for (int c = 0; c < n; ++c)
        cell(r, c).text = texts[c];
    changed(r, -1);
}

void FlexGridModel::setFormatString(const QString &format)
{
    // "a|b|c" gives three columns with those texts in row 0, and an empty format gives one blank
    // column; the batch turns the steps into one set of signals.
    const QStringList texts = format.split(QLatin1Char('|'));
    Batch batch(*this);
    setCols(static_cast<int>(texts.size()));
    if (m_rows == 0)
        setRows(1);
    setRowTexts(0, texts);
}

void FlexGridModel::setHeaderFormat(const QString &format, int fixedCols)
{
    Batch batch(*this);
    setFormatString(format);
    // The grid is then cut to that single row, which becomes the fixed header row.
    setRows(1);
    setFixedRows(1);
    setFixedCols(fixedCols);
}

QColor FlexGridModel::backColor(int r, int c) const
{
    if (!valid(r, c))
        return kDataBack;
    const Cell &x = cell(r, c);
    if (x.back)
        return *x.back;
    // With no colour of its own, a cell in a fixed row or column is grey and any other is white.
    return (r < m_fixedRows || c < m_fixedCols) ? kFixedBack : kDataBack;
}

void FlexGridModel::setBackColor(int r, int c, const QColor &color)
{
    if (!valid(r, c))
        return;
    if (!showsBackAlready(r, c, color))
        cell(r, c).back = color;
    changed(r, c);
}

void FlexGridModel::setBackColor(int r1, int c1, int r2, int c2, const QColor &color)
{
    // Corners may come in any order and are clamped to the grid: rows 5 and 2 of a 4-row grid
    // cover rows 2 and 3, and a range wholly outside does nothing.
    const int ra = std::max(0, std::min(r1, r2)), rb = std::min(m_rows - 1, std::max(r1, r2));
    const int ca = std::max(0, std::min(c1, c2)), cb = std::min(m_cols - 1, std::max(c1, c2));
    if (ra > rb || ca > cb)
        return;
    for (int r = ra; r <= rb; ++r)
        for (int c = ca; c <= cb; ++c)
            if (!showsBackAlready(r, c, color))
                cell(r, c).back = color;
    changedBlock(ra, ca, rb, cb);
}

void FlexGridModel::resetBackColor(int r, int c)
{
    if (!valid(r, c))
        return;
    // The cell falls back to the default chosen by backColor.
    cell(r, c).back.reset();
    changed(r, c);
}

QColor FlexGridModel::foreColor(int r, int c) const
{
    // Black when no fore colour was set.
    if (!valid(r, c) || !cell(r, c).fore)
        return QColor(0, 0, 0);
    return *cell(r, c).fore;
}

void FlexGridModel::setForeColor(int r, int c, const QColor &color)
{
    if (!valid(r, c))
        return;
    cell(r, c).fore = color;
    changed(r, c);
}

bool FlexGridModel::bold(int r, int c) const
{
    return valid(r, c) && cell(r, c).bold;
}

void FlexGridModel::setBold(int r, int c, bool b)
{
    if (!valid(r, c))
        return;
    cell(r, c).bold = b;
    changed(r, c);
}

void FlexGridModel::setColAlignment(int c, Qt::Alignment a)
{
    if (c < 0 || c >= m_cols)
        return;
    m_colAlign[c] = a;
    changed(-1, c);
}

// Percentages over 100 are stored as 100, and zero or negative ones as 0.
void FlexGridModel::setFlood(int r, int c, double percent, const QColor &color)
{
    if (!valid(r, c))
        return;
    // NaN (a division by zero upstream) reads as an empty bar.
    cell(r, c).flood = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0.0f;
    cell(r, c).floodColor = color;
    changed(r, c);
}

double FlexGridModel::floodPercent(int r, int c) const
{
    return valid(r, c) ? cell(r, c).flood : 0.0;
}

QColor FlexGridModel::floodColor(int r, int c) const
{
    // A cell's own flood colour wins; otherwise the grid-wide colour set by setGridFloodColor
    // applies.
    if (valid(r, c) && cell(r, c).floodColor.isValid())
        return cell(r, c).floodColor;
    return m_floodColor;
}

void FlexGridModel::setGridFloodColor(const QColor &color)
{
    m_floodColor = color;
    changed(-1, -1);
}

void FlexGridModel::setRowHidden(int r, bool hidden)
{
    // An unchanged flag returns early, so no layout signal goes out.
    if (r < 0 || r >= m_rows || bool(m_rowHidden[r]) == hidden)
        return;
    m_rowHidden[r] = hidden;
    hiddenOrSizesChanged();
}
bool FlexGridModel::rowHidden(int r) const
{
    return r >= 0 && r < m_rows && m_rowHidden[r];
}

void FlexGridModel::setColHidden(int c, bool hidden)
{
    if (c < 0 || c >= m_cols || bool(m_colHidden[c]) == hidden)
        return;
    m_colHidden[c] = hidden;
    hiddenOrSizesChanged();
}
bool FlexGridModel::colHidden(int c) const
{
    return c >= 0 && c < m_cols && m_colHidden[c];
}

void FlexGridModel::setColWidthTwips(int c, int twips)
{
    if (c < 0 || c >= m_cols)
        return;
    // Any negative width is stored as -1, the value new columns start with.
    m_colWidth[c] = twips < 0 ? -1 : twips;
    hiddenOrSizesChanged();
}
int FlexGridModel::colWidthTwips(int c) const
{
    return c >= 0 && c < m_cols ? m_colWidth[c] : -1;
}

void FlexGridModel::setMergeRow(int r, bool merge)
{
    if (r < 0 || r >= m_rows)
        return;
    // Merge flags signal even when the value is unchanged.
    m_mergeRow[r] = merge;
    hiddenOrSizesChanged();
}
void FlexGridModel::setMergeCol(int c, bool merge)
{
    if (c < 0 || c >= m_cols)
        return;
    m_mergeCol[c] = merge;
    hiddenOrSizesChanged();
}
bool FlexGridModel::mergeRow(int r) const
{
    return r >= 0 && r < m_rows && m_mergeRow[r];
}

bool FlexGridModel::hasMerges() const
{
    // The flags hold 0 or 1, so a search for 1 finds any merged row or column.
    return std::find(m_mergeRow.begin(), m_mergeRow.end(), 1) != m_mergeRow.end() ||
           std::find(m_mergeCol.begin(), m_mergeCol.end(), 1) != m_mergeCol.end();
}

// Row runs come first: in each merged row, neighbouring cells with equal non-empty text join, so
// texts "A", "A", "B" with no fixed columns give one span one row high and two columns wide at
// column 0. Column runs then join equal non-empty cells in each merged column, using only cells no
// row run took.
std::vector<FlexGridModel::MergeSpan> FlexGridModel::mergeSpans() const
{
    std::vector<MergeSpan> spans;
    if (!hasMerges())
        return spans;
    std::vector<char> inRowRun(static_cast<std::size_t>(m_rows) * m_cols, 0);
    // Runs stay on one side of the fixed border, so frozen panes never cut a span.
    auto sameSide = [](int a, int b, int fixed) { return (a < fixed) == (b < fixed); };
    for (int r = 0; r < m_rows; ++r) {
        if (!m_mergeRow[r])
            continue;
        for (int c = 0; c < m_cols;) {
            int e = c + 1;
            const QString t = text(r, c);
            while (!t.isEmpty() && e < m_cols && sameSide(c, e, m_fixedCols) && text(r, e) == t)
                ++e;
            if (e - c > 1) {
                spans.push_back({r, c, 1, e - c});
                for (int k = c; k < e; ++k)
                    inRowRun[static_cast<std::size_t>(r) * m_cols + k] = 1;
            }
            c = e;
        }
    }
    for (int c = 0; c < m_cols; ++c) {
        if (!m_mergeCol[c])
            continue;
        auto free = [&](int r) { return !inRowRun[static_cast<std::size_t>(r) * m_cols + c]; };
        for (int r = 0; r < m_rows;) {
            int e = r + 1;
            const QString t = text(r, c);
            // A cell already in a row run stays alone in the column pass, advancing r by one.
            if (free(r))
                while (!t.isEmpty() && e < m_rows && free(e) && sameSide(r, e, m_fixedRows) && text(e, c) == t)
                    ++e;
            if (e - r > 1)
                spans.push_back({r, c, e - r, 1});
            r = e;
        }
    }
    return spans;
}

// A negative r1 starts at the first data row and an out-of-range r2 ends at the last row; fewer
// than two rows sort nothing. Texts compare without case, numbers through value, and stable_sort
// keeps equal keys in their old order in either direction.
void FlexGridModel::sortRows(int c, bool numeric, bool ascending, int r1, int r2)
{
    if (c < 0 || c >= m_cols)
        return;
    if (r1 < 0)
        r1 = m_fixedRows;
    if (r2 < 0 || r2 >= m_rows)
        r2 = m_rows - 1;
    if (r1 >= r2)
        return;
    // The rows move: views and their persistent indexes are told before and after.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Its destructor sends layoutChanged on every way out of the function, closing the notice sent
    // above.
    struct LayoutDone {
        FlexGridModel *model;
        ~LayoutDone() { emit model->layoutChanged({}, QAbstractItemModel::VerticalSortHint); }
    } layoutDone{this};
    std::vector<int> order(static_cast<std::size_t>(r2 - r1 + 1));
    std::iota(order.begin(), order.end(), r1);
    if (numeric) {
        // Keys are indexed by model row, so the vector spans all rows though only r1..r2 are
        // filled.
        std::vector<double> key(static_cast<std::size_t>(m_rows));
        for (int r = r1; r <= r2; ++r)
            key[r] = value(r, c);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return ascending ? key[a] < key[b] : key[a] > key[b]; });
    } else {
        std::vector<QString> key(static_cast<std::size_t>(m_rows));
        for (int r = r1; r <= r2; ++r)
            key[r] = text(r, c);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int cmp = QString::compare(key[a], key[b], Qt::CaseInsensitive);
            return ascending ? cmp < 0 : cmp > 0;
        });
    }
    // Source rows move by their place in the order and their copies go with them; other rows move
    // their cells. Row flags move with the rows either way.
    const bool bySource = m_source && r1 >= m_fixedRows;
    if (m_source && !bySource) {
        beginResetModel();
        dropSource(m_rows);
        endResetModel();
    }
    std::vector<int> rowOrder;
    std::vector<Cell> moved;
    if (!bySource)
        moved.reserve(order.size() * static_cast<std::size_t>(m_cols));
    std::vector<char> hidden, merge;
    // Everything is gathered in the new order before anything is written, since the writes
    // overwrite rows still to be read.
    for (int r : order) {
        if (bySource)
            rowOrder.push_back(sourceRow(r));
        else
            for (int k = 0; k < m_cols; ++k)
                moved.push_back(std::move(cell(r, k)));
        hidden.push_back(m_rowHidden[r]);
        merge.push_back(m_mergeRow[r]);
    }
    std::size_t i = 0;
    bool layout = false;
    for (int r = r1; r <= r2; ++r) {
        const std::size_t j = static_cast<std::size_t>(r - r1);
        if (bySource)
            m_order[static_cast<std::size_t>(r - m_fixedRows)] = rowOrder[j];
        else
            for (int k = 0; k < m_cols; ++k)
                cell(r, k) = std::move(moved[i++]);
        // hiddenChanged goes out only if some position's hidden or merge flag differs after the
        // move.
        layout = layout || m_rowHidden[r] != hidden[j] || m_mergeRow[r] != merge[j];
        m_rowHidden[r] = hidden[j];
        m_mergeRow[r] = merge[j];
    }
    changedBlock(r1, 0, r2, m_cols - 1);
    if (layout)
        hiddenOrSizesChanged();
}

// Rows join with newlines and cells with tabs, with no trailing newline: a 2 by 2 grid gives a,
// tab, b, newline, c, tab, d.
QString FlexGridModel::clipText() const
{
    QString out;
    for (int r = 0; r < m_rows; ++r) {
        if (r > 0)
            out += QLatin1Char('\n');
        for (int c = 0; c < m_cols; ++c) {
            if (c > 0)
                out += QLatin1Char('\t');
            out += cell(r, c).text;
        }
    }
    return out;
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}
int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    const int r = index.row(), c = index.column();
    if (!valid(r, c))
        return {};
    const Cell &x = cell(r, c);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return x.text;
    case Qt::BackgroundRole:
        return backColor(r, c);
    case Qt::ForegroundRole:
        return foreColor(r, c);
    case Qt::FontRole:
        if (x.bold) {
            // Only the weight is set, so the view's own family and size still apply.
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: {
        // A cell's own alignment wins over its column's, and a missing part defaults to left and
        // vertically centred, so a column set to AlignRight reads as AlignRight with AlignVCenter.
        Qt::Alignment a = x.align ? x.align : m_colAlign[c];
        if (!(a & Qt::AlignHorizontal_Mask))
            a |= Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        return static_cast<int>(a);
    }
    case FloodPercentRole:
        return x.flood;
    case FloodColorRole:
        return floodColor(r, c);
    case FixedCellRole:
        // True for any cell in a fixed row or a fixed column.
        return r < m_fixedRows || c < m_fixedCols;
    default:
        return {};
    }
}

bool FlexGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole writes, and only as text; cellEdited follows setText's change notice, so
    // listeners read the new text.
    if (role != Qt::EditRole || !valid(index.row(), index.column()))
        return false;
    setText(index.row(), index.column(), value.toString());
    emit cellEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Fixed rows are never editable, but cells of fixed columns can be.
    if (index.row() >= m_fixedRows && colEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// m_colEditable holds 0 for read-only, 1 for editable and 2 for editable with typed digits;
// calling this again sets a digits-typed column back to 1 and replaces its choices.
void FlexGridModel::setColEditable(int c, const QStringList &choices)
{
    if (c < 0 || c >= m_cols)
        return;
    m_colEditable[c] = 1;
    m_colChoices[c] = choices;
}
bool FlexGridModel::colEditable(int c) const
{
    return c >= 0 && c < m_cols && m_colEditable[c];
}
QStringList FlexGridModel::colChoices(int c) const
{
    return c >= 0 && c < m_cols ? m_colChoices[c] : QStringList{};
}
void FlexGridModel::setColDigitsTyped(int c)
{
    // Makes the column editable as well, keeping its choices.
    if (c >= 0 && c < m_cols)
        m_colEditable[c] = 2;
}
bool FlexGridModel::colDigitsTyped(int c) const
{
    return c >= 0 && c < m_cols && m_colEditable[c] == 2;
}

void FlexGridModel::beginBatch()
{
    ++m_batch;
}

void FlexGridModel::endBatch()
{
    // An unmatched end is ignored, and only the outermost end sends the held signals.
    if (m_batch == 0 || --m_batch > 0)
        return;
    // Shape first, so views lay out before they repaint the changed cells.
    if (m_batchDirty) {
        m_batchDirty = false;
        emit shapeChanged();
    }
    if (m_batchLayout) {
        m_batchLayout = false;
        emit hiddenChanged();
    }
    if (m_batchData) {
        m_batchData = false;
        // Held data changes are sent as one change of the whole grid.
        changed(-1, -1);
    }
}

void FlexGridModel::changed(int r, int c)
{
    // -1 stands for every row or every column: changed(2, -1) covers all of row 2.
    if (r < 0 && c < 0)
        changedBlock(0, 0, m_rows - 1, m_cols - 1);
    else if (r < 0)
        changedBlock(0, c, m_rows - 1, c);
    else if (c < 0)
        changedBlock(r, 0, r, m_cols - 1);
    else
        changedBlock(r, c, r, c);
}

void FlexGridModel::changedBlock(int r1, int c1, int r2, int c2)
{
    // Inside a batch only the flag is set; the block itself is not remembered.
    if (m_batch) {
        m_batchData = true;
        return;
    }
    // An empty grid or an inverted block sends nothing.
    if (m_rows == 0 || m_cols == 0 || r1 > r2 || c1 > c2)
        return;
    emit dataChanged(index(r1, c1), index(r2, c2));
}

}  // namespace qv
