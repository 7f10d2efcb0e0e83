#pragma once

#include "cycles/gui/CycleFrame.h"
#include "analysis/OccurrenceIndexCache.h"

#include <QWidget>

class QTabWidget;

namespace qv {

class CcliTopCicliPage;
class CcliTopMesePage;
class ReferenceDrawBar;
class WheelSelectionGrid;

// "Il numero 90 nei cicli": a reference draw with its navigation and a wheel strip over
// two pages, "Mese" (the 90 month by month) and "Cicli" (the 90 in cycles of draws). The
// window writes nothing outside itself.
class CcliTopWindow : public QWidget, public CycleFrame {
    Q_OBJECT
public:
    // currentMonth (1..12): the month page's initial month; 0 takes today's.
    explicit CcliTopWindow(AppState &state, int currentMonth = 0, QWidget *parent = nullptr);

    // CycleFrame
    AppState &appState() override { return m_state; }
    int referenceDraw() const override { return m_referenceDraw; }
    unsigned readWheels() override;
    unsigned wheelsRead() const override { return m_wheelOn; }
    const OccurrenceIndex &ninety() override { return m_ninety.get(); }

private:
    void load();
    void referenceChanged(int draw);

    AppState &m_state;
    OccurrenceIndexCache m_ninety;
    int m_referenceDraw = 0;
    unsigned m_wheelOn = 0;

    ReferenceDrawBar *m_bar = nullptr;       // hs1
    WheelSelectionGrid *m_wheels = nullptr;  // FgR
    QTabWidget *m_tabs = nullptr;            // SSTab2
    CcliTopMesePage *m_month = nullptr;
    CcliTopCicliPage *m_cycles = nullptr;
};

}  // namespace qv
