/*
 * A tool button that asks for a date through the Prompter on each click and looks it up among
 * draws 1..limit. A found draw moves its bar there; otherwise a message is shown, and the bar may
 * be reset to 1.
 */
#include "core/gui/DateSearch.h"

#include "core/AppState.h"
#include "core/DateLookup.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/SpokenNames.h"

#include <QScrollBar>

namespace qv {

DateSearch::DateSearch(AppState &state, QScrollBar *bar, const DateSearchSetup &setup, QWidget *parent)
    : QToolButton(parent), m_state(state), m_bar(bar), m_setup(setup)
{
    setUpNavButton(this, setup.button, QStyle::SP_FileDialogDetailedView, QStringLiteral("Ricerca per data"));
    setWorksOn(this, bar);
    connect(this, &QToolButton::clicked, this, &DateSearch::search);
}

void DateSearch::search()
{
    const auto answer = Prompter::instance().input(
        QStringLiteral("Data ?"), m_setup.titled ? QStringLiteral("Ricerca per data GG/MM/AAAA") : QString());
    const DrawTable &t = m_state.draws();
    // The bar holds draw indices, so the draws themselves are searched, whatever the model start.
    const int d = answer ? findDrawByDate(t, *answer, limitOf(t, m_setup.limit)) : 0;
    if (d >= 1) {
        // Raises the bar's maximum first when the found draw lies beyond it.
        moveBarTo(m_bar, d);
        return;
    }
    Prompter::instance().message(QStringLiteral("Data non trovata"), QStringLiteral("Cerca data"),
                                 MsgIcon::Information);
    if (m_setup.firstOnMiss)
        m_bar->setValue(1);
}

}  // namespace qv
