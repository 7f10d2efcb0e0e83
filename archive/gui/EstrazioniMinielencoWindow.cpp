/*
 * Shows one draw at a time in a grid with a heading row, a wheel-name column and the numbers, with
 * its index, date and progressives in labels. The ReferenceDrawBar owns the shown draw: showDraw
 * only moves the bar, and the bar's drawChanged calls display, which fills the labels and cells
 * and drops every mark. Clicks flip m_marked through toggleMark and colour the cell to match, and
 * the grid's choice callback reads that same array, so the flags and the cell colours must change
 * together.
 */
#include "archive/gui/EstrazioniMinielencoWindow.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "archive/gui/ArchivePresets.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// One heading row above one row per wheel.
constexpr int kGridRows = kWheelCount + 1;
// The wheel-name column, then one column per position.
constexpr int kGridCols = kPositions + 1;
constexpr int kMiniListHelpContext = 610;
}  // namespace

EstrazioniMinielencoWindow::EstrazioniMinielencoWindow(AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("Estrazioni_minielenco"));
    setWindowTitle(QStringLiteral("Mini elenco"));
    setHelpContext(this, kMiniListHelpContext);

    m_bar = new ReferenceDrawBar(state, NavPresets::miniElencoDrawBar(), this);
    m_index = new QLabel(this);
    m_index->setObjectName(QStringLiteral("Label2"));
    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("Label1"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("Label3"));
    QFont bold = m_progress->font();
    bold.setBold(true);
    m_progress->setFont(bold);
    m_index->setFont(bold);

    m_reset = new QToolButton(this);
    setUpNavButton(m_reset, {QStringLiteral("Command81"), QStringLiteral("Resetta colorazione")},
                   QStyle::SP_DialogResetButton, QString());
    connect(m_reset, &QToolButton::clicked, this, &EstrazioniMinielencoWindow::resetColours);

    // The grid is set up inside a batch whose braces close before fullSize() is read below.
    m_grid = new FlexGrid(this, QStringLiteral("fg3"));
    FlexGridModel *g = m_grid->grid();
    {
        FlexGridModel::Batch batch(*g);
        g->setCols(kGridCols);
        g->setRows(kGridRows);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRowTexts(0, {QStringLiteral("Ruota"), QStringLiteral(" N1 "), QStringLiteral(" N2 "),
                           QStringLiteral(" N3 "), QStringLiteral(" N4 "), QStringLiteral(" N5 ")});
        for (int w = 0; w < kWheelCount; ++w) {
            g->setText(w + 1, 0, wheelAbbrev(w));
            g->setBold(w + 1, 0, true);
        }
        for (int c = 0; c < kGridCols; ++c) {
            g->setColAlignment(c, Qt::AlignCenter);
            // 600 twips is 600/1440 of an inch, about 0.42 inch, as the least width of each
            // column.
            g->setColWidthTwips(c, 600);
        }
    }
    // Every cell in sight; the widths above are minimums (a column widens to its texts).
    m_grid->setFixedSize(m_grid->fullSize());
    connect(m_grid, &FlexGrid::cellClicked, this, &EstrazioniMinielencoWindow::toggleMark);
    // The numbers are marks the user turns on and off, from the keyboard as well.
    m_grid->setChoiceCells([this](int row, int col) -> std::optional<bool> {
        // Heading cells give nullopt and so are not marks; grid cell (3, 2) reads m_marked[2][1].
        if (row < 1 || row > kWheelCount || col < 1 || col > kPositions)
            return std::nullopt;
        return m_marked[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    });

    auto *top = new QHBoxLayout;
    top->addWidget(m_bar->lastButton());
    // The index choice and the date search are added only when the bar's preset made them.
    if (m_bar->indexChoice())
        top->addWidget(m_bar->indexChoice());
    if (m_bar->dateSearch())
        top->addWidget(m_bar->dateSearch());
    top->addWidget(m_reset);
    top->addStretch();
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_index, 0, Qt::AlignRight);
    labels->addWidget(m_date, 0, Qt::AlignRight);
    top->addLayout(labels);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addWidget(m_progress);
    // The window follows the layout's size and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &EstrazioniMinielencoWindow::display);
    // The load shows the last draw.
    m_bar->load();
}

void EstrazioniMinielencoWindow::showDraw(int draw)
{
    // Nothing is drawn here: the bar's drawChanged reaches display.
    moveBarTo(m_bar, draw);
}

int EstrazioniMinielencoWindow::shownDraw() const
{
    return m_bar->value();
}

void EstrazioniMinielencoWindow::display(int v)
{
    const DrawTable &t = m_state.draws();
    m_index->setText(QString::number(v));
    m_date->setText(t.date(v));
    m_progress->setText(QStringLiteral("PM=") + QString::number(t.monthProgressive(v)) + QStringLiteral("   PA=") +
                        QString::number(t.yearProgressive(v)));
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    // Marks belong to one draw, so a new draw starts unmarked and with white cells.
    m_marked = {};
    // The range runs from row 1, column 1 over every wheel and position, leaving the headings
    // alone.
    g->setBackColor(1, 1, kWheelCount, kPositions, Palette::White);
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            g->setNumber(w + 1, p, t.number(v, w, p));
}

void EstrazioniMinielencoWindow::toggleMark(int row, int col)
{
    // Clicks on the heading row or the wheel-name column change nothing.
    if (row < 1 || row > kWheelCount || col < 1 || col > kPositions)
        return;
    // A reference, so the flip lands in the array the choice callback reads.
    bool &marked = m_marked[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    marked = !marked;
    m_grid->grid()->setBackColor(row, col, marked ? Palette::SelectGreen : Palette::White);
}

void EstrazioniMinielencoWindow::resetColours()
{
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    m_marked = {};
    g->setBackColor(1, 1, kWheelCount, kPositions, Palette::White);
    // Unlike display, this also returns each wheel-name cell to its default back colour.
    for (int r = 1; r <= kWheelCount; ++r)
        g->resetBackColor(r, 0);
}

}  // namespace qv
