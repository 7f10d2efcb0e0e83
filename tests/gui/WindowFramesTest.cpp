// Every registered window, opened in the main window's area on the demo archive: the
// frame it gets, its copy and print buttons, and the walk of the Tab key through it.

#include "app/AllWindows.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ReadingOrder.h"
#include "platform/testing/FakePrompter.h"
#include "tests/gui/ProgramOnDemo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>

#include <cstdlib>
#include <map>
#include <memory>

using namespace qv;

namespace {

// How each window is framed. A fixed border has no maximise button and no resizing; the
// pivot-ambo window keeps its minimise button. The others have every button.
enum class Border { Sizable, Fixed, FixedMinimisable };

const std::map<QString, Border> kBorders = {
    {QStringLiteral("archivio"), Border::Sizable},
    {QStringLiteral("Estrazioni_minielenco"), Border::Sizable},
    {QStringLiteral("UnaRuota"), Border::Sizable},
    {QStringLiteral("Novanta"), Border::Sizable},
    {QStringLiteral("AmboCardine"), Border::FixedMinimisable},
    {QStringLiteral("Simpa90"), Border::Fixed},
    {QStringLiteral("Distribuzione"), Border::Fixed},
    {QStringLiteral("NumeriPrecursori"), Border::Fixed},
    {QStringLiteral("Monitor90"), Border::Fixed},
    {QStringLiteral("Dopo"), Border::Fixed},
    {QStringLiteral("Metodino"), Border::Fixed},
    {QStringLiteral("Ambate_FrmNN"), Border::Fixed},
    {QStringLiteral("CcliTop"), Border::Fixed},
    {QStringLiteral("UltimePresenze"), Border::Fixed},
    {QStringLiteral("Frm_Ritardi"), Border::Fixed},
    {QStringLiteral("UndiciRuote"), Border::Fixed},
    {QStringLiteral("Spiega"), Border::Fixed},
    {QStringLiteral("CombinazioniDiRuote"), Border::Fixed},
    {QStringLiteral("Supernumber"), Border::Fixed},
    {QStringLiteral("Formazioni"), Border::Fixed},
    {QStringLiteral("Simpatici"), Border::Fixed},
    {QStringLiteral("Tabelle"), Border::Fixed},
};

using Program = test::ProgramOnDemo;

// Whether the system menu of frame shows the action of that (untranslated) caption.
bool menuShows(QMdiSubWindow *frame, const char *caption)
{
    const QString text = QCoreApplication::translate("QMdiSubWindow", caption);
    for (QAction *a : frame->systemMenu()->actions())
        if (a->text() == text)
            return a->isVisible();
    return false;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), w->toolTip());
}

// The controls Tab should reach in window: shown, enabled, taking the focus by Tab. Of a
// group of exclusive option buttons only the chosen one is a stop (the arrow keys move
// to the others).
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            w->isWindow())
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w);
            b && b->isCheckable() && !b->isChecked() && (b->autoExclusive() || (b->group() && b->group()->exclusive())))
            continue;
        stops << w;
    }
    return stops;
}

// The control the user sees for w: a calendar for its table, say.
QWidget *ownerOf(QWidget *w)
{
    while (w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w;
}

// The controls of window that focus visits when key is pressed from first until focus
// comes back to it (the walk may pass through the main window on its way).
QList<QWidget *> tabWalk(QWidget *window, QWidget *first, int limit, Qt::Key key = Qt::Key_Tab)
{
    QList<QWidget *> walk{first};
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < limit; ++i) {
        QWidget *at = QApplication::focusWidget();
        QTest::keyClick(at, key);
        QWidget *next = QApplication::focusWidget();
        if (!next || next == first || next == at)
            break;
        if (window->isAncestorOf(next))
            walk << next;
    }
    return walk;
}

// Whether child is laid out by layout, through the nested layouts in path (appended).
bool layoutPath(QLayout *layout, QWidget *child, QList<QObject *> &path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == child)
            return true;
        if (QLayout *inner = item->layout()) {
            path << inner;
            if (layoutPath(inner, child, path))
                return true;
            path.removeLast();
        }
    }
    return false;
}

// What holds w in window, from window down to w itself: the panels, group boxes and
// pages it stands in and the nested layouts that line it up with its neighbours.
QList<QObject *> blocksOf(QWidget *w, QWidget *window)
{
    QList<QObject *> blocks{w};
    for (QWidget *child = w; child != window && child->parentWidget(); child = child->parentWidget()) {
        QList<QObject *> path;
        if (QLayout *layout = child->parentWidget()->layout())
            layoutPath(layout, child, path);
        for (auto inner = path.rbegin(); inner != path.rend(); ++inner)
            blocks.prepend(*inner);
        blocks.prepend(child->parentWidget());
    }
    return blocks;
}

// Where a block or a control stands in window.
QRect rectOf(QObject *o, QWidget *window)
{
    if (auto *layout = qobject_cast<QLayout *>(o))
        return QRect(layout->parentWidget()->mapTo(window, layout->geometry().topLeft()), layout->geometry().size());
    auto *w = ownerOf(static_cast<QWidget *>(o));
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// A block by its kind and the nearest name: "QGridLayout in QGroupBox in Frame2".
QString describeBlock(QObject *o)
{
    QStringList kinds;
    for (; o && o->objectName().isEmpty(); o = o->parent())
        kinds << QString::fromLatin1(o->metaObject()->className());
    if (o)
        kinds << o->objectName();
    return kinds.join(QStringLiteral(" in "));
}

// The blocks that a walk round window enters more than once: once Tab leaves a block it
// does not come back to it before the round is over.
QStringList splitBlocks(const QList<QWidget *> &walk, QWidget *window)
{
    QList<QList<QObject *>> holders;
    for (QWidget *w : walk)
        holders << blocksOf(w, window);
    std::map<QObject *, int> entries;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        const QList<QObject *> &before = holders[(i + walk.size() - 1) % walk.size()];
        for (QObject *block : holders[i])
            entries[block] += !before.contains(block);
    }
    QStringList split;
    for (const auto &[block, count] : entries)
        if (count > 1)
            split << describeBlock(block) + QStringLiteral(" entered %1 times").arg(count);
    return split;
}

// The steps of a walk that go back against the reading order of the blocks they leave
// and enter: to a block wholly above the one left, or to the left of it in the same
// row. Going round, the walk goes back to the top once.
QStringList backSteps(const QList<QWidget *> &walk, QWidget *window)
{
    QStringList back;
    for (qsizetype i = 1; i < walk.size(); ++i) {
        const QList<QObject *> from = blocksOf(walk[i - 1], window);
        const QList<QObject *> to = blocksOf(walk[i], window);
        qsizetype k = 0;
        while (k < from.size() && k < to.size() && from[k] == to[k])
            ++k;
        if (k == from.size() || k == to.size())
            continue;
        const QRect a = rectOf(from[k], window);
        const QRect b = rectOf(to[k], window);
        const bool oneRow = std::abs(a.top() - b.top()) <= 4 && std::abs(a.bottom() - b.bottom()) <= 4;
        if (b.bottom() < a.top() || (oneRow && b.right() < a.left()))
            back << describe(walk[i - 1]) + QStringLiteral(" -> ") + describe(walk[i]);
    }
    return back;
}

}  // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_build = qEnvironmentVariable("QV_BUILD_DIR"); }

    void init()
    {
        const QByteArray test = QTest::currentTestFunction();
        if (m_build.isEmpty() && test != "aGridIsOneTabStop" && test != "tabWalksBlockByBlock" &&
            test != "tabStaysInAWindowWithOneControlOn")
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
    }

    // In any window, with no order of its own, Tab leaves a grid at once: the arrow keys
    // move among its cells.
    void aGridIsOneTabStop()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        auto *grid = new FlexGrid(&window, QStringLiteral("Fg1"));
        grid->grid()->setRows(3);
        grid->grid()->setCols(3);
        auto *after = new QLineEdit(&window);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(grid), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(1, 1);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex().column(), 2);
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // Tab finishes a block before it goes on: a tall group box beside a short one, a
    // column of boxes beside a strip that takes the focus as a whole (one stop, whatever
    // it is made of). Read line by line across the window, the walk would zigzag between
    // them. Inside a block, the boxes beside a tall grid are read line by line. Shift+Tab
    // walks the same round backwards.
    void tabWalksBlockByBlock()
    {
        QWidget window;
        QList<QWidget *> expected;
        const auto box = [&expected](const char *name, QWidget *parent) {
            auto *w = new QLineEdit(parent);
            w->setObjectName(QLatin1String(name));
            expected << w;
            return w;
        };
        auto *tall = new QGroupBox(QStringLiteral("A"), &window);
        auto *tallColumn = new QVBoxLayout(tall);
        for (const char *name : {"a1", "a2", "a3"})
            tallColumn->addWidget(box(name, tall));
        auto *shortBox = new QGroupBox(QStringLiteral("B"), &window);
        auto *shortRow = new QHBoxLayout(shortBox);
        for (const char *name : {"b1", "b2"})
            shortRow->addWidget(box(name, shortBox));
        auto *top = new QHBoxLayout;
        top->addWidget(tall);
        top->addWidget(shortBox, 0, Qt::AlignTop);

        auto *column = new QVBoxLayout;
        for (const char *name : {"c1", "c2"})
            column->addWidget(box(name, &window));
        auto *strip = new QFrame(&window);
        strip->setObjectName(QStringLiteral("strip"));
        strip->setFocusPolicy(Qt::StrongFocus);
        strip->setMinimumHeight(80);
        auto *cells = new QHBoxLayout(strip);
        for (int i = 0; i < 3; ++i)
            cells->addWidget(new QLabel(QString::number(i), strip));
        expected << strip;
        auto *middle = new QHBoxLayout;
        middle->addLayout(column);
        middle->addWidget(strip, 0, Qt::AlignTop);

        auto *bottom = new QGridLayout;
        auto *grid = new FlexGrid(&window, QStringLiteral("Fg1"));
        grid->setMinimumHeight(160);
        expected << grid;
        bottom->addWidget(grid, 0, 0, 3, 1);
        bottom->setRowStretch(2, 1);
        bottom->addWidget(box("d1", &window), 0, 1, Qt::AlignTop);
        bottom->addWidget(box("d2", &window), 0, 2, Qt::AlignTop);
        bottom->addWidget(box("d3", &window), 1, 1, Qt::AlignTop);
        bottom->addWidget(box("d4", &window), 1, 2, Qt::AlignTop);

        auto *layout = new QVBoxLayout(&window);
        layout->addLayout(top);
        layout->addLayout(middle);
        layout->addLayout(bottom);
        followReadingOrder(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        const auto names = [](const QList<QWidget *> &walk) {
            QStringList out;
            for (QWidget *w : walk)
                out << w->objectName();
            return out;
        };
        QCOMPARE(names(tabWalk(&window, expected.first(), 20)), names(expected));
        QList<QWidget *> backwards{expected.first()};
        for (qsizetype i = expected.size() - 1; i > 0; --i)
            backwards << expected[i];
        QCOMPARE(names(tabWalk(&window, expected.first(), 20, Qt::Key_Backtab)), names(backwards));
    }

    // In a window where one control alone takes Tab (the others are off), Tab and
    // Shift+Tab stay on it: the focus never leaves the window for what stands beside it.
    void tabStaysInAWindowWithOneControlOn()
    {
        QWidget top;
        auto *beside = new QLineEdit(&top);
        beside->setObjectName(QStringLiteral("beside"));
        auto *window = new QWidget(&top);
        auto *only = new QLineEdit(window);
        only->setObjectName(QStringLiteral("only"));
        auto *off = new QLineEdit(window);
        off->setEnabled(false);
        auto *inner = new QVBoxLayout(window);
        inner->addWidget(only);
        inner->addWidget(off);
        auto *layout = new QHBoxLayout(&top);
        layout->addWidget(beside);
        layout->addWidget(window);
        followReadingOrder(window);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QCoreApplication::processEvents();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            only->setFocus(Qt::TabFocusReason);
            QTest::keyClick(only, key);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("only"));
        }
    }

    // A fixed border offers neither maximise nor a new size, and maximise cannot grow
    // the window; a sizable one offers both.
    void everyFrameIsTheOneItsWindowAsksFor()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        const QList<QWidget *> open = p.openEveryWindow();
        QCOMPARE(open.size(), p.names.size() + 1);
        for (QWidget *w : open) {
            const QString name = w->objectName();
            const auto border = kBorders.find(name);
            QVERIFY2(border != kBorders.end(), qPrintable(name + QStringLiteral(" has no frame in the table")));
            QMdiSubWindow *frame = p.frameOf(w);
            QVERIFY2(frame, qPrintable(name));
            const bool fixed = border->second != Border::Sizable;
            const bool minimisable = border->second != Border::Fixed;
            const QString what = name + QStringLiteral(": ");
            QVERIFY2(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == !fixed,
                     qPrintable(what + QStringLiteral("maximise button")));
            QVERIFY2(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) == minimisable,
                     qPrintable(what + QStringLiteral("minimise button")));
            QVERIFY2(menuShows(frame, "Ma&ximize") == !fixed, qPrintable(what + QStringLiteral("Maximize in menu")));
            QVERIFY2(menuShows(frame, "Mi&nimize") == minimisable,
                     qPrintable(what + QStringLiteral("Minimize in menu")));
            QVERIFY2(menuShows(frame, "&Size") == !fixed, qPrintable(what + QStringLiteral("Size in menu")));
            QVERIFY2(menuShows(frame, "&Close"), qPrintable(what + QStringLiteral("Close in menu")));
            if (fixed) {
                const QSize opened = frame->size();
                QCOMPARE(frame->minimumSize(), opened);
                QCOMPARE(frame->maximumSize(), opened);
                frame->showMaximized();
                QCOMPARE(frame->size(), opened);
                QCOMPARE(w->size(), w->maximumSize());
                frame->showNormal();
            }
        }
    }

    // The pivot-ambo window keeps its minimise button: it folds to its title bar and
    // comes back at its fixed size.
    void aFixedWindowMinimisesAndComesBack()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        QMdiSubWindow *frame = p.frameOf(p.windows.show(QStringLiteral("AmboCardine")));
        QVERIFY(frame);
        const QSize opened = frame->size();
        frame->showMinimized();
        QVERIFY(frame->height() < opened.height() / 2);
        frame->showNormal();
        QCOMPARE(frame->size(), opened);
    }

    // Copy buttons wear the copy picture and print buttons the printer, in every window
    // (the spy window's tables window too) and on every page; no other button wears
    // either, and neither looks like the other or like a floppy disk.
    void copyAndPrintButtonsWearTheirPictures()
    {
        const QIcon copy = standardButtonIcon(kCopyPicture);
        const QIcon print = standardButtonIcon(kPrintPicture);
        const QImage copyImage = copy.pixmap(16).toImage();
        const QImage printImage = print.pixmap(16).toImage();
        QVERIFY(!copyImage.isNull() && !printImage.isNull());
        QVERIFY(copyImage != printImage);
        const QImage save = standardButtonIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage();
        QVERIFY(copyImage != save && printImage != save);

        // A disabled button's picture: every pixel grey at a third of its opacity, once,
        // the first and last of each line included.
        QImage sample(3, 2, QImage::Format_ARGB32);
        sample.fill(QColor(0, 0, 0, 255));
        sample.setPixelColor(2, 1, QColor(255, 255, 255, 90));
        const QImage grey = faded(QPixmap::fromImage(sample)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(grey.size(), sample.size());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool white = x == 2 && y == 1;
                // (the pixmap keeps its colours premultiplied: a step of rounding either way)
                QVERIFY(qAbs(qAlpha(grey.pixel(x, y)) - (white ? 30 : 85)) <= 1);
                QVERIFY(qAbs(qRed(grey.pixel(x, y)) - (white ? 255 : 128)) <= 2);
            }

        Program p(m_build);
        QVERIFY(p.demo.ok);
        const QList<QWidget *> open = p.openEveryWindow();
        QCOMPARE(open.size(), p.names.size() + 1);
        int copies = 0, prints = 0;
        QStringList wrong;
        for (QWidget *w : open) {
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                const QString tip = b->toolTip();
                const bool copies90 =
                    tip.startsWith(QStringLiteral("Copia")) && !tip.contains(QStringLiteral("numeri"));
                const bool prints90 = tip.startsWith(QStringLiteral("Stampa"));
                copies += copies90;
                prints += prints90;
                const qint64 worn = b->icon().cacheKey();
                if (copies90 != (worn == copy.cacheKey()) || prints90 != (worn == print.cacheKey()))
                    wrong << w->objectName() + QStringLiteral(": ") + describe(b);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(copies, 14);
        QCOMPARE(prints, 9);

        // Each print button asks where to print (the dialog, or the file when no printer
        // shows one); declined, nothing more.
        for (QWidget *w : open)
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (!b->toolTip().startsWith(QStringLiteral("Stampa")))
                    continue;
                p.prompter.clear();
                b->click();
                const auto &shown = p.prompter.shown();
                QVERIFY2(shown.size() == 1 && (shown[0].kind == FakePrompter::Shown::Print ||
                                               shown[0].kind == FakePrompter::Shown::SaveFile),
                         qPrintable(w->objectName() + QStringLiteral(": ") + describe(b)));
            }
    }

    // Tab walks the shown controls of every window and page once each, a grid as one
    // stop, block by block in reading order: once it leaves a panel, a group box or a
    // row of controls it does not come back to it before going round. Shift+Tab walks
    // the same round backwards.
    void tabFollowsTheReadingOrder()
    {
        Program p(m_build);
        QVERIFY(p.demo.ok);
        QStringList faults;
        int grids = 0;
        const QList<QWidget *> open = p.openEveryWindow();
        QCOMPARE(open.size(), p.names.size() + 1);
        QCoreApplication::processEvents();
        for (QWidget *w : open) {
            const QString name = w->objectName();
            // The window as it opens, then every page of each tab control in turn.
            QList<std::pair<QTabWidget *, int>> views{{nullptr, 0}};
            for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
                for (int page = 0; page < tabs->count(); ++page)
                    views.append({tabs, page});
            for (const auto &[tabs, page] : views) {
                if (tabs) {
                    tabs->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                }
                const QList<QWidget *> expected = tabStops(w);
                if (expected.isEmpty())
                    continue;
                const int limit = 2 * expected.size() + 60;
                const QList<QWidget *> walk = tabWalk(w, expected.first(), limit);
                const QString where =
                    name + (tabs ? QStringLiteral(" %1 page %2").arg(tabs->objectName()).arg(page) : QString());
                for (QWidget *stop : expected) {
                    const auto visits = walk.count(stop);
                    if (visits != 1)
                        faults << QStringLiteral("%1: %2 visited %3 times").arg(where, describe(stop)).arg(visits);
                    grids += visits == 1 && qobject_cast<FlexGrid *>(stop);
                }
                for (QWidget *visited : walk)
                    if (!expected.contains(visited))
                        faults << QStringLiteral("%1: %2 is no stop").arg(where, describe(visited));
                const QStringList split = splitBlocks(walk, w);
                if (!split.isEmpty())
                    faults << where + QStringLiteral(": ") + split.join(QStringLiteral(", "));
                const QStringList back = backSteps(walk, w);
                if (back.size() > 1)
                    faults << where + QStringLiteral(": ") + back.join(QStringLiteral(", "));
                QList<QWidget *> reversed{walk.first()};
                for (qsizetype i = walk.size() - 1; i > 0; --i)
                    reversed << walk[i];
                if (tabWalk(w, expected.first(), limit, Qt::Key_Backtab) != reversed)
                    faults << where + QStringLiteral(": Shift+Tab does not walk the round backwards");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(grids >= 20);
    }

private:
    QString m_build;
};

QTEST_MAIN(WindowFramesTest)
#include "WindowFramesTest.moc"
