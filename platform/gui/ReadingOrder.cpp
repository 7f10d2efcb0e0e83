#include "platform/gui/ReadingOrder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

// One place in the reading order: a control, or a tab control with the controls of its
// pages, read where its rectangle stands.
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

// Whether two controls stand on one line: each begins above the middle of the other.
bool onOneLine(const QRect &a, const QRect &b)
{
    return a.top() < b.center().y() && b.top() < a.center().y();
}

QList<QWidget *> orderOf(QWidget *scope, QWidget *window);
void collect(QWidget *parent, QWidget *window, QList<Place> &places);

// The place of w and of the controls inside it, if any.
void place(QWidget *w, QWidget *window, QList<Place> &places)
{
    const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        Place at{rect, {}};
        if (tabs->tabBar()->focusPolicy() & Qt::TabFocus)
            at.stops << tabs->tabBar();
        // The page shown first: the others are out of the walk until they are shown.
        if (QWidget *page = tabs->currentWidget())
            at.stops << orderOf(page, window);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) != tabs->currentWidget())
                at.stops << orderOf(tabs->widget(i), window);
        places << at;
    } else if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
        Place at{rect, {}};
        if (scroll->focusPolicy() & Qt::TabFocus)
            at.stops << scroll;
        if (scroll->widget())
            at.stops << orderOf(scroll->widget(), window);
        places << at;
    } else if ((w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) {
        // A control: its parts (a combo box's editor, a calendar's table) are not stops
        // of their own.
        if (focusTaker(w)->focusPolicy() & Qt::TabFocus)
            places << Place{rect, {w}};
    } else {
        collect(w, window, places);
    }
}

void collect(QWidget *parent, QWidget *window, QList<Place> &places)
{
    for (QObject *o : parent->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            place(w, window, places);
}

QList<QWidget *> orderOf(QWidget *scope, QWidget *window)
{
    QList<Place> places;
    if (scope == window)
        collect(scope, window, places);
    else
        place(scope, window, places);
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    // Lines: a place joins the line when it stands on one line with the shortest place
    // of it so far (a tall grid beside a column of buttons does not draw the column into
    // its line). A line reads from the left, controls stacked in it from the top.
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
    return orderOf(window, window);
}

void followReadingOrder(QWidget *window)
{
    if (!window->findChild<QObject *>(ReadingOrderKeeper::kName, Qt::FindDirectChildrenOnly))
        new ReadingOrderKeeper(window);
}

}  // namespace qv
