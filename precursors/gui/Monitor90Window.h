#pragma once

#include "analysis/CaseWindows.h"
#include "analysis/gui/MonitorTarget.h"

#include <QWidget>

#include <array>

class QLabel;
class QTableView;

namespace qv {

class AppState;
class FlexGrid;
class MonitorStripModel;

// "Monitor spaziometrico": for each case of a feeding window, the draws before it as a
// strip of cells (cyan back to the previous case, green the Colpi draws, red where a
// marker set came out on the monitor wheel) under a header band of the current delay.
// It computes nothing of its own choosing: a feeder hands it cases and markers through
// MonitorTarget, and its own commands only show what a cell or a case draw holds.
class Monitor90Window : public QWidget, public MonitorTarget {
    Q_OBJECT
public:
    explicit Monitor90Window(AppState &state, QWidget *parent = nullptr);
    ~Monitor90Window() override;

    void feed(const MonitorFeed &feed) override;

    bool narrowed() const;

public slots:
    // A change of the strip's current cell: its draw, date and distance in "Label1", and
    // on a case row the draw's numbers on the monitor wheel in "Fg2".
    void onShowStripCellDetail();
    // "Visualizza estrazione": the current case's draw on every wheel.
    void onShowCaseDraw();
    // "Ripristina videata": the strip back to its full width.
    void restoreView();

private:
    void buildLayout();
    void load();
    void setStripWidth(int twips);

    AppState &m_state;
    int m_wheel = 0;                 // "Label10"
    std::array<int, 2> m_markers{};  // "LblN1", "LblN2" (0 = none)
    PlayWheels m_playWheels{};       // "FgRG"

    MonitorStripModel *m_model = nullptr;
    QTableView *m_view = nullptr;     // Fg1
    QLabel *m_cellCaption = nullptr;  // Label1
    FlexGrid *m_numbers = nullptr;    // Fg2
    QLabel *m_delay = nullptr;        // Label5
    QLabel *m_marker1 = nullptr;      // LblN1
    QLabel *m_marker2 = nullptr;      // LblN2
    QLabel *m_wheelName = nullptr;    // Label11
    QLabel *m_wheelIndex = nullptr;   // Label10 (hidden)
    FlexGrid *m_wheels = nullptr;     // FgRG
    FlexGrid *m_draw = nullptr;       // fga
    QLabel *m_drawCaption = nullptr;  // Label44
};

}  // namespace qv
