#pragma once

#include "spy/Spaziogramma.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace qv {

class FlexGrid;

// The tab "Spaziogramma": forecasts against cases in "Fg0", the colpo of each hit in a
// blue cell, with the column-width presets "10" .. "100" and the width bar.
class SpaziogrammaView : public QWidget {
    Q_OBJECT
public:
    explicit SpaziogrammaView(QWidget *parent);

    // A new case list: the header row alone, its case headers empty and yellow.
    void clearForListing();
    // Draws a verification's grid and applies the width preset of the cases asked for.
    void draw(const Spaziogramma &space, int requestedCases);
    bool showPercent() const;  // "Mostra percentuale"

    // A preset 1..10 moves the width bar, which applies its width.
    void applyPreset(int preset);
    void applyWidth(int twips);
    int columnWidth() const { return m_width; }  // twips

private:
    void showStatus(int row, int col);

    FlexGrid *m_grid = nullptr;        // Fg0
    QScrollBar *m_widthBar = nullptr;  // HsX
    QLabel *m_widthLabel = nullptr;    // Labelx
    QLabel *m_status = nullptr;        // Label2
    QCheckBox *m_percent = nullptr;    // Check2
    Spaziogramma m_space;
    int m_width = 800;
};

}  // namespace qv
