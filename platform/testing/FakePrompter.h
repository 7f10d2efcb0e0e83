#pragma once

#include "platform/gui/Prompter.h"

#include <QStringList>

#include <deque>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// A scriptable prompter for tests: answers are queued in the order the dialogs will
// appear; every dialog shown is recorded. A dialog with no queued answer gets the
// default (Ok / Cancel / nullopt / false), so nothing modal ever blocks a test.
// Installs itself on construction and uninstalls on destruction.
class FakePrompter final : public Prompter {
public:
    struct Shown {
        enum Kind { Message, Input, OpenFile, SaveFile, Print } kind;
        QString text;  // message text or prompt; file dialog filter; print job name
        QString title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
    };

    FakePrompter();
    ~FakePrompter() override;

    void answerMessage(MsgAnswer a) { m_messages.push_back(a); }
    void answerInput(std::optional<QString> a) { m_inputs.push_back(std::move(a)); }
    void answerFile(std::optional<QString> a) { m_files.push_back(std::move(a)); }
    void answerPrint(bool a) { m_prints.push_back({a, QString()}); }
    // Accepts the print dialog as if the user had chosen to print to the PDF file path.
    void answerPrintToFile(const QString &path) { m_prints.push_back({true, path}); }

    const std::vector<Shown> &shown() const { return m_shown; }
    QStringList messageTexts() const;
    // The last message shown, or an empty record.
    Shown lastMessage() const;
    void clear() { m_shown.clear(); }

    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial) override;
    std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter) override;
    std::optional<QString> saveFile(const QString &title, const QString &pathOrFolder, const QString &filter) override;
    bool printDialog(QPrinter &printer) override;

private:
    std::deque<MsgAnswer> m_messages;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::pair<bool, QString>> m_prints;
    std::vector<Shown> m_shown;
};

}  // namespace qv
