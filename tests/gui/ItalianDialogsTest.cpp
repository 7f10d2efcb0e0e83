// Qt's own dialogs speak Italian once the program's start has loaded Qt's translations.
#include "platform/gui/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class ItalianDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(qv::installQtItalianTranslations(*qApp)); }

    void standardButtonsAreItalian()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                               QMessageBox::Open);
        const std::pair<QMessageBox::StandardButton, const char *> buttons[] = {{QMessageBox::Yes, "&Sì"},
                                                                                {QMessageBox::No, "&No"},
                                                                                {QMessageBox::Cancel, "Annulla"},
                                                                                {QMessageBox::Ok, "OK"},
                                                                                {QMessageBox::Open, "Apri"}};
        for (const auto &[button, text] : buttons)
            QCOMPARE(box.button(button)->text(), QString::fromUtf8(text));
    }

    void fileDialogIsItalian()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("Cerca in:"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    }
};

QTEST_MAIN(ItalianDialogsTest)
#include "ItalianDialogsTest.moc"
