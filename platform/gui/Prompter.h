#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace qv {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The one door to every modal dialog: message boxes, input boxes, file dialogs and
// the print dialog. Windows never open a dialog directly, so tests can answer them.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MsgAnswer message(const QString &text, const QString &title, MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // Input box; nullopt on Cancel.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &initial = QString()) = 0;
    // File dialogs; nullopt on Cancel. filter as "Descrizione (*.ext)".
    virtual std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &pathOrFolder,
                                            const QString &filter) = 0;
    // The print dialog on a configured printer; false on Cancel.
    virtual bool printDialog(QPrinter &printer) = 0;

    // The process-wide prompter; a QtPrompter unless a test installed another.
    static Prompter &instance();
    // Installs p (not owned) as the instance; nullptr restores the Qt prompter.
    static void install(Prompter *p);
};

// The real dialogs, parented to the active window.
class QtPrompter final : public Prompter {
public:
    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial) override;
    std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter) override;
    std::optional<QString> saveFile(const QString &title, const QString &pathOrFolder, const QString &filter) override;
    bool printDialog(QPrinter &printer) override;
};

}  // namespace qv
