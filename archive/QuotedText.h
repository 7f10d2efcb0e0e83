#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// The most characters of a text from a file or an answer that a message quotes.
inline constexpr int kMaxQuotedChars = 40;

// Text read from a file or an answer, made fit to stand in a message: every character
// that cannot be read (a control or format character, half of a surrogate pair, a line or
// paragraph break, a private or unassigned code) shows as U+FFFD, and a text of more than
// kMaxQuotedChars characters is cut there and ends with an ellipsis. Readable text
// passes unchanged, so applying it twice changes nothing.
QString readableText(QStringView text);

// The readable text between double quotes, as messages quote what they refuse.
QString quotedText(QStringView text);

}  // namespace qv
