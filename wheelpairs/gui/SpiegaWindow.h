#pragma once

#include "wheelpairs/PivotAmboCase.h"

#include <QWidget>

class QLabel;

namespace qv {

class FlexGrid;

// "Dettagli estrazione selezionata": one pivot-ambo case step by step, from the
// generating pair through the quadrature and the repeated distance to the ambata. It
// only shows a case record; the captions follow the options the case was found with.
class SpiegaWindow : public QWidget {
    Q_OBJECT
public:
    // Columns of the steps grid: what a step computes, its symbol, its value and, on the
    // first row, the second number of the pair. Row r (1..24) holds step r.
    struct StepCol {
        enum : int { Text, Symbol, Value, SecondValue, Count };
    };

    explicit SpiegaWindow(QWidget *parent = nullptr);

    void showCase(const PivotAmboCase &c);

    // The corners A, B, C, D and the sides AB, BC, DC, AD of the square.
    QLabel *corner(char name) const;
    QLabel *side(const char *name) const;

private:
    void formatSteps();
    void fitSteps();

    FlexGrid *m_steps = nullptr;
    FlexGrid *m_sorted = nullptr;
};

}  // namespace qv
