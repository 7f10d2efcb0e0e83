/*
 * Fills the "Simpatici" grid FgSim with what came out on the detection wheel in the Colpi draws
 * after each listed case. "AMBATA" gives one row per number, and "2 AMBATE" and "AMBI" give one
 * row per pair. Each handler reads the detection wheel and the play count from the context, then
 * counts over its draws and cases. It writes the result through the static writers and then
 * reports any refusal of the case list.
 */
#include "workbench/gui/SupernumberSimpaticiPage.h"

#include "analysis/gui/PageControls.h"
#include "platform/gui/FlexGrid.h"
#include "workbench/gui/WorkbenchContext.h"

#include <QGridLayout>
#include <QPushButton>

namespace qv {

namespace {
// Column indexes of FgSim: the blank fixed column, N1 to N3, Pres and CC, numbered from 0 in the
// order of the header texts.
enum Col { Fixed, N1, N2, N3, Pres, CC };
}  // namespace

SupernumberSimpaticiPage::SupernumberSimpaticiPage(WorkbenchContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabSimpatici"));
    auto *ambata = pageButton(QStringLiteral("Command48"), QStringLiteral("AMBATA"));
    auto *twoAmbate = pageButton(QStringLiteral("Command49"), QStringLiteral("2 AMBATE"));
    auto *threeAmbate = pageButton(QStringLiteral("Command50"), QStringLiteral("3 AMBATE"));
    auto *ambi = pageButton(QStringLiteral("Command51"), QStringLiteral("AMBI"));
    // The button has never had a command behind it.
    threeAmbate->setEnabled(false);
    threeAmbate->setToolTip(QStringLiteral("Questo pulsante non esegue alcuna operazione"));
    m_grid = resultGrid(QStringLiteral("FgSim"),
                        {QStringLiteral("  "), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                         QStringLiteral("Pres"), QStringLiteral("CC")},
                        1, this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(ambata, 0, 0);
    layout->addWidget(twoAmbate, 0, 1);
    layout->addWidget(threeAmbate, 0, 2);
    layout->addWidget(ambi, 0, 3);
    layout->addWidget(m_grid, 1, 0, 1, 4);
    layout->setRowStretch(1, 1);

    connect(ambata, &QPushButton::clicked, this, &SupernumberSimpaticiPage::onCountAmbateAfterCases);
    connect(twoAmbate, &QPushButton::clicked, this, &SupernumberSimpaticiPage::onCountPairsAfterCases);
    // "2 AMBATE" and "AMBI" share one handler, so both buttons produce the same pair table.
    connect(ambi, &QPushButton::clicked, this, &SupernumberSimpaticiPage::onCountPairsAfterCases);
}

void SupernumberSimpaticiPage::onCountAmbateAfterCases()
{
    const int wheel = m_context.readDetectionWheel();
    const int colpi = m_context.readPlayCount();
    QString refusal;
    writeAmbate(*m_grid->grid(), countAmbateAfterCases(m_context.draws(), m_context.cases(), wheel, colpi, &refusal));
    // The refusal text is filled by the count when it declines the case list, and it is shown only
    // after the grid has been written.
    tellCaseListRefusal(refusal);
}

void SupernumberSimpaticiPage::onCountPairsAfterCases()
{
    const int wheel = m_context.readDetectionWheel();
    const int colpi = m_context.readPlayCount();
    QString refusal;
    writePairs(*m_grid->grid(), countPairsAfterCases(m_context.draws(), m_context.cases(), wheel, colpi, &refusal));
    tellCaseListRefusal(refusal);
}

void SupernumberSimpaticiPage::writeAmbate(FlexGridModel &m, const std::array<int, 91> &counts)
{
    FlexGridModel::Batch batch(m);
    // Row 0 is the header, since resultGrid gets one fixed row. Shrinking to it before growing to
    // 91 rebuilds rows 1 to 90, so row n always belongs to number n.
    m.setRows(1);
    m.setRows(91);
    for (int n = 1; n <= 90; ++n)
        if (const int c = counts[static_cast<std::size_t>(n)]; c > 0) {
            m.setNumber(n, N1, n);
            m.setNumber(n, CC, c);
        }
}

void SupernumberSimpaticiPage::writePairs(FlexGridModel &m, const std::vector<PairCount> &pairs)
{
    FlexGridModel::Batch batch(m);
    m.setRows(1);
    // One data row per pair after the header. Three pairs give 4 rows, and pairs[i] lands on row i
    // + 1.
    m.setRows(1 + static_cast<int>(pairs.size()));
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const PairCount &p = pairs[static_cast<std::size_t>(i)];
        m.setNumber(i + 1, N1, p.first);
        m.setNumber(i + 1, N2, p.second);
        // Unlike the ambate table, a pair's count goes in Pres, not CC, and N3 is left unwritten.
        m.setNumber(i + 1, Pres, p.count);
    }
}

}  // namespace qv
