/*
 * Builds the "Ambi" tab. "AMBI" and "TERNI" run a formation search of the size chosen in ComboN
 * over play wheels taken at the press. "2" counts every pair with the wheels and search end as
 * they were last written. Each run fills Fg_CC with the covered cases and the numbers of every
 * candidate, and records its sorte in the shared context, which onAddForecast later pairs with the
 * highlighted candidate. m_candidates mirrors the grid below its header, so grid row r is
 * candidate r - 1, and a new case list that holds cases clears both.
 */
#include "spy/gui/Simpa90AmbiPage.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "spy/gui/SpyPresets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "platform/gui/RowHighlight.h"
#include "analysis/FormationCoverage.h"
#include "spy/gui/SpyPageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

Simpa90AmbiPage::Simpa90AmbiPage(SpyWindowContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabAmbi"));
    auto *pairs = pageButton(QStringLiteral("Command13"), QStringLiteral("AMBI"));
    auto *triples = pageButton(QStringLiteral("Command18"), QStringLiteral("TERNI"));
    auto *every = pageButton(QStringLiteral("Command20"), QStringLiteral("2"));
    // Only the "2" button is coloured, in light green.
    every->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(Palette::LightGreen.name()));
    auto *sizeLabel = new QLabel(QStringLiteral("QN"));
    // formationSize reads the chosen entry back from its text.
    m_size = pickList(QStringLiteral("ComboN"), numberItems(3, 10), 2);
    sizeLabel->setBuddy(m_size);
    m_add = pageButton(QStringLiteral("Cmd_aggiunge"), QString(), QStringLiteral("Aggiunge previsione"));
    auto *copy = pageButton(QStringLiteral("Command11"), QString(), QStringLiteral("Copia tabella"), kCopyPicture);
    // Said with their page: "2" would sound like a position label, and other tables of the
    // window have copy buttons of their own in sight.
    every->setAccessibleName(QStringLiteral("2 (Ambi)"));
    copy->setAccessibleName(QStringLiteral("Copia tabella (Ambi)"));

    m_grid = new FlexGrid(this, QStringLiteral("Fg_CC"));
    FlexGridModel *m = m_grid->grid();
    // One CC column and ten number columns, matching Col: CC is column 0 and the numbers are
    // columns 1 to 10.
    m->setFormatString(QStringLiteral("CC   |1|2|3|4|5|6|7|8|9|10"));
    // CC stays in place while the number columns scroll.
    m->setFixedCols(1);
    for (int c = 0; c < m->cols(); ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    // A double-click goes through the add button and its row checks.
    new RowHighlight(m_grid, SelectionPresets::simpa90CandidateRows(), [this] { m_add->click(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(pairs, 0, 0);
    layout->addWidget(triples, 0, 1);
    layout->addWidget(every, 0, 2);
    layout->addWidget(sizeLabel, 0, 3);
    layout->addWidget(m_size, 0, 4);
    layout->addWidget(m_add, 0, 5);
    layout->addWidget(copy, 0, 6);
    layout->addWidget(m_grid, 1, 0, 1, 7);
    layout->setRowStretch(1, 1);

    connect(pairs, &QPushButton::clicked, this, &Simpa90AmbiPage::onSearchPairFormations);
    connect(triples, &QPushButton::clicked, this, &Simpa90AmbiPage::onSearchTripleFormations);
    connect(every, &QPushButton::clicked, this, &Simpa90AmbiPage::onCountAllPairs);
    connect(m_add, &QPushButton::clicked, this, &Simpa90AmbiPage::onAddForecast);
    connect(copy, &QPushButton::clicked, this, &Simpa90AmbiPage::copyCandidates);
}

int Simpa90AmbiPage::formationSize() const
{
    // toInt gives 0 when the text is not a number.
    return m_size->currentText().toInt();
}

void Simpa90AmbiPage::casesListed()
{
    if (!m_context.cases().empty()) {
        // Both are cleared together, so onAddForecast never indexes a candidate of the old search.
        // A listing with no case keeps them.
        keepHeaderOnly(m_grid);
        m_candidates.clear();
    }
}

void Simpa90AmbiPage::onSearchPairFormations()
{
    const PlayWheels wheels = takeStripWheels(m_context);
    // Pairs and triples differ only in the settings preset. Both run through search with the same
    // wheels and size.
    search(FormationSearchSettings::spyPairs(formationSize(), m_context.refreshSearchEnd()), wheels);
}

void Simpa90AmbiPage::onSearchTripleFormations()
{
    const PlayWheels wheels = takeStripWheels(m_context);
    search(FormationSearchSettings::spyTriples(formationSize(), m_context.refreshSearchEnd()), wheels);
}

void Simpa90AmbiPage::search(const FormationSearchSettings &settings, const PlayWheels &wheels)
{
    AppState &state = m_context.appState();
    // The search takes the state's random source and pb1 along with the draws, cases and wheels.
    const FormationSearchResult result =
        FormationSearch(settings).run(state.draws(), m_context.cases(), wheels, state.random(), &state.pb1());
    // The sorte is stored before the grid is filled, so a candidate added later gets the sorte of
    // the search that listed it.
    m_context.setSearchSorte(result.sorte);
    showCandidates(result);
    tellCaseListRefusal(result.refusal);
}

void Simpa90AmbiPage::onCountAllPairs()
{
    // "2" keeps the play wheels and the search end as they were last written.
    const AppState &state = m_context.appState();
    const FormationSearchResult result = qv::CountAllPairs(state.draws(), m_context.cases(), sharedPlayWheels(state),
                                                           m_context.referenceDraw(), m_context.searchEnd());
    // The sorte is stored as after a search, so candidates added from the count take the count's
    // sorte.
    m_context.setSearchSorte(result.sorte);
    showCandidates(result);
    tellCaseListRefusal(result.refusal);
}

void Simpa90AmbiPage::showCandidates(const FormationSearchResult &result)
{
    // Whole candidates are kept, so the number the grid shows may be fewer than a candidate holds.
    m_candidates = result.candidates;
    fillRows(m_grid, m_candidates, [](FlexGridModel &m, int r, const FormationCandidate &c) {
        m.setNumber(r, CC, c.covered);
        // Numbers past the tenth are not shown. FirstNumber + j puts the first number in column 1.
        // NumberCount is a count, not a column.
        for (int j = 0; j < static_cast<int>(c.numbers.size()) && j < NumberCount; ++j)
            m.setNumber(r, FirstNumber + j, c.numbers[static_cast<std::size_t>(j)]);
    });
}

void Simpa90AmbiPage::onAddForecast()
{
    const int r = m_grid->row();
    // Row 0 is the header, and grid row r is m_candidates[r - 1].
    if (r < 1 || r > static_cast<int>(m_candidates.size()))
        return;
    const FormationCandidate &row = m_candidates[static_cast<std::size_t>(r - 1)];
    ForecastCandidate candidate;
    candidate.setNumbers(row.numbers);
    // A formation that scored nothing covers nothing: the list refuses it.
    candidate.score = row.score;
    // The sorte passed on is derived from the candidate and the sorte that the last search or
    // count stored.
    m_context.addCandidate(candidate, sorteForCandidate(candidate, m_context.searchSorte()));
}

void Simpa90AmbiPage::copyCandidates()
{
    // What is copied is the grid Fg_CC, not m_candidates.
    CopyGridToClipboard(*m_grid);
}

}  // namespace qv
