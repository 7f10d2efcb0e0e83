#pragma once

#include "cycles/Last360Map.h"
#include "analysis/OccurrenceIndexCache.h"

#include <QWidget>

#include <optional>

class QComboBox;

namespace qv {

class AppState;
class ColorLabel;
class FlexGrid;
class PositionToggles;
class ReferenceDrawBar;

// "Ultime 360 estrazioni": the 90 over the 360 draws up to the shared end draw, one row
// per wheel, with its delay and presences per wheel, a strip of the draws in which it
// came out on the wheels picked in the wheel table, and the same map for the positions
// of one wheel.
class UndiciRuoteWindow : public QWidget {
    Q_OBJECT
public:
    explicit UndiciRuoteWindow(AppState &state, QWidget *parent = nullptr);

public slots:
    // "ELABORA" of the wheel map; ends by marking the coincidences.
    void onBuildLast360Map();
    // The strip under the map for the wheels selected in the wheel table.
    void onCountCoincidences();
    // "ELABORA" of the position map of the wheel chosen in "Dettaglio per posizione".
    void onBuildPositionDetail();
    // "Resetta ruote".
    void resetWheels();

private:
    void buildLayout();
    void load();
    void wheelRowClicked(int row);
    // Paints the wheel names of the wheel table from the chosen wheels.
    void paintChosenWheels();
    // Base colours, the blue hits, the block header and the delay and presence table.
    void drawMap(FlexGrid *map, FlexGrid *table, const MapRow *rows, int count, const QColor &oddRows);

    AppState &m_state;
    OccurrenceIndexCache m_ninety;
    std::optional<std::array<MapRow, kWheelCount>> m_map;  // the wheel map as last built
    unsigned m_chosenWheels = 0;                           // bit w: wheel w picked in the wheel table

    ReferenceDrawBar *m_bar = nullptr;       // hFine
    PositionToggles *m_positions = nullptr;  // LblPN
    FlexGrid *m_wheelTable = nullptr;        // Fg2
    FlexGrid *m_wheelMap = nullptr;          // fg1
    FlexGrid *m_strip = nullptr;             // Fg3
    QComboBox *m_detailWheel = nullptr;      // Combo1
    FlexGrid *m_positionTable = nullptr;     // Fg12
    FlexGrid *m_positionMap = nullptr;       // Fg11
};

}  // namespace qv
