/*
 * Builds the "Elenco" listing page and its "Riepilogo" summary page, which share one column layout
 * and one row writer. "VERIFICA" asks ListSignalChecks for rows over the workbench's draws, cases,
 * forecasts and detection wheel, using the sum and distance chosen on the sums page. It keeps
 * those rows in m_rows and writes them into the listing. "Filtra presenza 90" then reduces the
 * kept rows to the case headers and writes them into the summary grid, so the summary only
 * reflects the last "VERIFICA". Copy and print are handed to the workbench context.
 */
#include "workbench/gui/SupernumberElencoPage.h"

#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "workbench/gui/SupernumberSommePage.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

using enum SupernumberElencoPage::Col;

// Both grids get the same eight headers, differing only in the found column's caption, so the Col
// enum indexes either one.
FlexGrid *makeListingGrid(const QString &name, const QString &foundHeader, QWidget *parent)
{
    return resultGrid(name,
                      {QStringLiteral("      "), QStringLiteral("N° Est"), QStringLiteral("Data Estraz  "),
                       QStringLiteral("Nu"), QStringLiteral("Pr"), foundHeader, QStringLiteral("Som"),
                       QStringLiteral("Dist")},
                      1, parent);
}

// Header rows and precursor rows take separate branches. A header shows the case number, "90"
// under Nu, its totals of forecast hits, sum pairs and distance pairs, and its own colours. A
// precursor row shows its back value, the numbers found, and the chosen sum and distance.
void writeRow(FlexGridModel *m, int r, const DrawTable &table, const SignalRow &row, int sum, int distance)
{
    m->setNumber(r, Draw, row.draw);
    m->setText(r, Date, table.date(row.draw));
    if (row.isHeader()) {
        m->setNumber(r, Case, row.caseNumber);
        m->setText(r, Nu, QStringLiteral("90"));
        // The case cell is green for a positive case and dark orange otherwise; the rest of the
        // row from Draw to Dist is yellow.
        m->setBackColor(r, Case, row.positive ? Palette::SelectGreen : Palette::DarkOrange);
        for (int c = Draw; c < ColCount; ++c)
            m->setBackColor(r, c, Palette::SelectYellow);
        m->setBold(r, Found, true);
        m->setForeColor(r, Found, Palette::Red);
        // A total of zero leaves its cell empty rather than showing 0.
        if (row.forecastHits > 0)
            m->setNumber(r, Found, row.forecastHits);
        if (row.sumPairs > 0)
            m->setNumber(r, Sum, row.sumPairs);
        if (row.distancePairs > 0)
            m->setNumber(r, Dist, row.distancePairs);
        return;
    }
    m->setNumber(r, Back, row.back);
    m->setText(r, Found, row.found);
    // One forecast hit turns the draw cell green; two or more also turn the found cell orange. For
    // example, forecastHits 2 colours both cells.
    if (row.forecastHits > 0)
        m->setBackColor(r, Draw, Palette::SelectGreen);
    if (row.forecastHits > 1)
        m->setBackColor(r, Found, Palette::Orange);
    // On a precursor row the cell shows the chosen sum value itself, not a count, and only when
    // the row holds pairs of it.
    if (row.sumPairs > 0)
        m->setNumber(r, Sum, sum);
    if (row.distancePairs > 0)
        m->setNumber(r, Dist, distance);
}

}  // namespace

SupernumberElencoPage::SupernumberElencoPage(WorkbenchContext &context, const SupernumberSommePage &sums,
                                             QWidget *parent)
    : QWidget(parent), m_context(context), m_sums(sums)
{
    setObjectName(QStringLiteral("TabElencoSegnali"));
    m_listing = makeListingGrid(QStringLiteral("Fg8"), QStringLiteral("Nu P"), this);
    auto *verifica = pageButton(QStringLiteral("Command27"), QStringLiteral("VERIFICA"));
    auto *filter = pageButton(QStringLiteral("Command43"), QStringLiteral("Filtra presenza 90"));
    QToolButton *print = iconButton(this, QStringLiteral("Command44"), QStringLiteral("Stampa grid"), kPrintPicture);
    QToolButton *copy = iconButton(this, QStringLiteral("Command42"), QStringLiteral("Copia tabella"), kCopyPicture);
    auto *layout = new QGridLayout(this);
    layout->addWidget(verifica, 0, 0);
    layout->addWidget(filter, 0, 1);
    layout->addWidget(print, 0, 2);
    layout->addWidget(copy, 0, 3);
    layout->addWidget(m_listing, 1, 0, 1, 4);
    layout->setRowStretch(1, 1);

    // The summary page is parented to this page's parent rather than to this page, so it can stand
    // as a tab of its own; summaryPage() hands it out.
    m_summaryPage = new QWidget(parent);
    m_summaryPage->setObjectName(QStringLiteral("TabRiepilogo"));
    m_summary = makeListingGrid(QStringLiteral("FgRiep"), QStringLiteral("Numeri     "), m_summaryPage);
    // The summary only ever lists headers, whose Back cell the row writer never fills; Nu is
    // hidden as well.
    m_summary->grid()->setColHidden(Nu, true);
    m_summary->grid()->setColHidden(Back, true);
    auto *summaryLayout = new QVBoxLayout(m_summaryPage);
    summaryLayout->addWidget(m_summary);

    connect(verifica, &QPushButton::clicked, this, &SupernumberElencoPage::onListSignalChecks);
    connect(filter, &QPushButton::clicked, this, &SupernumberElencoPage::onFilterCaseHeaders);
    connect(copy, &QToolButton::clicked, this, [this] { m_context.copyCaseGrid(); });
    connect(print, &QToolButton::clicked, this, [this] { m_context.printCaseGrid(); });
}

void SupernumberElencoPage::onListSignalChecks()
{
    const DrawTable &t = m_context.draws();
    // Before any count of the sums nothing is chosen: the listing runs without those marks.
    const int sum = m_sums.chosenSum();
    const int distance = m_sums.chosenDistance();
    QString refusal;
    // The refusal text comes back through the pointer; the rows are written to the listing whether
    // or not a refusal was given.
    m_rows = qv::ListSignalChecks(t, m_context.cases(), m_context.forecasts(), m_context.detectionWheel(),
                                  m_context.appState().playCount, sum, distance, &refusal);
    fillRows(m_listing, m_rows,
             [&](FlexGridModel &m, int r, const SignalRow &row) { writeRow(&m, r, t, row, sum, distance); });
    // The summary of the case headers belongs to the listing it was made from.
    if (tellCaseListRefusal(refusal))
        keepHeaderOnly(m_summary);
}

void SupernumberElencoPage::onFilterCaseHeaders()
{
    const DrawTable &t = m_context.draws();
    // Filters the rows kept from the last "VERIFICA", not a fresh listing, so the summary matches
    // what the listing shows.
    const std::vector<SignalRow> headers = qv::FilterCaseHeaders(m_rows);
    fillRows(m_summary, headers, [&t](FlexGridModel &m, int r, const SignalRow &row) {
        // Sum and distance are passed as 0 because the header branch returns before it would use
        // them.
        writeRow(&m, r, t, row, 0, 0);
        // Only the case cell keeps its background in the summary.
        for (int c = Draw; c < ColCount; ++c)
            m.resetBackColor(r, c);
    });
}

}  // namespace qv
