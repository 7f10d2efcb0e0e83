#include "core/gui/WheelSelectionGrid.h"

#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/SelectionStrip.h"

namespace qv {

WheelSelectionGrid::WheelSelectionGrid(AppState &state, const WheelGridPreset &preset, QWidget *parent)
    : FlexGrid(parent, preset.gridName), m_state(state), m_preset(preset)
{
    shapeStrip(this, kWheelCount);
    if (preset.labels.present()) {
        m_selectAll = makeSelectAllLabel(preset.labels.selectAllName, preset.labels.selectAllTip,
                                         Palette::SelectAllFace, parent);
        m_clear = makeSelectAllLabel(preset.labels.clearName, preset.labels.clearTip, Palette::White, parent);
        connect(m_selectAll, &ColorLabel::clicked, this, &WheelSelectionGrid::selectAll);
        connect(m_clear, &ColorLabel::clicked, this, &WheelSelectionGrid::clearAll);
        m_selectAll->setVisible(preset.labels.shown && preset.shown);
        m_clear->setVisible(preset.labels.shown && preset.shown);
    }
    if (!preset.shown)
        hide();
    connect(this, &FlexGrid::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            clickWheel(c);
    });
}

void WheelSelectionGrid::load()
{
    for (int w = 0; w < kWheelCount; ++w)
        grid()->setText(0, w, wheelAbbrev(w));
    paintAll(Palette::White);
    if (m_preset.atLoad == WheelsAtLoad::All)
        paintAll(m_preset.selectionColor);
    else if (m_preset.atLoad == WheelsAtLoad::BariOnly)
        grid()->setBackColor(0, 0, m_preset.selectionColor);
    rebuildOwn();
}

bool WheelSelectionGrid::isSelected(int wheel) const
{
    return wheel >= 0 && wheel < kWheelCount && grid()->backColor(0, wheel) == m_preset.selectionColor;
}

std::array<bool, kWheelCount> WheelSelectionGrid::selection() const
{
    std::array<bool, kWheelCount> s{};
    for (int w = 0; w < kWheelCount; ++w)
        s[w] = isSelected(w);
    return s;
}

void WheelSelectionGrid::clickWheel(int wheel)
{
    if (wheel < 0 || wheel >= kWheelCount)
        return;
    if (m_preset.singleChoice) {
        paintAll(Palette::White);
        grid()->setBackColor(0, wheel, m_preset.selectionColor);
    } else {
        grid()->setBackColor(0, wheel, isSelected(wheel) ? Palette::White : m_preset.selectionColor);
    }
    if (m_preset.reaction == SelectionReaction::RewriteShared) {
        for (int w = 0; w < kWheelCount; ++w)
            m_state.wheelSelected[w] = isSelected(w);
    }
    rebuildOwn();
    emit selectionChanged();
}

void WheelSelectionGrid::selectAll()
{
    paintAll(m_preset.selectionColor);
    rebuildOwn();
    emit selectionChanged();
}

void WheelSelectionGrid::clearAll()
{
    paintAll(Palette::White);
    rebuildOwn();
    emit selectionChanged();
}

void WheelSelectionGrid::paintAll(const QColor &c) { grid()->setBackColor(0, 0, 0, kWheelCount - 1, c); }

void WheelSelectionGrid::rebuildOwn()
{
    if (m_preset.reaction == SelectionReaction::RebuildOwn)
        m_flags = selection();
}

}  // namespace qv
