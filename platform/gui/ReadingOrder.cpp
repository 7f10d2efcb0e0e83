#include "platform/gui/ReadingOrder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

// One place in the reading order: a control, or a block (a panel, a group box, a tab
// control, the controls of a nested layout) with the controls inside it, read where its
// rectangle stands.
struct Place {
    QRect rect;
    QList<QWidget *> stops;
};

// The widget that takes the focus for w: the end of its chain of focus proxies.
QWidget *focusTaker(QWidget *w)
{
    while (QWidget *proxy = w->focusProxy())
        w = proxy;
    return w;
}

// Whether two places stand on one line: each begins above the middle of the other.
bool onOneLine(const QRect &a, const QRect &b)
{
    return a.top() < b.center().y() && b.top() < a.center().y();
}

// The stops of places in reading order: line by line from the top, left to right on a
// line. A place joins a line when it stands on one line with the shortest place of it so
// far (a tall grid beside a column of buttons does not draw the column into its line); a
// line reads from the left, places stacked in it from the top.
QList<QWidget *> read(QList<Place> places)
{
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    QList<QWidget *> out;
    for (qsizetype first = 0; first < places.size();) {
        QRect shortest = places[first].rect;
        qsizetype end = first + 1;
        for (; end < places.size() && onOneLine(shortest, places[end].rect); ++end)
            if (places[end].rect.height() < shortest.height())
                shortest = places[end].rect;
        std::stable_sort(places.begin() + first, places.begin() + end, [](const Place &a, const Place &b) {
            return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
        });
        for (qsizetype i = first; i < end; ++i)
            out << places[i].stops;
        first = end;
    }
    return out;
}

void placeWidget(QWidget *w, QWidget *window, QList<Place> &places);

// The stops of w and of the controls inside it, if any.
QList<QWidget *> stopsOf(QWidget *w, QWidget *window)
{
    QList<Place> places;
    placeWidget(w, window, places);
    return places.isEmpty() ? QList<QWidget *>() : places.first().stops;
}

// The places of the items of layout, whose widgets are children of block. A nested
// layout is a block of its own: the controls it lines up belong together.
void placeItems(QLayout *layout, QWidget *block, QWidget *window, QList<Place> &places, QSet<QWidget *> &laidOut)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            laidOut.insert(w);
            placeWidget(w, window, places);
        } else if (QLayout *inner = item->layout()) {
            QList<Place> inside;
            placeItems(inner, block, window, inside, laidOut);
            if (inside.isEmpty())
                continue;
            // A layout that was never laid out has no rectangle yet: its controls give one.
            QRect rect = inner->geometry();
            if (rect.isEmpty()) {
                for (const Place &p : inside)
                    rect |= p.rect;
            } else {
                rect.moveTopLeft(block->mapTo(window, rect.topLeft()));
            }
            places << Place{rect, read(inside)};
        }
    }
}

// The stops inside block: the items of its layout, then any child it does not lay out.
QList<QWidget *> blockStops(QWidget *block, QWidget *window)
{
    QList<Place> places;
    QSet<QWidget *> laidOut;
    if (QLayout *layout = block->layout())
        placeItems(layout, block, window, places, laidOut);
    for (QObject *o : block->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !laidOut.contains(w))
            placeWidget(w, window, places);
    return read(places);
}

// The place of w, unless nothing in it takes the focus by Tab.
void placeWidget(QWidget *w, QWidget *window, QList<Place> &places)
{
    if (w->isWindow())
        return;
    Place at{QRect(w->mapTo(window, QPoint(0, 0)), w->size()), {}};
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        if (tabs->tabBar()->focusPolicy() & Qt::TabFocus)
            at.stops << tabs->tabBar();
        // The page shown first: the others are out of the walk until they are shown.
        if (QWidget *page = tabs->currentWidget())
            at.stops << stopsOf(page, window);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) != tabs->currentWidget())
                at.stops << stopsOf(tabs->widget(i), window);
    } else if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
        if (scroll->focusPolicy() & Qt::TabFocus)
            at.stops << scroll;
        if (scroll->widget())
            at.stops << stopsOf(scroll->widget(), window);
    } else if ((w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) {
        // A control, however many parts it is made of (a combo box's editor, a
        // calendar's table, the cells of a strip): one stop.
        if (focusTaker(w)->focusPolicy() & Qt::TabFocus)
            at.stops << w;
    } else {
        at.stops = blockStops(w, window);
    }
    if (!at.stops.isEmpty())
        places << at;
}

// Walks its window in reading order on Tab and Shift+Tab. The walk is its own rather
// than the focus chain's: reordering that chain moves a control made of parts together
// with them, and does not do it reliably for every kind of control.
class ReadingOrderKeeper : public QObject {
public:
    static inline const QString kName = QStringLiteral("qv_readingOrderKeeper");

    explicit ReadingOrderKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(kName);
        window->installEventFilter(this);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            connect(tabs, &QTabWidget::currentChanged, this, &ReadingOrderKeeper::schedule);
        if (window->isVisible())
            apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show)
                schedule();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        return step(qobject_cast<QWidget *>(watched), forward);
    }

private:
    // After the pending layout requests, so that the rectangles are the laid-out ones.
    void schedule()
    {
        if (!m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                apply();
            });
        }
    }

    void apply()
    {
        m_takers.clear();
        for (QWidget *stop : readingOrder(m_window)) {
            QWidget *taker = focusTaker(stop);
            taker->installEventFilter(this);
            m_takers << taker;
        }
    }

    // Gives the focus to the next control after from that can take it, round the window.
    bool step(QWidget *from, bool forward)
    {
        const qsizetype at = m_takers.indexOf(from);
        if (at < 0)
            return false;
        const qsizetype n = m_takers.size();
        for (qsizetype k = 1; k < n; ++k) {
            QWidget *next = m_takers[(at + (forward ? k : n - k)) % n];
            if (next && next->isVisible() && next->isEnabled() && takesTab(next)) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }

    // Of a group of exclusive option buttons Tab reaches the chosen one only (the arrow
    // keys move among them), or the first one when none is chosen.
    static bool takesTab(QWidget *w)
    {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (!b || !b->isCheckable())
            return w->focusPolicy() & Qt::TabFocus;
        QList<QAbstractButton *> group;
        if (b->group() && b->group()->exclusive())
            group = b->group()->buttons();
        else if (b->autoExclusive() && b->parentWidget())
            for (QAbstractButton *other :
                 b->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
                if (other->autoExclusive() && other->isCheckable())
                    group << other;
        if (group.isEmpty())
            return w->focusPolicy() & Qt::TabFocus;
        for (QAbstractButton *other : group)
            if (other->isChecked())
                return other == b;
        return b == group.first();
    }

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_takers;
    bool m_pending = false;
};

}  // namespace

QList<QWidget *> readingOrder(QWidget *window)
{
    return blockStops(window, window);
}

void followReadingOrder(QWidget *window)
{
    if (!window->findChild<QObject *>(ReadingOrderKeeper::kName, Qt::FindDirectChildrenOnly))
        new ReadingOrderKeeper(window);
}

}  // namespace qv
