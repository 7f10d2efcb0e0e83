/*
 * Builds a start and an end draw bar with their labels and optional helper buttons, and keeps the
 * pair consistent. Start never exceeds end, both maxima stay equal, and labels and count follow
 * each value. Every value change reaches startMoved or endMoved, which refresh the label, the
 * bar's accessible description and the count, push the other bar when crossed, and emit a signal.
 * load() and the reload listener set values from the draw table, then call a reaction directly for
 * any bar whose value did not move, so each reaction runs exactly once. The destructor removes the
 * listener.
 */
#include "core/gui/DrawRangeBars.h"

#include "core/AppState.h"
#include "platform/gui/SpokenNames.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace qv {

namespace {
QScrollBar *makeBar(const QString &name, const QString &spokenName, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    setUpDrawBar(bar, name);
    setNameOfItsKind(bar, spokenName);
    return bar;
}

// A label that shows a draw or a count: it captions nothing beside it.
QLabel *makeLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    markAsValueLabel(label);
    return label;
}
}  // namespace

DrawRangeBars::DrawRangeBars(AppState &state, const RangeBarsPreset &preset, QWidget *parent)
    : QObject(parent), m_state(state), m_preset(preset),
      m_startBar(makeBar(preset.startBarName, QStringLiteral("Inizio"), parent)),
      m_endBar(makeBar(preset.endBarName, QStringLiteral("Fine"), parent)),
      m_startLabel(makeLabel(preset.startLabelName, parent)), m_endLabel(makeLabel(preset.endLabelName, parent))
{
    // Without a name there is no count label, and showCount checks for null.
    if (!preset.countLabelName.isEmpty())
        m_countLabel = makeLabel(preset.countLabelName, parent);
    // Both FirstLastButtons objects always exist, even when their setup names no buttons; their
    // button getters are then null.
    m_startButtons = new FirstLastButtons(state, m_startBar, preset.start.buttons, parent);
    m_endButtons = new FirstLastButtons(state, m_endBar, preset.end.buttons, parent);
    if (preset.start.index.present())
        m_startIndex = new IndexChoice(state, m_startBar, preset.start.index, parent);
    if (preset.end.index.present())
        m_endIndex = new IndexChoice(state, m_endBar, preset.end.index, parent);
    if (preset.start.date.present())
        m_startDate = new DateSearch(state, m_startBar, preset.start.date, parent);
    if (preset.end.date.present())
        m_endDate = new DateSearch(state, m_endBar, preset.end.date, parent);
    if (preset.lastN.present())
        m_lastN = new LastNDraws(m_startBar, m_endBar, preset.lastN, m_endDate, parent);

    if (!preset.startShown) {
        // Absent optional widgets are null and skipped. The start bar is only hidden, so it still
        // holds the range's start.
        for (QWidget *w : std::initializer_list<QWidget *>{m_startBar, m_startLabel, m_startButtons->lastButton(),
                                                           m_startButtons->firstButton(), m_startIndex, m_startDate})
            if (w)
                w->hide();
    }

    // A drag changes a bar's value once, when the thumb is released.
    m_startBar->setTracking(false);
    m_endBar->setTracking(false);
    connect(m_startBar, &QScrollBar::valueChanged, this, &DrawRangeBars::startMoved);
    connect(m_endBar, &QScrollBar::valueChanged, this, &DrawRangeBars::endMoved);
    // A button that raises one bar's maximum (the archive grew) raises the other's, so
    // that neither can be held below the other by its maximum.
    connect(m_startBar, &QScrollBar::rangeChanged, this, [this](int, int max) { followMaximum(m_endBar, max); });
    // followMaximum compares before setting, which ends the echo: A raises B's maximum, B's
    // rangeChanged calls back on A, finds it equal and stops.
    connect(m_endBar, &QScrollBar::rangeChanged, this, [this](int, int max) { followMaximum(m_startBar, max); });
    // The returned id is kept only to remove the listener.
    m_reloadListener = state.addDrawsReloadedListener([this] { followReload(); });
}

DrawRangeBars::~DrawRangeBars()
{
    // Without this, a later reload would call followReload on a destroyed object.
    m_state.removeDrawsReloadedListener(m_reloadListener);
}

void DrawRangeBars::followReload()
{
    // At least 1, so an empty table keeps the bars at 1..1.
    const int last = std::max(1, m_state.draws().drawCount());
    const int startBefore = m_startBar->value();
    const int endBefore = m_endBar->value();
    // The end bar's smaller maximum reaches the start bar too; moved values react. A
    // value that stays reacts too, since the draw under it may have been corrected.
    if (m_endBar->maximum() > last)
        m_endBar->setMaximum(last);
    // A lowered maximum clamps the value and emits valueChanged, which already ran endMoved: end
    // 500 with last 480 becomes 480, differs from 500, and is not run again.
    if (m_endBar->value() == endBefore)
        endMoved(endBefore);
    if (m_startBar->value() == startBefore)
        startMoved(startBefore);
}

int DrawRangeBars::start() const
{
    return m_startBar->value();
}
int DrawRangeBars::end() const
{
    return m_endBar->value();
}

void DrawRangeBars::followMaximum(QScrollBar *to, int max)
{
    if (to->maximum() != max)
        to->setMaximum(max);
}

void DrawRangeBars::load()
{
    const int last = std::max(1, m_state.draws().lastDrawIndex());
    const int startBefore = m_startBar->value();
    const int endBefore = m_endBar->value();
    // Setting only the start maximum reaches the end bar through followMaximum, so the next line
    // is not clamped by an old, smaller end maximum.
    m_startBar->setMaximum(last);
    // End first: the start placed below it never crosses it, so no bar is pushed and neither
    // reaction runs twice. For example, last 1000 and span 30 give end 1000 and start 970; last 20
    // gives start max(1, -10) = 1.
    m_endBar->setValue(last);
    m_startBar->setValue(std::max(1, last - m_preset.span));
    if (m_endBar->value() == endBefore)
        endMoved(endBefore);
    if (m_startBar->value() == startBefore)
        startMoved(startBefore);
}

QString DrawRangeBars::labelText(int v) const
{
    const DrawTable &t = m_state.draws();
    // v is used as the table place; the ValueDateMonth style adds the month ordinal.
    QString text = QString::number(v) + QLatin1Char(' ') + t.date(v);
    if (m_preset.labelStyle == RangeLabelStyle::ValueDateMonth)
        text += QStringLiteral(" PM:") + QString::number(t.monthProgressive(v));
    return text;
}

void DrawRangeBars::showCount()
{
    if (m_countLabel)
        m_countLabel->setText(QString::number(end() - start() + 1));
}

void DrawRangeBars::startMoved(int v)
{
    // A screen reader hears the draw shown as the bar's description, which follows every move.
    m_startLabel->setText(labelText(v));
    m_startBar->setAccessibleDescription(m_startLabel->text());
    // Equal maxima mean v never exceeds the end bar's maximum, so this only sets the value. That
    // runs endMoved, with its endChanged, before startChanged below.
    if (m_endBar->value() < v)
        moveBarTo(m_endBar, v);
    showCount();
    emit startChanged(v);
}

void DrawRangeBars::endMoved(int v)
{
    m_endLabel->setText(labelText(v));
    m_endBar->setAccessibleDescription(m_endLabel->text());
    // Symmetric case: startMoved runs and emits startChanged before endChanged is emitted below.
    if (v < m_startBar->value())
        m_startBar->setValue(v);
    showCount();
    emit endChanged(v);
}

}  // namespace qv
