#include "core/gui/DateSearch.h"

#include "core/AppState.h"
#include "platform/gui/Prompter.h"

#include <QScrollBar>

namespace qv {

DateSearch::DateSearch(AppState &state, QScrollBar *bar, const DateSearchSpec &spec, QWidget *parent)
    : QToolButton(parent), m_state(state), m_bar(bar), m_spec(spec)
{
    setUpNavButton(this, spec.button, QStyle::SP_FileDialogDetailedView, QStringLiteral("Ricerca per data"));
    connect(this, &QToolButton::clicked, this, &DateSearch::search);
}

int DateSearch::findDraw(const DrawTable &t, const QString &text, DrawLimit limit, bool viaModelOrder)
{
    if (!viaModelOrder)
        return t.findDate(text, limitOf(t, limit));
    for (int i = 1; i <= t.modelCount(); ++i) {
        const int d = t.modelOrder(i);
        if (d >= 1 && t.date(d) == text)
            return d;
    }
    return 0;
}

void DateSearch::search()
{
    const auto answer = Prompter::instance().input(
        QStringLiteral("Data ?"), m_spec.titled ? QStringLiteral("Ricerca per data GG/MM/AAAA") : QString());
    // An empty answer matches no draw: every stored draw has a date text.
    const int d = answer && !answer->isEmpty()
                      ? findDraw(m_state.draws(), *answer, m_spec.limit, m_spec.viaModelOrder)
                      : 0;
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
