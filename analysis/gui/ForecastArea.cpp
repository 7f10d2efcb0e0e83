/*
 * Builds the forecast area shared by the spy window and the workbench: the list Fg_ZZ under a head
 * of tool buttons, and beside it the outcome summary FgEsiti and the hit table Fg10. A
 * ForecastAreaLook fixed at construction decides headers, colours, which widgets show and how
 * printing runs; spy() and workbench() are its two presets. load sets column counts, headers and
 * widths, which the draw methods then fill. Grid clicks and every button except copy and print
 * only emit signals carrying a zero-based forecast index.
 */
#include "analysis/gui/ForecastArea.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "analysis/ForecastList.h"
#include "analysis/gui/CaseColours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace qv {

namespace {
// Used for both margins when the forecast list is printed.
constexpr int kPrintMargin = 450;
// Columns of the forecast grid: the head, then one column per forecast number.
namespace ForecastCol {
// Id, Sorte, Covered and Events are columns 0 to 3, so FirstNumber is 4 and Count is 4 +
// kForecastNumbers.
enum : int { Id, Sorte, Covered, Events, FirstNumber, Count = FirstNumber + kForecastNumbers };
}
// Twip widths of the four head columns in ForecastCol order; each number column gets 360 in load.
constexpr std::array<int, ForecastCol::FirstNumber> kHeadWidths{450, 650, 800, 650};
// Floor for the summary's width; drawOutcomes raises it when the texts need more room.
constexpr int kOutcomesWidth = 200;
}  // namespace

// Fields not set here keep the defaults of ForecastAreaLook.
ForecastAreaLook ForecastAreaLook::spy()
{
    ForecastAreaLook look;
    look.headers = {QStringLiteral("N° "), QStringLiteral("Sorte"), QStringLiteral("Coperti"),
                    QStringLiteral("Totali")};
    look.activeColor = CaseColours::Green;
    look.coveredBack = Palette::Yellow;
    look.eventsBack = Palette::Green;
    look.verifyTip = QStringLiteral("Elabora previsione");
    return look;
}

// Turns off the summaries, report button, activate-all label, title and flood bar, and adds the
// clear button. The sorte column takes typed digits, and printing goes through the dialog in
// landscape. coveredBack and eventsBack keep their defaults, so drawForecasts colours those
// columns only if the defaults are valid.
ForecastAreaLook ForecastAreaLook::workbench()
{
    ForecastAreaLook look;
    look.headers = {QStringLiteral("N° "), QStringLiteral("Sorte "), QStringLiteral("Esiti"), QStringLiteral("ET  ")};
    look.activeColor = CaseColours::Yellow;
    look.summaries = false;
    look.reportButton = false;
    look.activateAllLabel = false;
    look.clearButton = true;
    look.title = false;
    look.flood = false;
    look.verifyTip = QStringLiteral("Visualizza sfaldamenti");
    look.printDialog = true;
    look.printLandscape = true;
    look.sorteTyped = true;
    return look;
}

// m_look is copied before the body runs, and the print lambda reads it at click time.
ForecastArea::ForecastArea(QWidget *parent, const ForecastAreaLook &look) : QWidget(parent), m_look(look)
{
    m_forecasts = new FlexGrid(this, QStringLiteral("Fg_ZZ"));
    m_outcomes = new FlexGrid(this, QStringLiteral("FgEsiti"));
    m_hits = new FlexGrid(this, QStringLiteral("Fg10"));
    m_forecasts->setAccessibleName(QStringLiteral("Elenco delle previsioni"));
    m_outcomes->setAccessibleName(QStringLiteral("Riepilogo esiti"));
    m_hits->setAccessibleName(QStringLiteral("Esiti per dimensione"));
    m_activateAll = new ColorLabel(this);
    m_activateAll->setObjectName(QStringLiteral("Lbl_ET"));
    m_activateAll->setAccessibleName(QStringLiteral("Attiva tutte le previsioni"));
    m_activateAll->setBackColor(CaseColours::Green);
    m_activateAll->setFixedSize(14, 14);
    m_activateAll->setFrameShape(QFrame::Box);
    connect(m_activateAll, &ColorLabel::clicked, this, &ForecastArea::activateAllRequested);

    auto *remove = iconButton(this, QStringLiteral("Cmd_Rimuove"), QStringLiteral("Rimuove riga selezionata"),
                              QStyle::SP_TrashIcon);
    connect(remove, &QToolButton::clicked, this, &ForecastArea::removeRequested);
    auto *verify = iconButton(this, QStringLiteral("Cmd_VerificaPrevisioni"), m_look.verifyTip, QStyle::SP_MediaPlay);
    connect(verify, &QToolButton::clicked, this, &ForecastArea::verifyRequested);
    auto *copy = iconButton(this, QStringLiteral("Command4"), QStringLiteral("Copia tabella"), kCopyPicture);
    connect(copy, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_forecasts); });
    auto *print = iconButton(this, QStringLiteral("Command6"), QStringLiteral("Stampa grid"), kPrintPicture);
    connect(print, &QToolButton::clicked, this, [this] {
        PrintGrid(*m_forecasts, QString(), m_look.printDialog,
                  m_look.printLandscape ? Orientation::Landscape : Orientation::Printer, kPrintMargin, kPrintMargin);
    });
    // Other tables of the window have copy and print buttons of their own in sight: a screen
    // reader hears which table these take.
    copy->setAccessibleName(QStringLiteral("Copia tabella (Elenco delle previsioni)"));
    print->setAccessibleName(QStringLiteral("Stampa grid (Elenco delle previsioni)"));
    auto *report = iconButton(this, QStringLiteral("Command30"), QStringLiteral("Crea descrizione nrgli appunti"),
                              QStyle::SP_FileDialogInfoView);
    connect(report, &QToolButton::clicked, this, &ForecastArea::reportRequested);

    auto *title = new QLabel(QStringLiteral("ELENCO DELLE PREVISIONI"), this);
    title->setObjectName(QStringLiteral("Label7"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // clear stays null unless the look asks for it; the head loop below skips null buttons.
    QToolButton *clear = nullptr;
    if (m_look.clearButton) {
        clear = iconButton(this, QStringLiteral("Command28"), QStringLiteral("Azzera la grid delle previsioni"),
                           QStyle::SP_DialogResetButton);
        connect(clear, &QToolButton::clicked, this, &ForecastArea::clearRequested);
    }

    auto *head = new QHBoxLayout;
    head->addWidget(m_activateAll);
    head->addWidget(title);
    head->addStretch(1);
    // The buttons appear in this order at the right of the head, after the stretch.
    for (QToolButton *b : {remove, verify, clear, copy, print, report})
        if (b)
            head->addWidget(b);
    // Widgets are built in every look and only hidden, so the draw methods can use m_outcomes and
    // m_hits without checking the look.
    m_activateAll->setVisible(m_look.activateAllLabel);
    title->setVisible(m_look.title);
    report->setVisible(m_look.reportButton);
    m_outcomes->setVisible(m_look.summaries);
    m_hits->setVisible(m_look.summaries);

    auto *summaries = new QVBoxLayout;
    summaries->addWidget(m_outcomes);
    summaries->addWidget(m_hits, 1);
    m_outcomes->setFixedHeight(4 * 20 + 6);
    m_outcomes->setMinimumWidth(kOutcomesWidth);

    // When summaries are off, their layout is never given a parent, so it is deleted here.
    // Deleting a layout leaves its widgets, which stay hidden children of this area.
    auto *body = new QHBoxLayout;
    body->addWidget(m_forecasts, 3);
    if (m_look.summaries)
        body->addLayout(summaries, 1);
    else
        delete summaries;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(head);
    layout->addLayout(body, 1);

    // Row 0 is the header. A click on the Id column asks to toggle that forecast, and a click on
    // any other column asks to highlight it; both pass row - 1 as the index.
    connect(m_forecasts, &FlexGrid::cellClicked, this, [this](int r, int c) {
        if (r < 1)
            return;
        if (c == ForecastCol::Id)
            emit toggleRequested(r - 1);
        else
            emit highlightRequested(r - 1);
    });
    // Only edits of the Sorte column are forwarded, turned into a sorte by
    // ForecastList::sorteFromText before the signal.
    connect(m_forecasts->grid(), &FlexGridModel::cellEdited, this, [this](int r, int c) {
        if (r >= 1 && c == ForecastCol::Sorte)
            emit sorteEdited(r - 1, ForecastList::sorteFromText(m_forecasts->grid()->text(r, c)));
    });
}

// Each grid is set up inside its own Batch scope, closed before the next grid is touched.
void ForecastArea::load()
{
    FlexGridModel *z = m_forecasts->grid();
    {
        FlexGridModel::Batch batch(*z);
        z->setCols(ForecastCol::Count);
        z->setRows(1);
        z->setFixedRows(1);
        z->setFixedCols(0);
        // The look's four head captions, then 1 to kForecastNumbers over the number columns.
        QStringList headers = m_look.headers;
        for (int i = 1; i <= kForecastNumbers; ++i)
            headers << QString::number(i);
        z->setRowTexts(0, headers);
        for (int c = 0; c < ForecastCol::Count; ++c) {
            z->setColAlignment(c, Qt::AlignCenter);
            z->setColWidthTwips(c, c < ForecastCol::FirstNumber ? kHeadWidths[static_cast<std::size_t>(c)] : 360);
        }
        // Sorte is the only editable column, limited to ForecastList::sorteChoices.
        z->setColEditable(ForecastCol::Sorte, ForecastList::sorteChoices());
        if (m_look.sorteTyped)
            z->setColDigitsTyped(ForecastCol::Sorte);
        // A light bar keeps the "Coperti" count readable.
        if (m_look.flood)
            z->setGridFloodColor(Palette::Blue);
    }
    // The list is never narrower than its columns, so that a window's splitter leaves
    // all ten numbers of a forecast in sight.
    int listWidth = 2 * m_forecasts->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The sum starts from both frame edges and a scroll bar's extent, then adds each column's
    // width converted from twips to pixels.
    for (int c = 0; c < ForecastCol::Count; ++c)
        listWidth += FlexGrid::twipsToPixels(z->colWidthTwips(c));
    m_forecasts->setMinimumWidth(listWidth);

    FlexGridModel *e = m_outcomes->grid();
    {
        FlexGridModel::Batch batch(*e);
        // Columns hold the row caption, Val and Percentuale; rows 1 to 3 take the three outcome
        // rows under the header.
        e->setCols(3);
        e->setRows(4);
        e->setFixedRows(1);
        e->setFixedCols(1);
        e->setRowTexts(0, {QString(), QStringLiteral("Val"), QStringLiteral("Percentuale")});
        for (int c = 0; c < 3; ++c)
            e->setColAlignment(c, Qt::AlignCenter);
        e->setColWidthTwips(2, 1400);
    }
    // The summary is filled from blankOutcomeTable before any verification has run.
    drawOutcomes(blankOutcomeTable());

    FlexGridModel *h = m_hits->grid();
    FlexGridModel::Batch batch(*h);
    // Row 0 labels columns 1 to kPositions and column 0 labels rows 1 to kForecastNumbers;
    // drawHitTable fills the cells between them.
    h->setCols(kPositions + 1);
    h->setRows(kForecastNumbers + 1);
    h->setFixedRows(1);
    h->setFixedCols(1);
    for (int k = 1; k <= kPositions; ++k)
        h->setText(0, k, QString::number(k));
    for (int s = 1; s <= kForecastNumbers; ++s)
        h->setText(s, 0, QString::number(s));
    for (int c = 0; c <= kPositions; ++c) {
        h->setColAlignment(c, Qt::AlignCenter);
        h->setColWidthTwips(c, 450);
    }
}

// Every cell of every forecast row is rewritten; rows are resized only when the forecast count
// changes.
void ForecastArea::drawForecasts(const ForecastList &list)
{
    FlexGridModel *z = m_forecasts->grid();
    FlexGridModel::Batch batch(*z);
    // The same number of rows keeps the current cell, which "Cmd_Rimuove" reads.
    if (z->rows() != list.size() + 1)
        z->setRows(list.size() + 1);
    for (int i = 0; i < list.size(); ++i) {
        const Forecast &f = list.at(i);
        const int r = i + 1;
        // The Id cell shows ForecastList::idOf(i), in the look's active colour when the forecast
        // is active and white otherwise.
        z->setNumber(r, ForecastCol::Id, ForecastList::idOf(i));
        z->setBackColor(r, ForecastCol::Id, f.active ? m_look.activeColor : Palette::White);
        z->setText(r, ForecastCol::Sorte, f.sorteText());
        z->setBold(r, ForecastCol::Sorte, true);
        // With coveredShown false the cell is left empty rather than showing 0.
        z->setText(r, ForecastCol::Covered, f.coveredShown ? QString::number(f.covered) : QString());
        // An invalid coveredBack leaves the cell's back colour as it was.
        if (m_look.coveredBack.isValid())
            z->setBackColor(r, ForecastCol::Covered, m_look.coveredBack);
        // "Totali" is written by a verification, or by an add that brings its own count.
        z->setText(r, ForecastCol::Events, f.eventsShown ? QString::number(f.hitEvents) : QString());
        if (m_look.eventsBack.isValid())
            z->setBackColor(r, ForecastCol::Events, m_look.eventsBack);
        // A negative coveredPercent draws an empty bar rather than a negative one.
        if (m_look.flood)
            z->setFlood(r, ForecastCol::Covered, f.coveredPercent >= 0 ? f.coveredPercent : 0.0);
        // The highlighted row paints its number cells yellow; every other row is set back to
        // white, which also clears an earlier highlight.
        const bool highlighted = list.highlightedRow() == i;
        for (int j = 0; j < kForecastNumbers; ++j) {
            const int c = ForecastCol::FirstNumber + j;
            const int n = f.numbers[static_cast<std::size_t>(j)];
            // A value of 0 or less is an empty slot and shows as a blank cell.
            z->setText(r, c, n > 0 ? QString::number(n) : QString());
            z->setBold(r, c, true);
            z->setForeColor(r, c, CaseColours::Blue);
            z->setBackColor(r, c, highlighted ? CaseColours::Yellow : Palette::White);
        }
    }
}

// Outcome row i goes to grid row i + 1, under the header; only the first three rows of the table
// are read.
void ForecastArea::drawOutcomes(const OutcomeTable &table)
{
    FlexGridModel *e = m_outcomes->grid();
    {
        FlexGridModel::Batch batch(*e);
        for (int i = 0; i < 3; ++i) {
            const OutcomeRow &row = table.rows[static_cast<std::size_t>(i)];
            const int r = i + 1;
            e->setText(r, 0, row.caption);
            e->setText(r, 1, row.countText);
            e->setText(r, 2, row.percentText);
            // An empty count text draws an empty bar whatever percent holds.
            e->setFlood(r, 2, row.countText.isEmpty() ? 0.0 : row.percent, CaseColours::floodColor(row.flood));
        }
        // The first Val cell turns green only when allPositive; otherwise its colour is reset so
        // an earlier green does not linger.
        if (table.allPositive)
            e->setBackColor(1, 1, CaseColours::Green);
        else
            e->resetBackColor(1, 1);
    }
    // The summary has no room for a scroll bar: it grows with its widest count instead.
    m_outcomes->setMinimumWidth(std::max(kOutcomesWidth, m_outcomes->fullSize().width()));
}

// Writes every body cell, so clearHitTable can blank the table by passing an empty HitTable.
void ForecastArea::drawHitTable(const HitTable &table)
{
    FlexGridModel *h = m_hits->grid();
    FlexGridModel::Batch batch(*h);
    for (int s = 1; s <= kForecastNumbers; ++s)
        for (int k = 1; k <= kPositions; ++k)
            h->setText(s, k, hitTableText(table, s, k));
}

void ForecastArea::clearHitTable()
{
    drawHitTable(HitTable{});
}

// Turns the current grid row into a forecast index, or -1 when the header or a row past the end is
// current. Example: with 3 forecasts the grid has 4 rows; row 3 gives 2, and row 0 gives -1.
int ForecastArea::currentForecast() const
{
    const int r = m_forecasts->row();
    return r >= 1 && r < m_forecasts->grid()->rows() ? r - 1 : -1;
}

}  // namespace qv
