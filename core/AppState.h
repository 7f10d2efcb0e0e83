#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace qv {

// Everything the windows share: the draw table, the shared range and selections,
// the paths and the open databases, the random generator and the main window's
// progress bars. One object per run, handed to every window; the program's data
// folder is a constructor argument so tests can run on a temporary folder.
class AppState {
public:
    explicit AppState(QString dataFolder);
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    // The draw table. Replaced whole by a successful load; never edited in place.
    const DrawTable &draws() const { return *m_draws; }
    std::shared_ptr<const DrawTable> drawsPtr() const { return m_draws; }
    void setDraws(std::shared_ptr<const DrawTable> t) { m_draws = t ? std::move(t) : std::make_shared<DrawTable>(); }

    // Shared values: the window that writes one last sets it for all.
    int rangeEnd = 0;
    int rangeStart = 1;
    int playCount = 0;
    std::array<bool, 12> wheelSelected{true, true, true, true, true, true, true, true, true, true, true, false};
    std::array<bool, 6> positionSelected{false, true, true, true, true, true};
    int parsedWheel = 0;

    // Paths and parameters read at start-up.
    const QString &dataFolder() const { return m_dataFolder; }
    QString programDbPath() const;
    QString helpBookFolder() const;
    QString archivePath;
    QString updateAddress;
    int firstModelDraw = 0;
    // The database password setting (SQLite files carry none; kept for the layout).
    QString databasePassword;

    // Open databases: the program's own and the archive whose draws are loaded.
    db::Database programDb;
    db::Database archiveDb;

    Random &random() { return m_random; }

    // The date and time the windows show (today's date, a time logged): the system
    // clock unless a test fixes it, so what a window shows can be compared from run to run.
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // A window's own values that outlive the window for the run (its detection wheel,
    // its case count, a studied number): closing and reopening the window keeps them.
    // Keys are "Window/value".
    QVariant windowValue(const QString &key, const QVariant &fallback = {}) const
    {
        return m_windowValues.value(key, fallback);
    }
    void setWindowValue(const QString &key, const QVariant &value) { m_windowValues.insert(key, value); }

    // Run after a reload replaced the draw table: every listener, oldest first (the main
    // window's range labels, then the draw bars of the open windows; windows cannot be
    // reached from the core).
    void notifyDrawsReloaded()
    {
        // A listener may remove itself (or close a window) while it runs: walk a copy.
        const auto listeners = m_reloadListeners;
        for (const auto &[id, listener] : listeners)
            if (m_reloadListeners.count(id))
                listener();
    }
    // A reaction to every reload until removed by the id returned.
    int addDrawsReloadedListener(std::function<void()> listener)
    {
        m_reloadListeners.emplace(++m_lastListenerId, std::move(listener));
        return m_lastListenerId;
    }
    void removeDrawsReloadedListener(int id) { m_reloadListeners.erase(id); }

    // The main window's two bars; a null sink until the main window exists.
    ProgressSink &pb1() { return m_pb1 ? *m_pb1 : m_null; }
    ProgressSink &pb2() { return m_pb2 ? *m_pb2 : m_null; }
    void setProgressBars(ProgressSink *pb1, ProgressSink *pb2)
    {
        m_pb1 = pb1;
        m_pb2 = pb2;
    }

private:
    QString m_dataFolder;
    std::shared_ptr<const DrawTable> m_draws;
    Random m_random;
    std::function<QDateTime()> m_clock;
    QVariantMap m_windowValues;
    NullProgress m_null;
    ProgressSink *m_pb1 = nullptr;
    ProgressSink *m_pb2 = nullptr;
    std::map<int, std::function<void()>> m_reloadListeners;
    int m_lastListenerId = 0;
};

}  // namespace qv
