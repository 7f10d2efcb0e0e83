/*
 * Builds the "Salvataggi" page, which has two tabs. "Memorizza" saves the window's current
 * settings and forecasts under a name. "Elenco" lists the saved configurations from the program
 * database, deletes them or loads them. Saving reads the reference draw, the three list choices,
 * the play wheels and the forecasts from SupernumberWindow and passes them to ConfigurationStore.
 * Listing fills m_listed and the grid FgE in the same order, so selectedId() can map a grid row
 * back to a stored id. Loading restores the window's choices, reruns the single formation search
 * on the Precursori page, then keeps the stored forecasts in m_loaded, so "Carica solo giocate"
 * can put them back later without reading the database again.
 */
#include "workbench/gui/SupernumberSalvataggiPage.h"

#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/ReferenceDrawBar.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"
#include "workbench/ConfigurationStore.h"
#include "workbench/WorkbenchForecasts.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/gui/SupernumberPrecursoriPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

namespace qv {

namespace {
// The help topic opened by both help buttons on this page.
constexpr int kHelpContext = 240;
const QString kNotice = QStringLiteral("Avviso");

QToolButton *helpButton(QWidget *parent, const QString &name)
{
    auto *help = iconButton(parent, name, QStringLiteral("Help in linea"), QStyle::SP_DialogHelpButton);
    // The click is handled in the parent's context, so the connection ends with that tab page.
    QObject::connect(help, &QToolButton::clicked, parent, [parent] { HelpButton(parent, kHelpContext); });
    return help;
}

// Holds the name box to the characters a name may have, counted as characters: a box
// length counts UTF-16 units and would cut a character outside the basic plane in half.
class NameLengthValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Only the length is checked. A name over the limit is Invalid, so the box refuses the edit;
    // any shorter text, including an empty one, is Acceptable, and an empty name is caught only
    // when saving.
    State validate(QString &input, int &) const override
    {
        return ConfigurationStore::nameLength(input) > ConfigurationStore::kMaxNameLength ? Invalid : Acceptable;
    }
};

// An index outside the list, such as -1 or one past a list that has since shrunk, leaves the
// current choice as it was.
void chooseIndex(QComboBox *list, int index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}
}  // namespace

SupernumberSalvataggiPage::SupernumberSalvataggiPage(SupernumberWindow &window, QWidget *parent)
    : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("TabSalvataggi"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab3"));

    auto *store = new QWidget(m_tabs);
    m_name = new QLineEdit(store);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setValidator(new NameLengthValidator(m_name));
    // The filter lets a double-click empty the name box (see eventFilter).
    m_name->installEventFilter(this);
    auto *save = iconButton(store, QStringLiteral("Command17"), QStringLiteral("Salva configurazione"),
                            QStyle::SP_DialogSaveButton);
    auto *storeLayout = new QGridLayout(store);
    auto *nameCaption = new QLabel(QStringLiteral("Denominazione (Max 60 caratteri)"), store);
    nameCaption->setBuddy(m_name);
    storeLayout->addWidget(nameCaption, 0, 0, 1, 3);
    storeLayout->addWidget(m_name, 1, 0);
    storeLayout->addWidget(save, 1, 1);
    storeLayout->addWidget(helpButton(store, QStringLiteral("Command19")), 1, 2);
    storeLayout->setRowStretch(2, 1);
    storeLayout->setColumnStretch(0, 1);

    auto *listPage = new QWidget(m_tabs);
    m_list = new FlexGrid(listPage, QStringLiteral("FgE"));
    {
        FlexGridModel *g = m_list->grid();
        FlexGridModel::Batch batch(*g);
        g->setCols(ListColumns);
        g->setRows(1);
        // Row 0 holds the captions and column 0 is a fixed margin column, so data rows start at 1.
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRowTexts(0, {QString(), QStringLiteral("Cod"), QStringLiteral("Configurazione"), QStringLiteral("NE"),
                           QStringLiteral("Mesi"), QStringLiteral("Mensile"), QStringLiteral("Colpi"),
                           QStringLiteral("Ruote"), QStringLiteral("Fine")});
        // The columns from NE on hold each configuration's stored settings but stay hidden; only
        // the code and the name are shown.
        for (int c = NE; c < ListColumns; ++c)
            g->setColHidden(c, true);
    }
    auto *list = pageButton(QStringLiteral("Command13"), QStringLiteral("ELENCO"));
    auto *remove = iconButton(listPage, QStringLiteral("Command18"), QStringLiteral("Elimina riga selezionata"),
                              QStyle::SP_TrashIcon);
    m_draw = new QCheckBox(QStringLiteral("Estrazione"), listPage);
    m_draw->setObjectName(QStringLiteral("Check1"));
    auto *reload = iconButton(listPage, QStringLiteral("Command14"), QStringLiteral("Carica solo giocate"),
                              QStyle::SP_BrowserReload);
    auto *listLayout = new QGridLayout(listPage);
    listLayout->addWidget(m_list, 0, 0, 6, 1);
    listLayout->addWidget(list, 0, 1);
    listLayout->addWidget(remove, 1, 1);
    listLayout->addWidget(m_draw, 2, 1);
    listLayout->addWidget(reload, 3, 1);
    listLayout->addWidget(helpButton(listPage, QStringLiteral("Command20")), 4, 1);
    listLayout->setColumnStretch(0, 1);
    listLayout->setRowStretch(5, 1);

    m_tabs->addTab(store, QStringLiteral("Memorizza"));
    m_tabs->addTab(listPage, QStringLiteral("Elenco"));
    // The page opens on the "Elenco" tab, not on "Memorizza".
    m_tabs->setCurrentWidget(listPage);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    connect(save, &QToolButton::clicked, this, &SupernumberSalvataggiPage::onSaveConfiguration);
    connect(list, &QPushButton::clicked, this, &SupernumberSalvataggiPage::onListConfigurations);
    connect(remove, &QToolButton::clicked, this, &SupernumberSalvataggiPage::onDeleteConfiguration);
    connect(reload, &QToolButton::clicked, this, &SupernumberSalvataggiPage::onReloadConfigurationForecasts);
    connect(m_list, &FlexGrid::cellDoubleClicked, this, [this](int r, int) {
        // A double-click on the caption row loads nothing.
        if (r >= 1)
            onLoadConfiguration();
    });
}

bool SupernumberSalvataggiPage::eventFilter(QObject *watched, QEvent *event)
{
    // After the box is emptied the event is still passed on, so the double-click is not consumed
    // here.
    if (watched == m_name && event->type() == QEvent::MouseButtonDblClick)
        m_name->clear();
    return QWidget::eventFilter(watched, event);
}

void SupernumberSalvataggiPage::onSaveConfiguration()
{
    const ForecastList &forecasts = m_window.forecasts();
    Prompter &prompter = Prompter::instance();
    // Saving is refused when there are no forecasts or the first one has a sorte of 0 or below.
    // Later forecasts are not checked here.
    if (forecasts.empty() || forecasts.at(0).sorte <= 0) {
        prompter.message(QStringLiteral("Attenzione !  non ci sono previsione associate."), kNotice, MsgIcon::Critical);
        return;
    }
    Configuration c;
    c.name = m_name->text();
    c.referenceDraw = m_window.referenceDraw();
    c.casesIndex = m_window.casesList()->currentIndex();
    c.monthlyIndex = m_window.monthlyList()->currentIndex();
    c.colpiIndex = m_window.colpiList()->currentIndex();
    c.wheels = ConfigurationStore::wheelsText(m_window.playWheels());
    for (int i = 0; i < forecasts.size(); ++i) {
        const Forecast &f = forecasts.at(i);
        // Each forecast is stored with the id ForecastList gives its position, together with its
        // sorte, its covered count and its numbers.
        c.forecasts.push_back({ForecastList::idOf(i), f.sorte, f.covered, forecastNumbers(f)});
    }
    AppState &state = m_window.appState();
    ConfigurationStore::SaveResult result;
    // With the program database closed no store is opened; only the error text is set.
    if (state.programDb.isOpen())
        result = ConfigurationStore(state.programDb).save(c);
    else
        result.error = QStringLiteral("database del programma non aperto");
    // Each status gets its own message. A refused character shows the store's own text, while
    // NoForecasts and Failed append the error text to a shared message.
    switch (result.status) {
    case ConfigurationStore::SaveStatus::Saved:
        prompter.message(QStringLiteral("Configurazione memorizzata."), QStringLiteral("Conferma salvataggio"),
                         MsgIcon::Information);
        break;
    case ConfigurationStore::SaveStatus::DuplicateName:
        prompter.message(
            QStringLiteral("Attenzione, probabilmente la denominazione della configurazione è gia presente."), kNotice,
            MsgIcon::Critical);
        break;
    case ConfigurationStore::SaveStatus::EmptyName:
        prompter.message(QStringLiteral("Attenzione, inserire la denominazione della configurazione."), kNotice,
                         MsgIcon::Critical);
        break;
    case ConfigurationStore::SaveStatus::NameTooLong:
        prompter.message(QStringLiteral("Attenzione, la denominazione della configurazione supera i %1 caratteri.")
                             .arg(ConfigurationStore::kMaxNameLength),
                         kNotice, MsgIcon::Critical);
        break;
    case ConfigurationStore::SaveStatus::NameRefusedCharacter:
        prompter.message(result.error, kNotice, MsgIcon::Critical);
        break;
    case ConfigurationStore::SaveStatus::NoForecasts:
    case ConfigurationStore::SaveStatus::Failed:
        prompter.message(QStringLiteral("Attenzione, configurazione non memorizzata: ") + result.error, kNotice,
                         MsgIcon::Critical);
        break;
    }
}

void SupernumberSalvataggiPage::onListConfigurations()
{
    AppState &state = m_window.appState();
    // The list is cleared first, so a closed database or a failed read leaves an empty grid rather
    // than the previous rows.
    m_listed.clear();
    try {
        if (state.programDb.isOpen())
            m_listed = ConfigurationStore(state.programDb).list();
    } catch (const db::DbError &e) {
        // The error is reported, and the grid below is still rewritten, with the caption row
        // alone.
        Prompter::instance().message(e.message(), kNotice, MsgIcon::Critical);
    }
    FlexGridModel *g = m_list->grid();
    FlexGridModel::Batch batch(*g);
    g->setRows(1 + static_cast<int>(m_listed.size()));
    for (int i = 0; i < static_cast<int>(m_listed.size()); ++i) {
        const Configuration &c = m_listed[static_cast<std::size_t>(i)];
        const int r = i + 1;
        // Grid row r is filled from m_listed[r - 1]; selectedId relies on this order.
        g->setNumber(r, Cod, c.id);
        g->setText(r, Name, c.name);
        g->setNumber(r, NE, c.referenceDraw);
        g->setNumber(r, Mesi, c.casesIndex);
        g->setNumber(r, Mensile, c.monthlyIndex);
        g->setNumber(r, Colpi, c.colpiIndex);
        g->setText(r, Ruote, c.wheels);
        g->setText(r, Fine, QString());
    }
}

std::optional<std::int64_t> SupernumberSalvataggiPage::selectedId() const
{
    const int r = m_list->row();
    // The caption row and any row past the list give no id.
    if (r < 1 || r > static_cast<int>(m_listed.size()))
        return std::nullopt;
    return m_listed[static_cast<std::size_t>(r - 1)].id;
}

void SupernumberSalvataggiPage::onDeleteConfiguration()
{
    const std::optional<std::int64_t> id = selectedId();
    if (!id)
        return;
    Prompter &prompter = Prompter::instance();
    // The record number shown is the stored id, not the grid row. Any answer other than Yes
    // cancels.
    if (prompter.message(QStringLiteral("Confermi la cancellazone del record N° ") + QString::number(*id) +
                             QStringLiteral(" ?"),
                         kNotice, MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    try {
        // The confirmation appears only when remove reports success. On every path past the prompt
        // the list is read again, so the grid and m_listed match the database.
        if (ConfigurationStore(m_window.appState().programDb).remove(*id))
            prompter.message(QStringLiteral("Record eliminato"), QString());
    } catch (const db::DbError &e) {
        prompter.message(e.message(), kNotice, MsgIcon::Critical);
    }
    onListConfigurations();
}

void SupernumberSalvataggiPage::onLoadConfiguration()
{
    const std::optional<std::int64_t> id = selectedId();
    if (!id)
        return;
    std::optional<Configuration> c;
    try {
        c = ConfigurationStore(m_window.appState().programDb).load(*id);
    } catch (const db::DbError &e) {
        Prompter::instance().message(e.message(), kNotice, MsgIcon::Critical);
        // On a database error the window is left unchanged.
        return;
    }
    // An id with no stored configuration also leaves the window unchanged.
    if (!c)
        return;
    // The reference draw is restored only with "Estrazione" ticked. A stored draw past the
    // archive's last one falls back to the last after a notice: stored 5000 with a maximum of 4800
    // gives 4800. A result below 1 is then raised to 1.
    if (m_draw->isChecked()) {
        const int last = m_window.referenceBar()->maximum();
        int draw = c->referenceDraw;
        if (draw > last) {
            Prompter::instance().message(QStringLiteral("L'estrazione memorizzata (") + QString::number(draw) +
                                             QStringLiteral(") non è nell'archivio: si passa all'ultima estrazione."),
                                         kNotice, MsgIcon::Information);
            draw = last;
        }
        m_window.referenceBar()->setValue(std::max(draw, 1));
    }
    chooseIndex(m_window.casesList(), c->casesIndex);
    chooseIndex(m_window.monthlyList(), c->monthlyIndex);
    chooseIndex(m_window.colpiList(), c->colpiIndex);
    // The stored wheel text is turned back into play wheels before the search runs.
    m_window.setPlayWheels(ConfigurationStore::wheelsOf(c->wheels));
    // The search runs after the choices and wheels are set, so it works on the loaded settings.
    m_window.precursoriPage()->onSearchSingleFormations();
    // Kept, so "Carica solo giocate" can restore the same forecasts again later.
    m_loaded = c->forecasts;
    restoreForecasts();
}

void SupernumberSalvataggiPage::onReloadConfigurationForecasts()
{
    restoreForecasts();
}

void SupernumberSalvataggiPage::restoreForecasts()
{
    std::vector<Forecast> rows;
    for (const StoredForecast &s : m_loaded) {
        Forecast f;
        f.sorte = s.sorte;
        f.covered = s.esiti;
        // At most as many numbers are copied as the forecast has room for. Extra stored numbers
        // are dropped, and missing ones leave the forecast's own values in place.
        for (std::size_t i = 0; i < s.numbers.size() && i < f.numbers.size(); ++i)
            f.numbers[i] = s.numbers[i];
        rows.push_back(f);
    }
    // The window returns how many forecasts it did not take; only a count above 0 is reported.
    const int skipped = m_window.restoreForecasts(rows);
    if (skipped > 0)
        Prompter::instance().message(QStringLiteral("Attenzione, previsioni non caricate: ") + QString::number(skipped),
                                     kNotice, MsgIcon::Critical);
}

}  // namespace qv
