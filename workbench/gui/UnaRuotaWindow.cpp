/*
 * Builds the one-wheel presence window on PresenceWindowBase and fills it on request. Pressing the
 * list button runs onListWheelPresences, which computes one PresenceListing for the chosen wheel,
 * range and enabled positions. That listing feeds the draw list, the total, the companions grid
 * and the wheel figures. The listed occurrences are kept so the base class can count precursors on
 * the second wheel through listedOccurrences and precursorWheel.
 */
#include "workbench/gui/UnaRuotaWindow.h"

#include "core/AppState.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "core/gui/DrawRangeBars.h"
#include "analysis/gui/PageControls.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Gaps above 40 draws: the longest waits stand out in salmon.
const QColor kVeryLongGapColour = Palette::Salmon;

// Short, medium and long gaps get their own colours. VeryLong breaks out to the salmon fallback,
// which also covers any value outside the enum.
QColor gapColour(GapClass c)
{
    switch (c) {
    case GapClass::Short:
        return Palette::SelectYellow;
    case GapClass::Medium:
        return Palette::SelectGreen;
    case GapClass::Long:
        return Palette::Orange;
    case GapClass::VeryLong:
        break;
    }
    return kVeryLongGapColour;
}

// Lists one item per wheel in order, so a combo's currentIndex equals the wheel number.
QStringList wheelItems()
{
    QStringList items;
    for (int w = 0; w < kWheelCount; ++w)
        items << wheelAbbrev(w);
    return items;
}

}  // namespace

UnaRuotaWindow::UnaRuotaWindow(AppState &state, WindowRegistry *windows, QWidget *parent)
    : PresenceWindowBase(state, windows, parent)
{
    setObjectName(QStringLiteral("UnaRuota"));
    setWindowTitle(QStringLiteral("Una ruota"));
    setHelpContext(this, HelpTopic::OneWheel);
    m_wheel = pickList(QStringLiteral("ComboR1"), wheelItems(), 0);
    m_precursorWheel = pickList(QStringLiteral("ComboR2"), wheelItems(), 0);
    m_list = resultGrid(QStringLiteral("fG2"),
                        {QStringLiteral("Progr  "), QStringLiteral("N° Estr"), QStringLiteral("Data Estrazione"),
                         QStringLiteral("Num"), QStringLiteral("Rit  ")},
                        1, this);
    // The first column holds the row names; wheel w sits in column w + 1.
    QStringList statHeader{QString()};
    for (int w = 0; w < kWheelCount; ++w)
        statHeader << wheelAbbrev(w);
    m_stats = resultGrid(QStringLiteral("Fg1"), statHeader, 1, this);
    for (FlexGrid *g : {m_list, m_stats})
        keepColumnsInSight(g);
    // Five rows give StatRow values 1..4 a row each. statNames[r - 1] maps CurrentDelay (1) to
    // "Rit Att" through Spacing (4) to "Freq".
    m_stats->grid()->setRows(5);
    const QString statNames[] = {QStringLiteral("Rit Att"), QStringLiteral("Rit Max"), QStringLiteral("Pres"),
                                 QStringLiteral("Freq")};
    for (int r = CurrentDelay; r <= Spacing; ++r)
        m_stats->grid()->setText(r, 0, statNames[r - 1]);

    auto *wheelBox = new QWidget(this);
    auto *wl = new QHBoxLayout(wheelBox);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(new QLabel(QStringLiteral("Ruota"), wheelBox));
    wl->addWidget(m_wheel);

    auto *listPage = new QWidget(this);
    auto *ll = new QHBoxLayout(listPage);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Elenco estrazioni"), listPage));
    left->addWidget(m_list, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Accoppiamenti"), listPage));
    right->addWidget(companionsGrid(), 1);
    // The draw list takes three fifths of the width, the companions two fifths.
    ll->addLayout(left, 3);
    ll->addLayout(right, 2);

    assemble(
        wheelBox,
        {{QStringLiteral("Elenco estrazioni"), listPage}, {QStringLiteral(" Distanze e somme"), new QWidget(this)}},
        m_precursorWheel, m_stats);
    connect(listButton(), &QPushButton::clicked, this, &UnaRuotaWindow::onListWheelPresences);
}

int UnaRuotaWindow::precursorWheel() const
{
    return m_precursorWheel->currentIndex();
}

std::vector<CountedOccurrence> UnaRuotaWindow::listedOccurrences() const
{
    return m_listed;
}

void UnaRuotaWindow::onListWheelPresences()
{
    const DrawTable &t = m_state.draws();
    const int wheel = m_wheel->currentIndex();
    // The range bars give the first and last draw the listing covers.
    const int first = range()->start();
    const int last = range()->end();
    const PresenceListing l = qv::ListWheelPresences(t, occurrences(), first, last, wheel, positionBits());
    // The wheel becomes a one-bit mask: wheel 2 gives 1U << 2 = 4. The same mask selects the
    // companions below.
    m_listed = occurrencesOf(l, 1U << wheel);

    fillRows(m_list, l.rows, [&](FlexGridModel &m, int r, const PresenceRow &row) {
        m.setNumber(r, Progr, row.progr);
        m.setNumber(r, Draw, row.draw);
        m.setText(r, Date, t.date(row.draw));
        m.setText(r, Num, QStringLiteral("90"));
        // A negative gap leaves the cell blank, and the bar below is drawn as gap 0.
        if (row.gap >= 0)
            m.setNumber(r, Gap, row.gap);
        m.setBackColor(r, Progr, Palette::SelectGreen);
        m.setBackColor(r, Num, Palette::SelectGreen);
        const int gap = std::max(row.gap, 0);
        // The bar length is the gap as a share of the listing's largest gap, coloured by its gap
        // class.
        m.setFlood(r, Date, gapBarPercent(gap, l.largestGap), gapColour(gapClassOf(gap)));
    });
    showTotal(l.total);
    showCompanions(l, 1U << wheel, false);

    FlexGridModel *s = m_stats->grid();
    // The batch is held to the end of the method, covering every cell write below.
    FlexGridModel::Batch batch(*s);
    // Every wheel's column is blanked first, because only the studied wheel is filled and another
    // wheel's old figures would otherwise remain.
    for (int r = CurrentDelay; r <= Spacing; ++r)
        for (int c = 1; c <= kWheelCount; ++c)
            s->setText(r, c, QString());
    const WheelPresenceStats &st = l.stats[static_cast<std::size_t>(wheel)];
    const int col = wheel + 1;
    // Rit Max comes from the listing's largest gap rather than the per-wheel stats.
    s->setNumber(LargestGap, col, l.largestGap);
    s->setNumber(Presences, col, st.presences);
    // A negative delay or spacing leaves its cell blank.
    if (st.currentDelay >= 0)
        s->setNumber(CurrentDelay, col, st.currentDelay);
    if (st.spacing >= 0)
        s->setText(Spacing, col, formatNumber(st.spacing, u"#.0"));
}

}  // namespace qv
