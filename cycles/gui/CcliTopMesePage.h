#pragma once

#include "cycles/MonthAnalysis.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class ColorLabel;
class CycleFrame;
class FlexGrid;
class MonthCellGrid;

// Tab "Mese" of the cycle window: the 90 in one calendar month over the last years up to
// the reference draw, filtered by day and by place within the month, as counts and as
// percentages of the month's stored draws, and the list of its hits with their gaps.
class CcliTopMesePage : public QWidget {
    Q_OBJECT
public:
    // Columns of the stored draws per month "FgQ".
    struct CountCol {
        enum : int { Blank, Year, Month, Draws };
    };
    // Columns of the list of the 90's hits "FgE".
    struct HitCol {
        enum : int { Draw, Date, MonthPlace, Gap };
    };

    // currentMonth (1..12) is the month the page opens on, today's month in the program.
    CcliTopMesePage(CycleFrame &frame, int currentMonth, QWidget *parent = nullptr);

    // The window's load: the lists and the two selection grids.
    void load();
    // The years of the range from the reference draw and the "Anni" list.
    void updateYears();

public slots:
    // "ELABORA".
    void onAnalyseMonth();

private:
    void buildLayout();
    bool showResults(const MonthSettings &s);
    void listHits(const MonthAnalysis &a);

    CycleFrame &m_frame;
    int m_currentMonth;
    int m_firstYear = 0;
    int m_lastYear = 0;

    MonthCellGrid *m_places = nullptr;  // FgEM
    MonthCellGrid *m_days = nullptr;    // FgD
    QCheckBox *m_firstN = nullptr;      // Check2
    QCheckBox *m_allYears = nullptr;    // Check1
    QCheckBox *m_excluded = nullptr;    // Check3
    QComboBox *m_month = nullptr;       // ComboMese
    QComboBox *m_yearCount = nullptr;   // ComboAnni
    QLabel *m_start = nullptr;          // Lbl_start
    QLabel *m_end = nullptr;            // LblEnd
    QLabel *m_summary = nullptr;        // Label13
    FlexGrid *m_perYear = nullptr;      // FgM3
    FlexGrid *m_hits = nullptr;         // FgE
    FlexGrid *m_drawCounts = nullptr;   // FgQ
    FlexGrid *m_numbers = nullptr;      // FgM, never shown
};

}  // namespace qv
