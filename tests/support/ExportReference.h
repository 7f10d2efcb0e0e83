#pragma once

#include "core/DrawTable.h"

#include <QByteArray>

// The three export formats written the plain way from their documented layout, as the
// yardstick of the exports: every field put down byte by byte, the month and year
// progressives counted afresh from the date texts.
namespace qv::test {

// 110-byte records: day, month, two-digit year as 16-bit little-endian integers, the
// 100 digits of Bari .. Venezia, month and year progressive.
QByteArray plainIiiRecords(const DrawTable &table);
// "DATI32.III": a quoted line per draw, CR LF ended.
QByteArray plainDati32Lines(const DrawTable &table);
// The Nazionale text: "iiiii-" and ten digits per draw whose first Nazionale number is 1..90.
QByteArray plainNationalText(const DrawTable &table);

}  // namespace qv::test
