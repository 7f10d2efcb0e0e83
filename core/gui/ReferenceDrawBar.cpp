#include "core/gui/ReferenceDrawBar.h"

#include "core/AppState.h"
#include "platform/gui/SpokenNames.h"

#include <QLabel>

#include <algorithm>

namespace qv {

ReferenceDrawBar::ReferenceDrawBar(AppState &state, const ReferenceBarPreset &preset, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent), m_state(state), m_preset(preset)
{
    setUpDrawBar(this, preset.barName);
    setNameOfItsKind(this, preset.spokenName);
    if (preset.labelStyle != RefLabelStyle::None) {
        m_label = new QLabel(parent);
        m_label->setObjectName(preset.labelName);
        markAsValueLabel(m_label);
        QFont f = m_label->font();
        f.setBold(true);
        m_label->setFont(f);
    }
    if (!preset.secondLabelName.isEmpty()) {
        m_secondLabel = new QLabel(parent);
        m_secondLabel->setObjectName(preset.secondLabelName);
        markAsValueLabel(m_secondLabel);
    }
    m_firstLast = new FirstLastButtons(state, this, preset.buttons, parent);
    if (preset.index.present())
        m_index = new IndexChoice(state, this, preset.index, parent);
    if (preset.date.present())
        m_date = new DateSearch(state, this, preset.date, parent);
    // A drag changes the value once, when the thumb is released; clicks, keys and code
    // change it at once. Windows refresh heavy grids on every change.
    setTracking(false);
    connect(this, &QScrollBar::valueChanged, this, &ReferenceDrawBar::react);
    m_reloadListener = state.addDrawsReloadedListener([this] { followReload(); });
}

ReferenceDrawBar::~ReferenceDrawBar()
{
    m_state.removeDrawsReloadedListener(m_reloadListener);
}

void ReferenceDrawBar::followReload()
{
    const int last = std::max(1, m_state.draws().drawCount());
    const int before = value();
    // A smaller maximum moves a value beyond it, and that change runs the reaction; a
    // value that stays runs it too, since the draw under it may have been corrected.
    if (maximum() > last)
        setMaximum(last);
    if (value() == before)
        react(before);
}

void ReferenceDrawBar::load()
{
    const int n = std::max(1, limitOf(m_state.draws(), m_preset.load));
    const int before = value();
    setMaximum(n);
    setValue(n);
    if (value() == before)
        react(before);
}

void ReferenceDrawBar::rerun()
{
    react(value());
}

void ReferenceDrawBar::react(int v)
{
    const DrawTable &t = m_state.draws();
    if (m_preset.resetsMaximum) {
        const int last = std::max(1, t.lastDrawIndex());
        if (maximum() != last) {
            setMaximum(last);
            // A smaller maximum may have moved the value; that change ran its own reaction.
            if (value() != v)
                return;
        }
    }
    showLabels(v);
    if (m_preset.writesRangeEnd)
        m_state.rangeEnd = v;
    emit drawChanged(v);
}

void ReferenceDrawBar::showLabels(int v)
{
    const DrawTable &t = m_state.draws();
    const QString number = QString::number(v);
    // A screen reader says the bar by what it is and hears the draw shown as its
    // description, which follows every move as the label does.
    QString shown = number + QStringLiteral(" del ") + t.date(v);
    switch (m_preset.labelStyle) {
    case RefLabelStyle::None:
        break;
    case RefLabelStyle::ValueDelDate:
        m_label->setText(shown);
        break;
    case RefLabelStyle::ValueDateMonth:
        shown = number + QLatin1Char(' ') + t.date(v) + QStringLiteral("  M-") + QString::number(t.monthProgressive(v));
        m_label->setText(shown);
        break;
    }
    if (m_secondLabel)
        m_secondLabel->setText(number + QStringLiteral("  ") + t.date(v));
    setAccessibleDescription(shown);
}

}  // namespace qv
