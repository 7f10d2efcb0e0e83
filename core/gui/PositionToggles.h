#pragma once

#include "core/DrawTable.h"
#include "core/gui/SelectionTypes.h"

#include <QObject>

#include <array>

class QCheckBox;
class QWidget;

namespace qv {

class ColorLabel;

struct PositionTogglesPreset {
    QString baseName = QStringLiteral("LblPN");  // labels "LblPN_1" .. "LblPN_5"
    SelectionReaction reaction = SelectionReaction::None;
    bool checkBoxes = false;  // ticked check boxes mark the used positions instead of green labels
};

// Five labels "1" .. "5" for the positions; a position is used while its label is
// checked, and a used position's label is green, any other white. A click (or Space or
// Return on it) turns the position over; the arrow keys move among the five.
// The check-box variant shows five boxes "1" .. "5" instead, a position being used
// while its box is ticked. The controls are children of the parent widget; the
// window lays them out.
class PositionToggles : public QObject {
    Q_OBJECT
public:
    // Flags indexed by position 1..5; index 0 is never set.
    using Flags = std::array<bool, kPositions + 1>;

    PositionToggles(const PositionTogglesPreset &preset, QWidget *parent);

    ColorLabel *label(int position) const;  // 1..5; nullptr outside and in the check-box variant
    QCheckBox *box(int position) const;     // 1..5 in the check-box variant; nullptr otherwise
    QWidget *control(int position) const;   // the label or the box, for the window's layout

    // The window's load: all five green (ticked).
    void load();

    bool isUsed(int position) const;
    Flags used() const;
    // The flags of a RebuildOwn instance, as last rebuilt.
    const Flags &ownFlags() const { return m_flags; }

public slots:
    void toggle(int position);

signals:
    void toggled(int position);

private:
    // The label's check is the choice; its colour is painted from it.
    static void setLabelUsed(ColorLabel *l, bool used);
    void rebuildOwn();

    SelectionReaction m_reaction;
    std::array<ColorLabel *, kPositions> m_labels{};
    std::array<QCheckBox *, kPositions> m_boxes{};
    Flags m_flags{};
};

}  // namespace qv
