#pragma once

#include <QWidget>

class QTabWidget;

namespace qv {

class WorkbenchContext;

// "Salvataggi": stores the workbench's working state under a name ("Memorizza") and
// lists, deletes and brings back the stored configurations ("Elenco").
class WorkbenchSalvataggiPage : public QWidget {
    Q_OBJECT
public:
    WorkbenchSalvataggiPage(WorkbenchContext &context, QWidget *parent);

    QTabWidget *innerTabs() const { return m_tabs; }

private:
    WorkbenchContext &m_context;
    QTabWidget *m_tabs = nullptr;  // SSTab3
};

}  // namespace qv
