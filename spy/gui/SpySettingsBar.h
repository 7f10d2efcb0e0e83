#pragma once

#include "analysis/CaseSearch.h"
#include "analysis/CaseViews.h"

#include <QColor>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace qv {

class AppState;
class ColorLabel;
class PlayCountCombo;
class ReferenceDrawBar;
class WheelSelectionGrid;

// The spy window's settings bar: the reference draw with its searches, the number of
// cases and its presets, the detection wheel, the Colpi, the positions, "ELENCO" and
// its counter, the two checks and the play-wheel strip. It reads its controls into the
// settings of a case search and shows the state of the reference draw.
class SpySettingsBar : public QWidget {
    Q_OBJECT
public:
    SpySettingsBar(AppState &state, QWidget *parent);

    // The load, in the window's order: the strip first, the bar, then the lists.
    void loadStrip();
    void loadBar();
    void loadLists();

    ReferenceDrawBar *bar() const { return m_bar; }
    QPushButton *elencoButton() const { return m_elenco; }
    QToolButton *reloadButton() const { return m_reload; }

    int referenceDraw() const;
    bool endAtReference() const;  // "Fine ricerca"
    bool autoVerify() const;      // "Verifica automatica"
    unsigned positionBits() const;
    unsigned playWheelBits() const;  // green cells of the strip
    int detectionWheel() const;
    QString casesText() const;
    QString detectionWheelText() const;
    QString colpiText() const;
    // Everything "ELENCO" reads, with the shared Colpi as last written.
    CaseSearchSettings settings() const;

    // The cases presets: "Presenze" 200, "A" 50, "B" 100, "C" 150.
    void selectCases(int n);

    // The reference change's display: "ELENCO"'s colour, the label's colour and the
    // strip's marks of the wheels whose 90 came out.
    void showReference(const ReferenceDisplay &display);

    void setCaseCount(const QString &text);  // LBL_NC

private:
    QWidget *buildFirstRow();
    QWidget *buildSecondRow();
    ColorLabel *presetLabel(const QString &name, const QString &caption, const QString &tip, int cases);
    void setElencoColor(const QColor &c);
    void setLabelColor(const QColor &c);

    AppState &m_state;
    ReferenceDrawBar *m_bar = nullptr;
    QToolButton *m_reload = nullptr;  // Command12
    QCheckBox *m_fine = nullptr;      // Ch_Fine
    QComboBox *m_presenze = nullptr;  // ComboPresenze
    QComboBox *m_wheel = nullptr;     // ComboR
    PlayCountCombo *m_colpi = nullptr;
    std::array<QCheckBox *, 5> m_positions{};  // Ch_P 1..5
    QPushButton *m_elenco = nullptr;           // Command1
    QLabel *m_count = nullptr;                 // LBL_NC
    QCheckBox *m_autoVerify = nullptr;
    QCheckBox *m_avoidOverlaps = nullptr;
    WheelSelectionGrid *m_wheels = nullptr;
};

}  // namespace qv
