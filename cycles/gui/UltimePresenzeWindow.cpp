/*
 * Builds the absent-numbers window: an end bar, a wheel strip, a run button, a list with one row
 * per depth and a board of the 90 numbers. A run copies the strip into the app's shared wheel
 * flags, computes the absent rows from the shared end draw and fills the list. m_rows keeps that
 * result, so clicking a list row paints its numbers on the board without computing again. load
 * lays out the board and the column widths, then loads the bar.
 */
#include "cycles/gui/UltimePresenzeWindow.h"

#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CyclePresets.h"
#include "cycles/AbsentNumbers.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QToolButton>

namespace qv {

namespace {

// The list has one header row plus one row per depth, and 91 columns: the depth column plus room
// for all 90 numbers.
constexpr int kListRows = kAbsentDepths + 1;
constexpr int kListCols = 91;
// The board holds the 90 numbers in 3 rows of 30. Number n sits at row (n-1)/30, column (n-1)%30,
// so 45 is at row 1, column 14.
constexpr int kBoardCols = 30;

}  // namespace

UltimePresenzeWindow::UltimePresenzeWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("UltimePresenze"));
    setWindowTitle(QStringLiteral("Elenco numeri assenti"));
    setHelpContext(this, HelpTopic::AbsentNumbers);
    setFixedBorder(this);

    m_bar = new ReferenceDrawBar(state, NavPresets::ultimePresenzeReferenceBar(), this);
    m_wheels = new WheelSelectionGrid(state, SelectionPresets::ultimePresenzeWheels(), this);
    // The strip gets its own accessible name, "Ruote", because no caption stands beside it.
    m_wheels->setAccessibleName(QStringLiteral("Ruote"));
    auto *run = commandButton(QStringLiteral("Command1"), QStringLiteral("ELABORAZIONE"), QString(),
                              QStyle::SP_ArrowRight, this);
    run->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0); font-weight: bold;"));

    m_list = new FlexGrid(this, QStringLiteral("fG1"));
    FlexGridModel *list = m_list->grid();
    list->setCols(kListCols);
    list->setRows(kListRows);
    list->setFixedRows(1);
    list->setFixedCols(1);
    m_board = new FlexGrid(this, QStringLiteral("Fg2"));
    // The list takes the window's title; the board of the 90 numbers under it is said by what it is.
    m_board->setAccessibleName(QStringLiteral("Tabellone dei numeri"));
    m_board->setFont(QFont(QStringLiteral("Verdana")));
    FlexGridModel *board = m_board->grid();
    board->setCols(kBoardCols);
    board->setRows(3);
    board->setFixedRows(0);
    board->setFixedCols(0);

    auto *top = new QHBoxLayout;
    top->addWidget(m_bar, 2);
    top->addWidget(m_bar->label(), 1);
    top->addWidget(m_wheels);
    top->addWidget(m_wheels->selectAllLabel());
    top->addWidget(m_wheels->clearLabel());
    top->addWidget(run);
    top->addWidget(helpButton(this, HelpTopic::AbsentNumbers));
    m_wheels->setFixedHeight(26);
    m_wheels->setFixedWidth(11 * 36 + 4);
    m_board->setFixedHeight(90);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_board);
    resize(900, 560);

    connect(run, &QPushButton::clicked, this, &UltimePresenzeWindow::onListAbsentNumbers);
    connect(m_list, &FlexGrid::cellClicked, this, [this](int row, int) { onShowAbsentRow(row); });
    load();
}

void UltimePresenzeWindow::load()
{
    m_wheels->load();
    FlexGridModel *board = m_board->grid();
    for (int n = 1; n <= 90; ++n)
        board->setNumber((n - 1) / kBoardCols, (n - 1) % kBoardCols, n);
    for (int c = 0; c < kBoardCols; ++c) {
        board->setColAlignment(c, Qt::AlignCenter);
        board->setColWidthTwips(c, 400);
    }
    for (int c = 0; c < kListCols; ++c) {
        m_list->grid()->setColAlignment(c, Qt::AlignCenter);
        m_list->grid()->setColWidthTwips(c, 400);
    }
    m_bar->load();
}

void UltimePresenzeWindow::clearBoard()
{
    // This whitens all three board rows, that is, every one of the 90 numbers.
    m_board->grid()->setBackColor(0, 0, 2, kBoardCols - 1, Palette::White);
}

void UltimePresenzeWindow::onListAbsentNumbers()
{
    clearBoard();
    for (int w = 0; w < kWheelCount; ++w)
        m_state.wheelSelected[static_cast<std::size_t>(w)] = m_wheels->isSelected(w);
    m_rows = qv::ListAbsentNumbers(m_state.draws(), m_state.rangeEnd, wheelBits(m_state.wheelSelected));

    FlexGridModel *list = m_list->grid();
    FlexGridModel::Batch batch(*list);
    // Shrinking the list to its header and growing it back drops the previous run's rows before
    // the new ones are written.
    list->setRows(1);
    list->setRows(kListRows);
    for (int i = 0; i < kAbsentDepths; ++i) {
        const AbsentRow &row = m_rows[static_cast<std::size_t>(i)];
        if (!row.listed)
            continue;  // the depth would reach before the first draw
        // List row i+1 holds depth i. Column 0 shows the depth and columns 1.. show its absent
        // numbers in order.
        list->setNumber(i + 1, 0, i);
        for (std::size_t k = 0; k < row.numbers.size(); ++k)
            list->setNumber(i + 1, static_cast<int>(k) + 1, row.numbers[k]);
    }
}

void UltimePresenzeWindow::onShowAbsentRow(int row)
{
    // A click on the header row does nothing.
    if (row <= 0)
        return;
    FlexGridModel *list = m_list->grid();
    {
        // The inner scope ends this batch on the list before the board is repainted. All rows are
        // whitened first, then only the clicked row is painted orange.
        FlexGridModel::Batch batch(*list);
        list->setBackColor(1, 1, kListRows - 1, kListCols - 1, Palette::White);
        list->setBackColor(row, 1, row, kListCols - 1, Palette::Orange);
    }
    clearBoard();
    // Only rows that map to a depth go on to paint the board.
    if (row > kAbsentDepths)
        return;
    FlexGridModel *board = m_board->grid();
    // m_rows[row-1] belongs to list row `row`, because row 1 is depth 0. The row's numbers are
    // painted on the board with the same placement as load.
    for (int n : m_rows[static_cast<std::size_t>(row - 1)].numbers)
        board->setBackColor((n - 1) / kBoardCols, (n - 1) % kBoardCols, Palette::DarkOrange);
}

}  // namespace qv
