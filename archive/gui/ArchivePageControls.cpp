/*
 * Small factories that give the archive pages' buttons and labels one look. Each returns a new
 * widget with no parent, which the caller must put into a layout or parent so that Qt owns and
 * deletes it.
 */
#include "archive/gui/ArchivePageControls.h"

#include "platform/gui/Buttons.h"
#include "platform/gui/Help.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace qv {

QPushButton *archiveButton(const QString &name, const QString &caption, const QString &tip)
{
    QPushButton *b = commandButton(name, caption, tip);
    // The bold font and the 30-pixel minimum height are applied on top of whatever commandButton
    // builds.
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setMinimumHeight(30);
    return b;
}

QPushButton *archiveHelpButton(const QString &name, int context)
{
    const QString tip = QStringLiteral("Help in linea");
    auto *b = new QPushButton(QStringLiteral("?"));
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFixedSize(30, 30);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: red; color: white; font-weight: bold;"
                                    " border: 1px solid #800000; }"));
    // The button is the connection's context, so the connection ends with the button; context is
    // captured by value.
    QObject::connect(b, &QPushButton::clicked, b, [b, context] { HelpButton(b, context); });
    return b;
}

QLabel *archiveLabel(const QString &name, const QString &text, const QColor &textColor, const QColor &ground, bool bold)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    QStringList style;
    // Each style part is added only for a valid colour, and padding comes only with a ground
    // colour.
    if (textColor.isValid())
        style << QStringLiteral("color: %1;").arg(textColor.name());
    if (ground.isValid())
        style << QStringLiteral("background-color: %1; padding: 2px;").arg(ground.name());
    if (bold)
        style << QStringLiteral("font-weight: bold;");
    // With no colour and no bold, no style sheet is set at all, so archiveLabel(name, text) keeps
    // the full default look.
    if (!style.isEmpty())
        l->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(style.join(QLatin1Char(' '))));
    return l;
}

}  // namespace qv
