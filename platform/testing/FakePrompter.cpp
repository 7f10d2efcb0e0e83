/*
 * Records every prompt that the code under test would show and answers it from a queue the test
 * fills, first in first out, with one queue per kind of dialog. Open and save file dialogs share
 * one queue, so answers for them must be queued in the order the two kinds appear. Each dialog
 * falls back to a fixed answer once its queue is empty. The object installs itself as the prompter
 * for as long as it lives.
 */
#include "platform/testing/FakePrompter.h"

#include <QPrinter>

#include <type_traits>

namespace qv {

namespace {
// The next queued answer, or fallback when none is left.
template <typename T> T takeNext(std::deque<T> &queue, std::type_identity_t<T> fallback)
{
    // std::type_identity_t keeps T deduced from the queue alone, so a fallback such as
    // std::nullopt or a brace list converts to T instead of clashing with it.
    if (queue.empty())
        return fallback;
    T a = std::move(queue.front());
    queue.pop_front();
    return a;
}
}  // namespace

FakePrompter::FakePrompter()
{
    Prompter::install(this);
}
FakePrompter::~FakePrompter()
{
    // This installs nullptr, not any prompter that was installed before this one.
    Prompter::install(nullptr);
}

QStringList FakePrompter::messageTexts() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        if (s.kind == Shown::Message)
            out << s.text;
    return out;
}

FakePrompter::Shown FakePrompter::lastMessage() const
{
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it)
        if (it->kind == Shown::Message)
            return *it;
    // With no message shown, the result is a Message record with empty text and title, icon None
    // and an Ok button.
    return Shown{Shown::Message, {}, {}, MsgIcon::None, MsgButtons::Ok};
}

MsgAnswer FakePrompter::message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    m_shown.push_back({Shown::Message, text, title, icon, buttons});
    // A Yes/No or Yes/No/Cancel message with no queued answer gets No; any other button set gets
    // Ok.
    return takeNext(m_messages,
                    buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No : MsgAnswer::Ok);
}

std::optional<QString> FakePrompter::input(const QString &prompt, const QString &title, const QString &)
{
    m_shown.push_back({Shown::Input, prompt, title, MsgIcon::None, MsgButtons::OkCancel});
    return takeNext(m_inputs, std::nullopt);
}

std::optional<QString> FakePrompter::openFile(const QString &title, const QString &, const QString &filter)
{
    m_shown.push_back({Shown::OpenFile, filter, title, MsgIcon::None, MsgButtons::OkCancel});
    return takeNext(m_files, std::nullopt);
}

std::optional<QString> FakePrompter::saveFile(const QString &title, const QString &, const QString &filter)
{
    m_shown.push_back({Shown::SaveFile, filter, title, MsgIcon::None, MsgButtons::OkCancel});
    return takeNext(m_files, std::nullopt);
}

bool FakePrompter::printDialog(QPrinter &printer)
{
    // The text field holds the print job's document name, and the title stays empty.
    m_shown.push_back({Shown::Print, printer.docName(), {}, MsgIcon::None, MsgButtons::OkCancel});
    const auto [accept, file] = takeNext(m_prints, {false, QString()});
    // Only an accepted print with a path sends output to a PDF file; answerPrint(true) accepts but
    // leaves the printer's output setting as it was.
    if (accept && !file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    return accept;
}

}  // namespace qv
