/*
 * Builds the "Somme e Distanze" tab with two tables: FgSomme counts pair sums and FgDist counts
 * pair distances over the listed cases on the detection wheel. "ELABORA" fills both tables and
 * chooses the first data row of each. A click on a row chooses that row instead. The chosen grid
 * row is kept in m_sumRow or m_distRow, and chosenSum and chosenDistance map it back to a value
 * through the stored row vectors.
 */
#include "workbench/gui/SupernumberSommePage.h"

#include "analysis/gui/PageControls.h"
#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"
#include "workbench/gui/WorkbenchContext.h"

#include <QGridLayout>
#include <QPushButton>

namespace qv {

SupernumberSommePage::SupernumberSommePage(WorkbenchContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabSommeDistanze"));
    auto *elabora = pageButton(QStringLiteral("Command41"), QStringLiteral("ELABORA"));
    // The window's other tab control shows an "ELABORA" of its own beside this page.
    elabora->setAccessibleName(QStringLiteral("ELABORA (Somme e Distanze)"));
    m_sums = resultGrid(QStringLiteral("FgSomme"), {QStringLiteral("S    "), QStringLiteral("Quant")}, 0, this);
    m_dists = resultGrid(QStringLiteral("FgDist"), {QStringLiteral("D    "), QStringLiteral("Quant")}, 0, this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(elabora, 0, 0, 1, 2);
    layout->addWidget(m_sums, 1, 0);
    layout->addWidget(m_dists, 1, 1);
    layout->setRowStretch(1, 1);

    connect(elabora, &QPushButton::clicked, this, &SupernumberSommePage::onCountPairSums);
    connect(m_sums, &FlexGrid::cellClicked, this, [this](int row, int) { chooseSum(row); });
    connect(m_dists, &FlexGrid::cellClicked, this, [this](int row, int) { chooseDistance(row); });
}

int SupernumberSommePage::valueOf(const std::vector<PairValueCount> &rows, int row)
{
    // Grid row r shows rows[r - 1], because row 0 is the header. Row 0 (none chosen) or a row past
    // the vector's end gives 0. For example, row 1 gives rows[0].value.
    return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)].value : 0;
}

int SupernumberSommePage::chosenSum() const
{
    return valueOf(m_sumRows, m_sumRow);
}

int SupernumberSommePage::chosenDistance() const
{
    return valueOf(m_distRows, m_distRow);
}

void SupernumberSommePage::onCountPairSums()
{
    const DrawTable &t = m_context.draws();
    const int wheel = m_context.detectionWheel();
    QString refusal;
    // Both counts write into the one refusal string, which is reported once, after both tables are
    // filled and chosen.
    m_sumRows = qv::CountPairSums(t, m_context.cases(), wheel, &refusal);
    fill(m_sums, m_sumRows);
    // Choosing row 1 right after filling selects the first data row, which the header says holds
    // the most frequent sum.
    chooseSum(1);
    m_distRows = CountPairDistances(t, m_context.cases(), wheel, &refusal);
    fill(m_dists, m_distRows);
    chooseDistance(1);
    tellCaseListRefusal(refusal);
}

void SupernumberSommePage::chooseSum(int row)
{
    choose(m_sums, row, m_sumRow);
}

void SupernumberSommePage::chooseDistance(int row)
{
    choose(m_dists, row, m_distRow);
}

void SupernumberSommePage::fill(FlexGrid *grid, const std::vector<PairValueCount> &rows)
{
    fillRows(grid, rows, [](FlexGridModel &m, int r, const PairValueCount &row) {
        // Column 0 holds the sum or distance value, and column 1 holds how many cases have it.
        m.setNumber(r, 0, row.value);
        m.setNumber(r, 1, row.cases);
    });
}

void SupernumberSommePage::choose(FlexGrid *grid, int row, int &chosen)
{
    FlexGridModel *m = grid->grid();
    // A row outside 1 to rows() - 1 changes nothing. This covers the header, and any row when the
    // table has no data rows, so the previous choice then stays as it was.
    if (row < 1 || row >= m->rows())
        return;
    FlexGridModel::Batch batch(*m);
    // All data rows go back to white first, so only one row of column 0 is green at a time.
    for (int r = 1; r < m->rows(); ++r)
        m->setBackColor(r, 0, Palette::White);
    m->setBackColor(row, 0, Palette::SelectGreen);
    grid->setCurrentCell(row, 0);
    // chosen refers to m_sumRow or m_distRow, which is why choose can be static and serve both
    // tables.
    chosen = row;
}

}  // namespace qv
