#pragma once

#include "spy/NumberGroups.h"
#include "spy/gui/SpyWindowContext.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

namespace qv {

class FlexGrid;

// Tab "Formazioni" of the spy window: the classic families of number groups in FgF,
// counted with "ELABORA" on the uncovered cases for the sorte of ComboSorte; the
// highlighted group is added as a forecast of the sorte now chosen.
class Simpa90FormazioniPage : public QWidget, public SpyCandidatePage {
    Q_OBJECT
public:
    // Columns of the group grid "FgF": the group's label, its counts, then its numbers.
    enum Col : int { Label, S, ET, CC, FirstNumber, ColCount = FirstNumber + 10 };

    explicit Simpa90FormazioniPage(SpyWindowContext &context, QWidget *parent = nullptr);

    int sorte() const;

    // A new case list empties the counts and keeps the groups.
    void casesListed() override;

public slots:
    void onBuildNumberGroups();  // a choice in Combo1
    void onRankGroupCoverage();  // "ELABORA"
    void onAddGroupForecast();   // Command17, or a double-click on a group

private:
    void clearCounts();

    SpyWindowContext &m_context;
    // The grid's rows below its header: each group and its counts once "ELABORA" ran.
    std::vector<NumberGroup> m_groups;
    std::vector<std::optional<GroupCoverage>> m_counts;
    FlexGrid *m_grid = nullptr;     // FgF
    QComboBox *m_family = nullptr;  // Combo1
    QComboBox *m_sorte = nullptr;   // ComboSorte
};

}  // namespace qv
