/*
 * Builds the delay-table window: a 50-row grid with a header row and a number column, and three
 * buttons that show all rows, show only the marked rows, or copy the grid to the clipboard. Marks
 * are kept by row in m_marked, apart from the grid. setRowMarked keeps the number cell's colour in
 * step with them, and showMarkedRows reads only the marks, never the colours.
 */
#include "cycles/gui/FrmRitardiWindow.h"

#include "core/Tables.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

FrmRitardiWindow::FrmRitardiWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_Ritardi"));
    setWindowTitle(QStringLiteral("Ritardo dei numeri"));
    setHelpContext(this, HelpTopic::DelayTable);
    setFixedBorder(this);

    m_table = new FlexGrid(this, QStringLiteral("Fgg1"));
    FlexGridModel *g = m_table->grid();
    // The header holds a blank, "Num" and one column per wheel, 13 columns in all.
    g->setFormatString(QStringLiteral("  |Num|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ"));
    g->setRows(50);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 1; c < g->cols(); ++c)
        g->setColAlignment(c, Qt::AlignCenter);
    // There is one flag per row, all starting false. Row 0 is the header and is never marked.
    m_marked.assign(static_cast<std::size_t>(g->rows()), false);

    auto *all = commandButton(QStringLiteral("Command1"), QStringLiteral("T"), QStringLiteral("Visualizza tutti"),
                              QStyle::SP_ArrowRight, this);
    auto *marked = iconButton(this, QStringLiteral("Command4"), QStringLiteral("Visualizza filtrate"),
                              QStyle::SP_FileDialogContentsView);
    auto *copy = iconButton(this, QStringLiteral("Command2"), QStringLiteral("Copia tabella"), kCopyPicture);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(marked);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(helpButton(this, HelpTopic::DelayTable));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(620, 520);

    connect(all, &QPushButton::clicked, this, &FrmRitardiWindow::showAllRows);
    connect(marked, &QToolButton::clicked, this, &FrmRitardiWindow::showMarkedRows);
    connect(copy, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_table); });
}

void FrmRitardiWindow::showAllRows()
{
    FlexGridModel *g = m_table->grid();
    FlexGridModel::Batch batch(*g);
    // The loop starts at row 0 so that every row is shown again, the header included.
    for (int r = 0; r < g->rows(); ++r)
        g->setRowHidden(r, false);
}

void FrmRitardiWindow::setRowMarked(int row, bool marked)
{
    // The table may be given more rows after the window is built: the marks follow it.
    if (row < 1 || row >= m_table->grid()->rows())
        return;
    // When the grid has grown since construction, the marks grow with it. For example, marking row
    // 55 of a 60-row grid resizes the marks to 56.
    if (row >= static_cast<int>(m_marked.size()))
        m_marked.resize(static_cast<std::size_t>(row) + 1, false);
    m_marked[static_cast<std::size_t>(row)] = marked;
    // Only the number cell in column 1 is coloured. Unmarking turns it back to white.
    m_table->grid()->setBackColor(row, 1, marked ? Palette::SelectGreen : Palette::White);
}

bool FrmRitardiWindow::rowMarked(int row) const
{
    // Rows beyond the stored marks count as unmarked.
    return row >= 1 && row < static_cast<int>(m_marked.size()) && m_marked[static_cast<std::size_t>(row)];
}

void FrmRitardiWindow::showMarkedRows()
{
    FlexGridModel *g = m_table->grid();
    FlexGridModel::Batch batch(*g);
    // The loop starts at row 1 so that the header row is left as it is.
    for (int r = 1; r < g->rows(); ++r)
        g->setRowHidden(r, !rowMarked(r));
}

}  // namespace qv
