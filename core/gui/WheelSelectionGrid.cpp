/*
 * Shows a one-row strip of wheels whose choice is kept in m_selected and painted onto the cells,
 * white when unselected. The constructor wires the optional select-all and clear labels, makes row
 * 0 cells act as choices and sends their clicks to clickWheel. load() writes the wheel
 * abbreviations and applies the preset's starting choice. Each click, select-all or clear repaints
 * the strip and emits selectionChanged. With a RewriteShared preset, a click also copies the
 * choice into the shared AppState.
 */
#include "core/gui/WheelSelectionGrid.h"

#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/SelectionStrip.h"
#include "platform/gui/SpokenNames.h"

namespace qv {

WheelSelectionGrid::WheelSelectionGrid(AppState &state, const WheelGridPreset &preset, QWidget *parent)
    : FlexGrid(parent, preset.gridName), m_state(state), m_preset(preset)
{
    shapeStrip(this, kWheelCount);
    // Said so where no caption stands beside it.
    setNameOfItsKind(this, QStringLiteral("Ruote"));
    // The labels exist only when the preset asks for them; otherwise both accessors return
    // nullptr.
    if (preset.labels.present()) {
        m_selectAll =
            makeSelectAllLabel(preset.labels.selectAllName, preset.labels.selectAllTip, preset.selectAllFace, parent);
        m_clear = makeSelectAllLabel(preset.labels.clearName, preset.labels.clearTip, Palette::White, parent);
        connect(m_selectAll, &ColorLabel::clicked, this, &WheelSelectionGrid::selectAll);
        connect(m_clear, &ColorLabel::clicked, this, &WheelSelectionGrid::clearAll);
        ColorLabel::walkWithArrows({m_selectAll, m_clear});
        setWorksOn(m_selectAll, this);
        setWorksOn(m_clear, this);
        // The labels show only when both they and the strip itself are shown in the preset.
        m_selectAll->setVisible(preset.labels.shown && preset.shown);
        m_clear->setVisible(preset.labels.shown && preset.shown);
    }
    if (!preset.shown)
        hide();
    // Only row 0 holds choices, and it reports its wheel's current selection; every other row
    // gives no value.
    setChoiceCells([this](int r, int c) -> std::optional<bool> {
        if (r != 0)
            return std::nullopt;
        return isSelected(c);
    });
    connect(this, &FlexGrid::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            clickWheel(c);
    });
}

void WheelSelectionGrid::load()
{
    for (int w = 0; w < kWheelCount; ++w)
        grid()->setText(0, w, wheelAbbrev(w));
    // All selects every wheel, while None and BariOnly clear the strip; BariOnly then selects
    // wheel 0 alone.
    setAll(m_preset.atLoad == WheelsAtLoad::All);
    if (m_preset.atLoad == WheelsAtLoad::BariOnly)
        setSelected(0, true);
}

bool WheelSelectionGrid::isSelected(int wheel) const
{
    // A wheel index outside 0..kWheelCount - 1 reads as unselected and never indexes past the
    // array.
    return wheel >= 0 && wheel < kWheelCount && m_selected[static_cast<std::size_t>(wheel)];
}

std::array<bool, kWheelCount> WheelSelectionGrid::selection() const
{
    return m_selected;
}

std::array<bool, kWheelCount> WheelSelectionGrid::ownFlags() const
{
    return m_preset.reaction == SelectionReaction::RebuildOwn ? m_selected : std::array<bool, kWheelCount>{};
}

void WheelSelectionGrid::clickWheel(int wheel)
{
    if (wheel < 0 || wheel >= kWheelCount)
        return;
    // In single-choice mode, clicking the wheel that is already chosen leaves it chosen; otherwise
    // a click toggles just that wheel.
    if (m_preset.singleChoice) {
        setAll(false);
        setSelected(wheel, true);
    } else {
        setSelected(wheel, !isSelected(wheel));
    }
    // The whole choice is copied before the signal, so listeners already see it in AppState. For
    // example, wheels 0 and 3 chosen make entries 0 and 3 true and the other nine false.
    if (m_preset.reaction == SelectionReaction::RewriteShared) {
        for (int w = 0; w < kWheelCount; ++w)
            m_state.wheelSelected[w] = isSelected(w);
    }
    emit selectionChanged();
}

void WheelSelectionGrid::selectAll()
{
    setAll(true);
    emit selectionChanged();
}

void WheelSelectionGrid::clearAll()
{
    setAll(false);
    emit selectionChanged();
}

void WheelSelectionGrid::setAll(bool selected)
{
    m_selected.fill(selected);
    // One call paints the strip's row from column 0 to kWheelCount - 1, matching the fill above.
    grid()->setBackColor(0, 0, 0, kWheelCount - 1, selected ? m_preset.selectionColor : Palette::White);
}

void WheelSelectionGrid::setSelected(int wheel, bool selected)
{
    // The index is not checked here: clickWheel has already checked it, and load passes 0.
    m_selected[static_cast<std::size_t>(wheel)] = selected;
    grid()->setBackColor(0, wheel, selected ? m_preset.selectionColor : Palette::White);
}

}  // namespace qv
