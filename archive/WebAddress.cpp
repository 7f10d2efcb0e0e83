#include "archive/WebAddress.h"

namespace qv {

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
    return url;
}

}  // namespace qv
