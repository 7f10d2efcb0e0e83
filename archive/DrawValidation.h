#pragma once

#include "core/DrawTable.h"

#include <QDate>
#include <QString>

#include <array>

namespace qv {

// The 55 numbers of one draw as the editor and the update hand them to the store:
// wheel 0..10 (Bari .. Nazionale), position 1..5 at index 0..4; 0 = not drawn.
using DrawNumbers = std::array<std::array<int, kPositions>, kWheelCount>;

// Entry box k (1..55) of wheel w (0..10) at position p (1..5) is 5w + p.
constexpr int entryBoxIndex(int wheel, int position)
{
    return 5 * wheel + position;
}
constexpr int entryBoxWheel(int box)
{
    return (box - 1) / 5;
}
constexpr int entryBoxPosition(int box)
{
    return (box - 1) % 5 + 1;
}

// Outcome of checking a draw before it is written. On refusal `wheel` and `box`
// name the first offending entry box (box 0 when no single box is at fault).
struct DrawCheck {
    bool ok = true;
    int wheel = -1;
    int box = 0;
    QString message;
};

// A refusal naming the entry box of wheel w at position p:
// "Ruota di <wheel>, casella <box> (posizione <p>): <what>".
DrawCheck refuseBox(int wheel, int position, const QString &what);

// A draw may be written when every wheel is either empty (five 0) or complete
// (five different numbers 1..90) and at least one wheel is drawn.
DrawCheck checkDrawNumbers(const DrawNumbers &numbers);

// The one rule for the date of a draw, whichever way it gets in (editor, update): a real
// day from 1 January 1871, the first national draws, to one year after today.
inline constexpr int kFirstDrawYear = 1871;
bool isDrawDate(const QDate &date, const QDate &today);
QDate lastDrawDateAllowed(const QDate &today);

}  // namespace qv
