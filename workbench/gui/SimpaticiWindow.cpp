#include "workbench/gui/SimpaticiWindow.h"

#include "analysis/gui/PageControls.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QGridLayout>
#include <QLabel>

namespace qv {

namespace {

FlexGrid *companionGrid(const QString &name, const QString &format, QWidget *parent)
{
    auto *g = new FlexGrid(parent, name);
    FlexGridModel *m = g->grid();
    m->setHeaderFormat(format, 1);
    m->setGridFloodColor(Palette::Orange);
    m->setColWidthTwips(0, 225);
    for (int c = 1; c < m->cols(); ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    return g;
}

// Rows in the order given; the count only when above 0, the share as a bar and as text.
void fill(FlexGrid *grid, const std::vector<CompanionRow> &rows, bool pairs)
{
    const int pres = pairs ? 3 : 2;
    fillRows(grid, rows, [pairs, pres](FlexGridModel &m, int r, const CompanionRow &row) {
        m.setNumber(r, 1, row.first);
        if (pairs)
            m.setNumber(r, 2, row.second);
        if (row.count > 0)
            m.setNumber(r, pres, row.count);
        // Without any company to measure against the share has no value: left empty.
        if (row.percent >= 0) {
            m.setFlood(r, pres + 1, row.percent);
            m.setText(r, pres + 1, formatNumber(row.percent, u"0.0"));
        }
    });
}

}  // namespace

SimpaticiWindow::SimpaticiWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Simpatici"));
    setWindowTitle(QStringLiteral("Abbinamenti"));
    setHelpContext(this, HelpTopic::Companions);
    setFixedBorder(this);
    m_numbers = companionGrid(QStringLiteral("Fg1"), QStringLiteral("   |Num|Pres|%                       "), this);
    m_pairs = companionGrid(QStringLiteral("Fg2"), QStringLiteral("   |N1 |N2 |Pres|%                       "), this);

    auto *layout = new QGridLayout(this);
    // Each caption is its list's buddy, so a screen reader says the list by it.
    auto *numbersCaption = new QLabel(QStringLiteral("Abbinamenti per ambo"), this);
    auto *pairsCaption = new QLabel(QStringLiteral("Abbinamenti per terno"), this);
    numbersCaption->setBuddy(m_numbers);
    pairsCaption->setBuddy(m_pairs);
    layout->addWidget(numbersCaption, 0, 0);
    layout->addWidget(pairsCaption, 0, 1);
    layout->addWidget(m_numbers, 1, 0);
    layout->addWidget(m_pairs, 1, 1);
    for (FlexGrid *g : {m_numbers, m_pairs})
        keepColumnsInSight(g);
    // The designed size, widened where the two lists need it to show their columns whole.
    setFixedSize(QSize(6390 / 15, 6000 / 15).expandedTo(minimumSizeHint()));
}

void SimpaticiWindow::showCompanions(const CaseDrawCompanions &companions)
{
    fill(m_numbers, companions.numbers, false);
    fill(m_pairs, companions.pairs, true);
}

}  // namespace qv
