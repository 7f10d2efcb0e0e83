/*
 * Shows the numbers 1..90 on a 9×10 grid and keeps a mask of at most kMaxMarked marked numbers.
 * Every single change goes through setMarked, which writes the mask and paints that number's cell
 * green or white, so the colours always follow the mask. Clicks reach clickNumber only on a
 * clickable preset; showNumbers replaces the whole marking, and clear (also wired to the optional
 * clear button) empties it. Each of these emits boardChanged once, while load writes the numbers
 * and unmarks everything without emitting.
 */
#include "core/gui/NumberBoard.h"

#include "core/Tables.h"
#include "core/gui/SelectionStrip.h"
#include "platform/gui/Buttons.h"

#include <QPushButton>

namespace qv {

namespace {
// The layout is fixed at 10 columns: numberAt and setMarked convert between a number and its cell
// with it, e.g. 47 sits at row (47-1)/10 = 4, column (47-1)%10 = 6.
constexpr int kRows = 9;
constexpr int kCols = 10;
}  // namespace

NumberBoard::NumberBoard(const NumberBoardPreset &preset, QWidget *parent) : FlexGrid(parent, preset.gridName)
{
    shapeStrip(this, kCols, kRows);
    if (preset.clickable) {
        connect(this, &FlexGrid::cellClicked, this, [this](int r, int c) {
            // Drops cell coordinates outside the 9×10 range before they become a number.
            if (r >= 0 && r < kRows && c >= 0 && c < kCols)
                clickNumber(numberAt(r, c));
        });
        // Hands the grid a per-cell query that answers whether that cell's number is marked; only
        // clickable boards get it.
        setChoiceCells([this](int r, int c) -> std::optional<bool> { return isMarked(numberAt(r, c)); });
    }
    if (!preset.clearButtonName.isEmpty()) {
        // The button is a child of the board's parent, not of the board.
        m_clearButton = new QPushButton(parent);
        m_clearButton->setObjectName(preset.clearButtonName);
        // No caption: an icon and a tooltip say what it does.
        m_clearButton->setToolTip(QStringLiteral("Deseleziona numeri"));
        m_clearButton->setAccessibleName(QStringLiteral("Deseleziona numeri"));
        m_clearButton->setIcon(standardButtonIcon(QStyle::SP_DialogResetButton));
        QPalette pal = m_clearButton->palette();
        pal.setColor(QPalette::Button, Palette::White);
        m_clearButton->setPalette(pal);
        m_clearButton->setAutoFillBackground(true);
        connect(m_clearButton, &QPushButton::clicked, this, &NumberBoard::clear);
    }
}

void NumberBoard::load()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid()->setNumber(r, c, numberAt(r, c));
    // Load ends with no number marked and emits no boardChanged.
    unmarkAll();
}

bool NumberBoard::isMarked(int n) const
{
    return m_marked.has(n);
}

int NumberBoard::markedCount() const
{
    return m_marked.count();
}

std::vector<int> NumberBoard::markedNumbers() const
{
    std::vector<int> out;
    // Scanning 1..90 in order gives the ascending order the header promises.
    for (int n = 1; n <= 90; ++n)
        if (isMarked(n))
            out.push_back(n);
    return out;
}

void NumberBoard::setMarked(int n, bool marked)
{
    if (marked)
        m_marked.set(n);
    else
        m_marked.reset(n);
    // No range check here; clickNumber and showNumbers check 1..90 before calling.
    grid()->setBackColor((n - 1) / kCols, (n - 1) % kCols, marked ? Palette::SelectGreen : Palette::White);
}

void NumberBoard::unmarkAll()
{
    m_marked = {};
    // Resets the mask, then paints the whole 9×10 block white in one call.
    grid()->setBackColor(0, 0, kRows - 1, kCols - 1, Palette::White);
}

void NumberBoard::clickNumber(int n)
{
    if (n < 1 || n > 90)
        return;
    // A marked number is unmarked; an unmarked one is marked only while fewer than 10 are; an
    // eleventh returns before boardChanged, so nothing is signalled.
    if (isMarked(n))
        setMarked(n, false);
    else if (markedCount() < kMaxMarked)
        setMarked(n, true);
    else
        return;
    emit boardChanged();
}

void NumberBoard::clear()
{
    unmarkAll();
    emit boardChanged();
}

void NumberBoard::showNumbers(const std::vector<int> &numbers)
{
    unmarkAll();
    int marked = 0;
    for (int n : numbers) {
        // Skips out-of-range values, duplicates and anything past the tenth: {5, 5, 95, 7} marks 5
        // and 7 only.
        if (n < 1 || n > 90 || isMarked(n) || marked >= kMaxMarked)
            continue;
        setMarked(n, true);
        ++marked;
    }
    // Emits even when nothing ended up marked.
    emit boardChanged();
}

}  // namespace qv
