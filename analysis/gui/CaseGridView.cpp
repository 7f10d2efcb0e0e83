/*
 * Builds the "Visione tabellare" case view: a FlexGrid of cases with one fixed header row and one
 * fixed column, two sunken labels, and a column of tool buttons. load gives the grid its format
 * and hidden columns; draw then rewrites every row from a CaseList, taking texts from caseCellText
 * and colours from caseCellMarkAt through CaseColours. showWheelColumns and fitOutcomeColumns
 * adjust columns once a list or a verification is known. Grid row r holds case r - 1, and nothing
 * is ever read back from the grid.
 */
#include "analysis/gui/CaseGridView.h"

#include "core/DrawTable.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "analysis/CaseGrid.h"
#include "analysis/gui/CaseColours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// Passed as both margins to PrintGrid when the case grid is printed in landscape.
constexpr int kPrintMargin = 350;
}

// Only builds and wires the widgets; the grid has no format or rows until load runs.
CaseGridView::CaseGridView(QWidget *parent) : QWidget(parent)
{
    m_grid = new FlexGrid(this, QStringLiteral("Fg1"));
    m_drawsInvolved = new QLabel(this);
    m_drawsInvolved->setObjectName(QStringLiteral("Label15"));
    m_drawsInvolved->setToolTip(QStringLiteral("Numero di estrazioni coinvolte"));
    m_wheel = new QLabel(this);
    m_wheel->setObjectName(QStringLiteral("Label16"));
    // Both labels share the sunken-panel look. autoFillBackground is needed for a palette Window
    // colour to be painted at all, which the yellow wheel label relies on.
    for (QLabel *l : {m_drawsInvolved, m_wheel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(40);
        l->setAutoFillBackground(true);
    }
    // Only the wheel label gets the yellow background; the label for draws involved keeps its
    // default palette.
    QPalette yellow = m_wheel->palette();
    yellow.setColor(QPalette::Window, CaseColours::Yellow);
    m_wheel->setPalette(yellow);

    auto *side = new QVBoxLayout;
    side->setSpacing(2);
    side->addWidget(m_wheel);
    side->addWidget(m_drawsInvolved);
    // The hits, show and periods buttons do no work here: each re-emits its click as a signal for
    // the owning window.
    auto *hits = iconButton(this, QStringLiteral("Command9"), QStringLiteral("Elenca previsoni sfaldate."),
                            QStyle::SP_FileDialogListView);
    connect(hits, &QToolButton::clicked, this, &CaseGridView::hitsAfterReferenceRequested);
    side->addWidget(hits);
    auto *show = iconButton(this, QStringLiteral("Command26"), QStringLiteral("Visualizza estrazione selezionata"),
                            QStyle::SP_FileDialogContentsView);
    connect(show, &QToolButton::clicked, this, &CaseGridView::showSelectedRequested);
    side->addWidget(show);
    auto *copy = iconButton(this, QStringLiteral("Command25"), QStringLiteral("Copia tabella"), kCopyPicture);
    // Copy and print act on m_grid directly; the grid is a child of this view, so it lives as long
    // as the buttons do.
    connect(copy, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_grid); });
    side->addWidget(copy);
    auto *print = iconButton(this, QStringLiteral("Command37"), QStringLiteral("Stampa grid"), kPrintPicture);
    // The view is the page "Visione tabellare" of its window, which shows the forecast list's
    // copy and print buttons beside it: a screen reader hears which table each one takes.
    copy->setAccessibleName(QStringLiteral("Copia tabella (Visione tabellare)"));
    print->setAccessibleName(QStringLiteral("Stampa grid (Visione tabellare)"));
    connect(print, &QToolButton::clicked, this,
            [this] { PrintGrid(*m_grid, QString(), true, Orientation::Landscape, kPrintMargin, kPrintMargin); });
    side->addWidget(print);
    auto *periods = iconButton(this, QStringLiteral("Command28"),
                               QStringLiteral("Visualizza evoluzione dei colpi di gioco"), QStyle::SP_ArrowRight);
    connect(periods, &QToolButton::clicked, this, &CaseGridView::periodsRequested);
    side->addWidget(periods);
    side->addStretch(1);

    // The grid takes all spare width; the button column keeps its natural width and is pushed to
    // the top by its trailing stretch.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_grid, 1);
    layout->addLayout(side);

    // Row 0 is the header, so only rows from 1 are reported. The row goes out unchanged, so a
    // receiver subtracts 1 for the case index.
    connect(m_grid, &FlexGrid::cellClicked, this, [this](int r, int c) {
        if (r >= 1)
            emit caseClicked(r, c);
    });
}

// Fine and Pr are hidden here and nothing in this view shows them again. The wheel columns are
// hidden through showWheelColumns(0) until a list calls it with its play wheels.
void CaseGridView::load()
{
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    g->setFormatString(caseGridFormat());
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColHidden(CaseColumn::Fine, true);
    g->setColHidden(CaseColumn::Pr, true);
    showWheelColumns(0);
    for (int c = 0; c < CaseColumn::Count; ++c)
        g->setColAlignment(c, Qt::AlignCenter);
    // Drops any rows of an earlier list, leaving the header row alone.
    g->setRows(1);
}

// Bit w shows column FirstWheel + w. Example: bits 0x5 show wheels 0 and 2 and hide every other
// wheel column. Bits from kWheelCount upwards are never read.
void CaseGridView::showWheelColumns(unsigned wheelBits)
{
    FlexGridModel *g = m_grid->grid();
    for (int w = 0; w < kWheelCount; ++w)
        g->setColHidden(CaseColumn::FirstWheel + w, !((wheelBits >> w) & 1U));
}

// Every cell of every case row is rewritten, so no text or colour from an earlier list survives in
// a row that still exists.
void CaseGridView::draw(const CaseList &cases, const DrawTable &table)
{
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    // The same number of rows keeps the current cell (a reshape would lose it).
    if (g->rows() != cases.size() + 1)
        g->setRows(cases.size() + 1);
    // Case i sits on grid row i + 1, under the header.
    for (int i = 0; i < cases.size(); ++i) {
        const int r = i + 1;
        for (int c = 0; c < CaseColumn::Count; ++c) {
            g->setText(r, c, caseCellText(cases, i, c, table));
            // A cell with no mark gets its back colour reset rather than left alone, which clears
            // a mark colour from an earlier draw.
            if (const auto colour = CaseColours::caseMarkColor(caseCellMarkAt(cases, i, c)))
                g->setBackColor(r, c, *colour);
            else
                g->resetBackColor(r, c);
        }
        // Styles of the columns the verification fills.
        g->setBackColor(r, CaseColumn::Pr, Palette::LightCyan);
        g->setBold(r, CaseColumn::Pr, true);
        g->setBackColor(r, CaseColumn::Colpo, Palette::Yellow);
        g->setBold(r, CaseColumn::Colpo, true);
        // Set after the per-cell pass, these colours replace any mark colour on the same cells, so
        // the verification's columns keep a fixed look whatever the case state.
        g->setBackColor(r, CaseColumn::HitDraw, Palette::LightCyan);
        g->setBackColor(r, CaseColumn::HitDate, Palette::LightCyan);
        g->setForeColor(r, CaseColumn::HitCount, CaseColours::Blue);
        g->setForeColor(r, CaseColumn::HitIds, CaseColours::Red);
    }
}

// Sizes the columns from FirstWheel to HitIds to their current texts, so the outcome columns fit
// what the verification wrote.
void CaseGridView::fitOutcomeColumns()
{
    m_grid->autoSizeColumns(CaseColumn::FirstWheel, CaseColumn::HitIds);
}

void CaseGridView::setDrawsInvolved(const QString &text)
{
    m_drawsInvolved->setText(text);
}

void CaseGridView::setDetectionWheel(const QString &text)
{
    m_wheel->setText(text);
}

}  // namespace qv
