/*
 * Builds the "Ambate" tab: two buttons rank single numbers or pairs over the spy window's cases
 * and fill FgSim, and the highlighted ranked row can be added as a forecast. Each ranking copies
 * its rows into m_rows, which stays row for row with the grid below its header, so the add button
 * can read the entry by grid index. A new case list that holds cases clears both together. A
 * refusal of the case list comes back through a string and is told after the grid is filled.
 */
#include "spy/gui/Simpa90AmbatePage.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "spy/gui/SpyPresets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"
#include "spy/gui/SpyPageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace qv {

namespace {
// This is the fore colour of the N1 and N2 cells.
const QColor kBlueText(0, 0, 255);
}  // namespace

Simpa90AmbatePage::Simpa90AmbatePage(SpyWindowContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabAmbate"));
    auto *single = pageButton(QStringLiteral("Command7"), QStringLiteral("1 AMBATA"));
    auto *pairs = pageButton(QStringLiteral("Command5"), QStringLiteral("2 AMBATE"));
    m_descending = new QCheckBox(QStringLiteral("Ordinamento decrescente"));
    m_descending->setObjectName(QStringLiteral("Check1"));
    // Descending is the starting order passed to both rankings.
    m_descending->setChecked(true);
    m_add = pageButton(QStringLiteral("Command14"), QString(), QStringLiteral("Aggiunge previsione"));
    m_grid =
        resultGrid(QStringLiteral("FgSim"),
                   {QStringLiteral("Prog"), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("CC")}, 0, this);
    // A double-click on a highlighted row clicks the add button, so it goes through the same row
    // checks.
    new RowHighlight(m_grid, SelectionPresets::simpa90BoardRows(), [this] { m_add->click(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(single, 0, 0);
    layout->addWidget(pairs, 0, 1);
    layout->addWidget(m_add, 0, 2);
    layout->addWidget(m_descending, 1, 0, 1, 3);
    layout->addWidget(m_grid, 2, 0, 1, 3);
    layout->setRowStretch(2, 1);

    connect(single, &QPushButton::clicked, this, &Simpa90AmbatePage::onRankSingleNumbers);
    connect(pairs, &QPushButton::clicked, this, &Simpa90AmbatePage::onRankNumberPairsEither);
    connect(m_add, &QPushButton::clicked, this, &Simpa90AmbatePage::onAddAmbataForecast);
}

bool Simpa90AmbatePage::descending() const
{
    return m_descending->isChecked();
}

void Simpa90AmbatePage::casesListed()
{
    // A listing that found no case leaves the previous results as they were.
    if (!m_context.cases().empty()) {
        keepHeaderOnly(m_grid);
        // m_rows is cleared with the grid, so onAddAmbataForecast never reads a row of the old
        // ranking.
        m_rows.clear();
    }
}

void Simpa90AmbatePage::onRankSingleNumbers()
{
    const PlayWheels wheels = takeStripWheels(m_context);
    QString refusal;
    // The ranking fills refusal when it refuses the case list. Whatever rows it returns are still
    // shown before the refusal is told.
    showRanking(
        qv::RankSingleNumbers(m_context.appState().draws(), m_context.cases(), wheels, descending(), {}, &refusal));
    tellCaseListRefusal(refusal);
}

void Simpa90AmbatePage::onRankNumberPairsEither()
{
    AppState &state = m_context.appState();
    const PlayWheels wheels = takeStripWheels(m_context);
    QString refusal;
    // The pair ranking takes the state's pb1 as well as the same cases, wheels and order as the
    // single-number ranking.
    showRanking(
        qv::RankNumberPairsEither(state.draws(), m_context.cases(), wheels, descending(), &state.pb1(), {}, &refusal));
    tellCaseListRefusal(refusal);
}

void Simpa90AmbatePage::showRanking(const std::vector<AmbataRow> &rows)
{
    // The rows are copied before the grid is filled, so m_rows and the grid rows match index for
    // index.
    m_rows = rows;
    fillRows(m_grid, rows, [](FlexGridModel &m, int r, const AmbataRow &row) {
        m.setNumber(r, Prog, row.prog);
        m.setNumber(r, N1, row.first);
        // A second of 0 leaves N2 blank rather than showing 0.
        if (row.second != 0)
            m.setNumber(r, N2, row.second);
        m.setNumber(r, CC, row.covered);
        m.setBackColor(r, Prog, Palette::LightCyan);
        // The loop covers N1, N2 and CC. Prog keeps its cyan back colour without bold.
        for (int c = N1; c < ColCount; ++c)
            m.setBold(r, c, true);
        m.setForeColor(r, N1, kBlueText);
        m.setForeColor(r, N2, kBlueText);
        m.setForeColor(r, CC, Palette::Red);
    });
}

void Simpa90AmbatePage::onAddAmbataForecast()
{
    const int r = m_grid->row();
    // Row 0 is the header, and rows past the ranking have no entry, so neither adds anything. Grid
    // row r is m_rows[r - 1].
    if (r < 1 || r > static_cast<int>(m_rows.size()))
        return;
    const ForecastCandidate candidate = qv::AddAmbataForecast(m_rows[static_cast<std::size_t>(r - 1)]);
    // The sorte comes from the candidate built from the row, not from the context.
    m_context.addCandidate(candidate, candidate.sorte);
}

}  // namespace qv
