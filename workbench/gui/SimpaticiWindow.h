#pragma once

#include "workbench/CompanionRankings.h"

#include <QWidget>

namespace qv {

class FlexGrid;

// "Abbinamenti": the numbers and the pairs that stood with the 90 in the workbench's
// case draws, as counts and shares of the largest count. It computes nothing: the
// workbench's "ABB" fills it, and the presence windows only bring it to the front.
class SimpaticiWindow : public QWidget {
    Q_OBJECT
public:
    explicit SimpaticiWindow(QWidget *parent = nullptr);

    void showCompanions(const CaseDrawCompanions &companions);

private:
    FlexGrid *m_numbers = nullptr;
    FlexGrid *m_pairs = nullptr;
};

}  // namespace qv
