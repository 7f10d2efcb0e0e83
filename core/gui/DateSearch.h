#pragma once

#include "core/gui/DrawNavigation.h"

#include <QToolButton>

class QScrollBar;

namespace qv {

class AppState;

struct DateSearchSetup {
    ButtonSetup button;
    bool titled = true;                          // "Ricerca per data GG/MM/AAAA" as the box title
    DrawLimit limit = DrawLimit::LastDrawIndex;  // searched draws 1..limit
    bool firstOnMiss = false;                    // after "Data non trovata" the bar goes to 1
    bool present() const { return button.present(); }
};

// A button that asks for a date and moves its bar to the first draw of that date.
// The typed text is compared exactly with the stored "dd/mm/yyyy" texts and never
// parsed, so "1/2/2020" does not find 01/02/2020. With no match (Cancel included)
// it says "Data non trovata".
class DateSearch : public QToolButton {
    Q_OBJECT
public:
    DateSearch(AppState &state, QScrollBar *bar, const DateSearchSetup &setup, QWidget *parent);

public slots:
    void search();

private:
    AppState &m_state;
    QScrollBar *m_bar;
    DateSearchSetup m_setup;
};

}  // namespace qv
