#pragma once

#include "archive/ArchiveStore.h"

#include <QObject>

#include <optional>

namespace qv {

class ArchivioWindowContext;
class ArchivioGestionePage;

// The three writes of the draw editor. Each checks the boxes, asks for confirmation,
// writes through the archive store in one transaction, says what happened, and after
// a write that changed the archive has the draw table reloaded and the window
// refreshed. A refused draw puts the focus on the box at fault.
class DrawWriteCommands : public QObject {
    Q_OBJECT
public:
    DrawWriteCommands(ArchivioWindowContext &context, ArchivioGestionePage &editor, QObject *parent = nullptr);

    // Adds the boxes as a new draw under the date of the entry calendar.
    void SaveDraw();
    // Rewrites the wheels of the current draw from the boxes; its date stays.
    void ModifyDraw();
    // Removes the current draw.
    void DeleteDraw();

signals:
    // A save or modify ran: the update check's results no longer hold.
    void entryWritten();

private:
    // The boxes as numbers, or nullopt after telling the user which box is wrong.
    std::optional<DrawNumbers> readBoxes();
    void refuse(const QString &message, const QString &title, int box);
    // Shows a write's outcome with the icon that fits it.
    void report(const ArchiveWriteResult &result);

    ArchivioWindowContext &m_context;
    ArchivioGestionePage &m_editor;
};

}  // namespace qv
