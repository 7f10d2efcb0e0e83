/*
 * The "Numeri" tab has one button that counts, through CountPositivePresences, the numbers of the
 * positive cases' outcome draws over the draws, the case list and the shared play wheels. It fills
 * two grids with the same three columns: FgP90 with the counts over every play wheel and FgP80
 * with those over the wheels that had a hit. Every case listing empties both grids back to their
 * header.
 */
#include "spy/gui/Simpa90NumeriPage.h"

#include "core/AppState.h"
#include "platform/gui/FlexGrid.h"
#include "spy/gui/SpyPageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
FlexGrid *presenceGrid(const QString &name, QWidget *parent)
{
    // The headers match Col: a blank first column, then Numero and Presenze.
    return resultGrid(name, {QString(), QStringLiteral("Numero"), QStringLiteral("Presenze")}, 1, parent);
}
}  // namespace

Simpa90NumeriPage::Simpa90NumeriPage(SpyWindowContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabNumeri"));
    auto *count = pageButton(QStringLiteral("Command19"), QStringLiteral("PRESENZE NUMERI NELLE ESTRAZIONI POSITIVE"));
    m_all = presenceGrid(QStringLiteral("FgP90"), this);
    m_hit = presenceGrid(QStringLiteral("FgP80"), this);
    auto *allNote = new QLabel(QStringLiteral("<-- Dato riferito a tutte le ruote selezionate"));
    auto *hitNote = new QLabel(QStringLiteral("--> Dato riferito alle ruote con esito"));
    allNote->setWordWrap(true);
    // Each grid is said by the note that points at it.
    m_all->setAccessibleName(QStringLiteral("Dato riferito a tutte le ruote selezionate"));
    m_hit->setAccessibleName(QStringLiteral("Dato riferito alle ruote con esito"));
    hitNote->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(count, 0, 0, 1, 3);
    // Both grids span the two rows that the notes share, so each note sits beside the grid its
    // arrow points to.
    layout->addWidget(m_all, 1, 0, 2, 1);
    layout->addWidget(allNote, 1, 1);
    layout->addWidget(hitNote, 2, 1);
    layout->addWidget(m_hit, 1, 2, 2, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);

    connect(count, &QPushButton::clicked, this, &Simpa90NumeriPage::onCountPositivePresences);
}

void Simpa90NumeriPage::casesListed()
{
    // The grids are emptied whether or not the listing found cases.
    keepHeaderOnly(m_all);
    keepHeaderOnly(m_hit);
}

void Simpa90NumeriPage::onCountPositivePresences()
{
    const AppState &state = m_context.appState();
    const PositivePresences p = qv::CountPositivePresences(state.draws(), m_context.cases(), sharedPlayWheels(state));
    fill(m_all, p.playWheels);
    fill(m_hit, p.hitWheels);
}

void Simpa90NumeriPage::fill(FlexGrid *grid, const std::vector<NumberPresence> &presences)
{
    // One row per presence, in the order the count returned them; the number is bold.
    fillRows(grid, presences, [](FlexGridModel &m, int r, const NumberPresence &p) {
        m.setNumber(r, Numero, p.number);
        m.setNumber(r, Presenze, p.presences);
        m.setBold(r, Numero, true);
    });
}

}  // namespace qv
