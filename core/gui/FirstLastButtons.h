#pragma once

#include "core/gui/DrawNavigation.h"

#include <QObject>

class QScrollBar;
class QToolButton;
class QWidget;

namespace qv {

class AppState;

// The last and first buttons of one draw bar.
struct FirstLastSetup {
    ButtonSetup last;  // sets the bar to the target below
    DrawLimit lastTarget = DrawLimit::LastDrawIndex;
    ButtonSetup first;  // sets the bar to 1
};

// Buttons that move a draw bar to the last draw or to draw 1. The buttons are
// children of the parent widget; the owning window lays them out. On the start bar
// of a range pair the last button is the start-to-last button: the pair keeps both
// maxima equal, so raising the start bar's maximum raises the end bar's as well.
class FirstLastButtons : public QObject {
    Q_OBJECT
public:
    FirstLastButtons(AppState &state, QScrollBar *bar, const FirstLastSetup &setup, QWidget *parent);

    // nullptr where the window has no such button.
    QToolButton *lastButton() const { return m_last; }
    QToolButton *firstButton() const { return m_first; }

public slots:
    // Moves the bar to the target draw, raising its maximum first when the archive
    // has grown past it. On a bar already there nothing runs.
    void goLast();
    void goFirst();

private:
    AppState &m_state;
    QScrollBar *m_bar;
    DrawLimit m_target;
    QToolButton *m_last = nullptr;
    QToolButton *m_first = nullptr;
};

}  // namespace qv
