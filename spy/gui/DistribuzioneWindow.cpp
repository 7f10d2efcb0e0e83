/*
 * Shows a VerificationPeriods strip in a GridView through VerificationPeriodsModel, with a yellow
 * bold label laid over the view's top-left corner to show the detection wheel. The view's rows and
 * columns sit one below the strip's grid coordinates: the grid's header row is the horizontal
 * header and its case-number column the vertical one. So a click adds one to the row before asking
 * the periods, and the scroll takes one off the column it gets back. placeCorner runs after every
 * change of header geometry, so the label keeps covering the header crossing.
 */
#include "spy/gui/DistribuzioneWindow.h"

#include "spy/gui/SpyColours.h"
#include "spy/gui/SpyWindows.h"
#include "spy/gui/VerificationPeriodsModel.h"
#include "platform/gui/GridView.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"
#include "core/gui/HelpTopics.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr int kStripColumnPixels = 3;  // 45 twips
// fill gives these widths to view sections 0 and 1, the draw and date columns. Every other section
// keeps the strip width.
constexpr int kDrawColumnPixels = 56;
constexpr int kDateColumnPixels = 84;
}  // namespace

DistribuzioneWindow::DistribuzioneWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Distribuzione"));
    setWindowTitle(QStringLiteral("Controllo periodi di verifica"));
    // A window of the spy's forecasts: the spy's page explains it.
    setHelpContext(this, HelpTopic::VerificationPeriods);
    setFixedBorder(this);

    m_model = new VerificationPeriodsModel(this);
    m_view = new GridView(this);
    m_view->setObjectName(QStringLiteral("Fg1"));
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With per-item scrolling the horizontal scroll bar counts columns, and scrollToCaseDraw
    // relies on this when it sets the bar to a column index.
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Grid lines would hatch the narrow strip columns; the windows read as bars without them.
    m_view->setShowGrid(false);
    // A larger minimum section size would keep the 3-pixel strip columns from being that narrow.
    m_view->horizontalHeader()->setMinimumSectionSize(0);
    m_view->horizontalHeader()->setDefaultSectionSize(kStripColumnPixels);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->verticalHeader()->setDefaultSectionSize(18);
    m_view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The corner button's place is covered by the label that placeCorner positions.
    m_view->setCornerButtonEnabled(false);
    // The event filter moves the corner label when the view resizes, shows or lays itself out
    // again.
    m_view->installEventFilter(this);
    connect(m_view->verticalHeader(), &QHeaderView::geometriesChanged, this, &DistribuzioneWindow::placeCorner);
    connect(m_view->horizontalHeader(), &QHeaderView::geometriesChanged, this, &DistribuzioneWindow::placeCorner);
    // View row 0 is grid row 1, the newest case, so one is added. The grid's header row is never a
    // view row.
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex &i) { scrollToCaseDraw(i.row() + 1); });
    connect(m_view->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { scrollToCaseDraw(section + 1); });

    // The label is a child of the view, so placeCorner's coordinates are the view's own.
    m_corner = new QLabel(m_view);
    m_corner->setObjectName(QStringLiteral("Fg1_corner"));
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setAutoFillBackground(true);
    QPalette p = m_corner->palette();
    p.setColor(QPalette::Window, SpyColours::Yellow);
    m_corner->setPalette(p);
    QFont bold = m_corner->font();
    bold.setBold(true);
    m_corner->setFont(bold);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view);
    resize(1000, 554);
}

DistribuzioneWindow::~DistribuzioneWindow()
{
    // Without this, header geometry signals sent while the base class hides the headers would call
    // placeCorner on a window already being destroyed.
    m_view->horizontalHeader()->disconnect(this);
    m_view->verticalHeader()->disconnect(this);
}

void DistribuzioneWindow::fill(VerificationPeriods periods)
{
    m_model->setPeriods(std::move(periods));
    // These sections are sized after the model takes the new periods, so the draw and date
    // sections exist to be sized.
    m_view->horizontalHeader()->resizeSection(0, kDrawColumnPixels);
    m_view->horizontalHeader()->resizeSection(1, kDateColumnPixels);
    m_corner->setText(m_model->periods().cornerText());
    // The row numbers' column is as wide as the wheel's name in the corner above it.
    m_view->verticalHeader()->setMinimumWidth(m_corner->fontMetrics().horizontalAdvance(m_corner->text()) + 8);
    placeCorner();
    // Every fill opens at the start of the strip, the oldest case in sight at the bottom.
    m_view->horizontalScrollBar()->setValue(0);
    m_view->scrollToBottom();
}

QString DistribuzioneWindow::cornerText() const
{
    return m_corner->text();
}

void DistribuzioneWindow::scrollToCaseDraw(int gridRow)
{
    // The result is -1 for the header row or for a draw off the strip. column - 1 turns the grid
    // column into the view's: grid column 3, the first strip draw, is view section 2.
    const int column = m_model->periods().columnToScrollTo(gridRow);
    if (column >= 1)
        m_view->horizontalScrollBar()->setValue(column - 1);
}

bool DistribuzioneWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the view's own resize, show and layout events move the corner. All events still go on
    // to the base filter.
    if (watched == m_view &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        placeCorner();
    return QWidget::eventFilter(watched, event);
}

void DistribuzioneWindow::placeCorner()
{
    // The label sits inside the view's frame and covers exactly the header crossing: the vertical
    // header's width by the horizontal header's height. raise keeps it above the headers after
    // they are laid out again.
    const int f = m_view->frameWidth();
    m_corner->setGeometry(f, f, m_view->verticalHeader()->width(), m_view->horizontalHeader()->height());
    m_corner->raise();
}

}  // namespace qv
