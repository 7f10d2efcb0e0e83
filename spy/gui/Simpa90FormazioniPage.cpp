/*
 * The "Formazioni" tab builds the family of number groups chosen in Combo1 into the grid FgF, one
 * group per row below the header. "ELABORA" then counts each group over the listed cases for the
 * sorte in ComboSorte, and the add button turns the highlighted row's group into a forecast.
 * m_groups and m_counts run in parallel: grid row r holds index r - 1 of both. Every rebuild or
 * clearing resizes m_counts to m_groups, so the add step can index both lists with the same row.
 */
#include "spy/gui/Simpa90FormazioniPage.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "spy/gui/SpyPresets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"
#include "spy/gui/SpyPageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
QStringList headers()
{
    // The headers line up with Col: a blank header over Label, then S, ET and CC, then the number
    // headers from FirstNumber on.
    QStringList h{QString(), QStringLiteral("S"), QStringLiteral("ET"), QStringLiteral("CC")};
    h << numberItems(1, 10);
    return h;
}

QStringList familyNames()
{
    QStringList names;
    // The names come in kGroupFamilies order, so Combo1 index i stands for kGroupFamilies[i],
    // which onBuildNumberGroups relies on.
    for (GroupFamily f : kGroupFamilies)
        names << groupFamilyName(f);
    return names;
}
}  // namespace

Simpa90FormazioniPage::Simpa90FormazioniPage(SpyWindowContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabFormazioni"));
    m_family = pickList(QStringLiteral("Combo1"), familyNames(), -1);
    auto *sorteLabel = new QLabel(QStringLiteral("Sorte"));
    sorteLabel->setObjectName(QStringLiteral("Label13"));
    m_sorte = pickList(QStringLiteral("ComboSorte"), numberItems(1, 5), 1);
    sorteLabel->setBuddy(m_sorte);
    auto *count = pageButton(QStringLiteral("Command16"), QStringLiteral("ELABORA"));
    auto *add = pageButton(QStringLiteral("Command17"), QString(), QStringLiteral("Aggiunge previsione"));
    m_grid = resultGrid(QStringLiteral("FgF"), headers(), 1, this);
    // The row callback clicks the add button, so a double-click runs onAddGroupForecast through
    // the same connection as Command17.
    new RowHighlight(m_grid, SelectionPresets::simpa90GroupRows(), [add] { add->click(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_family, 0, 0);
    layout->addWidget(sorteLabel, 0, 1);
    layout->addWidget(m_sorte, 0, 2);
    layout->addWidget(count, 0, 3);
    layout->addWidget(add, 0, 4);
    layout->addWidget(m_grid, 1, 0, 1, 5);
    layout->setRowStretch(1, 1);

    // Every pick builds the family once, the one already shown included (which empties its
    // counts); the load builds its choice itself.
    connect(m_family, &QComboBox::activated, this, &Simpa90FormazioniPage::onBuildNumberGroups);
    connect(count, &QPushButton::clicked, this, &Simpa90FormazioniPage::onRankGroupCoverage);
    connect(add, &QPushButton::clicked, this, &Simpa90FormazioniPage::onAddGroupForecast);
    // The load chooses the decades, which fills the grid.
    m_family->setCurrentIndex(0);
    // setCurrentIndex does not emit QComboBox::activated, so the first build is called here
    // directly.
    onBuildNumberGroups();
}

int Simpa90FormazioniPage::sorte() const
{
    // The value is the combo's text as a number, one of the items 1 to 5.
    return m_sorte->currentText().toInt();
}

void Simpa90FormazioniPage::casesListed()
{
    // A listing that finds no case leaves the last counts in place.
    if (!m_context.cases().empty())
        clearCounts();
}

void Simpa90FormazioniPage::clearCounts()
{
    // Counts go back to nullopt, one per group, so an add made after this carries no counts. Only
    // columns S to CC of the rows below the header are blanked; labels and numbers stay.
    m_counts.assign(m_groups.size(), std::nullopt);
    FlexGridModel *m = m_grid->grid();
    FlexGridModel::Batch batch(*m);
    for (int r = 1; r < m->rows(); ++r)
        for (int c = S; c <= CC; ++c)
            m->setText(r, c, QString());
}

void Simpa90FormazioniPage::onBuildNumberGroups()
{
    const int index = m_family->currentIndex();
    // An index of -1 (no choice) or one past the families builds nothing and keeps the current
    // groups.
    if (index < 0 || index >= static_cast<int>(kGroupFamilies.size()))
        return;
    m_groups = qv::BuildNumberGroups(kGroupFamilies[static_cast<std::size_t>(index)]);
    // A new family drops every count, because the old counts belonged to other groups.
    m_counts.assign(m_groups.size(), std::nullopt);
    fillRows(m_grid, m_groups, [](FlexGridModel &m, int r, const NumberGroup &g) {
        m.setNumber(r, Label, g.label);
        // A group with more numbers than there are number columns shows only its first ten: with
        // 12 numbers, j stops at 10 because FirstNumber + 10 equals ColCount.
        for (int j = 0; j < static_cast<int>(g.numbers.size()) && FirstNumber + j < ColCount; ++j)
            m.setNumber(r, FirstNumber + j, g.numbers[static_cast<std::size_t>(j)]);
        m.setBackColor(r, Label, Palette::Cyan);
        m.setBold(r, Label, true);
        m.setBackColor(r, ET, Palette::LightGreen);
        m.setBackColor(r, CC, Palette::LightOrange);
    });
}

void Simpa90FormazioniPage::onRankGroupCoverage()
{
    FlexGridModel *m = m_grid->grid();
    const AppState &state = m_context.appState();
    QString refusal;
    const std::vector<GroupCoverage> counts =
        qv::RankGroupCoverage(m_groups, state.draws(), m_context.cases(), sharedPlayWheels(state), sorte(), &refusal);
    // A refused count blanks the old counts, so none are left that disagree with the current case
    // list.
    if (tellCaseListRefusal(refusal)) {
        clearCounts();
        return;
    }
    FlexGridModel::Batch batch(*m);
    // Row i + 1 holds group i. The loop stops at the shorter of the two lists.
    for (int i = 0; i < static_cast<int>(counts.size()) && i < static_cast<int>(m_counts.size()); ++i) {
        const GroupCoverage &g = counts[static_cast<std::size_t>(i)];
        m_counts[static_cast<std::size_t>(i)] = g;
        m->setNumber(i + 1, S, g.sorte);
        m->setNumber(i + 1, ET, g.hits);
        m->setNumber(i + 1, CC, g.covered);
    }
}

void Simpa90FormazioniPage::onAddGroupForecast()
{
    const int r = m_grid->row();
    // Row 0 is the header, and a row past the last group has nothing to add.
    if (r < 1 || r > static_cast<int>(m_groups.size()))
        return;
    const auto i = static_cast<std::size_t>(r - 1);
    // m_counts[i] is nullopt until "ELABORA" runs after the last build or clearing, and it is
    // handed on as it is.
    const ForecastCandidate candidate = qv::AddGroupForecast(m_groups[i], m_counts[i], sorte());
    // The forecast takes the sorte the candidate carries.
    m_context.addCandidate(candidate, candidate.sorte);
}

}  // namespace qv
