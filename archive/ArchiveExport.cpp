/*
 * Turns the draw table into the bytes of three foreign archive formats: a binary record file, the
 * quoted DATI32 lines and a Nazionale text. Each exporter walks draws 1..drawCount in order,
 * reporting progress through the same two helpers and sharing the two-digit and 16-bit writers.
 * writeExportFile and writeDati32Export then put those bytes on disk and turn the outcome into a
 * message.
 */
#include "archive/ArchiveExport.h"

#include "archive/ArchiveTexts.h"
#include "platform/files/FileWriter.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

// Wheels 0..9 are the classic ones. The Nazionale, wheel index 10, is left out of both the binary
// records and the DATI32 lines.
constexpr int kClassicWheels = 10;
// 3 date fields × 2 bytes + 100 digit characters + 2 progressives × 2 bytes = 110. It is used only
// to reserve the buffer.
constexpr int kIiiRecordSize = 110;

void startProgress(ProgressSink *progress, int count)
{
    if (progress)
        progress->setMaximum(count);
}

// Only draws 10, 20, 30, … are reported. With 25 draws, the last value set is 20, never the
// maximum 25.
void stepProgress(ProgressSink *progress, int draw)
{
    if (progress && draw % 10 == 0)
        progress->setValue(draw);
}

// Only the last two decimal digits are written: 7 gives "07", 0 gives "00", 123 gives "23".
void appendTwoDigits(QByteArray &out, int n)
{
    out.append(static_cast<char>('0' + n / 10 % 10));
    out.append(static_cast<char>('0' + n % 10));
}

// The value passes through a signed 16-bit integer, so -1 becomes 0xFFFF. The low byte goes first:
// 2022 (0x07E6) gives E6 07.
void appendInt16(QByteArray &out, int v)
{
    const auto u = static_cast<quint16>(static_cast<qint16>(v));
    out.append(static_cast<char>(u & 0xFF));
    out.append(static_cast<char>(u >> 8));
}

// The 100 digits of the ten classic wheels of a draw.
void appendDigitBlock(QByteArray &out, const DrawTable &t, int draw)
{
    for (int w = 0; w < kClassicWheels; ++w)
        for (int p = 1; p <= kPositions; ++p)
            appendTwoDigits(out, t.number(draw, w, p));
}

// The numbers the date text writes, read by character position as the format wants.
int dateField(const QString &date, int from, int length)
{
    // A field that is not a number gives 0. With "22/12/2022", position 0 and length 2 give 22.
    return QStringView(date).mid(from, length).toInt();
}

}  // namespace

QByteArray exportIiiRecords(const DrawTable &table, ProgressSink *progress)
{
    const int n = table.drawCount();
    QByteArray out;
    out.reserve(static_cast<qsizetype>(n) * kIiiRecordSize);
    startProgress(progress, n);
    for (int i = 1; i <= n; ++i) {
        stepProgress(progress, i);
        const QString date = table.date(i);
        appendInt16(out, dateField(date, 0, 2));
        appendInt16(out, dateField(date, 3, 2));
        // The year is the last two characters, so "22/12/2022" and "22/12/22" both give 22.
        appendInt16(out, dateField(date, date.size() - 2, 2));
        appendDigitBlock(out, table, i);
        appendInt16(out, table.monthProgressive(i));
        appendInt16(out, table.yearProgressive(i));
    }
    return out;
}

QByteArray exportDati32Lines(const DrawTable &table, ProgressSink *progress)
{
    const int n = table.drawCount();
    QByteArray out;
    // This is only a size hint. A line with two-digit progressives is 114 bytes: quote, 100
    // digits, 6 date digits, 4 progressive digits, quote, CR LF.
    out.reserve(static_cast<qsizetype>(n) * 115);
    startProgress(progress, n);
    for (int i = 1; i <= n; ++i) {
        stepProgress(progress, i);
        const QByteArray date = table.date(i).toLatin1();
        out.append('"');
        appendDigitBlock(out, table, i);
        // The date is written year, month, day: "22/12/2022" becomes "221222".
        out.append(date.right(2));
        out.append(date.mid(3, 2));
        out.append(date.left(2));
        // rightJustified only pads, it never cuts: 5 becomes "05" and 123 stays "123".
        out.append(QByteArray::number(table.monthProgressive(i)).rightJustified(2, '0'));
        out.append(QByteArray::number(table.yearProgressive(i)).rightJustified(2, '0'));
        out.append("\"\r\n");
    }
    return out;
}

QByteArray exportNationalText(const DrawTable &table, ProgressSink *progress)
{
    // The Nazionale is the wheel after the ten classic ones.
    constexpr int kNazionale = 10;
    const int n = table.drawCount();
    QByteArray out;
    startProgress(progress, n);
    for (int i = 1; i <= n; ++i) {
        stepProgress(progress, i);
        const int first = table.number(i, kNazionale, 1);
        // A draw whose first Nazionale number is outside 1..90 gets no line. The index still
        // counts it, so the line numbers are table positions with gaps.
        if (first < 1 || first > 90)
            continue;
        // Index 7 becomes "00007".
        out.append(QByteArray::number(i).rightJustified(5, '0'));
        out.append('-');
        for (int p = 1; p <= kPositions; ++p)
            appendTwoDigits(out, table.number(i, kNazionale, p));
        out.append("\r\n");
    }
    return out;
}

ExportWriteResult writeExportFile(const QString &path, const QByteArray &bytes)
{
    const FileWriteResult written = writeWholeFile(path, bytes);
    ExportWriteResult r;
    r.ok = written.ok;
    r.path = written.path;
    // On success the message names the path that was written. On failure it passes on
    // writeWholeFile's reason.
    r.message = written.ok ? QStringLiteral("Archivio salvato nel file %1").arg(written.path) : written.message;
    return r;
}

QString defaultDati32Folder(const QString &homeFolder)
{
    return QDir(homeFolder).filePath(QStringLiteral("KVEL3"));
}

QString dati32Path(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("DATI32.III"));
}

ExportWriteResult writeDati32Export(const DrawTable &table, const QString &folder, ProgressSink *progress)
{
    const QString path = dati32Path(folder);
    // mkpath also succeeds when the folder already exists. A failure returns ok false, the
    // default, before anything is exported.
    if (!QDir().mkpath(folder)) {
        ExportWriteResult r;
        r.path = QFileInfo(path).absoluteFilePath();
        r.message = archivetext::rapidestroMissing() +
                    QStringLiteral("\nImpossibile creare la cartella %1").arg(QFileInfo(folder).absoluteFilePath());
        return r;
    }
    // A failed write gets the missing-Rapidestro notice put ahead of writeWholeFile's reason.
    ExportWriteResult r = writeExportFile(path, exportDati32Lines(table, progress));
    if (!r.ok)
        r.message = archivetext::rapidestroMissing() + QLatin1Char('\n') + r.message;
    return r;
}

}  // namespace qv
