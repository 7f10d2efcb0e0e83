/*
 * Builds an archive window on top of LoadedArchive, passes it the loaded state, shows it and waits
 * for it to become active. It then looks up the window's children by object name so a test can
 * read labels, click buttons, and reach the tab widget, the editor page, the draw bar, the list
 * grid, the calendar and the date box. Every helper goes through window, so none may be called
 * before the constructor returns.
 */
#pragma once

// An archive window opened on a temporary archive through the start's own steps.

#include "ArchivePageFixture.h"
#include "archive/gui/ArchivioWindow.h"
#include "archive/gui/ArchivioGestionePage.h"
#include "archive/gui/EntryBox.h"
#include "archive/gui/EntryBoxGrid.h"
#include "core/WheelField.h"
#include "core/gui/ReferenceDrawBar.h"
#include "platform/gui/FlexGrid.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace qv::test {

// The base is built first and destroyed last, so state exists before the window is made from it
// and outlives the window.
struct OpenArchiveWindow : LoadedArchive {
    std::unique_ptr<qv::ArchivioWindow> window;

    explicit OpenArchiveWindow(const std::vector<qv::DrawRecord> &draws) : LoadedArchive(draws)
    {
        window = std::make_unique<qv::ArchivioWindow>(state);
        window->show();
        window->activateWindow();
        // An inactive window only draws a warning, not a failure, so tests that never check focus
        // still run.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("archive window not active: focus checks may fail");
    }

    // Yields null when no child of that type has the name; text, tabs, bar and the other lookups
    // assume the child exists.
    template <class T> T *child(const QString &name) const { return window->findChild<T *>(name); }
    QString text(const char *label) const { return child<QLabel>(QLatin1String(label))->text(); }
    void click(const char *button) const
    {
        auto *b = child<QAbstractButton>(QLatin1String(button));
        // A missing button stops the whole run with its name instead of clicking a null pointer.
        if (!b)
            qFatal("no button %s", button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QTabWidget *tabs() const { return child<QTabWidget>(QStringLiteral("SSTab1")); }
    // The draw editor page, the window's only one of its kind.
    qv::ArchivioGestionePage *editor() const { return window->findChild<qv::ArchivioGestionePage *>(); }
    qv::ReferenceDrawBar *bar() const { return child<qv::ReferenceDrawBar>(QStringLiteral("HScrestrazione")); }
    qv::EntryBox *box(int k) const { return editor()->boxes()->box(k); }
    qv::FlexGrid *list() const { return child<qv::FlexGrid>(QStringLiteral("FgDB")); }
    QCalendarWidget *calendar() const { return child<QCalendarWidget>(QStringLiteral("MonthView1")); }
    QString selectedDate() const { return child<QLineEdit>(QStringLiteral("Text1"))->text(); }
    // Puts the stored form of the numbers into the boxes of one wheel.
    void typeWheel(int wheel, const std::array<int, 5> &numbers) const
    {
        // Wheel w, position p (1..5) maps to box 5*w+p, so wheel 0 fills boxes 1 to 5 and wheel 2
        // fills 11 to 15; each number is padded to two digits, 7 becoming "07".
        for (int p = 1; p <= 5; ++p)
            box(5 * wheel + p)->setText(QStringLiteral("%1").arg(numbers[p - 1], 2, 10, QLatin1Char('0')));
    }
};

// Turns a date in the window's shown form into the ISO form that the tests pass to readStoredDraw
// when looking up a stored draw.
inline QString iso(const QString &shown)
{
    return qv::isoFromShownDate(shown);
}

}  // namespace qv::test
