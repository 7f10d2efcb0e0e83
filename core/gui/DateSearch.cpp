#include "core/gui/DateSearch.h"

#include "core/AppState.h"
#include "core/DateLookup.h"
#include "platform/gui/Prompter.h"

#include <QScrollBar>

namespace qv {

DateSearch::DateSearch(AppState &state, QScrollBar *bar, const DateSearchSpec &spec, QWidget *parent)
    : QToolButton(parent), m_state(state), m_bar(bar), m_spec(spec)
{
    setUpNavButton(this, spec.button, QStyle::SP_FileDialogDetailedView, QStringLiteral("Ricerca per data"));
    connect(this, &QToolButton::clicked, this, &DateSearch::search);
}

void DateSearch::search()
{
    const auto answer = Prompter::instance().input(
        QStringLiteral("Data ?"), m_spec.titled ? QStringLiteral("Ricerca per data GG/MM/AAAA") : QString());
    const DrawTable &t = m_state.draws();
    const int d = answer ? findDrawByDate(t, *answer, limitOf(t, m_spec.limit), m_spec.viaModelOrder) : 0;
    if (d >= 1) {
        moveBarTo(m_bar, d);
        return;
    }
    Prompter::instance().message(QStringLiteral("Data non trovata"), QStringLiteral("Cerca data"),
                                 MsgIcon::Information);
    if (m_spec.firstOnMiss)
        m_bar->setValue(1);
}

}  // namespace qv
