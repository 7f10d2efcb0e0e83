#pragma once

#include "analysis/FormationSearch.h"
#include "spy/gui/SpyWindowContext.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;

namespace qv {

class FlexGrid;

// Tab "Ambi" of the spy window: the formation searches "AMBI" and "TERNI", the count of
// every pair "2", and the candidates grid Fg_CC with the cases each formation covers.
// The highlighted candidate is added with the sorte the last search left.
class Simpa90AmbiPage : public QWidget, public SpyCandidatePage {
    Q_OBJECT
public:
    // Columns of the candidates "Fg_CC": the cases covered, then up to ten numbers.
    enum Col : int { CC, FirstNumber, NumberCount = 10 };

    explicit Simpa90AmbiPage(SpyWindowContext &context, QWidget *parent = nullptr);

    // The value chosen in "QN": the numbers of a searched formation (3..10).
    int formationSize() const;

    void casesListed() override;

public slots:
    void onSearchPairFormations();    // "AMBI"
    void onSearchTripleFormations();  // "TERNI"
    void onCountAllPairs();           // "2"
    void onAddForecast();             // Cmd_aggiunge, or a double-click on a candidate
    void copyCandidates();            // Command11

private:
    void search(const FormationSearchSettings &settings, const PlayWheels &wheels);
    void showCandidates(const FormationSearchResult &result);

    SpyWindowContext &m_context;
    std::vector<FormationCandidate> m_candidates;  // the rows of Fg_CC below its header
    FlexGrid *m_grid = nullptr;                    // Fg_CC
    QComboBox *m_size = nullptr;                   // ComboN
    QPushButton *m_add = nullptr;
};

}  // namespace qv
