/*
 * Creates the optional last and first tool buttons of one draw bar, each only when its setup names
 * it. Clicking last moves the bar to the table bound chosen in the setup; clicking first sets it
 * to 1.
 */
#include "core/gui/FirstLastButtons.h"

#include "core/AppState.h"
#include "platform/gui/SpokenNames.h"

#include <QScrollBar>
#include <QToolButton>

namespace qv {

FirstLastButtons::FirstLastButtons(AppState &state, QScrollBar *bar, const FirstLastSetup &setup, QWidget *parent)
    : QObject(parent), m_state(state), m_bar(bar), m_target(setup.lastTarget)
{
    if (setup.last.present()) {
        m_last = new QToolButton(parent);
        setUpNavButton(m_last, setup.last, QStyle::SP_MediaSkipForward, QStringLiteral("Ultima estrazione"));
        setWorksOn(m_last, bar);
        connect(m_last, &QToolButton::clicked, this, &FirstLastButtons::goLast);
    }
    if (setup.first.present()) {
        m_first = new QToolButton(parent);
        setUpNavButton(m_first, setup.first, QStyle::SP_MediaSkipBackward, QStringLiteral("Prima estrazione"));
        setWorksOn(m_first, bar);
        connect(m_first, &QToolButton::clicked, this, &FirstLastButtons::goFirst);
    }
}

void FirstLastButtons::goLast()
{
    // On an empty table the target is 0 and nothing moves. A target above the bar's maximum raises
    // it, and on a range pair that also raises the other bar's maximum.
    const int target = limitOf(m_state.draws(), m_target);
    if (target >= 1)
        moveBarTo(m_bar, target);
}

void FirstLastButtons::goFirst()
{
    // Draw bars start at 1, so this is their minimum; on a bar already at 1 no signal fires.
    m_bar->setValue(1);
}

}  // namespace qv
