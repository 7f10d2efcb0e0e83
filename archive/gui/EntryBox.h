#pragma once

#include "archive/EntryBoxes.h"

#include <QColor>
#include <QLineEdit>

namespace qv {

// One of the 55 entry boxes of the draw editor: at most two characters, centred, in
// a large bold font. Every change of its text, typed or written by the window, keeps
// only what the box rules allow; the back colour is yellow while it has the focus
// and white otherwise; the arrow keys and Enter move between boxes or empty the box.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    EntryBox(int index, QWidget *parent = nullptr);

    // The back colour the box shows (yellow while focused, white otherwise).
    QColor backColor() const { return palette().color(QPalette::Base); }

    static QColor focusColor() { return QColor(255, 255, 0); }
    static QColor plainColor() { return QColor(255, 255, 255); }

signals:
    // A key asked to move the focus to another box (1..55).
    void moveRequested(int box);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setBackColor(const QColor &c);
    void validate(const QString &text);

    int m_index;
};

}  // namespace qv
