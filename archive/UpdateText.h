#pragma once

#include "archive/DrawValidation.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

#include <array>
#include <vector>

namespace qv {

// A text of recent draws in fixed columns, one record per line:
//   1-10 date "dd/mm/yyyy", 11 separator, wheel w (0 Bari .. 10 Nazionale) at
//   12 + 15w for 14 characters ("nn-nn-nn-nn-nn", blank when not drawn), single
//   separators between the wheels, 176 separator and 177-178 the letters "pr".
inline constexpr int kUpdateRecordLength = 178;
inline constexpr int kUpdateWheelsEnd = 175;  // last position of the Nazionale field
constexpr int updateFieldStart(int wheel)
{
    return 12 + 15 * wheel;
}  // 1-based position

// One valid record of the text.
struct UpdateRow {
    int line = 0;      // 1-based line of the text
    QString dateText;  // "dd/mm/yyyy"
    QDate date;
    std::array<QString, kWheelCount> fields;  // the 14 characters of each wheel as written
    DrawNumbers numbers{};                    // 0 where the wheel is not drawn
};

// A record that is never written, with its line and the reason in Italian.
struct UpdateProblem {
    int line = 0;
    QString record;
    QString reason;
};

struct UpdateText {
    std::vector<UpdateRow> rows;         // valid records, in the order of the text
    std::vector<UpdateProblem> invalid;  // refused records, in the order of the text
};

// Text from fetched or read bytes: UTF-8 when the bytes are valid UTF-8, otherwise
// Latin-1; the byte-order marks it starts with are dropped.
QString decodeUpdateBytes(const QByteArray &bytes);

// The largest update text fetched or read: a longer file is refused before it is read.
inline constexpr qint64 kMaxUpdateBytes = 4 * 1024 * 1024;
// The largest fetched text: it is kept with a line break (CR LF) added, and the file kept
// must still be one that readUpdateFile takes.
inline constexpr qint64 kMaxFetchedBytes = kMaxUpdateBytes - 2;

// Reads a chosen or kept update file into text; on failure `ok` is false and the
// message says what went wrong.
struct UpdateFileText {
    bool ok = false;
    QString text;
    QString message;
};
UpdateFileText readUpdateFile(const QString &path);

// Reads every non-blank line as one record (leading spaces skipped, a record in
// double quotes read without them) and checks it: a valid date, every wheel field
// either blank or five different numbers 1..90 as "nn-nn-nn-nn-nn", at least one
// wheel drawn, all eleven fields present. A date written twice is kept once when
// both records agree and refused on every line when they differ.
// A zero-filled field "00-00-00-00-00" is a wheel not drawn, as in the archive. A comma
// separates two records on one line; text after the last field other than "pr" refuses
// the record. The date must pass the draw-date rule for today.
UpdateText readUpdateText(const QString &text, const QDate &today = QDate::currentDate());

// Why a fetched text is not kept: no line of it is a draw (a web page, an error text), so
// keeping it would only lose the last text kept. Empty when a line is a draw, or when the
// text is blank.
QString fetchedTextRefusal(const QString &text, const UpdateText &read);

// True when the first record of a chosen file has exactly 178 characters ending in
// "pr", the test a file passes before it is read.
bool isUpdateFileFormat(const QString &text);

// The address the update text is fetched from: the host a setting (with its port, or
// written as an http or https address of the host; plain http when no scheme is given)
// and the path fixed. An empty host gives no address and a message saying so.
inline constexpr char kUpdatePath[] = "/archiviocartavela/archiviocartavela2023.txt";
struct UpdateAddress {
    bool ok = false;
    QUrl url;
    QString message;
};
UpdateAddress defaultUpdateAddress(const QString &host);

}  // namespace qv
