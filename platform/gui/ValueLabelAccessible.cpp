/*
 * Gives labels passed to adopt an accessible interface that hides them from screen readers while
 * their name is empty. adopt installs a factory once and tags the label; the factory builds a
 * ValueLabelAccessible only for tagged labels, and its state marks it invisible whenever text
 * yields no name.
 */
#include "platform/gui/ValueLabelAccessible.h"

#include <QLabel>
#include <QTextDocument>

namespace qv {

namespace {

const char *const kQuietWhileEmpty = "qv_quietWhileEmpty";

QAccessibleInterface *valueLabelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && label->property(kQuietWhileEmpty).toBool() ? new ValueLabelAccessible(label) : nullptr;
}

}  // namespace

ValueLabelAccessible::ValueLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel *ValueLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}

QAccessible::State ValueLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (text(QAccessible::Name).isEmpty())
        s.invisible = true;
    return s;
}

QString ValueLabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    if (!label()->accessibleName().isEmpty())
        return label()->accessibleName();
    // Without an accessible name the shown text is used, rich text reduced to plain text so markup
    // is not read aloud.
    QString shown = label()->text();
    if (label()->textFormat() == Qt::RichText ||
        (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    // simplified collapses blanks, so a label showing only spaces counts as empty and stays
    // invisible.
    return shown.simplified();
}

void ValueLabelAccessible::adopt(QLabel *label)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(valueLabelFactory);
    }
    label->setProperty(kQuietWhileEmpty, true);
    // An interface made before (the label was shown to a screen reader) is not this one:
    // the next question makes it anew.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ValueLabelAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace qv
