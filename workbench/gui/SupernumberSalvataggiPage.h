#pragma once

#include "workbench/Configuration.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace qv {

class FlexGrid;
class SupernumberWindow;

// "Salvataggi": stores the workbench's working state under a name ("Memorizza") and
// lists, deletes and brings back the stored configurations ("Elenco"). Every read and
// write goes through ConfigurationStore on the program database.
class SupernumberSalvataggiPage : public QWidget {
    Q_OBJECT
public:
    // Columns of the list FgE: "Cod" and "Configurazione" are shown, the stored values
    // beside them are kept hidden.
    enum ListColumn { Cod = 1, Name, NE, Mesi, Mensile, Colpi, Ruote, Fine, ListColumns };

    SupernumberSalvataggiPage(SupernumberWindow &window, QWidget *parent);

public slots:
    void onSaveConfiguration();
    void onListConfigurations();
    void onDeleteConfiguration();
    void onLoadConfiguration();
    // "Carica solo giocate": the forecasts of the configuration last loaded.
    void onReloadConfigurationForecasts();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The configuration of the selected list row; nullopt when none is selected.
    std::optional<std::int64_t> selectedId() const;
    void restoreForecasts();

    SupernumberWindow &m_window;
    QTabWidget *m_tabs = nullptr;          // SSTab3
    QLineEdit *m_name = nullptr;           // Text1
    FlexGrid *m_list = nullptr;            // FgE
    QCheckBox *m_draw = nullptr;           // Check1 "Estrazione"
    std::vector<Configuration> m_listed;   // the rows of FgE
    std::vector<StoredForecast> m_loaded;  // the forecasts of the configuration last loaded
};

}  // namespace qv
