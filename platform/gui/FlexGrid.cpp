#include "platform/gui/FlexGrid.h"

#include "platform/gui/FlexGridSource.h"

#include "platform/gui/FlexGridAccessible.h"
#include "platform/gui/FlexGridDelegate.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace qv {

namespace {
constexpr int kDefaultColumnWidth = 64;
constexpr int kMinFittedWidth = 22;
constexpr int kTextPadding = 10;
constexpr std::size_t kMeasuredPerColumn = 8;

// The widest of texts in metrics.
int widestOf(const QStringList &texts, const QFontMetrics &metrics)
{
    int w = 0;
    for (const QString &t : texts)
        w = std::max(w, metrics.horizontalAdvance(t));
    return w;
}

// The widest of the texts a source names for column c, in the weight the column shows them.
int namedWidth(const FlexGridSource &source, int c, const QStringList &named, const QFontMetrics &plain,
               const QFontMetrics &bold)
{
    return widestOf(named, source.boldInColumn(c) ? bold : plain);
}

// The width, in twips, that a fitted column takes for its widest text.
int fittedTwips(int textWidth)
{
    return std::max(kMinFittedWidth, textWidth + kTextPadding) * 15;
}

void configureView(QTableView *v)
{
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setMinimumSectionSize(0);
    v->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setWordWrap(false);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}
}  // namespace

FlexGrid::FlexGrid(QWidget *parent, const QString &name)
    : GridView(parent), m_model(new FlexGridModel(this)), m_delegate(new FlexGridDelegate(this)),
      m_paneDelegate(new FlexGridDelegate(this))
{
    FlexGridAccessible::installFactory();
    setModel(m_model);
    setItemDelegate(m_delegate);
    configureView(this);
    // A grid is one stop of the Tab walk; the arrow keys move inside it.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(rowHeightForFont());
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    if (!name.isEmpty())
        setObjectName(name);

    m_top = makePane();
    m_left = makePane();
    m_corner = makePane();
    // Wheel and keys reach the main view; the panes only mirror it.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, &FlexGrid::followScroll);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, &FlexGrid::followScroll);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        for (QTableView *v : {m_top, m_left, m_corner})
            v->setColumnWidth(c, size);
        updatePanes();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int size) {
        for (QTableView *v : {m_top, m_left, m_corner})
            v->setRowHeight(r, size);
        updatePanes();
    });

    connect(m_model, &FlexGridModel::shapeChanged, this, &FlexGrid::applyShape);
    // Hiding rows one by one must not lay the grid out once per row: gather them.
    connect(m_model, &FlexGridModel::hiddenChanged, this, &FlexGrid::scheduleRefresh);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::scheduleRefresh);
    // Texts size the columns (a column widens to its widest text) and decide merges.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &FlexGrid::scheduleRefresh);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { emit cellDoubleClicked(i.row(), i.column()); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { emit currentCellChanged(i.row(), i.column()); });
    // The owner repaints a choice cell whenever its choice turns: that is when it is heard.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        readChoices(from.row(), from.column(), to.row(), to.column(), true);
    });
    connect(m_model, &FlexGridModel::shapeChanged, this, [this] { readAllChoices(false); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { readAllChoices(false); });
    applyShape();
}

QTableView *FlexGrid::makePane()
{
    auto *v = new GridPane(this);
    v->setModel(m_model);
    v->setSelectionModel(selectionModel());
    v->setItemDelegate(m_paneDelegate);
    configureView(v);
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->setFocusPolicy(Qt::NoFocus);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A pane must not scroll to the current cell: it only shows the frozen band.
    v->setAutoScroll(false);
    v->viewport()->installEventFilter(this);
    connect(v, &QTableView::clicked, this, [this](const QModelIndex &i) {
        setFocus();
        emit cellClicked(i.row(), i.column());
    });
    connect(v, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { emit cellDoubleClicked(i.row(), i.column()); });
    return v;
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel &&
        (watched == m_top->viewport() || watched == m_left->viewport() || watched == m_corner->viewport())) {
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::setChoiceCells(ChoiceReader chosen)
{
    m_chosen = std::move(chosen);
    readAllChoices(false);
}

std::optional<bool> FlexGrid::choiceAt(int r, int c) const
{
    if (!m_chosen || r < 0 || c < 0 || r >= m_model->rows() || c >= m_model->cols())
        return std::nullopt;
    return m_chosen(r, c);
}

void FlexGrid::readAllChoices(bool announce)
{
    readChoices(0, 0, m_model->rows() - 1, m_model->cols() - 1, announce);
}

void FlexGrid::readChoices(int r1, int c1, int r2, int c2, bool announce)
{
    if (!m_chosen)
        return;
    const int cols = m_model->cols();
    const auto cells = static_cast<std::size_t>(m_model->rows()) * cols;
    if (m_readChoices.size() != cells) {
        // A grid of another shape: nothing read before stands for its cells.
        m_readChoices.assign(cells, -1);
        r1 = c1 = 0;
        r2 = m_model->rows() - 1;
        c2 = cols - 1;
        announce = false;
    }
    for (int r = std::max(0, r1); r <= r2; ++r)
        for (int c = std::max(0, c1); c <= c2; ++c) {
            const std::optional<bool> chosen = choiceAt(r, c);
            signed char &read = m_readChoices[static_cast<std::size_t>(r) * cols + c];
            const signed char now = chosen ? static_cast<signed char>(*chosen) : -1;
            if (read == now)
                continue;
            const bool turned = read >= 0 && now >= 0;
            read = now;
            if (!turned || !announce || !QAccessible::isActive())
                continue;
            if (QAccessibleInterface *cell = accessibleCell(m_model->index(r, c))) {
                QAccessible::State checked;
                checked.checked = true;
                QAccessibleStateChangeEvent event(cell, checked);
                QAccessible::updateAccessibility(&event);
            }
        }
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // Whatever a grid does on a click or a double-click, the keyboard reaches as well: Space
    // clicks the current cell and Return double-clicks it, while on a choice both keys turn
    // it over as a click does. A held key repeats nothing. The header rows answer only the
    // mouse: the keyboard's first stop in a grid is its first cell, a header one.
    const int key = event->key();
    const bool space = key == Qt::Key_Space;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const QPersistentModelIndex cell = currentIndex();
    const bool choice = choiceAt(cell.row(), cell.column()).has_value();
    // A key that an open editor let through is the editor's, not a click on its cell.
    if (!(space || enter) || !plain || !cell.isValid() || state() == EditingState ||
        (!choice && cell.row() < m_model->fixedRows())) {
        GridView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    if (space || choice) {
        emit cellClicked(cell.row(), cell.column());
        return;
    }
    emit cellDoubleClicked(cell.row(), cell.column());
    // A double-click opens the editor of an editable cell, and so does Return; the handler
    // above may have refilled the grid, which leaves the cell gone.
    if (cell.isValid())
        edit(cell, DoubleClicked, event);
}

int FlexGrid::row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}
int FlexGrid::col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void FlexGrid::setCurrentCell(int r, int c)
{
    setCurrentIndex(m_model->index(r, c));
}

int FlexGrid::fixedRowsHeight() const
{
    int h = 0;
    for (int r = 0; r < std::min(m_model->fixedRows(), m_model->rows()); ++r)
        if (!isRowHidden(r))
            h += rowHeight(r);
    return h;
}

int FlexGrid::fixedColsWidth() const
{
    int w = 0;
    for (int c = 0; c < std::min(m_model->fixedCols(), m_model->cols()); ++c)
        if (!isColumnHidden(c))
            w += columnWidth(c);
    return w;
}

void FlexGrid::setTopRow(int r)
{
    if (r < 0 || r >= m_model->rows())
        return;
    if (!isVisible())
        m_pendingTopRow = r;
    applyTopRow(r);
}

void FlexGrid::applyTopRow(int r)
{
    flushLayout();
    updateGeometries();
    QScrollBar *bar = verticalScrollBar();
    const int y = r < m_model->fixedRows() ? 0 : rowViewportPosition(r) + bar->value() - fixedRowsHeight();
    bar->setValue(std::clamp(y, bar->minimum(), bar->maximum()));
}

int FlexGrid::topRow() const
{
    const int r = rowAt(fixedRowsHeight());
    return r >= m_model->fixedRows() ? r : -1;
}

void FlexGrid::scrollToRow(int r)
{
    if (r >= 0 && r < m_model->rows())
        scrollTo(m_model->index(r, std::max(0, col())), QAbstractItemView::EnsureVisible);
}

void FlexGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    flushLayout();
    QScrollBar *vb = verticalScrollBar();
    QScrollBar *hb = horizontalScrollBar();
    const int v = vb->value(), h = hb->value();
    QTableView::scrollTo(index, hint);
    // A cell of the frozen band is always in sight; a data cell must not end under it.
    const QRect rect = visualRect(index);
    if (index.row() < m_model->fixedRows())
        vb->setValue(v);
    else if (rect.top() < fixedRowsHeight())
        vb->setValue(vb->value() - (fixedRowsHeight() - rect.top()));
    if (index.column() < m_model->fixedCols())
        hb->setValue(h);
    else if (rect.left() < fixedColsWidth())
        hb->setValue(hb->value() - (fixedColsWidth() - rect.left()));
}

int FlexGrid::rowHeightForFont() const
{
    return std::max(18, fontMetrics().height() + 4);
}

int FlexGrid::defaultColumnWidth(int c) const
{
    // A column without a width of its own is as wide as its header text (trailing
    // blanks of a design format widen it), or the default when it has none.
    // The default is the header's, which a grid may change (the selection strips).
    const int fallback = horizontalHeader()->defaultSectionSize();
    if (m_model->fixedRows() == 0 || m_model->rows() == 0)
        return fallback;
    const QString header = m_model->text(0, c);
    if (header.isEmpty())
        return fallback;
    QFont f = font();
    f.setBold(m_model->bold(0, c));
    // Never narrower than a two-digit number, the commonest cell of the program.
    const QFontMetrics fm(f);
    const int twoDigits = fm.horizontalAdvance(QStringLiteral("00")) + kTextPadding + 4;
    return std::max({kMinFittedWidth, twoDigits, fm.horizontalAdvance(header) + kTextPadding});
}

void FlexGrid::autoSizeColumns(int c1, int c2)
{
    if (c2 < 0 || c2 >= m_model->cols())
        c2 = m_model->cols() - 1;
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    {
        FlexGridModel::Batch batch(*m_model);
        const FlexGridSource *source = m_model->source();
        for (int c = std::max(0, c1); c <= c2; ++c) {
            // Rows read from a source are not measured one by one: the widest text the
            // column can show stands for all of them.
            const QStringList widest = source ? source->widestTexts(c) : QStringList();
            const int measured = widest.isEmpty() ? m_model->rows() : std::min(m_model->fixedRows(), m_model->rows());
            int w = widest.isEmpty() ? 0 : namedWidth(*source, c, widest, plain, bold);
            for (int r = 0; r < measured; ++r) {
                const QString &t = m_model->text(r, c);
                if (!t.isEmpty())
                    w = std::max(w, (m_model->bold(r, c) ? bold : plain).horizontalAdvance(t));
            }
            m_model->setColWidthTwips(c, fittedTwips(w));
        }
    }
    flushLayout();
}

void FlexGrid::widenColumnTo(int c, const QStringList &texts, bool bold)
{
    QFont f = font();
    f.setBold(bold);
    const int twips = fittedTwips(widestOf(texts, QFontMetrics(f)));
    if (twips > m_model->colWidthTwips(c))
        m_model->setColWidthTwips(c, twips);
}

int FlexGrid::shownColumnsWidth() const
{
    int w = 0;
    for (int c = 0; c < m_model->cols(); ++c)
        if (!isColumnHidden(c))
            w += columnWidth(c);
    return w;
}

QSize FlexGrid::fullSize()
{
    flushLayout();
    int h = 0;
    for (int r = 0; r < m_model->rows(); ++r)
        if (!isRowHidden(r))
            h += rowHeight(r);
    return QSize(shownColumnsWidth() + 2 * frameWidth(), h + 2 * frameWidth());
}

void FlexGrid::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &FlexGrid::flushLayout, Qt::QueuedConnection);
}

void FlexGrid::flushLayout()
{
    if (!m_refreshPending)
        return;
    applyShape();
}

void FlexGrid::syncView(QTableView *view, int rowLimit, int colLimit, const std::vector<int> &widths)
{
    rowLimit = std::min(rowLimit, m_model->rows());
    colLimit = std::min(colLimit, m_model->cols());
    for (int r = 0; r < rowLimit; ++r)
        if (view->isRowHidden(r) != m_model->rowHidden(r))
            view->setRowHidden(r, m_model->rowHidden(r));
    for (int c = 0; c < colLimit; ++c) {
        if (view->isColumnHidden(c) != m_model->colHidden(c))
            view->setColumnHidden(c, m_model->colHidden(c));
        if (view->columnWidth(c) != widths[c] && !m_model->colHidden(c))
            view->setColumnWidth(c, widths[c]);
    }
}

void FlexGrid::applyShape()
{
    m_refreshPending = false;
    const int rows = m_model->rows(), cols = m_model->cols();
    std::vector<int> widths(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        const int tw = m_model->colWidthTwips(c);
        widths[c] = tw >= 0 ? twipsToPixels(tw) : defaultColumnWidth(c);
    }
    widenToTexts(widths);
    // The main view lays out every row and column; each pane only its frozen band.
    syncView(this, rows, cols, widths);
    syncView(m_top, m_model->fixedRows(), cols, widths);
    syncView(m_left, rows, m_model->fixedCols(), widths);
    syncView(m_corner, m_model->fixedRows(), m_model->fixedCols(), widths);
    applySpans();
    updatePanes();
    viewport()->update();
}

void FlexGrid::widenToTexts(std::vector<int> &widths) const
{
    // A designed width is a minimum: a column widens to its widest text, so that no
    // number or caption is ever cut. Cells merged across columns share their width, and
    // a column of width 0 is kept out of sight on purpose.
    const int cols = m_model->cols(), rows = m_model->rows();
    std::vector<char> spanned;
    if (m_model->hasMerges()) {
        spanned.assign(static_cast<std::size_t>(rows) * cols, 0);
        for (const FlexGridModel::MergeSpan &s : m_model->mergeSpans())
            if (s.cols > 1)
                for (int r = s.row; r < s.row + s.rows; ++r)
                    for (int c = s.col; c < s.col + s.cols; ++c)
                        spanned[static_cast<std::size_t>(r) * cols + c] = 1;
    }
    const auto counts = [&](int r, int c) {
        return widths[c] != 0 && !m_model->colHidden(c) &&
               (spanned.empty() || !spanned[static_cast<std::size_t>(r) * cols + c]);
    };
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // Grids repeat their texts (numbers 1..90, dates): each is measured once.
    QHash<QString, int> plainWidths, boldWidths;
    std::vector<int> widest(static_cast<std::size_t>(cols), 0);
    const auto measure = [&](int r, int c) {
        const bool isBold = m_model->bold(r, c);
        const QString t = m_model->text(r, c);
        QHash<QString, int> &known = isBold ? boldWidths : plainWidths;
        auto it = known.constFind(t);
        if (it == known.constEnd())
            it = known.insert(t, (isBold ? bold : plain).horizontalAdvance(t));
        widest[c] = std::max(widest[c], *it);
    };

    // The captions of the fixed rows are all measured.
    const int fixedRows = std::min(m_model->fixedRows(), rows);
    for (int r = 0; r < fixedRows; ++r)
        for (int c = 0; c < cols; ++c)
            if (counts(r, c) && !m_model->text(r, c).isEmpty())
                measure(r, c);
    // Measuring every data cell of a long grid costs too much: the longest texts are
    // the widest (digits share one width), so a few of those per column are measured.
    // Cells are read row by row, as they are stored.
    // Rows read from a source are not read one by one either: the widest texts the
    // source names for a column stand for all its rows.
    const FlexGridSource *source = m_model->source();
    std::vector<char> fromSource(static_cast<std::size_t>(cols), 0);
    bool scanRows = false;
    for (int c = 0; c < cols; ++c) {
        const QStringList named = source ? source->widestTexts(c) : QStringList();
        if (named.isEmpty()) {
            scanRows = true;
            continue;
        }
        fromSource[c] = 1;
        if (widths[c] == 0 || m_model->colHidden(c))
            continue;
        widest[c] = std::max(widest[c], namedWidth(*source, c, named, plain, bold));
    }
    std::vector<qsizetype> longest(static_cast<std::size_t>(cols), 0);
    std::vector<std::vector<int>> candidates(static_cast<std::size_t>(cols));
    for (int r = fixedRows; r < rows && scanRows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (fromSource[c])
                continue;
            const qsizetype n = m_model->text(r, c).size();
            if (n == 0 || n < longest[c] || !counts(r, c))
                continue;
            if (n > longest[c]) {
                longest[c] = n;
                candidates[c].clear();
            }
            if (candidates[c].size() < kMeasuredPerColumn)
                candidates[c].push_back(r);
        }
    for (int c = 0; c < cols; ++c) {
        for (int r : candidates[c])
            measure(r, c);
        if (widest[c] > 0)
            widths[c] = std::max(widths[c], widest[c] + kTextPadding);
    }
}

void FlexGrid::applySpans()
{
    const std::vector<FlexGridModel::MergeSpan> spans = m_model->mergeSpans();
    if (spans.empty() && !m_hadSpans)
        return;
    for (QTableView *v : {static_cast<QTableView *>(this), m_top, m_left, m_corner}) {
        v->clearSpans();
        for (const FlexGridModel::MergeSpan &s : spans)
            v->setSpan(s.row, s.col, s.rows, s.cols);
    }
    m_hadSpans = !spans.empty();
}

void FlexGrid::updatePanes()
{
    if (!m_top)
        return;
    const int fh = std::min(fixedRowsHeight(), viewport()->height());
    const int fw = std::min(fixedColsWidth(), viewport()->width());
    const QRect vp = viewport()->geometry();
    m_top->setGeometry(vp.x(), vp.y(), vp.width(), fh);
    m_left->setGeometry(vp.x(), vp.y(), fw, vp.height());
    m_corner->setGeometry(vp.x(), vp.y(), fw, fh);
    // A pane without a band keeps no size rather than being hidden: showing and hiding a
    // widget tells a screen reader of it, and the panes tell it nothing.
    followScroll();
    // Over the main viewport, the corner over both bands.
    m_top->raise();
    m_left->raise();
    m_corner->raise();
}

void FlexGrid::followScroll()
{
    if (!m_top)
        return;
    // A pane is moved by its headers' offsets, not by scroll bars of its own: a scroll bar
    // tells a screen reader of every change of value, and the panes tell it nothing.
    const auto place = [](QTableView *pane, int x, int y) {
        if (pane->horizontalHeader()->offset() == x && pane->verticalHeader()->offset() == y)
            return;
        pane->horizontalHeader()->setOffset(x);
        pane->verticalHeader()->setOffset(y);
        pane->viewport()->update();
    };
    place(m_top, horizontalScrollBar()->value(), 0);
    place(m_left, 0, verticalScrollBar()->value());
    place(m_corner, 0, 0);
}

void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    updatePanes();
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updatePanes();
}

void FlexGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    flushLayout();
    if (m_pendingTopRow >= 0) {
        const int r = m_pendingTopRow;
        m_pendingTopRow = -1;
        if (r < m_model->rows())
            applyTopRow(r);
    }
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_top) {
        const int h = rowHeightForFont();
        verticalHeader()->setDefaultSectionSize(h);
        for (QTableView *v : {m_top, m_left, m_corner}) {
            v->setFont(font());
            v->verticalHeader()->setDefaultSectionSize(h);
        }
        applyShape();
    }
}

}  // namespace qv
