#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include <array>

namespace qv {

// A wheel of a draw as stored in the archive: five two-digit numbers joined by "-",
// as "05-17-33-48-90" (14 characters). A wheel not drawn is stored without digits.

// Reads the two characters at 1, 4, 7, 10 and 13 as decimal numbers: leading blanks
// skipped, reading stops at the first non-digit, no number at all gives 0. Values
// outside 1..90 are returned as read; the draw table drops them.
std::array<int, 5> parseWheelField(QStringView field);
// The same for a field as stored (UTF-8 bytes), without making a string of it first.
std::array<int, 5> parseWheelField(QByteArrayView field);

// The stored form of five numbers; five zeros give the empty text (wheel not drawn).
QString formatWheelField(const std::array<int, 5> &numbers);

// ISO date of the archive key ("2022-12-22") from the shown form ("22/12/2022") and back.
// Both return an empty string when the text is not a valid date of that form.
QString isoFromShownDate(const QString &shown);
QString shownFromIsoDate(const QString &iso);
// The date of a shown-form text ("22/12/2022") read off its places; invalid when the
// text is not a valid date of that form.
QDate dateFromShownDate(QStringView shown);
// The shown form of a stored ISO date given as bytes (the start of the archive key).
QString shownFromIsoDate(QByteArrayView iso);

}  // namespace qv
