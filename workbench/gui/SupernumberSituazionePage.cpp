/*
 * Builds the "Situazione" tab. A draw bar picks the test draw, and FgTest shows that draw's
 * numbers on every wheel, coloured by their 90 marks for the positions in use. FgAA lists the
 * current signals found from the test draw, the forecasts and the detection wheel. Moving the bar
 * redraws FgTest, and with "Auto" checked it also relists FgAA. "Setta estrazione riferimento"
 * moves the bar to the window's reference draw, and casesListed keeps the bar's maximum at the
 * archive's last draw.
 */
#include "workbench/gui/SupernumberSituazionePage.h"

#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "analysis/gui/ReferencePanelView.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/FirstLastButtons.h"
#include "core/gui/IndexChoice.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "core/gui/ReferenceDrawBar.h"
#include "platform/gui/FlexGrid.h"
#include "workbench/SignalChecks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace qv {

SupernumberSituazionePage::SupernumberSituazionePage(WorkbenchContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabSituazione"));
    m_bar = new ReferenceDrawBar(context.appState(), NavPresets::supernumberTestBar(), this);
    m_bar->setOrientation(Qt::Horizontal);
    auto *setReference = pageButton(QStringLiteral("Command45"), QStringLiteral("Setta estrazione riferimento"));
    m_auto = new QCheckBox(QStringLiteral("Auto"), this);
    m_auto->setObjectName(QStringLiteral("Check2"));
    m_test = resultGrid(QStringLiteral("FgTest"),
                        {QStringLiteral("RU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5")},
                        1, this);
    // Row 0 is the header and row w + 1 holds wheel w; column 0 carries the wheel's abbreviation
    // and columns 1 to 5 the numbers.
    m_test->grid()->setRows(12);
    for (int w = 0; w < kWheelCount; ++w)
        m_test->grid()->setText(w + 1, 0, wheelAbbrev(w));
    m_signals = resultGrid(QStringLiteral("FgAA"),
                           {QStringLiteral("      "), QStringLiteral("N° Est"), QStringLiteral("Data Estraz  "),
                            QStringLiteral("Numeri     "), QStringLiteral("Som"), QStringLiteral("Dist")},
                           1, this);

    auto *layout = new QGridLayout(this);
    // c counts the columns the bar's parts take. The index choice and the last-draw button are
    // optional, so the label, the test grid and the signal grid span however many columns the bar
    // ended up with.
    int c = 0;
    layout->addWidget(m_bar, 0, c++);
    if (IndexChoice *index = m_bar->indexChoice())
        layout->addWidget(index, 0, c++);
    if (QToolButton *last = m_bar->lastButton())
        layout->addWidget(last, 0, c++);
    if (QLabel *label = m_bar->label())
        layout->addWidget(label, 1, 0, 1, c);
    layout->addWidget(setReference, 2, 0);
    // "Auto" fills the columns after the button. std::max keeps its span at 1 even when the bar
    // alone took a single column.
    layout->addWidget(m_auto, 2, 1, 1, std::max(1, c - 1));
    layout->addWidget(m_test, 3, 0, 1, c);
    layout->addWidget(m_signals, 4, 0, 1, c);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);

    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &SupernumberSituazionePage::onShowTestDraw);
    connect(setReference, &QPushButton::clicked, this, [this] {
        const int re = m_context.referenceDraw();
        // The maximum is raised first, so the bar's range holds the reference draw before the bar
        // is moved onto it.
        if (m_bar->maximum() < re)
            m_bar->setMaximum(re);
        m_bar->setValue(re);
    });
    m_bar->load();
}

void SupernumberSituazionePage::casesListed()
{
    const int last = m_context.draws().lastDrawIndex();
    // An archive with no draws (last below 1) leaves the maximum as it is. The maximum is reset
    // only when it differs from the last draw.
    if (last >= 1 && m_bar->maximum() != last)
        m_bar->setMaximum(last);
}

void SupernumberSituazionePage::onShowTestDraw(int draw)
{
    const DrawTable &t = m_context.draws();
    // The positions chosen in the window become a bit set that decides which of the draw's numbers
    // are marked as 90s.
    const unsigned used = positionBits(m_context.positions());
    FlexGridModel *m = m_test->grid();
    {
        FlexGridModel::Batch batch(*m);
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p) {
                // draw is the value the bar emitted. Each position p of wheel w goes into column p
                // of row w + 1, with its background from the 90 mark of that number at that
                // position.
                const int n = t.number(draw, w, p);
                m->setNumber(w + 1, p, n);
                m->setBackColor(w + 1, p, panelNumberColour(ninetyMark(n, p, used)));
            }
    }
    // The batch above is closed before this, so the signal listing starts on an updated test grid.
    if (m_auto->isChecked())
        onListCurrentSignals();
}

void SupernumberSituazionePage::onListCurrentSignals()
{
    const DrawTable &t = m_context.draws();
    // The listing runs from the bar's current draw and looks back over the play count set in the
    // app state, on the detection wheel stored in the context.
    const std::vector<CurrentSignalRow> rows = qv::ListCurrentSignals(
        t, m_context.forecasts(), m_context.detectionWheel(), m_bar->draw(), m_context.appState().playCount);
    // Per signal row only the draw number, that draw's date from the table and the numbers text
    // are written here.
    fillRows(m_signals, rows, [&t](FlexGridModel &m, int r, const CurrentSignalRow &row) {
        m.setNumber(r, SignalCol::Draw, row.draw);
        m.setText(r, SignalCol::Date, t.date(row.draw));
        m.setText(r, SignalCol::Numbers, row.numbers);
    });
}

}  // namespace qv
