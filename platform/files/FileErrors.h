#pragma once

// Why the system refused a file, in the program's own words: the system's texts are
// English and would reach the user inside an Italian message.

#include <QString>

class QFileDevice;

namespace qv {

// Why finding, opening or reading a file failed, from the system error number.
QString systemReason(int error);

// Why creating or writing `file` failed; `error` is the system error number taken right
// after the failing call (0 when there is none), the file's own error category is used
// where the number says nothing.
QString writeReason(const QFileDevice &file, int error);

// A write cut short: a full disk or a file-size limit, which the system tells apart only
// sometimes.
QString interruptedWriteReason();

}  // namespace qv
