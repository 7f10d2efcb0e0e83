/*
 * Turns a window into text lines that read as what a person sees: the title, where focus is, and
 * each visible control with its value, state and any look that differs from the default.
 * snapshotLines builds a Walker for the window and runs it. The Walker goes depth-first through
 * child widgets, picks one branch per control type, and indents two spaces per level. Large grids,
 * item views and long texts keep only their start and end, and an FNV-1a checksum stands for the
 * rest, so a change in the cut part still changes the output. Colours go through colourName, so
 * known colours are written by name.
 */
#include "tests/tours/support/WindowSnapshot.h"

#include "ambata/gui/AmbateFrmNNDelayChart.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridModel.h"
#include "platform/gui/GridView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <cstdint>
#include <utility>
#include <vector>

namespace qv::test {

namespace {

// Grids larger than this keep their first and last rows or columns; a checksum stands for the rest.
constexpr int kHeadRows = 8;
// A cut starts only above head plus tail plus 2, so it always folds at least three rows or
// columns. For example, 20 data rows show rows 0 to 7 and 16 to 19, and rows 8 to 15 become one
// summary line.
constexpr int kTailRows = 4;
constexpr int kHeadCols = 10;
constexpr int kTailCols = 4;
// Texts longer than this (help pages, long lists) are shown by their start and a checksum.
constexpr int kLongText = 400;

// FNV-1a over the text: the same on every machine and run.
class Checksum {
public:
    // Mixes in each 16-bit UTF-16 unit of the text: xor first, then multiply by the 32-bit FNV
    // prime. A separator step follows each call, so several add calls hash the parts and where
    // they split.
    void add(const QString &s)
    {
        for (const QChar ch : s) {
            m_h ^= ch.unicode();
            m_h *= 16777619u;
        }
        m_h ^= 0x1f;  // a separator, so "ab","c" and "a","bc" differ
        m_h *= 16777619u;
    }
    // Always gives eight lowercase hex digits, zero-padded, so a small hash such as 0x1a2b reads
    // as "00001a2b".
    QString hex() const { return QStringLiteral("%1").arg(m_h, 8, 16, QLatin1Char('0')); }

private:
    // Starts at the 32-bit FNV offset basis. Each Checksum begins fresh, so folded parts never
    // share state.
    std::uint32_t m_h = 2166136261u;
};

// The backslash is escaped first; otherwise the backslashes added for newline, tab and quote would
// be doubled. For example, say "hi" becomes "say \"hi\"". A newline becomes \n, so each snapshot
// entry stays on one line.
QString quoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Texts of up to 400 characters are quoted whole. A 1000-character text shows its first 400
// characters, then "... (1000 characters #xxxxxxxx)". The checksum covers the whole text, not only
// the dropped part.
QString longText(const QString &s)
{
    if (s.size() <= kLongText)
        return quoted(s);
    Checksum sum;
    sum.add(s);
    return quoted(s.left(kLongText)) + QStringLiteral("... (%1 characters #%2)").arg(s.size()).arg(sum.hex());
}

// Gives an empty result or a space plus the name, so callers write "edit" or "edit amount" with no
// extra space when unnamed.
QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString() : QLatin1Char(' ') + w->objectName();
}

// The states a person can tell apart on any control.
QString stateOf(const QWidget *w)
{
    QString out;
    if (!w->isEnabled())
        out += QStringLiteral(" disabled");
    // The style sheet is simplified, so line breaks and spacing inside it don't change the
    // snapshot.
    if (!w->styleSheet().isEmpty())
        out += QStringLiteral(" css=") + quoted(w->styleSheet().simplified());
    return out;
}

// The colours a label or control shows that differ from what the style gives by default.
QString paletteOf(const QWidget *w)
{
    QString out;
    // The application palette for this widget's class is the default it is compared with, so only
    // colours the window set itself are reported.
    const QPalette defaults = QApplication::palette(w);
    const QPalette &p = w->palette();
    if (p.color(QPalette::WindowText) != defaults.color(QPalette::WindowText))
        out += QStringLiteral(" fg=") + colourName(p.color(QPalette::WindowText));
    // The window colour only counts when the widget fills its own background; otherwise that
    // colour is never painted.
    if (w->autoFillBackground() && p.color(QPalette::Window) != defaults.color(QPalette::Window))
        out += QStringLiteral(" bg=") + colourName(p.color(QPalette::Window));
    if (p.color(QPalette::Base) != defaults.color(QPalette::Base))
        out += QStringLiteral(" base=") + colourName(p.color(QPalette::Base));
    if (p.color(QPalette::Button) != defaults.color(QPalette::Button))
        out += QStringLiteral(" button=") + colourName(p.color(QPalette::Button));
    // Bold is compared with the application font for the same widget class, so a font that is bold
    // by default adds nothing.
    if (w->font().bold() != QApplication::font(w).bold())
        out += w->font().bold() ? QStringLiteral(" bold") : QStringLiteral(" plain");
    return out;
}

// The text colours and weight a window gives a drop-down list, where they differ from
// what the style gives by default.
QString comboLookOf(const QComboBox *b)
{
    // Like paletteOf, but for a combo box the text and button-text roles carry the look, so those
    // are compared with the defaults instead.
    QString out;
    const QPalette defaults = QApplication::palette(b);
    if (b->palette().color(QPalette::Text) != defaults.color(QPalette::Text))
        out += QStringLiteral(" text=") + colourName(b->palette().color(QPalette::Text));
    if (b->palette().color(QPalette::ButtonText) != defaults.color(QPalette::ButtonText))
        out += QStringLiteral(" buttontext=") + colourName(b->palette().color(QPalette::ButtonText));
    if (b->font().bold() != QApplication::font(b).bold())
        out += b->font().bold() ? QStringLiteral(" bold") : QStringLiteral(" plain");
    return out;
}

QString scrollOf(const QAbstractScrollArea *area)
{
    // Writes value over maximum, for example " v-scroll=30/120", which shows both that the view
    // scrolls and how far down it stands.
    QString out;
    const QScrollBar *v = area->verticalScrollBar();
    const QScrollBar *h = area->horizontalScrollBar();
    // A range of a pixel or two is the rounding of an area sized to what it holds (it
    // comes and goes with the order of layout passes), not a list a person scrolls.
    if (v && v->maximum() > 2)
        out += QStringLiteral(" v-scroll=%1/%2").arg(v->value()).arg(v->maximum());
    if (h && h->maximum() > 2)
        out += QStringLiteral(" h-scroll=%1/%2").arg(h->value()).arg(h->maximum());
    return out;
}

// How a control is named inside a layout's line: by its name, else by what it reads.
QString itemName(const QWidget *w)
{
    // Label and button texts are cut to 20 characters so long captions don't swamp the layout
    // line; an unnamed, textless control falls back to its class name.
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        return quoted(l->text().left(20));
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return quoted(b->text().left(20));
    return QString::fromLatin1(w->metaObject()->className());
}

// Where a label's text stands in its box, when not at the left as a label's usually does.
QString placedText(const QLabel *l)
{
    // Centring is tested first, so a label with both centre and right bits reads as centred; a
    // left or default alignment adds nothing.
    const Qt::Alignment across = l->alignment() & Qt::AlignHorizontal_Mask;
    if (across & Qt::AlignHCenter)
        return QStringLiteral(" centred");
    return across & Qt::AlignRight ? QStringLiteral(" at right") : QString();
}

// Each flag set adds one letter in the fixed order L R C T B M. For example, AlignRight with
// AlignVCenter gives "/RM". No alignment gives an empty string, so default items add nothing.
QString alignmentOf(Qt::Alignment a)
{
    QString out;
    const std::pair<Qt::AlignmentFlag, char> flags[] = {{Qt::AlignLeft, 'L'},    {Qt::AlignRight, 'R'},
                                                        {Qt::AlignHCenter, 'C'}, {Qt::AlignTop, 'T'},
                                                        {Qt::AlignBottom, 'B'},  {Qt::AlignVCenter, 'M'}};
    for (const auto &[flag, code] : flags)
        if (a & flag)
            out += QLatin1Char(code);
    return out.isEmpty() ? out : QLatin1Char('/') + out;
}

// Where each control stands in its layout and which ones take the room to spare: what a
// person sees of a window's arrangement, without pixels or fonts.
QString layoutOf(QLayout *layout)
{
    // Recurses into nested layouts, so one line shows the whole tree. For example, a horizontal
    // box with a label "Name" and an edit named amount with stretch 1 reads row("Name" amount*1).
    // An item that is none of widget, layout or spacer contributes only its alignment.
    QStringList items;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    auto *box = qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        QString text;
        if (QWidget *w = item->widget())
            text = itemName(w);
        else if (QLayout *inner = item->layout())
            text = layoutOf(inner);
        else if (item->spacerItem())
            text = item->expandingDirections() ? QStringLiteral("<stretch>") : QStringLiteral("<space>");
        text += alignmentOf(item->alignment());
        // Grid items carry their row and column, and a span only when it is not 1x1. For example,
        // a widget at row 2, column 0 spanning two columns reads @2,0+1x2.
        if (grid) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            text += QStringLiteral("@%1,%2").arg(r).arg(c);
            if (rs != 1 || cs != 1)
                text += QStringLiteral("+%1x%2").arg(rs).arg(cs);
        } else if (box && box->stretch(i) != 0) {
            text += QStringLiteral("*%1").arg(box->stretch(i));
        }
        items << text;
    }
    // Any layout that is neither a grid nor a box, such as a form layout, keeps the kind "form".
    QString kind = QStringLiteral("form");
    if (grid) {
        kind = QStringLiteral("grid");
        QStringList grows;
        // Only rows and columns with a stretch factor are listed after the items, for example
        // "row2*1 col1*3", because those take the spare room.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->rowStretch(r) != 0)
                grows << QStringLiteral("row%1*%2").arg(r).arg(grid->rowStretch(r));
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->columnStretch(c) != 0)
                grows << QStringLiteral("col%1*%2").arg(c).arg(grid->columnStretch(c));
        if (!grows.isEmpty())
            items << grows.join(QLatin1Char(' '));
    } else if (box) {
        // Only the two horizontal directions count as a row; top-to-bottom and bottom-to-top are
        // both a column.
        const bool across = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        kind = across ? QStringLiteral("row") : QStringLiteral("column");
    }
    return kind + QLatin1Char('(') + items.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Equal neighbours written once with their count: "C*12 L".
QString runs(const QStringList &items)
{
    // Only neighbours fold: ["C","C","C","L"] gives "C*3 L", while "L C L" stays as three entries.
    // An empty list gives an empty string.
    QStringList out;
    for (qsizetype i = 0; i < items.size();) {
        qsizetype j = i;
        while (j < items.size() && items[j] == items[i])
            ++j;
        out << (j - i > 1 ? QStringLiteral("%1*%2").arg(items[i]).arg(j - i) : items[i]);
        i = j;
    }
    return out.join(QLatin1Char(' '));
}

// How the shown columns of a grid read: their alignment (as the first data row has it)
// and their widths in twips ("-" where the grid's default width holds).
QString columnsOf(const FlexGridModel &m, const std::vector<int> &cols)
{
    // Alignment is read from the first non-fixed row when one exists, else from row 0. The caller
    // only asks when the model has at least one row.
    const int row = m.rows() > m.fixedRows() ? m.fixedRows() : 0;
    QStringList align, widths;
    for (const int c : cols) {
        const auto a = Qt::Alignment(m.data(m.index(row, c), Qt::TextAlignmentRole).toInt());
        align << (a & Qt::AlignRight     ? QStringLiteral("R")
                  : a & Qt::AlignHCenter ? QStringLiteral("C")
                                         : QStringLiteral("L"));
        // A negative width in twips means the column keeps the grid's default width, written as
        // "-".
        const int tw = m.colWidthTwips(c);
        widths << (tw < 0 ? QStringLiteral("-") : QString::number(tw));
    }
    return QStringLiteral("columns [%1] widths [%2]").arg(runs(align), runs(widths));
}

class Walker {
public:
    // A throwaway 2x2 model with one fixed row gives the colours a fresh model paints in fixed and
    // data cells. cellText then reports a cell's background only where it differs from these.
    explicit Walker(QWidget *window) : m_window(window)
    {
        FlexGridModel probe;
        probe.setRows(2);
        probe.setCols(2);
        probe.setFixedRows(1);
        m_fixedBack = probe.backColor(0, 0);
        m_dataBack = probe.backColor(1, 1);
    }

    QStringList run()
    {
        // The first line is always the window with its name and title. "not shown" and the focus
        // line follow only when they apply. Focus is reported only when the focused widget is the
        // window or inside it.
        QString title = m_window->windowTitle();
        m_out << QStringLiteral("window%1 %2").arg(nameOf(m_window), quoted(title));
        // A window that closed itself (the start window after "PROCEDI") is seen no more.
        if (!m_window->isVisible())
            m_out << QStringLiteral("not shown");
        if (QWidget *f = QApplication::focusWidget(); f && (f == m_window || m_window->isAncestorOf(f)))
            m_out << QStringLiteral("focus %1").arg(describeBriefly(f));
        children(m_window, 0);
        return m_out;
    }

private:
    // Prefers the object name, then a button's text, then the class name plus the nearest named
    // ancestor below the window, for example "QLineEdit in panel". This keeps the focus line
    // readable for unnamed controls.
    QString describeBriefly(const QWidget *w) const
    {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            return QStringLiteral("button ") + quoted(b->text());
        QString path = QString::fromLatin1(w->metaObject()->className());
        for (const QWidget *p = w->parentWidget(); p && p != m_window; p = p->parentWidget())
            if (!p->objectName().isEmpty())
                return path + QStringLiteral(" in ") + p->objectName();
        return path;
    }

    // Indents two spaces per depth level, so nesting in the output follows nesting in the widget
    // tree.
    void line(int depth, const QString &text) { m_out << QString(depth * 2, QLatin1Char(' ')) + text; }

    // The parent's layout line comes first, then the splitter parts if the parent is a splitter,
    // then each child widget in QObject child order. Children that are windows of their own, such
    // as dialogs, are skipped because they are separate windows.
    void children(QWidget *parent, int depth)
    {
        if (QLayout *l = parent->layout())
            line(depth, QStringLiteral("layout ") + layoutOf(l));
        if (auto *split = qobject_cast<QSplitter *>(parent)) {
            QStringList parts;
            for (int i = 0; i < split->count(); ++i) {
                const QSizePolicy p = split->widget(i)->sizePolicy();
                // A splitter part's stretch is read from its size policy along the splitter's
                // orientation, so a horizontal splitter uses horizontal stretch.
                const int grows = split->orientation() == Qt::Horizontal ? p.horizontalStretch() : p.verticalStretch();
                parts << itemName(split->widget(i)) + (grows ? QStringLiteral("*%1").arg(grows) : QString());
            }
            line(depth, QStringLiteral("split(%1)").arg(parts.join(QLatin1Char(' '))));
        }
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
                widget(w, depth);
    }

    // Filters out parts the toolkit or the grid build for themselves, plus menus, so snapshots
    // show only what the window lays out.
    static bool internal(const QWidget *w)
    {
        return qobject_cast<const QSplitterHandle *>(w) || qobject_cast<const QMenu *>(w) ||
               qobject_cast<const QMenuBar *>(w) || dynamic_cast<const GridPane *>(w) ||
               w->objectName().startsWith(QLatin1String("qt_")) ||
               w->objectName().startsWith(QLatin1String("qv_"));  // labels only a screen reader reads
    }

    void widget(QWidget *w, int depth)
    {
        if (internal(w))
            return;
        // isVisibleTo judges against the window, not the screen, so a window that is not yet shown
        // still lists its controls.
        if (!w->isVisibleTo(m_window)) {
            // A control hidden by its window is something a person would miss; pages of a
            // stack and unnamed helpers are not.
            QWidget *p = w->parentWidget();
            // Only named controls whose parent is visible are listed as hidden, so the children of
            // a hidden container are not listed one by one.
            if (!w->objectName().isEmpty() && p && p->isVisibleTo(m_window) && !qobject_cast<QStackedWidget *>(p))
                line(depth, QStringLiteral("hidden %1").arg(w->objectName()));
            return;
        }
        // The order of these tests matters, since each branch returns. ColorLabel is tested before
        // QLabel because placedText takes it as a QLabel. Branches that return without walking
        // children, such as spin box and combo box, keep their inner editors out of the output.
        if (auto *g = qobject_cast<FlexGrid *>(w))
            return flexGrid(g, depth);
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return itemView(v, depth);
        if (auto *t = qobject_cast<QTabWidget *>(w))
            return tabs(t, depth);
        // The month and year shown are the calendar page in view, which can differ from the
        // selected date's month.
        if (auto *c = qobject_cast<QCalendarWidget *>(w))
            return line(depth, QStringLiteral("calendar%1 %2 page %3/%4%5")
                                   .arg(nameOf(c), c->selectedDate().toString(QStringLiteral("dd/MM/yyyy")))
                                   .arg(c->monthShown())
                                   .arg(c->yearShown())
                                   .arg(stateOf(c)));
        if (auto *b = qobject_cast<QComboBox *>(w)) {
            line(depth, QStringLiteral("combo%1 %2 (%3 of %4)%5")
                            .arg(nameOf(b), quoted(b->currentText()))
                            .arg(b->currentIndex())
                            .arg(b->count())
                            .arg(stateOf(b) + comboLookOf(b)));
            return;
        }
        if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            return line(depth, QStringLiteral("spin%1 %2%3").arg(nameOf(s), quoted(s->text()), stateOf(s)));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return line(depth,
                        QStringLiteral("edit%1 %2%3%4%5")
                            .arg(nameOf(e), quoted(e->text()),
                                 e->isReadOnly() ? QStringLiteral(" read-only") : QString(), stateOf(e), paletteOf(e)));
        if (auto *t = qobject_cast<QTextEdit *>(w))
            return line(
                depth,
                QStringLiteral("text%1 %2%3%4").arg(nameOf(t), longText(t->toPlainText()), scrollOf(t), stateOf(t)));
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            return line(
                depth,
                QStringLiteral("text%1 %2%3%4").arg(nameOf(t), longText(t->toPlainText()), scrollOf(t), stateOf(t)));
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            QString text = b->text();
            // An icon-only button is read by its tooltip, so it still has a name a person could go
            // by.
            if (text.isEmpty())
                text = b->toolTip();
            line(depth, QStringLiteral("button%1 %2%3%4%5")
                            .arg(nameOf(b), quoted(text),
                                 b->isCheckable() ? (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                                  : QString(),
                                 stateOf(b), paletteOf(b)));
            return;
        }
        if (auto *c = qobject_cast<ColorLabel *>(w)) {
            line(depth, QStringLiteral("colorlabel%1 %2%3 bg=%4%5%6%7")
                            .arg(nameOf(c), quoted(c->text()), placedText(c), colourName(c->backColor()),
                                 c->isCheckable() ? (c->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                                  : QString(),
                                 stateOf(c), paletteOf(c)));
            return;
        }
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // An unnamed label with no text and no picture is filler in the layout and adds no
            // line.
            if (l->text().isEmpty() && l->objectName().isEmpty() && l->pixmap().isNull())
                return;
            QString text = l->text();
            if (text.isEmpty() && !l->pixmap().isNull())
                text = QStringLiteral("<picture>");
            line(depth, QStringLiteral("label%1 %2%3%4%5")
                            .arg(nameOf(l), longText(text), placedText(l), stateOf(l), paletteOf(l)));
            return;
        }
        if (auto *p = qobject_cast<QProgressBar *>(w))
            return line(depth, QStringLiteral("progress%1 %2 of %3..%4%5")
                                   .arg(nameOf(p))
                                   .arg(p->value())
                                   .arg(p->minimum())
                                   .arg(p->maximum())
                                   .arg(stateOf(p)));
        if (auto *s = qobject_cast<QAbstractSlider *>(w))
            return line(depth, QStringLiteral("bar%1 %2 of %3..%4%5")
                                   .arg(nameOf(s))
                                   .arg(s->value())
                                   .arg(s->minimum())
                                   .arg(s->maximum())
                                   .arg(stateOf(s)));
        if (auto *c = qobject_cast<AmbateFrmNNDelayChart *>(w))
            return line(depth, QStringLiteral("chart%1 %2 bg=%3")
                                   .arg(nameOf(c), c->isEmpty() ? QStringLiteral("empty") : quoted(c->title()),
                                        colourName(c->palette().color(c->backgroundRole()))));
        // The sub-window list is empty when no sub-window exists, so the loop never runs and the
        // last stacking entry is never asked for.
        if (auto *a = qobject_cast<QMdiArea *>(w)) {
            // The windows inside are snapshot on their own; the area tells which are open,
            // in the order they opened, and which one stands in front.
            const QList<QMdiSubWindow *> stacked = a->subWindowList(QMdiArea::StackingOrder);
            QStringList open;
            // Listed in creation order, so the line doesn't change when the user only brings
            // another window to the front. The front-most window, the last in stacking order, is
            // marked instead.
            for (QMdiSubWindow *s : a->subWindowList(QMdiArea::CreationOrder))
                if (s->isVisible())
                    open << quoted(s->windowTitle()) + (s == stacked.last() ? QStringLiteral(" (front)") : QString());
            return line(depth, QStringLiteral("windows%1 [%2]").arg(nameOf(a), open.join(QStringLiteral(", "))));
        }
        if (auto *g = qobject_cast<QGroupBox *>(w)) {
            line(depth, QStringLiteral("group%1 %2%3%4")
                            .arg(nameOf(g), quoted(g->title()),
                                 g->isCheckable() ? (g->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                                  : QString(),
                                 stateOf(g)));
            // The group's contents go one level deeper, under the group line.
            return children(g, depth + 1);
        }
        // Only the inner widget is walked, at the same depth, so the area's viewport and scroll
        // bars never appear.
        if (auto *s = qobject_cast<QScrollArea *>(w)) {
            if (QWidget *inner = s->widget())
                widget(inner, depth);
            return;
        }
        // Only the current page of a stack is walked; other pages are neither listed nor reported
        // as hidden.
        if (auto *s = qobject_cast<QStackedWidget *>(w)) {
            if (QWidget *page = s->currentWidget())
                widget(page, depth);
            return;
        }
        // A plain container: what matters is what it holds, and whether it is usable.
        if (!w->isEnabled() && !w->objectName().isEmpty())
            line(depth, QStringLiteral("area %1 disabled").arg(w->objectName()));
        // A plain container gets a line only when it paints a look that differs from the defaults
        // or is disabled and named. Otherwise its children come at the same depth, so bare
        // containers add no indentation.
        if (w->autoFillBackground() || !w->styleSheet().isEmpty()) {
            const QString look = paletteOf(w) + stateOf(w);
            if (!look.isEmpty())
                line(depth, QStringLiteral("area%1%2").arg(nameOf(w), look));
        }
        children(w, depth);
    }

    // Lists every caption with its disabled or hidden marks. The head gives the current index and
    // caption. Only the current page is walked, one level deeper.
    void tabs(QTabWidget *t, int depth)
    {
        QStringList captions;
        for (int i = 0; i < t->count(); ++i) {
            QString c = t->tabText(i);
            if (!t->isTabEnabled(i))
                c += QStringLiteral(" (disabled)");
            if (!t->isTabVisible(i))
                c += QStringLiteral(" (hidden)");
            captions << c;
        }
        line(depth, QStringLiteral("tabs%1 page %2 %3 of [%4]%5")
                        .arg(nameOf(t))
                        .arg(t->currentIndex())
                        .arg(quoted(t->tabText(t->currentIndex())), captions.join(QStringLiteral(" | ")), stateOf(t)));
        if (QWidget *page = t->currentWidget())
            widget(page, depth + 1);
    }

    // The background is compared with the probe's default for fixed or data cells, chosen by
    // whether the cell lies in a fixed row or column. Black or unset text colour is left out. A
    // flood of 37.5 in Green reads "flood:37.5%Green".
    QString cellText(const FlexGridModel &m, int r, int c) const
    {
        QString out = quoted(m.text(r, c));
        QStringList look;
        const bool fixed = r < m.fixedRows() || c < m.fixedCols();
        const QColor back = m.backColor(r, c);
        if (back != (fixed ? m_fixedBack : m_dataBack))
            look << colourName(back);
        const QColor fore = m.foreColor(r, c);
        if (fore.isValid() && fore != QColor(Qt::black))
            look << QStringLiteral("fg:") + colourName(fore);
        if (m.bold(r, c))
            look << QStringLiteral("b");
        if (const double flood = m.floodPercent(r, c); flood > 0)
            look << QStringLiteral("flood:%1%%2").arg(flood, 0, 'f', 1).arg(colourName(m.floodColor(r, c)));
        if (!look.isEmpty())
            out += QLatin1Char('{') + look.join(QLatin1Char(' ')) + QLatin1Char('}');
        return out;
    }

    void flexGrid(FlexGrid *g, int depth)
    {
        // Only visible rows and columns are walked. The head line still gives the model's full
        // size, with the hidden counts added.
        const FlexGridModel &m = *g->grid();
        std::vector<int> cols;
        for (int c = 0; c < m.cols(); ++c)
            if (!m.colHidden(c))
                cols.push_back(c);
        std::vector<int> rows;
        for (int r = 0; r < m.rows(); ++r)
            if (!m.rowHidden(r))
                rows.push_back(r);
        QString head = QStringLiteral("grid%1 %2x%3 fixed %4/%5")
                           .arg(nameOf(g))
                           .arg(m.rows())
                           .arg(m.cols())
                           .arg(m.fixedRows())
                           .arg(m.fixedCols());
        if (rows.size() != static_cast<std::size_t>(m.rows()))
            head += QStringLiteral(" rows hidden %1").arg(m.rows() - static_cast<int>(rows.size()));
        if (cols.size() != static_cast<std::size_t>(m.cols()))
            head += QStringLiteral(" cols hidden %1").arg(m.cols() - static_cast<int>(cols.size()));
        // The current cell is reported only when the grid has one (row 0 or more). The top row is
        // reported only when the vertical scroll range exceeds 2, the same threshold scrollOf
        // uses.
        if (g->row() >= 0)
            head += QStringLiteral(" current %1,%2").arg(g->row()).arg(g->col());
        if (g->verticalScrollBar()->maximum() > 2)
            head += QStringLiteral(" top %1").arg(g->topRow());
        head += scrollOf(g) + stateOf(g);
        line(depth, head);
        if (!cols.empty() && m.rows() > 0)
            line(depth + 1, columnsOf(m, cols));

        // The rows shown: fixed rows, the first and the last data rows.
        const int fixedShown =
            static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](int r) { return r < m.fixedRows(); }));
        const int dataShown = static_cast<int>(rows.size()) - fixedShown;
        // Visible rows are in ascending order, so fixed rows come first and dataIndex counts from
        // the first data row. With 2 fixed rows and 30 data rows, data indices 8 to 25 fold: 18
        // rows, summed when dataIndex reaches 25.
        const bool cutRows = dataShown > kHeadRows + kTailRows + 2;
        const bool cutCols = static_cast<int>(cols.size()) > kHeadCols + kTailCols + 2;
        Checksum restRows;
        int restCount = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = rows[i];
            const int dataIndex = static_cast<int>(i) - fixedShown;
            if (cutRows && dataIndex >= kHeadRows && dataIndex < dataShown - kTailRows) {
                for (int c : cols)
                    restRows.add(cellText(m, r, c));
                ++restCount;
                if (dataIndex == dataShown - kTailRows - 1)
                    line(depth + 1, QStringLiteral("... %1 rows #%2").arg(restCount).arg(restRows.hex()));
                continue;
            }
            QStringList cells;
            Checksum restCols;
            for (std::size_t k = 0; k < cols.size(); ++k) {
                const int kk = static_cast<int>(k);
                // Cutting counts positions among visible columns, not model column numbers. With
                // 20 visible columns, positions 10 to 15 become "... 6 cols #..." and positions 0
                // to 9 and 16 to 19 stay.
                if (cutCols && kk >= kHeadCols && kk < static_cast<int>(cols.size()) - kTailCols) {
                    restCols.add(cellText(m, r, cols[k]));
                    if (kk == static_cast<int>(cols.size()) - kTailCols - 1)
                        cells << QStringLiteral("... %1 cols #%2")
                                     .arg(static_cast<int>(cols.size()) - kHeadCols - kTailCols)
                                     .arg(restCols.hex());
                    continue;
                }
                cells << cellText(m, r, cols[k]);
            }
            // The row label is the model's row number, so hidden rows leave gaps in the r numbers.
            line(depth + 1, QStringLiteral("r%1: %2").arg(r).arg(cells.join(QStringLiteral(" | "))));
        }
    }

    // Views over models of their own (strips, maps, lists): what their model shows.
    void itemView(QAbstractItemView *v, int depth)
    {
        // A view without a model reports 0x0 and stops after the head and overlay lines.
        QAbstractItemModel *m = v->model();
        QString head =
            QStringLiteral("view%1 %2x%3").arg(nameOf(v)).arg(m ? m->rowCount() : 0).arg(m ? m->columnCount() : 0);
        if (v->currentIndex().isValid())
            head += QStringLiteral(" current %1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column());
        if (auto *t = qobject_cast<QTableView *>(v); t && !t->showGrid())
            head += QStringLiteral(" no-lines");
        head += scrollOf(v) + stateOf(v);
        line(depth, head);
        // A caption the window lays over the view itself (a corner over the headers): its
        // text and where it stands on the view.
        for (QObject *o : v->children())
            if (auto *over = qobject_cast<QLabel *>(o); over && !over->objectName().isEmpty() && over->isVisibleTo(v)) {
                const QRect r = over->geometry();
                line(depth + 1, QStringLiteral("over %1 %2 at %3,%4 %5x%6%7")
                                    .arg(over->objectName(), quoted(over->text()))
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(paletteOf(over)));
            }
        if (!m)
            return;
        const int rows = m->rowCount(), cols = m->columnCount();
        const bool cutRows = rows > kHeadRows + kTailRows + 2;
        const bool cutCols = cols > kHeadCols + kTailCols + 2;
        // Background and foreground are reported only when the model supplies them. Selection
        // comes from the view's selection model, so two views over one model can differ.
        auto cell = [&](int r, int c) {
            const QModelIndex i = m->index(r, c);
            QString out = quoted(i.data(Qt::DisplayRole).toString());
            QStringList look;
            if (const QVariant b = i.data(Qt::BackgroundRole); b.isValid())
                look << colourName(b.value<QBrush>().color());
            if (const QVariant f = i.data(Qt::ForegroundRole); f.isValid())
                look << QStringLiteral("fg:") + colourName(f.value<QBrush>().color());
            if (const QVariant f = i.data(Qt::FontRole); f.isValid() && f.value<QFont>().bold())
                look << QStringLiteral("b");
            if (v->selectionModel() && v->selectionModel()->isSelected(i))
                look << QStringLiteral("selected");
            if (!look.isEmpty())
                out += QLatin1Char('{') + look.join(QLatin1Char(' ')) + QLatin1Char('}');
            return out;
        };
        // Headers are written only for a table view whose horizontal header is visible. Columns
        // fold the same way as in the rows below, so heads and cells line up.
        if (auto *h = qobject_cast<QTableView *>(v); h && h->horizontalHeader()->isVisible()) {
            // The heads of a wide view are cut as its rows are.
            QStringList heads;
            Checksum restHeads;
            for (int c = 0; c < cols; ++c) {
                const QString head = quoted(m->headerData(c, Qt::Horizontal).toString());
                if (cutCols && c >= kHeadCols && c < cols - kTailCols) {
                    restHeads.add(head);
                    if (c == cols - kTailCols - 1)
                        heads
                            << QStringLiteral("... %1 cols #%2").arg(cols - kHeadCols - kTailCols).arg(restHeads.hex());
                    continue;
                }
                heads << head;
            }
            line(depth + 1, QStringLiteral("head: ") + heads.join(QStringLiteral(" | ")));
        }
        // A named label laid over the view (a corner cell that names the rows) is read with it.
        for (QLabel *l : v->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (!l->objectName().isEmpty())
                widget(l, depth + 1);
        Checksum restRows;
        // Rows fold like the grid's. For example, 50 rows show rows 0 to 7 and 46 to 49, and a
        // summary of 38 rows follows row 45.
        for (int r = 0; r < rows; ++r) {
            if (cutRows && r >= kHeadRows && r < rows - kTailRows) {
                for (int c = 0; c < cols; ++c)
                    restRows.add(cell(r, c));
                if (r == rows - kTailRows - 1)
                    line(depth + 1,
                         QStringLiteral("... %1 rows #%2").arg(rows - kHeadRows - kTailRows).arg(restRows.hex()));
                continue;
            }
            QStringList cells;
            Checksum restCols;
            for (int c = 0; c < cols; ++c) {
                if (cutCols && c >= kHeadCols && c < cols - kTailCols) {
                    restCols.add(cell(r, c));
                    if (c == cols - kTailCols - 1)
                        cells
                            << QStringLiteral("... %1 cols #%2").arg(cols - kHeadCols - kTailCols).arg(restCols.hex());
                    continue;
                }
                cells << cell(r, c);
            }
            line(depth + 1, QStringLiteral("r%1: %2").arg(r).arg(cells.join(QStringLiteral(" | "))));
        }
    }

    // Not owned by the Walker.
    QWidget *m_window;
    // run appends to this list, so each Walker serves one run, as snapshotLines uses it.
    QStringList m_out;
    QColor m_fixedBack;
    QColor m_dataBack;
};

}  // namespace

// Colours are matched by RGB only. A colour that is not fully opaque gets its alpha added, for
// example "Red/a128". An invalid colour gives "none", and an unknown one gives its #rrggbb name.
// The first entry with a matching RGB wins.
QString colourName(const QColor &c)
{
    static const std::vector<std::pair<QColor, QString>> names = {
        {Palette::LightYellow, QStringLiteral("LightYellow")},
        {Palette::Yellow, QStringLiteral("Yellow")},
        {Palette::LightGreen, QStringLiteral("LightGreen")},
        {Palette::Green, QStringLiteral("Green")},
        {Palette::DarkGreen, QStringLiteral("DarkGreen")},
        {Palette::LightOrange, QStringLiteral("LightOrange")},
        {Palette::Orange, QStringLiteral("Orange")},
        {Palette::DarkOrange, QStringLiteral("DarkOrange")},
        {Palette::LightRed, QStringLiteral("LightRed")},
        {Palette::Salmon, QStringLiteral("Salmon")},
        {Palette::LightBlue, QStringLiteral("LightBlue")},
        {Palette::Blue, QStringLiteral("Blue")},
        {Palette::LightCyan, QStringLiteral("LightCyan")},
        {Palette::Cyan, QStringLiteral("Cyan")},
        {Palette::SelectGreen, QStringLiteral("SelectGreen")},
        {Palette::SelectYellow, QStringLiteral("SelectYellow")},
        {Palette::White, QStringLiteral("White")},
        {Palette::SelectAllFace, QStringLiteral("SelectAllFace")},
        {Palette::Red, QStringLiteral("Red")},
        {Palette::DarkBlue, QStringLiteral("DarkBlue")},
        {Palette::BrightBlue, QStringLiteral("BrightBlue")},
        {Palette::BrightCyan, QStringLiteral("BrightCyan")},
        {QColor(0, 0, 0), QStringLiteral("Black")},
        {QColor(224, 224, 224), QStringLiteral("FixedGrey")},
    };
    if (!c.isValid())
        return QStringLiteral("none");
    for (const auto &[colour, name] : names)
        if (colour.rgb() == c.rgb())
            return c.alpha() == 255 ? name : QStringLiteral("%1/a%2").arg(name).arg(c.alpha());
    return c.name();
}

// A new Walker per call, so lines from an earlier snapshot never carry over.
QStringList snapshotLines(QWidget *window)
{
    return Walker(window).run();
}

}  // namespace qv::test
