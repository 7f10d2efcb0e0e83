/*
 * Builds the spy window's settings bar as two rows of controls under the reference draw bar. The
 * constructor only creates the controls. loadStrip, loadBar and loadLists fill them afterwards,
 * and the combos are empty until loadLists runs. settings gathers the current controls, plus the
 * shared Colpi from AppState, into a CaseSearchSettings for "ELENCO". showReference recolours
 * "ELENCO", the bar's label and the strip from a reference draw's display.
 */
#include "spy/gui/SpySettingsBar.h"

#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "platform/gui/NamedControls.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "spy/gui/SpyPresets.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/Buttons.h"
#include "spy/gui/SpyColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// The largest case count ComboPresenze offers, and the count the "Presenze" label selects.
constexpr int kMostCases = 200;

}  // namespace

SpySettingsBar::SpySettingsBar(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Both rows must exist before the colours are set, because the two setters dereference
    // m_elenco and m_bar's label.
    layout->addWidget(buildFirstRow());
    layout->addWidget(buildSecondRow());
    setElencoColor(Palette::Yellow);
    // Yellow and button face are the "no 90" colours that showReference falls back to.
    setLabelColor(SpyColours::buttonFace());
}

QWidget *SpySettingsBar::buildFirstRow()
{
    auto *row = new QWidget(this);
    m_bar = new ReferenceDrawBar(m_state, NavPresets::simpa90ReferenceBar(), row);
    m_bar->setMinimumWidth(260);
    // Without auto-fill, the Window colour set by setLabelColor would not show.
    m_bar->label()->setAutoFillBackground(true);
    m_bar->label()->setMinimumWidth(150);
    m_reload = iconButton(row, QStringLiteral("Command12"), QStringLiteral("Ricarica"), QStyle::SP_BrowserReload);

    m_fine = namedCheck(QStringLiteral("Ch_Fine"), QStringLiteral("Fine ricerca"), true, row);
    m_autoVerify = namedCheck(QStringLiteral("Ch_verificaPrev"), QStringLiteral("Verifica automatica"), true, row);
    m_avoidOverlaps = namedCheck(QStringLiteral("Ch_S"), QStringLiteral("Evita sovrapposizioni"), true, row);
    auto *presenze = presetLabel(QStringLiteral("Label10"), QStringLiteral("Presenze"),
                                 QStringLiteral("Imposta 200 casistiche"), kMostCases);
    // The label reads like the caption of the list beside it; a screen reader hears what a
    // click on it does too.
    presenze->setAccessibleName(QStringLiteral("Presenze (Imposta 200 casistiche)"));
    m_presenze = namedList(QStringLiteral("ComboPresenze"), row);
    // The list holds the count that the "Presenze" labels before it set.
    m_presenze->setAccessibleName(QStringLiteral("Presenze"));
    m_presenze->setMaxVisibleItems(20);

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_bar->label());
    h->addWidget(m_bar, 1);
    // The date search and the index choice exist only when the bar's preset creates them.
    if (m_bar->dateSearch())
        h->addWidget(m_bar->dateSearch());
    if (m_bar->indexChoice())
        h->addWidget(m_bar->indexChoice());
    h->addWidget(m_bar->lastButton());
    h->addWidget(m_reload);
    h->addSpacing(12);
    h->addWidget(m_fine);
    h->addWidget(m_autoVerify);
    h->addWidget(m_avoidOverlaps);
    h->addSpacing(12);
    // The four preset labels are linked in this order for walkWithArrows, even though the combo
    // sits between the first label and the others in the layout.
    const QList<ColorLabel *> presets{
        presenze, presetLabel(QStringLiteral("Label17"), QStringLiteral("A"), QStringLiteral("50"), 50),
        presetLabel(QStringLiteral("Label18"), QStringLiteral("B"), QStringLiteral("100"), 100),
        presetLabel(QStringLiteral("Label19"), QStringLiteral("C"), QStringLiteral("150"), 150)};
    ColorLabel::walkWithArrows(presets);
    h->addWidget(presenze);
    h->addWidget(m_presenze);
    // sliced(1) skips "Presenze", which is already placed before the combo.
    for (ColorLabel *l : presets.sliced(1))
        h->addWidget(l);
    return row;
}

QWidget *SpySettingsBar::buildSecondRow()
{
    auto *row = new QWidget(this);
    m_wheel = namedList(QStringLiteral("ComboR"), row);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::simpa90Colpi(), row);

    m_elenco = new QPushButton(QStringLiteral("ELENCO"), row);
    m_elenco->setObjectName(QStringLiteral("Command1"));
    m_elenco->setAutoFillBackground(true);
    QFont bold = m_elenco->font();
    bold.setBold(true);
    m_elenco->setFont(bold);
    m_count = namedLabel(QStringLiteral("LBL_NC"), QString(), row);
    m_count->setToolTip(QStringLiteral("Numero casistiche esaminate"));
    m_count->setFrameShape(QFrame::Panel);
    m_count->setFrameShadow(QFrame::Sunken);
    m_count->setMinimumWidth(36);
    m_count->setAlignment(Qt::AlignCenter);
    m_wheels = new WheelSelectionGrid(m_state, SelectionPresets::simpa90Wheels(), row);

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(namedLabel(QStringLiteral("Label6"), QStringLiteral("Rilevaz"), row));
    h->addWidget(m_wheel);
    h->addWidget(namedLabel(QStringLiteral("Label5"), QStringLiteral("Colpi"), row));
    h->addWidget(m_colpi);
    h->addSpacing(8);
    h->addWidget(namedLabel(QStringLiteral("Label3"), QStringLiteral("POSIZIONI RILEVAZIONE "), row));
    // m_positions has five slots, so kPositions must not exceed 5. Every position starts ticked.
    for (int p = 1; p <= kPositions; ++p) {
        auto *c = namedCheck(QStringLiteral("Ch_P_") + QString::number(p), QString::number(p), true, row);
        m_positions[static_cast<std::size_t>(p - 1)] = c;
        h->addWidget(c);
    }
    h->addSpacing(8);
    h->addWidget(m_elenco);
    h->addWidget(m_count);
    h->addStretch(1);
    h->addWidget(namedLabel(QStringLiteral("Label4_0"), QStringLiteral("Ruote gioco"), row));
    h->addWidget(m_wheels);
    auto *allNone = new QVBoxLayout;
    allNone->setSpacing(2);
    allNone->addWidget(m_wheels->selectAllLabel());
    allNone->addWidget(m_wheels->clearLabel());
    h->addLayout(allNone);
    return row;
}

ColorLabel *SpySettingsBar::presetLabel(const QString &name, const QString &caption, const QString &tip, int cases)
{
    auto *l = new ColorLabel(this);
    l->setObjectName(name);
    l->setText(caption);
    l->setToolTip(tip);
    l->setAlignment(Qt::AlignCenter);
    // A one-letter caption gets a minimum width of 18 so it stays clickable; longer captions size
    // from their text.
    l->setMinimumWidth(caption.size() > 1 ? 0 : 18);
    l->setBackColor(Palette::LightYellow);
    l->setFrameShape(QFrame::Box);
    // cases is captured by value, so each label selects its own count.
    connect(l, &ColorLabel::clicked, this, [this, cases] { selectCases(cases); });
    return l;
}

void SpySettingsBar::loadStrip()
{
    m_wheels->load();
}

void SpySettingsBar::loadBar()
{
    m_bar->load();
}

void SpySettingsBar::loadLists()
{
    m_colpi->load();
    // The detection-wheel list is rebuilt on each load and reset to the first wheel.
    m_wheel->clear();
    for (int w = 0; w < kWheelCount; ++w)
        m_wheel->addItem(wheelAbbrev(w));
    m_wheel->setCurrentIndex(0);
    fillCaseCounts(m_presenze, kMostCases);
}

void SpySettingsBar::selectCases(int n)
{
    // Picks n in ComboPresenze through chooseCaseCount.
    chooseCaseCount(m_presenze, n);
}

int SpySettingsBar::referenceDraw() const
{
    return m_bar->value();
}

bool SpySettingsBar::endAtReference() const
{
    return m_fine->isChecked();
}

bool SpySettingsBar::autoVerify() const
{
    return m_autoVerify->isChecked();
}

unsigned SpySettingsBar::positionBits() const
{
    // Position p sets bit p and bit 0 stays clear. For example, ticking positions 1 and 3 gives
    // 0b1010 = 10.
    unsigned bits = 0;
    for (int p = 1; p <= kPositions; ++p)
        if (m_positions[static_cast<std::size_t>(p - 1)]->isChecked())
            bits |= 1U << p;
    return bits;
}

unsigned SpySettingsBar::playWheelBits() const
{
    return wheelBits(m_wheels->selection());
}

int SpySettingsBar::detectionWheel() const
{
    // currentIndex is -1 while the list is empty (before loadLists), which is clamped to wheel 0.
    return std::max(0, m_wheel->currentIndex());
}

QString SpySettingsBar::casesText() const
{
    return m_presenze->currentText();
}

QString SpySettingsBar::detectionWheelText() const
{
    return m_wheel->currentText();
}

QString SpySettingsBar::colpiText() const
{
    return m_colpi->currentText();
}

CaseSearchSettings SpySettingsBar::settings() const
{
    CaseSearchSettings s;
    s.referenceDraw = referenceDraw();
    s.endAtReference = endAtReference();
    s.detectionWheel = detectionWheel();
    s.playWheels = playWheelBits();
    s.positions = positionBits();
    // toInt gives 0 for empty or non-numeric text.
    s.requestedCases = casesText().toInt();
    // Read from the shared state rather than the combo, so it is the Colpi as last written.
    s.playCount = m_state.playCount;
    s.avoidOverlaps = m_avoidOverlaps->isChecked();
    return s;
}

void SpySettingsBar::showReference(const ReferenceDisplay &display)
{
    markStripNinety(*m_wheels->grid(), display);
    // Dark orange marks a 90 that came out at a ticked position.
    setElencoColor(display.ninetyAtTickedPosition ? Palette::DarkOrange : Palette::Yellow);
    setLabelColor(display.holdsNinety ? SpyColours::Yellow : SpyColours::buttonFace());
}

void SpySettingsBar::setElencoColor(const QColor &c)
{
    // The palette is copied and only the Button role is changed, so the other roles stay as they
    // were.
    QPalette p = m_elenco->palette();
    p.setColor(QPalette::Button, c);
    m_elenco->setPalette(p);
}

void SpySettingsBar::setLabelColor(const QColor &c)
{
    QPalette p = m_bar->label()->palette();
    p.setColor(QPalette::Window, c);
    m_bar->label()->setPalette(p);
}

void SpySettingsBar::setCaseCount(const QString &text)
{
    m_count->setText(text);
}

}  // namespace qv
