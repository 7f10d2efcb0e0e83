#pragma once

#include "core/gui/DateSearch.h"
#include "core/gui/FirstLastButtons.h"
#include "core/gui/IndexChoice.h"
#include "core/gui/LastNDraws.h"

#include <QObject>

class QLabel;
class QScrollBar;

namespace qv {

class AppState;

// How a range label shows bar value v.
enum class RangeLabelStyle {
    ValueDate,       // "v dd/mm/yyyy", the date of the model archive's place v
    ValueDateMonth,  // the same followed by " PM:" and the month ordinal of draw v
};

// The buttons of one bar of the pair.
struct RangeSideSetup {
    FirstLastSetup buttons;
    IndexChoiceSetup index;
    DateSearchSetup date;
};

struct RangeBarsPreset {
    int span = 0;  // the load puts the start span draws before the end
    RangeLabelStyle labelStyle = RangeLabelStyle::ValueDate;
    bool startShown = true;  // false: the start bar, its label and buttons stay hidden
    QString countLabelName;  // shows end - start + 1 after each change; empty = none
    QString startBarName = QStringLiteral("HsInizio");
    QString endBarName = QStringLiteral("HsFine");
    QString startLabelName = QStringLiteral("LabelInizio");
    QString endLabelName = QStringLiteral("LabelFine");
    RangeSideSetup start;
    RangeSideSetup end;
    LastNSetup lastN;
};

// A start and an end draw bar that never cross: moving one past the other drags the
// other along. Values are places of the model archive (draw indices when it starts at
// draw 1). Both bars keep the same maximum. Widgets are children of the parent
// widget; the window lays them out.
class DrawRangeBars : public QObject {
    Q_OBJECT
public:
    DrawRangeBars(AppState &state, const RangeBarsPreset &preset, QWidget *parent);
    ~DrawRangeBars() override;

    int start() const;
    int end() const;

    QScrollBar *startBar() const { return m_startBar; }
    QScrollBar *endBar() const { return m_endBar; }
    QLabel *startLabel() const { return m_startLabel; }
    QLabel *endLabel() const { return m_endLabel; }
    QLabel *countLabel() const { return m_countLabel; }  // nullptr when absent
    FirstLastButtons *startButtons() const { return m_startButtons; }
    FirstLastButtons *endButtons() const { return m_endButtons; }
    IndexChoice *startIndex() const { return m_startIndex; }  // nullptr when absent, as the ones below
    IndexChoice *endIndex() const { return m_endIndex; }
    DateSearch *startDate() const { return m_startDate; }
    DateSearch *endDate() const { return m_endDate; }
    LastNDraws *lastN() const { return m_lastN; }

    // The window's load: both maxima to lastDrawIndex, the end to lastDrawIndex and the
    // start span draws before it (draw 1 on a shorter archive). Each bar's reaction runs
    // once even when its value was already there.
    void load();

    // The caption a range label shows for draw v: "v dd/mm/yyyy", with " PM:" and the
    // month ordinal in the ValueDateMonth style.
    QString labelText(int v) const;

signals:
    void startChanged(int start);
    void endChanged(int end);

private:
    void startMoved(int v);
    void endMoved(int v);
    void followMaximum(QScrollBar *to, int max);
    void showCount();
    // After a reload: a value beyond the new last draw moves to it, and each bar's
    // reaction runs once either way, so labels and panels show the reloaded draws.
    void followReload();

    AppState &m_state;
    RangeBarsPreset m_preset;
    QScrollBar *m_startBar;
    QScrollBar *m_endBar;
    QLabel *m_startLabel;
    QLabel *m_endLabel;
    QLabel *m_countLabel = nullptr;
    FirstLastButtons *m_startButtons;
    FirstLastButtons *m_endButtons;
    IndexChoice *m_startIndex = nullptr;
    IndexChoice *m_endIndex = nullptr;
    DateSearch *m_startDate = nullptr;
    DateSearch *m_endDate = nullptr;
    LastNDraws *m_lastN = nullptr;
    int m_reloadListener = 0;
};

}  // namespace qv
