#include "platform/gui/SpokenNames.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridModel.h"
#include "platform/gui/ValueLabelAccessible.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>

namespace qv {

namespace {

const char *const kValueLabel = "qv_valueLabel";
const char *const kNameOfItsKind = "qv_nameOfItsKind";
const char *const kWorksOn = "qv_worksOn";
const char *const kOwnName = "qv_ownName";

// A text a person reads beside a control, and the widget that shows it (a label, a group
// box; none for a tab caption or the window title).
struct Caption {
    QString text;
    QWidget *shownBy = nullptr;
    // Only the tab's caption or the window's title: nothing beside the control itself.
    bool onlyTheWhole = false;
};

// A caption as it is read: without the mnemonic marks and the surrounding blanks.
QString readable(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

// A plain label with some text: a caption, not a control that wears one, the caption
// of another control (its buddy) nor a value that changes.
Caption captionOf(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (!label || label->focusPolicy() != Qt::NoFocus || label->isHidden() || label->buddy() ||
        label->property(kValueLabel).toBool())
        return {};
    const QString text = readable(label->text());
    return {text, text.isEmpty() ? nullptr : label};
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

// Where an item (a widget or a nested layout) stands: its layout and its index there.
struct Place {
    QLayout *layout = nullptr;
    int index = -1;
};

Place placeOf(QWidget *w)
{
    QLayout *layout = w->parentWidget() ? layoutHolding(w->parentWidget()->layout(), w) : nullptr;
    return {layout, layout ? layout->indexOf(w) : -1};
}

bool isVertical(const QBoxLayout *box)
{
    return box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop;
}

// The caption of the label standing before w in its row of a layout.
Caption rowLabelOf(QWidget *w)
{
    const Place at = placeOf(w);
    if (!at.layout)
        return {};
    if (auto *form = qobject_cast<QFormLayout *>(at.layout))
        return form->labelForField(w) ? captionOf(form->labelForField(w)) : Caption();
    if (auto *grid = qobject_cast<QGridLayout *>(at.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at.index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget())
                return captionOf(item->widget());
        return {};
    }
    if (auto *box = qobject_cast<QBoxLayout *>(at.layout); box && !isVertical(box)) {
        // The item just before it, past the blank space between them.
        for (int i = at.index - 1; i >= 0; --i) {
            QLayoutItem *item = box->itemAt(i);
            if (item->spacerItem())
                continue;
            return item->widget() ? captionOf(item->widget()) : Caption();
        }
    }
    return {};
}

// A control that a label before it in its row names: one that takes the focus and is
// not said by a caption of its own.
bool isNamedByItsRowLabel(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w))
        return false;
    return qobject_cast<const FlexGrid *>(w) || (w->focusPolicy() & Qt::TabFocus);
}

// The caption that heads a row of the layout above a control: the label the row starts
// with, unless that label names the control beside it ("Anno" before its list).
Caption captionHeading(QLayout *row)
{
    auto *box = qobject_cast<QBoxLayout *>(row);
    if (!box)
        return {};
    QList<QLayoutItem *> items;
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemAt(i)->spacerItem())
            items << box->itemAt(i);
    if (items.isEmpty())
        return {};
    if (isVertical(box)) {
        // A column: what stands at its foot is just above.
        QLayoutItem *last = items.last();
        return last->widget() ? captionOf(last->widget()) : captionHeading(last->layout());
    }
    QWidget *first = items.first()->widget();
    if (!first)
        return {};
    if (items.size() > 1 && items.at(1)->widget() && isNamedByItsRowLabel(items.at(1)->widget()))
        return {};
    return captionOf(first);
}

// The layout that holds layout inner, and inner's index there.
Place placeOfLayout(QLayout *inner)
{
    auto *outer = qobject_cast<QLayout *>(inner->parent());
    if (!outer)
        return {};
    for (int i = 0; i < outer->count(); ++i)
        if (outer->itemAt(i)->layout() == inner)
            return {outer, i};
    return {};
}

// A widget whose own caption, not one above it, names what it holds: the window, a group
// box with a title and a tab page.
bool captionsWhatItHolds(const QWidget *w, const QWidget *window)
{
    if (w == window || w->isWindow())
        return true;
    if (const auto *box = qobject_cast<const QGroupBox *>(w); box && !readable(box->title()).isEmpty())
        return true;
    const QWidget *stack = w->parentWidget();
    return qobject_cast<const QStackedWidget *>(stack) && qobject_cast<const QTabWidget *>(stack->parentWidget());
}

// The caption just above the item at a place: the label before it in a column, the row
// above it in a grid, or, for the first item of a row or of a panel, the caption above
// that row or panel.
Caption captionAbove(Place at, const QWidget *window)
{
    for (int depth = 0; at.layout && depth < 12; ++depth) {
        if (auto *box = qobject_cast<QBoxLayout *>(at.layout)) {
            int before = at.index - 1;
            while (before >= 0 && box->itemAt(before)->spacerItem())
                --before;
            if (before >= 0) {
                // Something stands on its left: the row's caption is not its own.
                if (!isVertical(box))
                    return {};
                QLayoutItem *item = box->itemAt(before);
                return item->widget() ? captionOf(item->widget()) : captionHeading(item->layout());
            }
        } else if (auto *grid = qobject_cast<QGridLayout *>(at.layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at.index, &row, &column, &rowSpan, &columnSpan);
            if (row > 0) {
                // A caption heads its columns only when it is just as wide.
                QLayoutItem *item = grid->itemAtPosition(row - 1, column);
                if (!item)
                    return {};
                int aboveRow = 0, aboveColumn = 0, aboveRowSpan = 0, aboveColumnSpan = 0;
                grid->getItemPosition(grid->indexOf(item), &aboveRow, &aboveColumn, &aboveRowSpan, &aboveColumnSpan);
                if (aboveColumn != column || aboveColumnSpan != columnSpan)
                    return {};
                return item->widget() ? captionOf(item->widget()) : captionHeading(item->layout());
            }
        } else {
            return {};
        }
        // The first item of its layout: the caption above the layout is its own.
        if (Place outer = placeOfLayout(at.layout); outer.layout) {
            at = outer;
            continue;
        }
        auto *panel = qobject_cast<QWidget *>(at.layout->parent());
        if (!panel || captionsWhatItHolds(panel, window))
            return {};
        at = placeOf(panel);
    }
    return {};
}

Caption buddyLabelOf(const QWidget *w, const QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == w)
            return {readable(label->text()), label};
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

Caption groupTitleOf(const QWidget *w, const QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *box = qobject_cast<QGroupBox *>(p); box && !readable(box->title()).isEmpty())
            return {readable(box->title()), box};
    return {};
}

Caption captionBeside(QWidget *w, const QWidget *window)
{
    for (const Caption &c :
         {buddyLabelOf(w, window), rowLabelOf(w), captionAbove(placeOf(w), window), groupTitleOf(w, window),
          Caption{w->property(kNameOfItsKind).toString()}, Caption{tabCaptionOf(w, window), nullptr, true}})
        if (!c.text.isEmpty())
            return c;
    return {readable(window->windowTitle()), nullptr, true};
}

// The first captions of a grid's header row a person sees, as read: "N°, Estr, Data
// Estraz". A hidden column's caption is not read.
QString headerCaptions(const FlexGrid *grid)
{
    const FlexGridModel *model = grid->grid();
    QStringList captions;
    for (int c = 0; model->fixedRows() > 0 && c < model->cols() && captions.size() < 3; ++c) {
        if (model->colHidden(c) || model->colWidthTwips(c) == 0)
            continue;
        if (const QString text = readable(model->text(0, c)); !text.isEmpty())
            captions << text;
    }
    return captions.join(QStringLiteral(", "));
}

// The caption a button or a label shows, as read.
QString shownCaption(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return readable(b->text());
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return readable(label->text());
    return {};
}

// Whether a caption has something to say aloud: a caption of signs alone ("?", "+") does not.
bool hasWords(const QString &caption)
{
    return std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Whether Qt already says w by a caption of its own.
bool saidByItsCaption(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w))
        return hasWords(shownCaption(w));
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

// A drop-down list reaches a screen reader by the label it is "labelled by": Qt links a
// control to the labels beside it (its siblings) whose buddy it is. The label a person
// reads beside the list becomes its buddy; where that text is shown by no label of its
// own (a tab's caption, a label standing in another panel, one that is already another
// control's buddy), a hidden label beside the list carries it.
void linkToItsLabel(QComboBox *list, const Caption &beside)
{
    const QString name = list->accessibleName();
    if (name.isEmpty())
        return;
    for (QLabel *label : list->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == list)
            return;
    auto *label = qobject_cast<QLabel *>(beside.shownBy);
    if (!label || label->buddy() || label->parentWidget() != list->parentWidget()) {
        label = new QLabel(name, list->parentWidget());
        label->setObjectName(QStringLiteral("qv_spokenLabel"));
        label->hide();
    }
    label->setBuddy(list);
}

// The name a control is said by before any target is added to it.
QString ownName(QWidget *w)
{
    QString own = w->property(kOwnName).toString();
    if (own.isEmpty()) {
        own = w->accessibleName();
        if (const QString shown = shownCaption(w); own.isEmpty())
            own = hasWords(shown) ? shown : w->toolTip().simplified();
        w->setProperty(kOwnName, own);
    }
    return own;
}

// Controls that work on a bar or a grid say which, where the window holds more than one bar
// (or grid) that such controls work on.
void nameByWhatTheyWorkOn(QWidget *window)
{
    struct Worker {
        QWidget *control;
        QWidget *target;
    };
    std::array<QList<Worker>, 2> workers;  // on bars, on grids
    std::array<QSet<QWidget *>, 2> targets;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        auto *target = qobject_cast<QWidget *>(w->property(kWorksOn).value<QObject *>());
        if (!target || w->isHidden() || target->isHidden())
            continue;
        const int kind = qobject_cast<QAbstractSlider *>(target) ? 0 : 1;
        workers[kind] << Worker{w, target};
        targets[kind].insert(target);
    }
    for (int kind : {0, 1}) {
        for (const Worker &worker : workers[kind]) {
            const QString own = ownName(worker.control);
            const QString target = worker.target->accessibleName();
            const bool tell = targets[kind].size() > 1 && !own.isEmpty() && !target.isEmpty();
            worker.control->setAccessibleName(tell ? own + QStringLiteral(" (") + target + QLatin1Char(')') : own);
        }
    }
}

void nameNow(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A button keeps the blanks its caption is padded with ("RITARDI "); a screen reader
        // is given the words alone.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->accessibleName().isEmpty())
            if (const QString shown = b->text(); shown != shown.trimmed() && hasWords(shown))
                b->setAccessibleName(readable(shown));
        auto *list = qobject_cast<QComboBox *>(w);
        if (!wantsName(w)) {
            // A list named by its window is linked to a label all the same.
            if (list && !list->focusProxy() && (list->focusPolicy() & Qt::TabFocus))
                linkToItsLabel(list, captionBeside(list, window));
            continue;
        }
        // A button or a clickable label without words on it is known by its tooltip (one with
        // no tooltip either stays what it shows); the part of a control made of parts that
        // takes the focus (a calendar's days) by the name of the whole.
        const bool clicked = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w);
        Caption name{clicked ? w->toolTip().simplified() : QString()};
        if (name.text.isEmpty() && !shownCaption(w).isEmpty())
            continue;
        if (QWidget *whole = w->parentWidget(); name.text.isEmpty() && whole && whole->focusProxy() == w)
            name.text = whole->accessibleName();
        if (name.text.isEmpty())
            name = captionBeside(w, window);
        // Grids that nothing beside them names would all be said by the window's title: each
        // is told apart by the captions heading its columns.
        if (const auto *grid = qobject_cast<const FlexGrid *>(w); grid && name.onlyTheWhole)
            if (const QString headers = headerCaptions(grid); !headers.isEmpty())
                name.text = name.text.isEmpty() ? headers : name.text + QStringLiteral(": ") + headers;
        if (name.text.isEmpty())
            continue;
        w->setAccessibleName(name.text);
        if (list)
            linkToItsLabel(list, name);
    }
    nameByWhatTheyWorkOn(window);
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
    return captionBeside(const_cast<QWidget *>(w), window).text;
}

void nameControlsByTheirLabels(QWidget *window)
{
    if (!window->findChild<QObject *>(NameKeeper::kName, Qt::FindDirectChildrenOnly))
        new NameKeeper(window);
}

void setNameOfItsKind(QWidget *w, const QString &name)
{
    w->setProperty(kNameOfItsKind, name);
}

void markAsValueLabel(QLabel *label)
{
    label->setProperty(kValueLabel, true);
}

void setWorksOn(QWidget *control, QWidget *target)
{
    control->setProperty(kWorksOn, QVariant::fromValue(static_cast<QObject *>(target)));
    QObject::connect(target, &QObject::destroyed, control, [control] { control->setProperty(kWorksOn, QVariant()); });
}

void keepFromScreenReaderWhileEmpty(QLabel *label)
{
    ValueLabelAccessible::adopt(label);
}

}  // namespace qv
