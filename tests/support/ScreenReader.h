#pragma once

// A screen reader for the window tests: accessibility switched on as one coming and
// going does, and the events it would hear. A test binary reaches Qt's platform layer
// only when tests/CMakeLists.txt gives it QV_PLATFORM_ACCESSIBILITY.

#include <QAccessible>

#ifdef QV_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace qv::test {

// Switches accessibility on or off as a screen reader coming and going does: only then do
// the views send their events (QAccessible::setActive only tells its observers). False
// where the platform layer cannot be reached.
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
