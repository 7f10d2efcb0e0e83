#include "archive/WebAddress.h"

#include <algorithm>

namespace qv {

namespace {

// Whether the address's port, if it has one, is written as the number a URL keeps for it
// (no leading zero, not empty): a URL holds the port as a number, so a written port is
// taken only in the form that number prints back as.
bool portKeptAsWritten(const QString &full)
{
    const qsizetype start = full.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    while (end < full.size() && full[end] != QLatin1Char('/') && full[end] != QLatin1Char('?') &&
           full[end] != QLatin1Char('#'))
        ++end;
    QStringView authority = QStringView(full).mid(start, end - start);
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    // An IPv6 host's colons stand inside its brackets.
    const qsizetype hostEnd = authority.startsWith(QLatin1Char('[')) ? authority.indexOf(QLatin1Char(']')) : 0;
    const qsizetype colon = authority.indexOf(QLatin1Char(':'), std::max<qsizetype>(hostEnd, 0));
    if (colon < 0)
        return true;
    const QStringView port = authority.mid(colon + 1);
    bool ok = false;
    const int number = port.toInt(&ok);
    return ok && number >= 1 && port == QString::number(number);
}

}  // namespace

std::optional<QUrl> checkedWebAddress(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return std::nullopt;
    const QString full = t.contains(QLatin1String("://")) ? t : QStringLiteral("http://") + t;
    const QUrl url(full, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    if (!portKeptAsWritten(full))
        return std::nullopt;
    return url;
}

}  // namespace qv
