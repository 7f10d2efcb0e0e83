#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>

namespace qv {

// A small label whose back colour is state: the colour is kept as data, painted from
// it, and read back with backColor(). A left click emits clicked().
//
// A label that something listens to for clicks is a control: Tab reaches it (a click
// still leaves the focus where it was), Space and Return click it, it shows a focus
// frame while it has the focus, and a screen reader hears it as a button, or as a
// check box that is checked or not when it is checkable, and is told when it turns.
class ColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColorLabel(QWidget *parent = nullptr);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);

    // Whether something listens to clicked().
    bool isControl() const { return m_control; }

    // A checkable label stands for a choice that its owner turns on a click; the owner
    // keeps it here and paints the label from it.
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isCheckable() const { return m_checkable; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    // Makes the arrow keys walk labels in their order: Left and Up go to the one before,
    // Right and Down to the one after, passing over those that cannot take the focus.
    static void walkWithArrows(const QList<ColorLabel *> &labels);

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The next label of the walk that can take the focus, backwards or forwards.
    ColorLabel *neighbour(bool forward) const;

    QColor m_back{255, 255, 255};
    bool m_control = false;
    bool m_checkable = false;
    bool m_checked = false;
    QPointer<ColorLabel> m_before;
    QPointer<ColorLabel> m_after;
};

}  // namespace qv
