#include "platform/gui/SpokenNames.h"

#include "platform/gui/FlexGrid.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace qv {

namespace {

// A caption as it is read: without the mnemonic marks and the surrounding blanks.
QString readable(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

// A plain label with some text: a caption, not a control that wears one nor the caption
// of another control (its buddy).
QString captionOf(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || label->focusPolicy() != Qt::NoFocus || label->isHidden() || label->buddy())
        return {};
    return readable(label->text());
}

// The layout that places w, found from the layout of w's parent down.
QLayout *layoutHolding(QLayout *layout, const QWidget *w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout *found = layoutHolding(item->layout(), w))
            return found;
    }
    return nullptr;
}

// The caption of the label standing before w in its row of a layout.
QString rowLabelOf(const QWidget *w)
{
    QLayout *layout = w->parentWidget() ? layoutHolding(w->parentWidget()->layout(), w) : nullptr;
    if (!layout)
        return {};
    const int at = layout->indexOf(w);
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return form->labelForField(const_cast<QWidget *>(w)) ? captionOf(form->labelForField(const_cast<QWidget *>(w)))
                                                             : QString();
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget())
                return captionOf(item->widget());
        // Nothing on its left: a caption may head its columns, just as wide.
        QLayoutItem *above = row > 0 ? grid->itemAtPosition(row - 1, column) : nullptr;
        if (!above || !above->widget())
            return {};
        int aboveRow = 0, aboveColumn = 0, aboveColumnSpan = 0;
        int aboveRowSpan = 0;
        grid->getItemPosition(grid->indexOf(above->widget()), &aboveRow, &aboveColumn, &aboveRowSpan, &aboveColumnSpan);
        return aboveColumn == column && aboveColumnSpan == columnSpan ? captionOf(above->widget()) : QString();
    }
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        // The item just before it, past the blank space between them.
        for (int i = at - 1; i >= 0; --i) {
            QLayoutItem *item = box->itemAt(i);
            if (item->spacerItem())
                continue;
            return item->widget() ? captionOf(item->widget()) : QString();
        }
    }
    return {};
}

QString buddyLabelOf(const QWidget *w, const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == w)
            return readable(label->text());
    return {};
}

// The caption of the tab page that holds w, of the nearest tab control.
QString tabCaptionOf(const QWidget *w, const QWidget *window)
{
    for (const QWidget *page = w; page && page != window; page = page->parentWidget()) {
        const QWidget *stack = page->parentWidget();
        const auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(const_cast<QWidget *>(page)) >= 0)
            return readable(tabs->tabText(tabs->indexOf(const_cast<QWidget *>(page))));
    }
    return {};
}

QString groupTitleOf(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto *box = qobject_cast<const QGroupBox *>(p); box && !readable(box->title()).isEmpty())
            return readable(box->title());
    return {};
}

// Whether Qt already says w by a caption of its own.
bool saidByItsCaption(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return !readable(b->text()).isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !readable(label->text()).isEmpty();
    // A tab bar is said by the caption of its current tab.
    return qobject_cast<const QTabBar *>(w) != nullptr;
}

bool wantsName(const QWidget *w)
{
    if (!w->accessibleName().isEmpty() || w->focusProxy())
        return false;
    if (!qobject_cast<const FlexGrid *>(w) && !(w->focusPolicy() & Qt::TabFocus))
        return false;
    return !saidByItsCaption(w);
}

void nameNow(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!wantsName(w))
            continue;
        // An icon-only button is known by its tooltip; the part of a control made of parts
        // that takes the focus (a calendar's days) by the name of the whole.
        QString name = qobject_cast<QAbstractButton *>(w) ? w->toolTip().simplified() : QString();
        if (QWidget *whole = w->parentWidget(); name.isEmpty() && whole && whole->focusProxy() == w)
            name = whole->accessibleName();
        if (name.isEmpty())
            name = textBeside(w, window);
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

// Names the controls of its window again when a tab control turns to another page.
class NameKeeper : public QObject {
public:
    static inline const QString kName = QStringLiteral("qv_nameKeeper");

    explicit NameKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(kName);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            connect(tabs, &QTabWidget::currentChanged, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    if (m_window)
                        nameNow(m_window);
                });
            });
        nameNow(window);
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

QString textBeside(const QWidget *w, const QWidget *window)
{
    for (QString text : {buddyLabelOf(w, window), rowLabelOf(w), groupTitleOf(w, window), tabCaptionOf(w, window)})
        if (!text.isEmpty())
            return text;
    return readable(window->windowTitle());
}

void nameControlsByTheirLabels(QWidget *window)
{
    if (!window->findChild<QObject *>(NameKeeper::kName, Qt::FindDirectChildrenOnly))
        new NameKeeper(window);
}

}  // namespace qv
