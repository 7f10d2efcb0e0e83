#pragma once

#include "core/DrawTable.h"
#include "core/Tables.h"
#include "core/gui/SelectionTypes.h"
#include "platform/gui/FlexGrid.h"

#include <QColor>

#include <array>

namespace qv {

class AppState;
class ColorLabel;

enum class WheelsAtLoad { None, BariOnly, All };

struct WheelGridPreset {
    QString gridName;
    QColor selectionColor = Palette::SelectGreen;
    QColor selectAllFace = Palette::SelectAllFace;  // the face of the "Seleziona tutti" label
    SelectionReaction reaction = SelectionReaction::None;
    SelectAllSetup labels;
    WheelsAtLoad atLoad = WheelsAtLoad::None;
    bool singleChoice = false;  // a click selects the clicked wheel alone
    bool shown = true;          // false: the strip and its labels stay hidden
};

// The one-row strip of the 11 wheels. The strip keeps its choice of wheels and paints a
// selected wheel's cell in the instance's selection colour, any other white. Its cells
// are choices: Space and Return on the current cell click it, and a screen reader
// hears which wheels are chosen. The select-all and clear labels are children of the
// parent widget; the arrow keys move between them.
class WheelSelectionGrid : public FlexGrid {
    Q_OBJECT
public:
    WheelSelectionGrid(AppState &state, const WheelGridPreset &preset, QWidget *parent);

    ColorLabel *selectAllLabel() const { return m_selectAll; }  // nullptr when absent
    ColorLabel *clearLabel() const { return m_clear; }
    QColor selectionColor() const { return m_preset.selectionColor; }

    // The window's load: abbreviations in the cells and the load selection painted.
    void load();

    // Read from the colours, as a computation reads the strip when it starts.
    bool isSelected(int wheel) const;
    std::array<bool, kWheelCount> selection() const;
    // The flags of a RebuildOwn instance: its choice; all false in any other instance.
    std::array<bool, kWheelCount> ownFlags() const;

public slots:
    void clickWheel(int wheel);
    void selectAll();
    void clearAll();

signals:
    // After every click, select-all and clear, once the reaction has run.
    void selectionChanged();

private:
    void setAll(bool selected);
    void setSelected(int wheel, bool selected);

    AppState &m_state;
    WheelGridPreset m_preset;
    ColorLabel *m_selectAll = nullptr;
    ColorLabel *m_clear = nullptr;
    std::array<bool, kWheelCount> m_selected{};  // the strip's choice; its cells are painted from it
};

}  // namespace qv
