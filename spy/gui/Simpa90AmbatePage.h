#pragma once

#include "analysis/AmbataRanking.h"
#include "spy/gui/SpyWindowContext.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QPushButton;

namespace qv {

class FlexGrid;

// Tab "Ambate" of the spy window: every single number ("1 AMBATA") or every pair
// played as two ambate ("2 AMBATE") ranked by the uncovered cases whose window holds
// it, in FgSim; the highlighted row is added as a forecast of sorte 1.
class Simpa90AmbatePage : public QWidget, public SpyCandidatePage {
    Q_OBJECT
public:
    // Columns of the ranking "FgSim".
    enum Col : int { Prog, N1, N2, CC, ColCount };

    explicit Simpa90AmbatePage(SpyWindowContext &context, QWidget *parent = nullptr);

    bool descending() const;

    // A new case list: the ranking belonged to the old one.
    void casesListed() override;

public slots:
    void onRankSingleNumbers();      // "1 AMBATA"
    void onRankNumberPairsEither();  // "2 AMBATE"
    void onAddAmbataForecast();      // Command14, or a double-click on a ranked row

private:
    void showRanking(const std::vector<AmbataRow> &rows);

    SpyWindowContext &m_context;
    std::vector<AmbataRow> m_rows;  // the rows of the ranking grid below its header
    FlexGrid *m_grid = nullptr;     // FgSim
    QCheckBox *m_descending = nullptr;
    QPushButton *m_add = nullptr;
};

}  // namespace qv
