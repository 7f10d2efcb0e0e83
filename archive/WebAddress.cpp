#include "archive/WebAddress.h"

#include <algorithm>

namespace qv {

namespace {

// The host and port of an address as written, without the user part.
QStringView authorityOf(QStringView full)
{
    const qsizetype start = full.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    while (end < full.size() && full[end] != QLatin1Char('/') && full[end] != QLatin1Char('?') &&
           full[end] != QLatin1Char('#'))
        ++end;
    const QStringView authority = full.mid(start, end - start);
    return authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
}

// Where the port's colon stands in an authority, -1 when none: an IPv6 host's colons
// stand inside its brackets.
qsizetype portColon(QStringView authority)
{
    const qsizetype hostEnd = authority.startsWith(QLatin1Char('[')) ? authority.indexOf(QLatin1Char(']')) : 0;
    return authority.indexOf(QLatin1Char(':'), std::max<qsizetype>(hostEnd, 0));
}

// Why the port, if the address has one, is refused; None when it is written as the
// number a URL keeps for it (no leading zero, not empty, 1..65535): a URL holds the port
// as a number, so a written port is taken only in the form that number prints back as.
// Text after the colon that is no number at all makes no web address.
WebAddressFault portFault(QStringView authority)
{
    const qsizetype colon = portColon(authority);
    if (colon < 0)
        return WebAddressFault::None;
    const QStringView port = authority.mid(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return WebAddressFault::NotWeb;
    bool ok = false;
    const int number = port.toInt(&ok);
    return ok && number >= 1 && number <= 65535 && port == QString::number(number) ? WebAddressFault::None
                                                                                   : WebAddressFault::Port;
}

// A host of digits and dots only is an IPv4 address and must be one as written: four
// numbers 0..255 without leading zeros. A URL would otherwise keep "999.999.999.999" as
// a name, or read "1.2.3" as another address.
bool numericHostIsIpv4(QStringView authority)
{
    const qsizetype colon = portColon(authority);
    const QStringView host = colon < 0 ? authority : authority.first(colon);
    const bool numeric = std::all_of(host.begin(), host.end(),
                                     [](QChar c) { return c == QLatin1Char('.') || (c >= u'0' && c <= u'9'); });
    if (!numeric)
        return true;
    const QList<QStringView> parts = host.split(QLatin1Char('.'));
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](QStringView part) {
               bool ok = false;
               const int value = part.toInt(&ok);
               return ok && part.size() <= 3 && value <= 255 && part == QString::number(value);
           });
}

}  // namespace

WebAddressCheck checkWebAddress(const QString &text)
{
    WebAddressCheck check;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return check;
    for (const QChar c : t)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return check;
    const QString full = t.contains(QLatin1String("://")) ? t : QStringLiteral("http://") + t;
    const QString scheme = full.first(full.indexOf(QLatin1String("://"))).toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return check;
    const QStringView authority = authorityOf(full);
    const QUrl url(full, QUrl::StrictMode);
    if (const WebAddressFault port = portFault(authority); port != WebAddressFault::None)
        check.fault = port;
    else if (!numericHostIsIpv4(authority))
        check.fault = WebAddressFault::Host;
    else if (url.isValid() && !url.host().isEmpty()) {
        check.fault = WebAddressFault::None;
        check.url = url;
    }
    return check;
}

}  // namespace qv
