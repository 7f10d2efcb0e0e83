#pragma once

#include <QWidget>

class QRadioButton;

namespace qv {

class NumberBoard;

// "Selezione libera": the number board whose green numbers become a forecast, with the
// sorte chosen in the frame "Precursori" ("1 Numero" or "2 Numeri").
class SupernumberSelezionePage : public QWidget {
    Q_OBJECT
public:
    explicit SupernumberSelezionePage(QWidget *parent);

    NumberBoard *board() const { return m_board; }
    // 1 with "1 Numero", 2 with "2 Numeri".
    int sorte() const;

signals:
    void addRequested(const std::vector<int> &numbers, int sorte);

private:
    NumberBoard *m_board = nullptr;
    QRadioButton *m_one = nullptr;  // Option1
    QRadioButton *m_two = nullptr;  // Option2
};

}  // namespace qv
