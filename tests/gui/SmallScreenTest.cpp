// Every window on a 1280 x 800 screen: the area of the main window is smaller than the
// largest windows, which must still be reachable whole, by scroll bars and by keyboard.

#include "platform/gui/AreaInSight.h"
#include "tests/gui/ProgramOnDemo.h"
#include "tests/support/ControlsInSight.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace qv;

namespace {

// The program on the demo archive in a main window of 1280 x 800.
struct Program : test::ProgramOnDemo {
    explicit Program(const QString &build) : ProgramOnDemo(build) { QApplication::processEvents(); }
    QSize sight() const { return area()->viewport()->size(); }

    void closeAll()
    {
        area()->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the named window alone in the area (the tables window with the spy window
    // it opens from behind it).
    QMdiSubWindow *openAlone(const QString &name)
    {
        closeAll();
        QWidget *w = name == QStringLiteral("Tabelle") ? openTablesWindow() : windows.show(name);
        QApplication::processEvents();
        return w ? frameOf(w) : nullptr;
    }
};

// The frame's rectangle in the area's sight with both scroll bars at their ends.
QRect at(Program &p, QMdiSubWindow *frame, bool far)
{
    QScrollBar *h = p.area()->horizontalScrollBar();
    QScrollBar *v = p.area()->verticalScrollBar();
    h->setValue(far ? h->maximum() : h->minimum());
    v->setValue(far ? v->maximum() : v->minimum());
    QApplication::processEvents();
    return frame->geometry();
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
    QString m_build;

private slots:
    void initTestCase()
    {
        m_build = qEnvironmentVariable("QV_BUILD_DIR");
        if (m_build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
    }

    // Each frame's title bar can be reached with the scroll bars at their start, and its
    // far corner with them at their end; windows larger than the area make the test bite.
    void everyWindowIsWithinReach()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        QStringList larger;
        for (const QString &name : p.names + QStringList{QStringLiteral("Tabelle")}) {
            QMdiSubWindow *frame = p.openAlone(name);
            QVERIFY2(frame, qPrintable(name));
            const QRect near = at(p, frame, false);
            const QRect far = at(p, frame, true);
            QVERIFY2(near.left() >= 0 && near.top() >= 0,
                     qPrintable(name + QStringLiteral(": title bar out of reach")));
            QVERIFY2(far.right() < p.sight().width() && far.bottom() < p.sight().height(),
                     qPrintable(name + QStringLiteral(": far corner out of reach")));
            // A user reaches the far corner by the scroll bar of each axis it reaches past.
            const bool wider = frame->width() > p.sight().width();
            const bool taller = frame->height() > p.sight().height();
            QVERIFY2(!wider || p.area()->horizontalScrollBar()->isVisible(), qPrintable(name));
            QVERIFY2(!taller || p.area()->verticalScrollBar()->isVisible(), qPrintable(name));
            if (wider || taller)
                larger << name;
        }
        // The workbench and the classes window are the two larger than this screen's area.
        QVERIFY2(larger.contains(WindowName::Workbench), qPrintable(larger.join(u' ')));
        QVERIFY2(larger.contains(WindowName::Classes), qPrintable(larger.join(u' ')));
    }

    // At the size each window opens with, as it opens and on every page of every tab set,
    // each named control lies whole inside the window, clear of the others and placed by
    // its parent's layout.
    void everyControlOfEveryWindowIsInSight()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        // The last-360 strip scrolls with the map above it, and the verification window's
        // corner is empty until the window is filled.
        const QStringList apart{QStringLiteral("UndiciRuote: Fg3 cuts its last columns"),
                                QStringLiteral("Distribuzione: Fg1_corner lies outside the window")};
        QStringList faults;
        for (const QString &name : p.names + QStringList{QStringLiteral("Tabelle")}) {
            QMdiSubWindow *frame = p.openAlone(name);
            QVERIFY2(frame, qPrintable(name));
            QWidget *window = frame->widget();
            const auto check = [&] {
                for (const QString &fault : test::controlsOutOfSight(window))
                    if (!apart.contains(name + QStringLiteral(": ") + fault))
                        faults << name + QStringLiteral(": ") + fault;
            };
            check();
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    check();
                }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Dragging a divider of any window as far as it goes, either way, leaves every area
    // it divides in sight: none collapses to nothing.
    void noAreaCollapsesUnderADraggedDivider()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        int splitters = 0;
        for (const QString &name : p.names + QStringList{QStringLiteral("Tabelle")}) {
            QMdiSubWindow *frame = p.openAlone(name);
            QVERIFY2(frame, qPrintable(name));
            for (QSplitter *split : frame->widget()->findChildren<QSplitter *>()) {
                ++splitters;
                const QList<int> opened = split->sizes();
                int total = 0;
                for (int size : opened)
                    total += size;
                for (int squeezed = 0; squeezed < split->count(); ++squeezed) {
                    QList<int> dragged(split->count(), total / std::max(1, split->count() - 1));
                    dragged[squeezed] = 0;
                    split->setSizes(dragged);
                    QApplication::processEvents();
                    const QWidget *area = split->widget(squeezed);
                    const int extent = split->orientation() == Qt::Horizontal ? area->width() : area->height();
                    QVERIFY2(split->sizes().at(squeezed) > 0 && extent > 0 && area->isVisible(),
                             qPrintable(QStringLiteral("%1: area %2 of a %3 divider collapses")
                                            .arg(name)
                                            .arg(squeezed)
                                            .arg(split->orientation() == Qt::Horizontal ? QStringLiteral("side-by-side")
                                                                                        : QStringLiteral("stacked"))));
                }
                split->setSizes(opened);
            }
        }
        QVERIFY(splitters >= 4);  // the spy, the ambata and both of the precursor window's
    }

    // A control that takes the focus is brought into sight, and one in sight moves nothing.
    void theFocusedControlComesIntoSight()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        for (const QString &name : {WindowName::Workbench, WindowName::Classes}) {
            QMdiSubWindow *frame = p.openAlone(name);
            QVERIFY(frame);
            at(p, frame, false);
            // The focusable control that reaches furthest right and down.
            QWidget *farthest = nullptr;
            int reach = -1;
            for (QWidget *w : frame->widget()->findChildren<QWidget *>()) {
                if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                    continue;
                const QRect r(w->mapTo(p.area()->viewport(), QPoint(0, 0)), w->size());
                if (r.right() + r.bottom() > reach) {
                    reach = r.right() + r.bottom();
                    farthest = w;
                }
            }
            QVERIFY(farthest);
            const QRect before(farthest->mapTo(p.area()->viewport(), QPoint(0, 0)), farthest->size());
            QVERIFY2(!QRect(QPoint(0, 0), p.sight()).contains(before), qPrintable(name));
            farthest->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect after(farthest->mapTo(p.area()->viewport(), QPoint(0, 0)), farthest->size());
            QVERIFY2(after.left() >= 0 && after.top() >= 0, qPrintable(name));
            if (after.width() <= p.sight().width() && after.height() <= p.sight().height())
                QVERIFY2(QRect(QPoint(0, 0), p.sight()).contains(after), qPrintable(name));
            // Back at the window's first control: the title bar comes back into sight.
            const QPoint scrolled(p.area()->horizontalScrollBar()->value(), p.area()->verticalScrollBar()->value());
            QVERIFY(scrolled != QPoint(0, 0));
            QWidget *first = nullptr;
            for (QWidget *w : frame->widget()->findChildren<QWidget *>())
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                    (!first || w->mapTo(frame, QPoint(0, 0)).y() < first->mapTo(frame, QPoint(0, 0)).y()))
                    first = w;
            QVERIFY(first);
            const QPoint firstAt = first->mapTo(frame, QPoint(0, 0));
            first->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect shown(first->mapTo(p.area()->viewport(), QPoint(0, 0)), first->size());
            QVERIFY2(shown.top() >= 0 && shown.bottom() < p.sight().height(), qPrintable(name));
            QCOMPARE(first->mapTo(frame, QPoint(0, 0)), firstAt);
        }
    }

    // The scroll step alone, on a window of known size: a control past the right edge
    // comes in with its right edge at the edge of sight; one wider than sight shows its
    // left edge; one in sight moves nothing.
    void scrollingShowsTheLeastThatShowsTheControl()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        auto *big = new QWidget;
        big->setObjectName(QStringLiteral("Big"));
        const QSize sight = p.sight();
        big->setFixedSize(sight.width() * 2, sight.height() * 2);
        auto *inSight = new QWidget(big);
        inSight->setGeometry(10, 10, 50, 20);
        auto *pastRight = new QWidget(big);
        pastRight->setGeometry(sight.width() + 100, 30, 60, 20);
        auto *wide = new QWidget(big);
        wide->setGeometry(40, sight.height() + 50, sight.width() + 200, 20);
        QMdiSubWindow *frame = p.area()->addSubWindow(big);
        frame->show();
        frame->move(0, 0);
        QApplication::processEvents();
        QScrollBar *h = p.area()->horizontalScrollBar();
        QScrollBar *v = p.area()->verticalScrollBar();
        QVERIFY(h->maximum() > 0 && v->maximum() > 0);

        h->setValue(h->minimum());
        v->setValue(v->minimum());
        QApplication::processEvents();
        const QPoint start(h->value(), v->value());
        QVERIFY(QRect(QPoint(0, 0), p.sight())
                    .contains(QRect(inSight->mapTo(p.area()->viewport(), QPoint(0, 0)), inSight->size())));
        scrollToShow(p.area(), inSight);
        QCOMPARE(QPoint(h->value(), v->value()), start);

        scrollToShow(p.area(), pastRight);
        const QRect r(pastRight->mapTo(p.area()->viewport(), QPoint(0, 0)), pastRight->size());
        QCOMPARE(r.left() + r.width(), p.sight().width());
        QCOMPARE(v->value(), start.y());

        scrollToShow(p.area(), wide);
        const QRect w(wide->mapTo(p.area()->viewport(), QPoint(0, 0)), wide->size());
        QCOMPARE(w.left(), 0);
        QCOMPARE(w.top() + w.height(), p.sight().height());

        // A widget outside the area moves nothing.
        const QPoint before(h->value(), v->value());
        QWidget outside;
        scrollToShow(p.area(), &outside);
        QCOMPARE(QPoint(h->value(), v->value()), before);
    }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
