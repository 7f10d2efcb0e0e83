#pragma once

#include "core/gui/DateSearch.h"
#include "core/gui/FirstLastButtons.h"
#include "core/gui/IndexChoice.h"

#include <QScrollBar>

class QLabel;

namespace qv {

class AppState;

// How the bar's own label shows draw v.
enum class RefLabelStyle {
    None,            // the window writes its own labels
    ValueDelDate,    // "v del dd/mm/yyyy"
    ValueDateMonth,  // "v dd/mm/yyyy  M-p": date of the model archive's place v, month ordinal of draw v
};

struct ReferenceBarPreset {
    QString barName;
    // What a screen reader says the bar is when no caption beside it says so.
    QString spokenName = QStringLiteral("Estrazione di riferimento");
    QString labelName;
    RefLabelStyle labelStyle = RefLabelStyle::ValueDelDate;
    QString secondLabelName;                // "v  dd/mm/yyyy"; empty = none
    DrawLimit load = DrawLimit::DrawCount;  // the load sets maximum and value to this bound
    bool writesRangeEnd = false;            // every change writes AppState::rangeEnd
    bool resetsMaximum = false;             // every change first sets the maximum to lastDrawIndex
    FirstLastSetup buttons;
    IndexChoiceSetup index;
    DateSearchSetup date;
};

// A draw bar that chooses the draw from which a window looks back: minimum 1, small
// step 1, large step 25. Every change of value, by the user or by code, runs the
// bar's reaction (label, shared values) and then emits drawChanged; setting the
// value it already holds runs nothing. The bar builds its label(s) and its buttons
// as children of the parent widget; the window lays them out.
class ReferenceDrawBar : public QScrollBar {
    Q_OBJECT
public:
    ReferenceDrawBar(AppState &state, const ReferenceBarPreset &preset, QWidget *parent);
    ~ReferenceDrawBar() override;

    int draw() const { return value(); }

    QLabel *label() const { return m_label; }              // nullptr for RefLabelStyle::None
    QLabel *secondLabel() const { return m_secondLabel; }  // nullptr when the preset has none
    QToolButton *lastButton() const { return m_firstLast->lastButton(); }
    IndexChoice *indexChoice() const { return m_index; }  // nullptr when absent
    DateSearch *dateSearch() const { return m_date; }     // nullptr when absent

    // The window's load: maximum and value from the preset's bound. The reaction runs
    // once even when the value was already there, so the window opens filled.
    void load();
    // Runs the reaction with the value unchanged (a window's "reload").
    void rerun();

signals:
    void drawChanged(int draw);

private:
    void react(int v);
    void showLabels(int v);
    // After a reload: a value beyond the new last draw moves to it, and the reaction runs
    // once either way, so labels and panels show the reloaded draw.
    void followReload();

    AppState &m_state;
    ReferenceBarPreset m_preset;
    QLabel *m_label = nullptr;
    QLabel *m_secondLabel = nullptr;
    FirstLastButtons *m_firstLast = nullptr;
    IndexChoice *m_index = nullptr;
    DateSearch *m_date = nullptr;
    int m_reloadListener = 0;
};

}  // namespace qv
