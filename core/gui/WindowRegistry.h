#pragma once

#include "core/AppState.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

namespace qv {

// The child windows of the main window, by name. A window library registers a
// factory for each of its windows (from app/main.cpp, so that the core does not
// depend on the window libraries); show() creates a window on first use, keeps it
// afterwards and brings it to the front. Each window exists at most once; closing it
// discards it, and the next show() makes it afresh.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    // What a factory gets: the shared state, and the registry itself so that a window
    // can show another one (the spy window shows the mini draw list, say).
    struct Context {
        AppState &state;
        WindowRegistry &windows;
    };
    // Makes the window (its constructor runs its load) and returns it unparented; it
    // may throw std::exception, which show() reports to the user.
    using Factory = std::function<QWidget *(const Context &)>;

    explicit WindowRegistry(AppState &state, QObject *parent = nullptr);
    ~WindowRegistry() override;

    void add(const QString &name, Factory factory);
    bool has(const QString &name) const { return m_factories.count(name) > 0; }

    // The area the windows open in; without one they open as top-level windows.
    void setArea(QMdiArea *area) { m_area = area; }
    QMdiArea *area() const { return m_area; }

    // Shows the named window, creating it when it does not exist, brings it to the front
    // and activates it. nullptr when there is no factory or the window could not be made
    // (its failure is shown in a message).
    QWidget *show(const QString &name);
    // The open window of that name, or nullptr.
    QWidget *find(const QString &name) const;

signals:
    void registered(const QString &name);

private:
    struct Open {
        QPointer<QWidget> widget;
        QPointer<QMdiSubWindow> frame;
    };

    AppState &m_state;
    QPointer<QMdiArea> m_area;
    std::map<QString, Factory> m_factories;
    std::map<QString, Open> m_open;
};

}  // namespace qv
