#pragma once

#include "core/gui/DrawNavigation.h"

#include <QToolButton>

#include <optional>

class QScrollBar;

namespace qv {

class AppState;

struct IndexChoiceSetup {
    ButtonSetup button;
    int lowerBound = 1;                          // 1, or 20 in the windows that refuse the first draws
    DrawLimit limit = DrawLimit::LastDrawIndex;  // the highest index accepted
    // A bar that follows the archive's last draw takes an accepted index past its own
    // maximum (raising it); other bars drop such an index.
    bool raisesMaximum = false;
    bool present() const { return button.present(); }
};

// A button that asks for a draw index and moves its bar there. Every unusable
// answer (Cancel, no number, out of bounds) is dropped without a message.
class IndexChoice : public QToolButton {
    Q_OBJECT
public:
    IndexChoice(AppState &state, QScrollBar *bar, const IndexChoiceSetup &setup, QWidget *parent);

    // Reads a typed whole number the way the index box does: blanks around it are
    // ignored, "," or "." marks a fraction, which is rounded half to even. nullopt for
    // an empty text, a text that is no number and a result outside -32768..32767.
    static std::optional<int> parseWhole16(const QString &text);

public slots:
    void choose();

private:
    AppState &m_state;
    QScrollBar *m_bar;
    int m_lowerBound;
    DrawLimit m_limit;
    bool m_raisesMaximum;
};

}  // namespace qv
