#include "archive/UpdateText.h"

#include "archive/ArchiveTexts.h"
#include "archive/QuotedText.h"
#include "archive/WebAddress.h"
#include "core/Tables.h"
#include "core/WheelField.h"
#include "platform/files/FileErrors.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The record of one line: leading spaces skipped, a quoted record read without its quotes.
QString recordOfLine(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    QStringView rec = line.mid(i);
    if (rec.startsWith(QLatin1Char('"'))) {
        rec = rec.mid(1);
        const qsizetype close = rec.indexOf(QLatin1Char('"'));
        if (close >= 0)
            rec = rec.left(close);
    }
    return rec.toString();
}

// The lines of a text as views into it: "\r\n", "\r" and "\n" each end a line.
std::vector<QStringView> linesOf(QStringView text)
{
    std::vector<QStringView> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        out.push_back(text.sliced(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    out.push_back(text.sliced(start));
    return out;
}

// The first line alone, without reading the rest of the text.
QStringView firstLineOf(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r'))
            return text.first(i);
    return text;
}

// A file descriptor closed when it goes.
struct OpenFile {
    int fd = -1;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads one 14-character wheel field; on failure returns the reason.
QString readField(QStringView field, int wheel, std::array<int, kPositions> &numbers)
{
    numbers = {};
    auto badFormat = [&] {
        return QStringLiteral("ruota di %1: %2 non è nel formato nn-nn-nn-nn-nn")
            .arg(wheelName(wheel), quotedText(field));
    };
    bool anyDigit = false;
    for (QChar c : field)
        anyDigit = anyDigit || isAsciiDigit(c);
    if (!anyDigit) {
        for (QChar c : field)
            if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
                return badFormat();
        return QString();
    }
    // Some sources zero-fill a wheel that was not drawn, as the archive does.
    if (field == QLatin1String("00-00-00-00-00"))
        return QString();
    for (int i = 0; i < 14; ++i) {
        const bool separator = i % 3 == 2;
        const bool good = separator ? field[i] == QLatin1Char('-') : isAsciiDigit(field[i]);
        if (!good)
            return badFormat();
    }
    for (int p = 0; p < kPositions; ++p) {
        // Both places hold ASCII digits (checked above).
        const int n = (field[3 * p].unicode() - u'0') * 10 + (field[3 * p + 1].unicode() - u'0');
        if (n < 1 || n > 90)
            return QStringLiteral("ruota di %1: il numero %2 non è compreso tra 1 e 90").arg(wheelName(wheel)).arg(n);
        for (int q = 0; q < p; ++q)
            if (numbers[q] == n)
                return QStringLiteral("ruota di %1: il numero %2 è ripetuto").arg(wheelName(wheel)).arg(n);
        numbers[p] = n;
    }
    return QString();
}

// Checks one record; fills row on success, returns the reason otherwise.
QString readRecord(const QString &rec, UpdateRow &row, const QDate &today)
{
    const QString dateText = rec.left(10);
    const QDate date = dateFromShownDate(dateText);
    if (!date.isValid())
        return QStringLiteral("data non valida %1").arg(quotedText(dateText));
    if (!isDrawDate(date, today))
        return QStringLiteral("data %1 fuori dal periodo ammesso (dal 01/01/%2 al %3)")
            .arg(quotedText(dateText), QString::number(kFirstDrawYear),
                 lastDrawDateAllowed(today).toString(QStringLiteral("dd/MM/yyyy")));
    if (rec.size() < kUpdateWheelsEnd)
        return QStringLiteral("riga troncata: %1 caratteri, ne servono almeno %2")
            .arg(rec.size())
            .arg(kUpdateWheelsEnd);
    row.dateText = dateText;
    row.date = date;
    bool anyWheel = false;
    for (int w = 0; w < kWheelCount; ++w) {
        const QStringView field = QStringView(rec).mid(updateFieldStart(w) - 1, 14);
        const QString reason = readField(field, w, row.numbers[w]);
        if (!reason.isEmpty())
            return reason;
        row.fields[w] = field.toString();
        anyWheel = anyWheel || row.numbers[w][0] != 0;
    }
    if (!anyWheel)
        return QStringLiteral("nessuna ruota estratta");
    // After the Nazionale only the closing "pr" may follow.
    // (The separator before it is never read, like the others.)
    QStringView tail = QStringView(rec).mid(kUpdateWheelsEnd + 1);
    if (tail.startsWith(QLatin1String("pr")))
        tail = tail.mid(2);
    tail = tail.trimmed();
    if (!tail.isEmpty())
        return QStringLiteral("testo in più dopo l'ultima ruota: %1").arg(quotedText(tail));
    return QString();
}

// The records of one line: a comma separates two records (no valid record holds one).
std::vector<QString> recordsOfLine(QStringView line)
{
    std::vector<QString> out;
    for (QStringView piece : line.split(QLatin1Char(',')))
        out.push_back(recordOfLine(piece));
    return out;
}

}  // namespace

QString decodeUpdateBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A tool that adds a byte-order mark to a text that has one leaves two: none of them
    // is part of the first record.
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF))
        ++marks;
    text.remove(0, marks);
    return text;
}

UpdateFileText readUpdateFile(const QString &path)
{
    UpdateFileText out;
    const auto refuse = [&out, &path](const QString &why) {
        out.message = QStringLiteral("Impossibile leggere il file %1: %2.").arg(path, why);
        return out;
    };
    const auto tooLarge = [&out, &path] {
        out.message = QStringLiteral("Il file %1 è troppo grande: più di %2 byte.").arg(path).arg(kMaxUpdateBytes);
        return out;
    };
    const auto notRegular = [&out, &path] {
        out.message = QStringLiteral("Impossibile leggere %1: non è un file di testo ordinario.").arg(path);
        return out;
    };
    // A device or a pipe reports no size worth checking and may never end (or never
    // answer): only a regular file is read, a link judged by what it points to. A device
    // is refused before it is opened, as opening some of them acts.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return refuse(systemReason(errno));
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode))
        return notRegular();
    // The rest is opened without waiting (a pipe with no writer would hold the open) and
    // judged by the open file, which is what is read: a file swapped meanwhile, or a file
    // that blocks when read, cannot hold the window, as no read waits.
    const OpenFile file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    const int fd = file.fd;
    if (fd < 0)
        return refuse(systemReason(errno));
    if (::fstat(fd, &info) != 0)
        return refuse(systemReason(errno));
    if (!S_ISREG(info.st_mode))
        return notRegular();
    if (info.st_size > kMaxUpdateBytes)
        return tooLarge();
    // The size read above may be stale or wrong: the read itself stops past the cap.
    QByteArray bytes;
    char chunk[65536];
    while (bytes.size() <= kMaxUpdateBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(systemReason(errno));
        if (n == 0)
            break;
        bytes.append(chunk, n);
    }
    if (bytes.size() > kMaxUpdateBytes)
        return tooLarge();
    out.text = decodeUpdateBytes(bytes);
    out.ok = true;
    return out;
}

UpdateText readUpdateText(const QString &text, const QDate &today)
{
    UpdateText out;
    std::vector<bool> dropped;
    std::vector<QString> records;  // the record text of each row, for the problem list
    QHash<QDate, std::size_t> firstOfDate;
    const std::vector<QStringView> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        for (const QString &rec : recordsOfLine(lines[i])) {
            if (rec.trimmed().isEmpty())
                continue;
            UpdateRow row;
            row.line = lineNo;
            const QString reason = readRecord(rec, row, today);
            if (!reason.isEmpty()) {
                out.invalid.push_back({lineNo, rec, reason});
                continue;
            }
            const auto seen = firstOfDate.constFind(row.date);
            if (seen == firstOfDate.cend()) {
                firstOfDate.insert(row.date, out.rows.size());
                out.rows.push_back(std::move(row));
                records.push_back(rec);
                dropped.push_back(false);
                continue;
            }
            // The same date again: harmless when it says the same, a contradiction otherwise,
            // and then neither record can be trusted.
            UpdateRow &first = out.rows[*seen];
            if (first.numbers == row.numbers) {
                const QString why = QStringLiteral("data ripetuta, già alla riga %1 con gli stessi numeri");
                out.invalid.push_back({lineNo, rec, why.arg(first.line)});
                continue;
            }
            out.invalid.push_back(
                {lineNo, rec,
                 QStringLiteral("data ripetuta con numeri diversi da quelli della riga %1").arg(first.line)});
            if (!dropped[*seen]) {
                dropped[*seen] = true;
                out.invalid.push_back({first.line, records[*seen],
                                       QStringLiteral("data ripetuta con numeri diversi alla riga %1").arg(lineNo)});
            }
        }
    }
    std::vector<UpdateRow> kept;
    for (std::size_t i = 0; i < out.rows.size(); ++i)
        if (!dropped[i])
            kept.push_back(std::move(out.rows[i]));
    out.rows = std::move(kept);
    std::stable_sort(out.invalid.begin(), out.invalid.end(),
                     [](const UpdateProblem &a, const UpdateProblem &b) { return a.line < b.line; });
    return out;
}

QString fetchedTextRefusal(const QString &text, const UpdateText &read)
{
    if (!read.rows.empty() || read.invalid.empty())
        return QString();
    const bool webPage = text.trimmed().startsWith(QLatin1Char('<'));
    const UpdateProblem &first = read.invalid.front();
    return archivetext::fetchedNoDraw(webPage, first.line, first.reason);
}

bool isUpdateFileFormat(const QString &text)
{
    const QString rec = recordsOfLine(firstLineOf(text)).front();
    return rec.size() == kUpdateRecordLength && rec.endsWith(QLatin1String("pr"));
}

namespace {

// What an update address holds beyond its host and port, named for the user; empty when
// nothing.
QStringList partsBeyondHost(const QUrl &url)
{
    QStringList parts;
    if (!url.userName().isEmpty())
        parts << QStringLiteral("un nome utente");
    if (!url.password().isEmpty())
        parts << QStringLiteral("una password");
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        parts << QStringLiteral("un percorso (%1)").arg(url.path());
    if (url.hasQuery())
        parts << QStringLiteral("una richiesta (?%1)").arg(url.query());
    if (url.hasFragment())
        parts << QStringLiteral("un riferimento interno (#%1)").arg(url.fragment());
    return parts;
}

// What an update address must be, with an example: the user's own host when there is one.
QString hostWanted(const QString &example)
{
    return QStringLiteral("Va indicato solo il server, con la porta se c'è: per esempio %1.").arg(example);
}

}  // namespace

UpdateAddress defaultUpdateAddress(const QString &host)
{
    UpdateAddress a;
    const QString h = host.trimmed();
    if (h.isEmpty()) {
        a.message = QStringLiteral("Nessun indirizzo di aggiornamento impostato.");
        return a;
    }
    // A host with its port, or an http/https address of a host; anything beyond host and
    // port is not a host.
    const WebAddressCheck checked = checkWebAddress(h);
    if (checked.fault == WebAddressFault::Port || checked.fault == WebAddressFault::Host) {
        a.message = QStringLiteral("Indirizzo di aggiornamento non valido: %1.")
                        .arg(archivetext::addressFault(checked.fault, h));
        return a;
    }
    if (!checked.ok()) {
        a.message = QStringLiteral("Indirizzo di aggiornamento non valido: %1. ")
                        .arg(archivetext::addressFault(checked.fault, h)) +
                    hostWanted(QStringLiteral("www.esempio.it o https://www.esempio.it:8080"));
        return a;
    }
    QUrl url = checked.url;
    if (const QStringList extra = partsBeyondHost(url); !extra.isEmpty()) {
        // The example keeps the address as the user wrote it, less what is too much.
        const QUrl bare =
            url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
        const QString example = h.contains(QLatin1String("://")) ? bare.toString() : bare.authority();
        const QString listed = extra.size() == 1 ? extra.front()
                                                 : extra.first(extra.size() - 1).join(QStringLiteral(", ")) +
                                                       QStringLiteral(" e ") + extra.back();
        a.message = QStringLiteral("Indirizzo di aggiornamento non valido: \"%1\" contiene anche %2. ").arg(h, listed) +
                    hostWanted(example);
        if (url.path().size() > 1)
            a.message += QStringLiteral(" Il percorso del file lo aggiunge il programma.");
        return a;
    }
    url.setPath(QString::fromLatin1(kUpdatePath));
    a.ok = true;
    a.url = url;
    return a;
}

}  // namespace qv
