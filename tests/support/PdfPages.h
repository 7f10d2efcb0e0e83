#pragma once

// The text a printed PDF shows, page by page, and how its first page looks, for tests
// that print to a file.

#include <QImage>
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

// The first page of a PDF drawn at dpi dots per inch, through pdftoppm (poppler-utils too):
// what the page shows, where the text alone would also list what a clip hides.
inline QImage pdfFirstPageImage(const QString &pdf, int dpi = 40)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        qFatal("pdftoppm (poppler-utils) is needed; scripts/setup.sh installs it");
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf});
    p.waitForFinished(60000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

}  // namespace qv::test
