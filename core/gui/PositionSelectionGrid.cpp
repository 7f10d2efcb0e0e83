/*
 * Keeps a one-row strip of kPositions cells whose used flags live in m_used, indexed by position
 * with index 0 unused. setUsed and setAll write the flags and paint the matching cells green or
 * white together. Clicks turn one position over, the optional select-all and clear labels set
 * every position, and each of these emits selectionChanged; load captions the cells and sets all
 * used without emitting. ownFlags reports the flags only for a RebuildOwn instance.
 */
#include "core/gui/PositionSelectionGrid.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/SelectionStrip.h"
#include "platform/gui/SpokenNames.h"

namespace qv {

PositionSelectionGrid::PositionSelectionGrid(const PositionGridPreset &preset, QWidget *parent)
    : FlexGrid(parent, preset.gridName), m_reaction(preset.reaction)
{
    shapeStrip(this, kPositions);
    // Said so where no caption stands beside it.
    setNameOfItsKind(this, QStringLiteral("Posizioni"));
    // The two labels are made on the parent, chained with walkWithArrows and tied to the strip
    // with setWorksOn.
    if (preset.labels.present()) {
        m_selectAll =
            makeSelectAllLabel(preset.labels.selectAllName, preset.labels.selectAllTip, Palette::SelectAllFace, parent);
        m_clear = makeSelectAllLabel(preset.labels.clearName, preset.labels.clearTip, Palette::White, parent);
        connect(m_selectAll, &ColorLabel::clicked, this, &PositionSelectionGrid::selectAll);
        connect(m_clear, &ColorLabel::clicked, this, &PositionSelectionGrid::clearAll);
        ColorLabel::walkWithArrows({m_selectAll, m_clear});
        setWorksOn(m_selectAll, this);
        setWorksOn(m_clear, this);
    }
    // Only the one row exists, so the clicked column alone names the position.
    connect(this, &FlexGrid::cellClicked, this, [this](int, int c) { clickPosition(c + 1); });
    // Gives the grid a per-cell query that reports whether that column's position is used.
    setChoiceCells([this](int, int c) -> std::optional<bool> { return isUsed(c + 1); });
}

void PositionSelectionGrid::load()
{
    // Column p - 1 is captioned with position p, e.g. column 0 reads "1".
    for (int p = 1; p <= kPositions; ++p)
        grid()->setText(0, p - 1, QString::number(p));
    setAll(true);
}

bool PositionSelectionGrid::isUsed(int position) const
{
    // The range test runs first, so 0 or kPositions + 1 gives false without indexing the array.
    return position >= 1 && position <= kPositions && m_used[static_cast<std::size_t>(position)];
}

PositionSelectionGrid::Flags PositionSelectionGrid::used() const
{
    return m_used;
}

PositionSelectionGrid::Flags PositionSelectionGrid::ownFlags() const
{
    // A non-RebuildOwn instance returns all false rather than its actual choice.
    return m_reaction == SelectionReaction::RebuildOwn ? m_used : Flags{};
}

void PositionSelectionGrid::setAll(bool used)
{
    for (int p = 1; p <= kPositions; ++p)
        m_used[static_cast<std::size_t>(p)] = used;
    grid()->setBackColor(0, 0, 0, kPositions - 1, used ? Palette::SelectGreen : Palette::White);
}

void PositionSelectionGrid::setUsed(int position, bool used)
{
    // Unchecked index: clickPosition and setAll keep the position within 1..kPositions.
    m_used[static_cast<std::size_t>(position)] = used;
    grid()->setBackColor(0, position - 1, used ? Palette::SelectGreen : Palette::White);
}

void PositionSelectionGrid::clickPosition(int position)
{
    if (position < 1 || position > kPositions)
        return;
    // Flips the one position, then signals once.
    setUsed(position, !isUsed(position));
    emit selectionChanged();
}

void PositionSelectionGrid::selectAll()
{
    setAll(true);
    emit selectionChanged();
}

void PositionSelectionGrid::clearAll()
{
    setAll(false);
    emit selectionChanged();
}

}  // namespace qv
