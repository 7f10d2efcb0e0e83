/*
 * A two-character line edit that keeps its text within the box rules and hands arrows and Enter to
 * the shared key rules. Every text change passes through validate, and leaving the box rewrites
 * the text with formatBoxOnLeave and restores the plain colour. entryKeyOutcome, given the box
 * index, key and text, says whether to empty the box, what text to leave and which box gets the
 * focus; a move is only emitted as moveRequested, and the grid carries it out.
 */
#include "archive/gui/EntryBox.h"

#include "archive/DrawValidation.h"
#include "core/Tables.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <optional>

namespace qv {

namespace {

// Return and keypad Enter both become Enter; any other key gives nullopt and keeps QLineEdit's own
// handling.
std::optional<EntryKey> entryKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EntryKey::Enter;
    case Qt::Key_Left:
        return EntryKey::Left;
    case Qt::Key_Right:
        return EntryKey::Right;
    case Qt::Key_Up:
        return EntryKey::Up;
    case Qt::Key_Down:
        return EntryKey::Down;
    default:
        return std::nullopt;
    }
}

}  // namespace

EntryBox::EntryBox(int index, QWidget *parent) : QLineEdit(parent), m_index(index)
{
    setObjectName(QStringLiteral("txtin_%1").arg(index));
    // Said as a person reads the box: the wheel of its row and its position ("Bari, 2").
    setAccessibleName(wheelName(entryBoxWheel(index)) + QStringLiteral(", ") +
                      QString::number(entryBoxPosition(index)));
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.35);
    setFont(f);
    const QFontMetrics fm(f);
    // Fixed at three digits' advance plus padding, so every box in the grid has the same size.
    setFixedSize(fm.horizontalAdvance(QStringLiteral("000")) + 14, fm.height() + 10);
    setBackColor(plainColor());
    connect(this, &QLineEdit::textChanged, this, &EntryBox::validate);
}

void EntryBox::setBackColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void EntryBox::validate(const QString &text)
{
    const QString kept = validateBoxText(text);
    // setText emits textChanged again, so the text is written only when the rules changed it.
    if (kept != text)
        setText(kept);
}

void EntryBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setBackColor(focusColor());
    // A mouse click would place the cursor after the focus arrives, so the whole
    // text is selected once the click is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
    // Selected at once as well, for focus that arrives by Tab or through the grid, where no click
    // follows.
    selectAll();
}

void EntryBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const QString formatted = formatBoxOnLeave(text());
    if (formatted != text())
        setText(formatted);
    setBackColor(plainColor());
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    const std::optional<EntryKey> key = entryKeyOf(event->key());
    // With any of these held the key stays with QLineEdit, so Shift+Left still extends a
    // selection.
    const Qt::KeyboardModifiers chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!key || event->modifiers().testAnyFlags(chords)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted, so the key does not travel on to the parent widget.
    event->accept();
    const EntryKeyOutcome out = entryKeyOutcome(m_index, *key, text());
    // An emptied box keeps the focus: the return skips the move.
    if (out.clearBox) {
        clear();
        return;
    }
    if (out.leftText != text())
        setText(out.leftText);
    // The same index means the key stays in this box, and no signal is sent.
    if (out.focusBox != m_index)
        emit moveRequested(out.focusBox);
}

}  // namespace qv
