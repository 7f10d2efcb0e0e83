#pragma once

#include "archive/DrawValidation.h"

#include <QString>

#include <array>

namespace qv {

// The texts of the 55 entry boxes of the draw editor, box k at index k - 1.
using EntryBoxTexts = std::array<QString, 55>;

// What a box keeps after its text changed: "99" stays, a value above 90 empties
// the box, a one-character text that is not a digit empties it, and a
// two-character text whose second character is not a digit empties it.
QString validateBoxText(const QString &text);

// The text a box shows when it loses the focus: one digit gets a leading "0".
QString formatBoxOnLeave(const QString &text);

enum class EntryKey { Enter, Left, Right, Up, Down };

// What a key does in box `box` (1..55) given the box's text when the key went down.
struct EntryKeyOutcome {
    bool clearBox = false;  // the box is emptied and keeps the focus
    int focusBox = 0;       // the box that takes the focus (the same box when cleared)
    QString leftText;       // the text the box left behind shows (Enter only); unchanged otherwise
};
EntryKeyOutcome entryKeyOutcome(int box, EntryKey key, const QString &text);

// The boxes filled from pasted text: every run of digits is a number, the first 55
// go to boxes 1..55 as two digits, boxes with no number get "00"; each box then
// keeps what validateBoxText leaves.
EntryBoxTexts pasteDrawText(const QString &text);

// The boxes showing a draw of the table, every number as two digits ("00" where a
// wheel was not drawn).
EntryBoxTexts entryBoxesOf(const DrawTable &table, int draw);

// Reads the boxes into numbers for a write: an empty box, "0" and "00" are 0; any
// text that is not one or two digits refuses the draw naming its box. The numbers
// are then checked with checkDrawNumbers.
struct EntryRead {
    DrawNumbers numbers{};
    DrawCheck check;
};
EntryRead readEntryBoxes(const EntryBoxTexts &boxes);

}  // namespace qv
