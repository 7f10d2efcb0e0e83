#pragma once

#include <QColor>
#include <QLabel>

namespace qv {

// A small label whose back colour is state: the colour is kept as data, painted from
// it, and read back with backColor(). A left click emits clicked().
class ColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColorLabel(QWidget *parent = nullptr);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_back{255, 255, 255};
};

}  // namespace qv
