#include "platform/testing/FakePrompter.h"

#include <QPrinter>

namespace qv {

FakePrompter::FakePrompter() { Prompter::install(this); }
FakePrompter::~FakePrompter() { Prompter::install(nullptr); }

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
    return Shown{Shown::Message, {}, {}, MsgIcon::None, MsgButtons::Ok};
}

MsgAnswer FakePrompter::message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    m_shown.push_back({Shown::Message, text, title, icon, buttons});
    if (m_messages.empty())
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No : MsgAnswer::Ok;
    const MsgAnswer a = m_messages.front();
    m_messages.pop_front();
    return a;
}

std::optional<QString> FakePrompter::input(const QString &prompt, const QString &title, const QString &)
{
    m_shown.push_back({Shown::Input, prompt, title, MsgIcon::None, MsgButtons::OkCancel});
    if (m_inputs.empty())
        return std::nullopt;
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

std::optional<QString> FakePrompter::openFile(const QString &title, const QString &, const QString &filter)
{
    m_shown.push_back({Shown::OpenFile, filter, title, MsgIcon::None, MsgButtons::OkCancel});
    if (m_files.empty())
        return std::nullopt;
    auto a = m_files.front();
    m_files.pop_front();
    return a;
}

std::optional<QString> FakePrompter::saveFile(const QString &title, const QString &, const QString &filter)
{
    m_shown.push_back({Shown::SaveFile, filter, title, MsgIcon::None, MsgButtons::OkCancel});
    if (m_files.empty())
        return std::nullopt;
    auto a = m_files.front();
    m_files.pop_front();
    return a;
}

bool FakePrompter::printDialog(QPrinter &printer)
{
    m_shown.push_back({Shown::Print, printer.docName(), {}, MsgIcon::None, MsgButtons::OkCancel});
    if (m_prints.empty())
        return false;
    const auto [accept, file] = m_prints.front();
    m_prints.pop_front();
    if (accept && !file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    return accept;
}

}  // namespace qv
