/*
 * Helpers for tours that each act on the followed window or its state and then record a step.
 * Widgets are looked up by name; when none is found, the action is skipped but the step is still
 * recorded. Grid picks and draw deletions fail the test when refused.
 */
#include "tests/tours/support/TourExtras.h"

#include "archive/ArchiveStore.h"
#include "core/DrawLoader.h"
#include "platform/gui/FlexGrid.h"
#include "tests/tours/support/WindowTour.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

namespace qv::test {

void chooseRow(WindowTour &tour, const QString &list, int row)
{
    if (auto *l = tour.find<QListWidget>(list))
        l->setCurrentRow(row);
    tour.step(QStringLiteral("choose row %1 of %2").arg(row).arg(list));
}

void pickInCell(WindowTour &tour, const QString &grid, int row, int col, const QString &text)
{
    if (auto *g = tour.find<FlexGrid>(grid)) {
        FlexGridModel *m = g->grid();
        // The editor commits through the model, as a pick in the cell's list does.
        if (!(m->flags(m->index(row, col)) & Qt::ItemIsEditable) || !m->setData(m->index(row, col), text, Qt::EditRole))
            QTest::qFail(qPrintable(QStringLiteral("cell %1,%2 of %3 takes no pick").arg(row).arg(col).arg(grid)),
                         __FILE__, __LINE__);
    }
    tour.step(QStringLiteral("pick \"%1\" in %2 cell %3,%4").arg(text, grid).arg(row).arg(col));
}

void readClipboard(WindowTour &tour, int shown)
{
    const QString text = QGuiApplication::clipboard()->text();
    // Emptied, so that the next read shows only what the next copy puts there.
    QGuiApplication::clipboard()->clear();
    // Trailing breaks count as lines: "a\tb\n" splits into "a\tb" and an empty part, so 2 lines.
    const qsizetype lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size();
    const QString sum =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    // With shown 3, "a\tb\n" shows "a\\tb" followed by "...", because its 4 characters exceed 3.
    QString start = text.left(shown);
    start.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    tour.step(QStringLiteral("the clipboard holds %1 lines #%2: \"%3\"%4")
                  .arg(lines)
                  .arg(sum, start, text.size() > shown ? QStringLiteral("...") : QString()));
}

void deleteDraw(WindowTour &tour, int draw)
{
    AppState &s = tour.state();
    // The date is read before deletion because the draw number no longer names it afterwards; the
    // store deletes by that date.
    const QString date = s.draws().date(draw);
    ArchiveStore store(s.archiveDb);
    const ArchiveWriteResult r = store.deleteDraw(QDate::fromString(date, QStringLiteral("dd/MM/yyyy")));
    // A reload after success keeps the loaded draws in step with the archive.
    if (r.ok())
        CaricaArchivioExNovo(s);
    else
        QTest::qFail(qPrintable(QStringLiteral("deletion of draw %1 refused: %2").arg(draw).arg(r.message)), __FILE__,
                     __LINE__);
    tour.step(QStringLiteral("draw %1 (%2) deleted from the archive").arg(draw).arg(date));
}

}  // namespace qv::test
