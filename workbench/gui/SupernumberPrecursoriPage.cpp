/*
 * Builds the "Precursori" page: a QN size choice, two buttons and the candidate grid Fg_CC. Each
 * of the three actions takes the play wheels from the workbench context and runs a ranking or a
 * formation search over the cases and the reference draw. The resulting candidates go to show(),
 * which keeps them in m_rows in grid order and rewrites the grid. A double-clicked row is turned
 * back into its m_rows entry and added as a forecast candidate through the context, so rows and
 * grid must stay in step. Any refusal text is reported after the grid is filled.
 */
#include "workbench/gui/SupernumberPrecursoriPage.h"

#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/gui/WorkbenchContext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
// Column 0 holds the covered count, and each column from 1 onward holds one formation number.
constexpr int kCandidateCols = 1 + kMaxFormationSize;
}

SupernumberPrecursoriPage::SupernumberPrecursoriPage(WorkbenchContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabPrecursori"));
    auto *sizeLabel = new QLabel(QStringLiteral("QN"), this);
    m_size = pickList(QStringLiteral("ComboN"), numberItems(1, kMaxFormationSize), 2);
    sizeLabel->setBuddy(m_size);
    auto *rank = pageButton(QStringLiteral("Command9"), QStringLiteral("1"));
    auto *search = pageButton(QStringLiteral("Command10"), QStringLiteral("2"));
    // Said with their page: alone they would sound like the window's position labels.
    rank->setAccessibleName(QStringLiteral("1 (Precursori)"));
    search->setAccessibleName(QStringLiteral("2 (Precursori)"));
    m_grid = resultGrid(QStringLiteral("Fg_CC"),
                        {QStringLiteral("CC   "), QStringLiteral("N1 "), QStringLiteral("N2 "), QStringLiteral("N3 "),
                         QStringLiteral("N4 "), QStringLiteral("N5 "), QStringLiteral("N6 "), QStringLiteral("N7 "),
                         QStringLiteral("N8 "), QStringLiteral("N9 "), QStringLiteral("N10")},
                        0, this);
    // The highlight takes its rows from the workbench presets, and a double-click on a row runs
    // onAddForecast.
    new RowHighlight(m_grid, SelectionPresets::supernumberCandidateRows(), [this] { onAddForecast(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(sizeLabel, 0, 0);
    layout->addWidget(m_size, 0, 1);
    layout->addWidget(rank, 0, 2);
    layout->addWidget(search, 0, 3);
    layout->addWidget(m_grid, 1, 0, 1, 5);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(1, 1);

    connect(rank, &QPushButton::clicked, this, &SupernumberPrecursoriPage::onRankUncoveredPrecursors);
    connect(search, &QPushButton::clicked, this, &SupernumberPrecursoriPage::onSearchPairFormations);
}

int SupernumberPrecursoriPage::formationSize() const
{
    // toInt gives 0 for text that is not a number, so such a choice counts as size 0 and the pair
    // search then does nothing.
    return m_size->currentText().toInt();
}

void SupernumberPrecursoriPage::onRankUncoveredPrecursors()
{
    const PlayWheels wheels = m_context.takePlayWheels();
    QString refusal;
    show(
        qv::RankUncoveredPrecursors(m_context.draws(), m_context.cases(), wheels, m_context.referenceDraw(), &refusal));
    tellCaseListRefusal(refusal);
}

void SupernumberPrecursoriPage::onSearchPairFormations()
{
    // Pair formations need at least two numbers. With QN 1 the button returns silently, without a
    // message.
    if (formationSize() < 2)
        return;
    const PlayWheels wheels = m_context.takePlayWheels();
    AppState &state = m_context.appState();
    const FormationSearchResult result =
        qv::SearchPairFormations(state.draws(), m_context.cases(), wheels, formationSize(), m_context.referenceDraw(),
                                 state.random(), &state.pb1());
    show(result.candidates);
    tellCaseListRefusal(result.refusal);
}

// Unlike the pair search, this one has no size check.
void SupernumberPrecursoriPage::onSearchSingleFormations()
{
    const PlayWheels wheels = m_context.takePlayWheels();
    AppState &state = m_context.appState();
    const FormationSearchResult result =
        qv::SearchSingleFormations(state.draws(), m_context.cases(), wheels, formationSize(), m_context.referenceDraw(),
                                   state.random(), &state.pb1());
    show(result.candidates);
    tellCaseListRefusal(result.refusal);
}

void SupernumberPrecursoriPage::show(std::vector<FormationCandidate> rows)
{
    m_rows = std::move(rows);
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    // Row 0 is the header, so candidate i goes on row i + 1 and the grid has one row more than
    // there are candidates.
    g->setRows(1 + static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const FormationCandidate &row = m_rows[static_cast<std::size_t>(i)];
        const int r = i + 1;
        g->setNumber(r, 0, row.covered);
        for (int c = 1; c < kCandidateCols; ++c) {
            const auto j = static_cast<std::size_t>(c - 1);
            // Cells past the formation's length are cleared, so a shorter result keeps no numbers
            // from an earlier, longer one. Each cell's background also goes back to the plain
            // highlight colour.
            g->setText(r, c, j < row.numbers.size() ? QString::number(row.numbers[j]) : QString());
            g->setBackColor(r, c, RowHighlight::plainColor());
        }
    }
}

void SupernumberPrecursoriPage::onAddForecast()
{
    const int r = m_grid->row();
    // Rejects the header row and any row past the candidates; grid row r maps to m_rows[r - 1].
    if (r < 1 || r > static_cast<int>(m_rows.size()))
        return;
    const FormationCandidate &row = m_rows[static_cast<std::size_t>(r - 1)];
    ForecastCandidate candidate;
    candidate.setNumbers(row.numbers);
    // A searched formation that scored nothing covers nothing: the list refuses it.
    candidate.score = row.score;
    m_context.addCandidate(candidate);
}

}  // namespace qv
