/*
 * Tests WindowRegistry inside a QMdiArea. The Area fixture registers two factories, "A" and "B",
 * and each counts its calls and builds a QLineEdit. The tests check that show builds a window only
 * once and later calls bring the same widget to the front. They check that closing either the MDI
 * frame or the widget itself drops the window, so the next show builds it again. They also check
 * that a factory that throws, or a name never added, gives null, and that the exception's text
 * reaches the fake prompter.
 */
#include "core/gui/WindowRegistry.h"
#include "core/AppState.h"
#include "platform/testing/FakePrompter.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <stdexcept>

using namespace qv;

namespace {
struct Area {
    AppState state{QStringLiteral("/nonexistent")};
    FakePrompter prompter;
    QMdiArea area;
    // Declared after state, so the AppState it is built on exists first and is destroyed last.
    WindowRegistry windows{state};
    int madeA = 0;
    int madeB = 0;

    Area()
    {
        area.resize(800, 600);
        // The area is shown so that a shown window becomes its active sub-window, which active()
        // reads.
        area.show();
        windows.setArea(&area);
        windows.add(QStringLiteral("A"), [this](const WindowRegistry::Context &) {
            ++madeA;
            return new QLineEdit;
        });
        windows.add(QStringLiteral("B"), [this](const WindowRegistry::Context &) {
            ++madeB;
            return new QLineEdit;
        });
    }
    // The widget inside the active sub-window, or null when no sub-window is active.
    QWidget *active() const { return area.activeSubWindow() ? area.activeSubWindow()->widget() : nullptr; }
};
}  // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void aWindowIsMadeOnceAndBroughtToTheFront()
    {
        Area a;
        auto *first = qobject_cast<QLineEdit *>(a.windows.show(QStringLiteral("A")));
        QVERIFY(first);
        first->setText(QStringLiteral("kept"));
        QWidget *b = a.windows.show(QStringLiteral("B"));
        QCOMPARE(a.active(), b);

        // The second show of "A" returns the widget already built and adds no frame: madeA stays 1
        // and the area still holds 2 sub-windows.
        QCOMPARE(a.windows.show(QStringLiteral("A")), first);
        QCOMPARE(a.madeA, 1);
        QCOMPARE(a.active(), first);
        QCOMPARE(first->text(), QStringLiteral("kept"));
        QCOMPARE(a.area.subWindowList().size(), 2);
        QCOMPARE(first->objectName(), QStringLiteral("A"));
    }

    void closingDiscardsTheWindow_data()
    {
        QTest::addColumn<bool>("closeFrame");
        QTest::newRow("frame closed by the user") << true;
        QTest::newRow("window closes itself") << false;
    }
    void closingDiscardsTheWindow()
    {
        QFETCH(bool, closeFrame);
        Area a;
        // A QPointer becomes null once the widget is deleted, which is how the test sees the
        // window go away.
        QPointer<QWidget> w = a.windows.show(QStringLiteral("A"));
        if (closeFrame)
            a.area.activeSubWindow()->close();
        else
            w->close();
        // QTRY_ keeps running the event loop until this holds, because the deletion and the
        // frame's removal may happen after close returns.
        QTRY_VERIFY(w.isNull());
        QTRY_COMPARE(a.area.subWindowList().size(), 0);
        QCOMPARE(a.windows.find(QStringLiteral("A")), nullptr);

        QWidget *again = a.windows.show(QStringLiteral("A"));
        QVERIFY(again);
        QCOMPARE(a.madeA, 2);
        QCOMPARE(a.area.subWindowList().size(), 1);
    }

    void aWindowThatCannotBeMadeIsReported()
    {
        Area a;
        a.windows.add(QStringLiteral("Broken"), [](const WindowRegistry::Context &) -> QWidget * {
            throw std::runtime_error("L'archivio contiene troppe poche estrazioni");
        });
        // The throw gives null and leaves the area without a sub-window, while the message goes to
        // the prompter under the title "Avviso".
        QCOMPARE(a.windows.show(QStringLiteral("Broken")), nullptr);
        QCOMPARE(a.prompter.lastMessage().text, QStringLiteral("L'archivio contiene troppe poche estrazioni"));
        QCOMPARE(a.prompter.lastMessage().title, QStringLiteral("Avviso"));
        QCOMPARE(a.area.subWindowList().size(), 0);
        QCOMPARE(a.windows.show(QStringLiteral("Unknown")), nullptr);
        QVERIFY(!a.windows.has(QStringLiteral("Unknown")));
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "WindowRegistryTest.moc"
