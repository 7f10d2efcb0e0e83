// Qt's own dialogs speak Italian once the program's start has loaded Qt's translations,
// and the program's message box shows what it is asked for and answers with the button pressed.
#include "platform/gui/Prompter.h"
#include "platform/gui/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// These declarations let QTest::addColumn and QFETCH keep the qv enums in the test data table.
Q_DECLARE_METATYPE(qv::MsgIcon)
Q_DECLARE_METATYPE(qv::MsgButtons)
Q_DECLARE_METATYPE(qv::MsgAnswer)

class ItalianDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other test; if the translations fail to load, the whole run fails
    // here.
    void initTestCase() { QVERIFY(qv::installQtItalianTranslations(*qApp)); }

    void standardButtonsAreItalian()
    {
        QMessageBox box;
        // All five buttons are added so that each one can be looked up below.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                               QMessageBox::Open);
        // The '&' marks the mnemonic letter, and "Sì" needs fromUtf8 to compare correctly.
        const std::pair<QMessageBox::StandardButton, const char *> buttons[] = {{QMessageBox::Yes, "&Sì"},
                                                                                {QMessageBox::No, "&No"},
                                                                                {QMessageBox::Cancel, "Annulla"},
                                                                                {QMessageBox::Ok, "OK"},
                                                                                {QMessageBox::Open, "Apri"}};
        for (const auto &[button, text] : buttons)
            QCOMPARE(box.button(button)->text(), QString::fromUtf8(text));
    }

    void messageBoxShowsWhatItIsAskedAndAnswersTheButtonPressed_data()
    {
        using qv::MsgAnswer, qv::MsgButtons, qv::MsgIcon;
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<int>("shownIcon");
        QTest::addColumn<int>("shownButtons");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<MsgAnswer>("answer");
        // Each row gives the icon and buttons passed in, the QMessageBox icon and button mask
        // expected on screen, the button to press and the answer expected.
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information") << MsgIcon::Information << MsgButtons::Ok << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok) << int(QMessageBox::Ok) << MsgAnswer::Ok;
        QTest::newRow("warning, cancelled")
            << MsgIcon::Warning << MsgButtons::OkCancel << int(QMessageBox::Warning)
            << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel) << MsgAnswer::Cancel;
        QTest::newRow("critical, no") << MsgIcon::Critical << MsgButtons::YesNo << int(QMessageBox::Critical) << yesNo
                                      << int(QMessageBox::No) << MsgAnswer::No;
        QTest::newRow("question, yes") << MsgIcon::Question << MsgButtons::YesNoCancel << int(QMessageBox::Question)
                                       << (yesNo | QMessageBox::Cancel) << int(QMessageBox::Yes) << MsgAnswer::Yes;
        // MsgIcon::None shows as QMessageBox::NoIcon.
        QTest::newRow("no icon, cancelled")
            << MsgIcon::None << MsgButtons::YesNoCancel << int(QMessageBox::NoIcon) << (yesNo | QMessageBox::Cancel)
            << int(QMessageBox::Cancel) << MsgAnswer::Cancel;
    }
    void messageBoxShowsWhatItIsAskedAndAnswersTheButtonPressed()
    {
        QFETCH(qv::MsgIcon, icon);
        QFETCH(qv::MsgButtons, buttons);
        QFETCH(int, shownIcon);
        QFETCH(int, shownButtons);
        QFETCH(int, pressed);
        QFETCH(qv::MsgAnswer, answer);
        qv::QtPrompter prompter;
        QString seen;
        // The box is answered once it shows, as a user would.
        QTimer answering;
        // message() blocks in the box's modal loop, so this timer polls every 10 ms from inside
        // that loop.
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Until the box is up, the active modal widget is no message box, so the tick does
            // nothing and waits for the next one.
            if (!box)
                return;
            // The timer is stopped first so that only one button is ever clicked.
            answering.stop();
            // Records title, text, icon and button mask, for example "Titolo|Testo|2|4194304".
            seen = QStringLiteral("%1|%2|%3|%4")
                       .arg(box->windowTitle(), box->text())
                       .arg(int(box->icon()))
                       .arg(int(box->standardButtons()));
            // The stored int is cast back into the button it stands for.
            box->button(QMessageBox::StandardButton(pressed))->click();
        });
        answering.start();
        // message() takes the text before the title, so the recorded string starts with "Titolo".
        QCOMPARE(prompter.message(QStringLiteral("Testo"), QStringLiteral("Titolo"), icon, buttons), answer);
        QCOMPARE(seen, QStringLiteral("Titolo|Testo|%1|%2").arg(shownIcon).arg(shownButtons));
    }

    void fileDialogIsItalian()
    {
        QFileDialog dialog;
        // Without this option the platform's native dialog could be used, and Qt's own child
        // widgets, such as lookInLabel, would not be there to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("Cerca in:"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    }
};

// QTEST_MAIN builds the QApplication that the message box and the file dialog need.
QTEST_MAIN(ItalianDialogsTest)
#include "ItalianDialogsTest.moc"
