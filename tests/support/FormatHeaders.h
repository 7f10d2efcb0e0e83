#pragma once

#include <QString>
#include <QStringList>

namespace qv::test {

// The header texts of a grid's design format ("N°   |Estr     |..."), trimmed, by column.
inline QStringList formatHeaders(const QString &format)
{
    QStringList headers = format.split(QLatin1Char('|'));
    for (QString &h : headers)
        h = h.trimmed();
    return headers;
}

}  // namespace qv::test
