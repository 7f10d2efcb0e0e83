/*
 * Implements the process-wide prompter switch and the Qt-backed dialogs. instance() returns an
 * installed prompter if there is one, else a static QtPrompter built on the first call. install
 * only stores the pointer, so the caller keeps the object alive and resets the switch with
 * nullptr. Each QtPrompter method runs a modal dialog over the active window and maps its result
 * to the plain enums, or to nullopt on Cancel.
 */
#include "platform/gui/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace qv {

namespace {
Prompter *g_installed = nullptr;
QWidget *parentWidget()
{
    // nullptr when none of the program's windows is active; the dialog then opens without a
    // parent.
    return QApplication::activeWindow();
}
}  // namespace

Prompter &Prompter::instance()
{
    // Built on the first call and kept until exit, even while a test prompter is installed.
    static QtPrompter real;
    return g_installed ? *g_installed : real;
}

void Prompter::install(Prompter *p)
{
    g_installed = p;
}

MsgAnswer QtPrompter::message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(parentWidget());
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::None:
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    // Ok, and any other result the box gives, comes back as MsgAnswer::Ok.
    default:
        return MsgAnswer::Ok;
    }
}

std::optional<QString> QtPrompter::input(const QString &prompt, const QString &title, const QString &initial)
{
    bool ok = false;
    const QString s = QInputDialog::getText(parentWidget(), title, prompt, QLineEdit::Normal, initial, &ok);
    // ok is false only on Cancel; an accepted empty text still comes back as an empty string.
    if (!ok)
        return std::nullopt;
    return s;
}

std::optional<QString> QtPrompter::openFile(const QString &title, const QString &folder, const QString &filter)
{
    const QString s = QFileDialog::getOpenFileName(parentWidget(), title, folder, filter);
    // The dialog gives an empty path on Cancel, so that is treated as cancelling.
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

std::optional<QString> QtPrompter::saveFile(const QString &title, const QString &pathOrFolder, const QString &filter)
{
    const QString s = QFileDialog::getSaveFileName(parentWidget(), title, pathOrFolder, filter);
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

bool QtPrompter::printDialog(QPrinter &printer)
{
    QPrintDialog dlg(&printer, parentWidget());
    // On acceptance the dialog has already written the chosen settings into printer.
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace qv
