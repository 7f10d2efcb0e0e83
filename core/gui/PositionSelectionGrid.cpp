#include "core/gui/PositionSelectionGrid.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/SelectionStrip.h"

namespace qv {

PositionSelectionGrid::PositionSelectionGrid(const PositionGridPreset &preset, QWidget *parent)
    : FlexGrid(parent, preset.gridName), m_reaction(preset.reaction)
{
    shapeStrip(this, kPositions);
    if (preset.labels.present()) {
        m_selectAll = makeSelectAllLabel(preset.labels.selectAllName, preset.labels.selectAllTip,
                                         Palette::SelectAllFace, parent);
        m_clear = makeSelectAllLabel(preset.labels.clearName, preset.labels.clearTip, Palette::White, parent);
        connect(m_selectAll, &ColorLabel::clicked, this, &PositionSelectionGrid::selectAll);
        connect(m_clear, &ColorLabel::clicked, this, &PositionSelectionGrid::clearAll);
    }
    // Only the one row exists, so the clicked column alone names the position.
    connect(this, &FlexGrid::cellClicked, this, [this](int, int c) { clickPosition(c + 1); });
}

void PositionSelectionGrid::load()
{
    for (int p = 1; p <= kPositions; ++p)
        grid()->setText(0, p - 1, QString::number(p));
    grid()->setBackColor(0, 0, 0, kPositions - 1, Palette::SelectGreen);
    rebuildOwn();
}

bool PositionSelectionGrid::isUsed(int position) const
{
    return position >= 1 && position <= kPositions && grid()->backColor(0, position - 1) == Palette::SelectGreen;
}

PositionSelectionGrid::Flags PositionSelectionGrid::used() const
{
    Flags f{};
    for (int p = 1; p <= kPositions; ++p)
        f[p] = isUsed(p);
    return f;
}

void PositionSelectionGrid::clickPosition(int position)
{
    if (position < 1 || position > kPositions)
        return;
    grid()->setBackColor(0, position - 1, isUsed(position) ? Palette::White : Palette::SelectGreen);
    rebuildOwn();
    emit selectionChanged();
}

void PositionSelectionGrid::selectAll()
{
    grid()->setBackColor(0, 0, 0, kPositions - 1, Palette::SelectGreen);
    rebuildOwn();
    emit selectionChanged();
}

void PositionSelectionGrid::clearAll()
{
    grid()->setBackColor(0, 0, 0, kPositions - 1, Palette::White);
    rebuildOwn();
    emit selectionChanged();
}

void PositionSelectionGrid::rebuildOwn()
{
    if (m_reaction == SelectionReaction::RebuildOwn)
        m_flags = used();
}

}  // namespace qv
