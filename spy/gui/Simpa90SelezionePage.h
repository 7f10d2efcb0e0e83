#pragma once

#include "spy/gui/SpyWindowContext.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QMdiSubWindow;

namespace qv {

class NumberBoard;
class TabelleWindow;

// Tab "Selezione" of the spy window: the number board Fg90, whose picked numbers are
// added as one forecast with the sorte of ComboS2, and the door to the tables window
// ("Esamina tutte le tabelle"), which can put a stored row on the board.
class Simpa90SelezionePage : public QWidget, public SpyCandidatePage {
    Q_OBJECT
public:
    explicit Simpa90SelezionePage(SpyWindowContext &context, QWidget *parent = nullptr);
    ~Simpa90SelezionePage() override;

    // "Mantiene selezione": the board keeps its picks when a new case list is made.
    bool keepsSelection() const;

    // A new case list clears the board unless "Mantiene selezione" is ticked.
    void casesListed() override;

public slots:
    void onAddBoardNumbersForecast();  // Command2
    // "Esamina tutte le tabelle": shows the tables window (made on first use) and hands
    // it the play wheels of the strip.
    void onExamineAllTables();

private:
    SpyWindowContext &m_context;
    NumberBoard *m_board = nullptr;  // Fg90
    QComboBox *m_sorte = nullptr;    // ComboS2
    QCheckBox *m_keep = nullptr;     // Check3
    QPointer<TabelleWindow> m_tables;
    QPointer<QMdiSubWindow> m_tablesFrame;
};

}  // namespace qv
