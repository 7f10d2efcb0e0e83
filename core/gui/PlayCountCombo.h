#pragma once

#include <QComboBox>

namespace qv {

class AppState;

struct PlayCountPreset {
    QString name = QStringLiteral("ComboC");
    int entries = 20;              // "1" .. "entries"
    int atLoad = 10;               // the entry chosen by the load
    bool writesPlayCount = false;  // a pick (the load's included) writes AppState::playCount
};

// The drop-down list of the Colpi, the number of draws a forecast is played. The user
// can only pick an entry. Picking an entry, by the user or by the load, emits picked;
// in the instances that say so it also writes the shared playCount.
class PlayCountCombo : public QComboBox {
    Q_OBJECT
public:
    PlayCountCombo(AppState &state, const PlayCountPreset &preset, QWidget *parent);

    // The Colpi shown; 0 when no entry is chosen.
    int colpi() const;

    // The window's load: fills the entries and picks the load entry.
    void load();

signals:
    void picked(int colpi);

private:
    void pick();

    AppState &m_state;
    PlayCountPreset m_preset;
    bool m_filling = false;
    bool m_justChanged = false;
};

}  // namespace qv
