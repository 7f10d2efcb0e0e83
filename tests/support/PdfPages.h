#pragma once

// The text a printed PDF shows, page by page, for tests that print to a file.

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace qv::test {

// The text of each page of a PDF, through pdftotext (poppler-utils, which
// scripts/setup.sh installs).
inline QStringList pdfPages(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext (poppler-utils) is needed; scripts/setup.sh installs it");
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

}  // namespace qv::test
