#pragma once

// A screen reader for the window tests: accessibility switched on as one coming and
// going does, and the events it would hear. A test binary reaches Qt's platform layer
// only when tests/CMakeLists.txt gives it QV_PLATFORM_ACCESSIBILITY.

#include <QAccessible>
#include <QScopeGuard>
#include <QTest>

#ifdef QV_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace qv::test {

// Switches accessibility on or off as a screen reader coming and going does: only then do
// the views send their events (QAccessible::setActive only tells its observers, and
// QAccessible::isActive() stays false offscreen). False where the platform layer cannot
// be reached or the switch did not take.
inline bool setScreenReaderActive(bool on)
{
#ifdef QV_PLATFORM_ACCESSIBILITY
    if (QPlatformAccessibility *a = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        a->setActive(on);
        return QAccessible::isActive() == on;
    }
#endif
    Q_UNUSED(on);
    return false;
}

}  // namespace qv::test

// Switches the screen reader on for the rest of the test function and off at its end. The
// configuration stops where Qt's platform headers are missing; only a build configured
// with QV_SCREEN_READER_TEST=OFF has no way to switch it, and skips saying so.
#ifdef QV_PLATFORM_ACCESSIBILITY
#define SCREEN_READER_ON()                                                                                             \
    QVERIFY2(qv::test::setScreenReaderActive(true), "the platform layer did not switch accessibility on");             \
    const auto screenReaderOff = qScopeGuard([] { qv::test::setScreenReaderActive(false); })
#else
#define SCREEN_READER_ON() QSKIP("built with QV_SCREEN_READER_TEST=OFF: no screen reader can be switched on")
#endif
