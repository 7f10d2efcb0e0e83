#pragma once

#include "core/DrawTable.h"
#include "core/gui/SelectionTypes.h"
#include "platform/gui/FlexGrid.h"

#include <array>

namespace qv {

class ColorLabel;

struct PositionGridPreset {
    QString gridName;
    SelectionReaction reaction = SelectionReaction::None;  // None or RebuildOwn
    SelectAllSetup labels;                                 // absent in some windows
};

// A one-row strip of the positions 1..5 (column p - 1 for position p). The strip keeps
// which positions are used and paints a used position's cell green, any other white; a
// click, or Space or Return on the current cell, turns a position over, and a screen
// reader hears which positions are used.
class PositionSelectionGrid : public FlexGrid {
    Q_OBJECT
public:
    using Flags = std::array<bool, kPositions + 1>;  // by position 1..5; [0] unused

    PositionSelectionGrid(const PositionGridPreset &preset, QWidget *parent);

    ColorLabel *selectAllLabel() const { return m_selectAll; }  // nullptr when absent
    ColorLabel *clearLabel() const { return m_clear; }

    // The window's load: "1" .. "5", all green.
    void load();

    bool isUsed(int position) const;
    Flags used() const;
    // The flags of a RebuildOwn instance: the used positions; all false in any other instance.
    Flags ownFlags() const;

public slots:
    void clickPosition(int position);
    void selectAll();
    void clearAll();

signals:
    void selectionChanged();

private:
    void setAll(bool used);
    void setUsed(int position, bool used);

    SelectionReaction m_reaction;
    ColorLabel *m_selectAll = nullptr;
    ColorLabel *m_clear = nullptr;
    Flags m_used{};  // the strip's choice by position 1..5; its cells are painted from it
};

}  // namespace qv
