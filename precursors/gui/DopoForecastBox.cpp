/*
 * Builds the forecast corner of the followers window: a grid "Fg_ZZ" with a header row and an id
 * column, three buttons whose clicks are only passed on as signals, an unconnected "Verifica
 * automatica" check box, and the two count labels. The window drives it from outside:
 * drawForecasts after the forecast list changes, showCoverage after a verification, and
 * currentForecast to learn which forecast a removal targets. Grid row r shows forecast r - 1,
 * because row 0 is the header.
 */
#include "precursors/gui/DopoForecastBox.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/gui/CaseColours.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// The grid never has fewer rows than this, so an empty list still shows a blank sheet.
constexpr int kListRows = 50;      // header and 49 rows, as the list opens
constexpr int kNumberColumns = 7;  // "1" .. "7"
// Columns 0..3 are "N°", "Sorte", "Esiti" and "ET" in the format string, so number k (0-based) of
// a forecast lands in column 4 + k, the column headed k + 1.
constexpr int kFirstNumberColumn = 4;

// Shared look of the two counts: centred, boxed, bold blue text at least 60 pixels wide.
ColorLabel *countLabel(const QString &name, QWidget *parent)
{
    auto *l = new ColorLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, CaseColours::Blue);
    l->setPalette(p);
    l->setMinimumWidth(60);
    return l;
}
}  // namespace

DopoForecastBox::DopoForecastBox(QWidget *parent) : QWidget(parent)
{
    m_grid = new FlexGrid(this, QStringLiteral("Fg_ZZ"));
    m_grid->setAccessibleName(QStringLiteral("Previsioni"));
    FlexGridModel *g = m_grid->grid();
    {
        FlexGridModel::Batch batch(*g);
        g->setFormatString(QStringLiteral("N° |Sorte|Esiti|ET  |1|2|3|4|5|6|7"));
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRows(kListRows);
        // Every column, the header column included, is centred.
        for (int c = 0; c < g->cols(); ++c)
            g->setColAlignment(c, Qt::AlignCenter);
    }

    auto *rank = commandButton(QStringLiteral("Command27"), QStringLiteral("ELABORA"));
    // The window's other "ELABORA", on the page "Presenze", is in sight too.
    rank->setAccessibleName(QStringLiteral("ELABORA (Previsioni)"));
    rank->setAutoFillBackground(true);
    QPalette green = rank->palette();
    green.setColor(QPalette::Button, CaseColours::Green);
    rank->setPalette(green);
    // The buttons do no work here; the window connects these signals to its own slots.
    connect(rank, &QPushButton::clicked, this, &DopoForecastBox::rankRequested);
    auto *verify = iconButton(this, QStringLiteral("Cmd_VerificaPrevisioni"), QStringLiteral("Visualizza sfaldamenti"),
                              QStyle::SP_FileDialogContentsView);
    connect(verify, &QToolButton::clicked, this, &DopoForecastBox::verifyRequested);
    auto *remove = iconButton(this, QStringLiteral("Cmd_Rimuove"), QStringLiteral("Rimuove riga selezionata"),
                              QStyle::SP_TrashIcon);
    connect(remove, &QToolButton::clicked, this, &DopoForecastBox::removeRequested);
    auto *autoVerify = new QCheckBox(QStringLiteral("Verifica automatica"), this);
    autoVerify->setObjectName(QStringLiteral("Ch_verificaPrev"));

    m_covered = countLabel(QStringLiteral("Lbl_T"), this);
    m_uncovered = countLabel(QStringLiteral("Lbl_S"), this);
    auto *counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("Coperti"), this), 0, 0, Qt::AlignCenter);
    counts->addWidget(new QLabel(QStringLiteral("Scoperti"), this), 0, 1, Qt::AlignCenter);
    counts->addWidget(m_covered, 1, 0);
    counts->addWidget(m_uncovered, 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(rank);
    buttons->addWidget(verify);
    buttons->addWidget(remove);
    buttons->addWidget(autoVerify);
    buttons->addStretch(1);
    buttons->addLayout(counts);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_grid, 1);
}

void DopoForecastBox::drawForecasts(const ForecastList &forecasts)
{
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    // Dropping to the header row first blanks every old cell, so rows of a longer earlier list do
    // not survive when the list shrinks.
    g->setRows(1);
    // With 3 forecasts the grid keeps 50 rows and rows 4..49 stay empty; with 60 it grows to 61.
    g->setRows(std::max(kListRows, forecasts.size() + 1));
    for (int i = 0; i < forecasts.size(); ++i) {
        const Forecast &f = forecasts.at(i);
        const int r = i + 1;
        // The id comes from ForecastList::idOf(i), not from the row.
        g->setNumber(r, 0, ForecastList::idOf(i));
        g->setText(r, 1, f.sorteText());
        // The count of covered cases goes under "Esiti"; "ET" is left empty.
        g->setNumber(r, 2, f.covered);
        // A number of 0 or less leaves its cell blank, so a forecast with fewer than seven numbers
        // ends in empty cells.
        for (int k = 0; k < kNumberColumns; ++k)
            if (const int n = f.numbers[static_cast<std::size_t>(k)]; n > 0)
                g->setNumber(r, kFirstNumberColumn + k, n);
    }
}

void DopoForecastBox::showCoverage(int covered, int uncovered, bool allCovered)
{
    m_covered->setText(QString::number(covered));
    m_uncovered->setText(QString::number(uncovered));
    // Only "Coperti" changes colour; "Scoperti" keeps its background.
    m_covered->setBackColor(allCovered ? CaseColours::Green : Palette::White);
}

int DopoForecastBox::currentForecast() const
{
    const int r = m_grid->row();
    // Row 3 gives forecast 2; the header row or any row below 1 gives -1.
    return r >= 1 ? r - 1 : -1;
}

}  // namespace qv
