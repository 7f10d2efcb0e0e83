/*
 * Lists the draws of the range on which the 90 came out on the chosen wheels and positions,
 * marking each wheel that held it, and shows every wheel's current delay, presences and spacing.
 * onListPresences computes the listing, keeps it in m_listing and fills the list, the total, the
 * companions and the figures. The base class's precursor count later reads that stored listing
 * through listedOccurrences, filtered by the wheels selected at that moment, and reads the
 * precursor wheel through precursorWheel.
 */
#include "workbench/gui/NovantaWindow.h"

#include "core/AppState.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/DrawRangeBars.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "core/gui/WheelSelectionGrid.h"
#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <bit>

namespace qv {

NovantaWindow::NovantaWindow(AppState &state, WindowRegistry *windows, QWidget *parent)
    : PresenceWindowBase(state, windows, parent)
{
    setObjectName(QStringLiteral("Novanta"));
    setWindowTitle(QStringLiteral(" "));
    setHelpContext(this, HelpTopic::ManyWheels);
    m_wheels = new WheelSelectionGrid(state, SelectionPresets::novantaWheels(), this);
    m_precursorWheels = new WheelSelectionGrid(state, SelectionPresets::novantaPrecursorWheel(), this);
    m_onlyOccurrences = new QCheckBox(QStringLiteral("Presenze"), this);
    m_onlyOccurrences->setObjectName(QStringLiteral("Check1"));

    QStringList listHeader{QStringLiteral("Progr  "), QStringLiteral("N° Estr"), QStringLiteral("Data Estrazione")};
    QStringList statHeader{QString()};
    // Both headers get one column per wheel, in wheel order; the listing adds "NR" for how many
    // wheels held the 90.
    for (int w = 0; w < kWheelCount; ++w) {
        listHeader << wheelAbbrev(w);
        statHeader << wheelAbbrev(w);
    }
    listHeader << QStringLiteral("NR");
    m_list = resultGrid(QStringLiteral("fG2"), listHeader, 1, this);
    m_stats = resultGrid(QStringLiteral("Fg1"), statHeader, 1, this);
    keepColumnsInSight(m_stats);
    // Row 0 is the header; rows 1..3 hold current delay, presences and spacing, named from
    // statNames[r - 1].
    m_stats->grid()->setRows(4);
    const QString statNames[] = {QStringLiteral("Rit Att"), QStringLiteral("Pres"), QStringLiteral("Freq")};
    for (int r = CurrentDelay; r <= Spacing; ++r)
        m_stats->grid()->setText(r, 0, statNames[r - 1]);

    auto *wheelBox = new QWidget(this);
    auto *wl = new QHBoxLayout(wheelBox);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(new QLabel(QStringLiteral("Gioco"), wheelBox));
    wl->addWidget(m_wheels, 1);
    for (ColorLabel *l : {m_wheels->selectAllLabel(), m_wheels->clearLabel()})
        if (l)
            wl->addWidget(l);
    wl->addWidget(m_onlyOccurrences);

    m_wheels->load();
    // Selecting all after load sets every wheel, whatever selection was loaded.
    m_wheels->selectAll();  // every wheel studied at opening
    m_precursorWheels->load();

    assemble(wheelBox,
             {{QStringLiteral("Elenco estrazioni"), m_list}, {QStringLiteral("Accoppiamenti"), companionsGrid()}},
             m_precursorWheels, m_stats);
    connect(listButton(), &QPushButton::clicked, this, &NovantaWindow::onListPresences);
}

int NovantaWindow::precursorWheel() const
{
    // The first selected wheel wins: with wheels 2 and 5 selected, precursors are counted on wheel
    // 2; with none selected, on wheel 0.
    for (int w = 0; w < kWheelCount; ++w)
        if (m_precursorWheels->isSelected(w))
            return w;
    return 0;
}

std::vector<CountedOccurrence> NovantaWindow::listedOccurrences() const
{
    // A wheel deselected after the listing drops its occurrences from the precursor count without
    // a new listing.
    return occurrencesOf(m_listing, wheelBits(m_wheels->selection()));
}

void NovantaWindow::onListPresences()
{
    const DrawTable &t = m_state.draws();
    PresenceSettings s;
    s.first = range()->start();
    s.last = range()->end();
    s.wheels = wheelBits(m_wheels->selection());
    s.positions = positionBits();
    // Unchecked, every draw of the range is listed; checked, only the draws with an occurrence.
    s.everyDraw = !m_onlyOccurrences->isChecked();
    m_listing = listPresences(t, occurrences(), s);
    const PresenceListing &l = m_listing;

    fillRows(m_list, l.rows, [&t](FlexGridModel &m, int r, const PresenceRow &row) {
        m.setNumber(r, Draw, row.draw);
        m.setText(r, Date, t.date(row.draw));
        // A draw without the 90 keeps only its draw number and date.
        if (!row.hasOccurrence())
            return;
        m.setNumber(r, Progr, row.progr);
        m.setBackColor(r, Progr, Palette::SelectGreen);
        // w &= w - 1 clears the lowest set bit, so each wheel is visited once: wheels 0b101 fill
        // the columns of wheels 0 and 2 and put 2 under "NR".
        for (unsigned w = row.wheels; w; w &= w - 1) {
            const int c = FirstWheel + std::countr_zero(w);
            m.setText(r, c, QStringLiteral("90"));
            m.setBackColor(r, c, Palette::SelectGreen);
        }
        m.setNumber(r, WheelCount, std::popcount(row.wheels));
    });
    showTotal(l.total);
    // true writes 0 in the companion columns of the wheels not studied.
    showCompanions(l, s.wheels, true);

    FlexGridModel *st = m_stats->grid();
    FlexGridModel::Batch batch(*st);
    for (int w = 0; w < kWheelCount; ++w) {
        const WheelPresenceStats &ws = l.stats[static_cast<std::size_t>(w)];
        const int c = w + 1;
        // A negative delay or spacing leaves the cell empty; spacing shows one decimal.
        st->setText(CurrentDelay, c, ws.currentDelay >= 0 ? QString::number(ws.currentDelay) : QString());
        st->setNumber(Presences, c, ws.presences);
        st->setText(Spacing, c, ws.spacing >= 0 ? formatNumber(ws.spacing, u"#.0") : QString());
    }
}

}  // namespace qv
