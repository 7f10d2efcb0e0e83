// The README's table of windows says what the program registers: every registered window
// has one row, and each row's caption, class, folder and help page are the window's own.

#include "app/AllWindows.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/DemoArchive.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextStream>

using namespace qv;

namespace {
// One row of the README table; help -1 marks a line the pattern could not read, and then name
// holds the whole line.
struct TableRow {
    QString name, caption, className, folder;
    int help = 0;
};

// The rows of the table whose header starts "| registered name |".
QList<TableRow> readmeRows(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty list, which the test rejects as a failure.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // For example, the line | `X` (`y`) | "Cap" | `XWin` | `app/gui/` | 12 | gives name X, caption
    // Cap, class XWin, folder app/gui/ and help 12, while the second backticked word is matched
    // but not kept.
    static const QRegularExpression row(
        QStringLiteral("^\\| `([^`]+)` \\(`\\w+`\\) \\| \"([^\"]*)\" \\| `(\\w+)` \\| `([\\w/]+)` \\| (\\d+).*\\|$"));
    QList<TableRow> rows;
    bool inTable = false;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QStringLiteral("| registered name |"))) {
            inTable = true;
            continue;
        }
        // Lines before the header and the table's separator line are skipped.
        if (!inTable || line.startsWith(QStringLiteral("|---")))
            continue;
        // The first line that does not start with '|' ends the table and the whole read, so any
        // later table is ignored.
        if (!line.startsWith(QLatin1Char('|')))
            break;
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            rows.append({line, {}, {}, {}, -1});  // a row the test cannot read fails below
            continue;
        }
        rows.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5).toInt()});
    }
    return rows;
}
}  // namespace

class WindowTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyRegisteredWindowHasItsTrueRow()
    {
        const QString source = qEnvironmentVariable("QV_SOURCE_DIR");
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        // Without both trees there is nothing to compare, so the test is skipped rather than
        // failed.
        if (source.isEmpty() || build.isEmpty())
            QSKIP("QV_SOURCE_DIR and QV_BUILD_DIR name no tree to check");
        const QList<TableRow> rows = readmeRows(source + QStringLiteral("/README.md"));
        QVERIFY(!rows.isEmpty());

        FakePrompter prompter;
        test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        WindowRegistry windows(demo.state);
        QSet<QString> registered;
        // Connected before registerAllWindows so that every name it registers is collected.
        connect(&windows, &WindowRegistry::registered, this, [&](const QString &name) { registered.insert(name); });
        registerAllWindows(windows);
        MainWindow main(demo.state, windows);

        QSet<QString> listed;
        for (const TableRow &r : rows) {
            // An unreadable row fails here, and the message shows its full text.
            QVERIFY2(r.help > 0, qPrintable(QStringLiteral("unreadable row: ") + r.name));
            listed.insert(r.name);
            QWidget *w = windows.show(r.name);
            QVERIFY2(w, qPrintable(r.name));
            QCOMPARE(w->objectName(), r.name);
            QCOMPARE(w->windowTitle(), r.caption);
            // The table gives the class without its namespace, so "qv::" is added before
            // comparing.
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("qv::") + r.className);
            // The header must exist at source/folder/class.h, so the folder column has to end with
            // '/'.
            QVERIFY2(QFile::exists(source + QLatin1Char('/') + r.folder + r.className + QStringLiteral(".h")),
                     qPrintable(r.folder + r.className));
            QCOMPARE(w->property("helpContext").toInt(), r.help);
        }
        // Comparing the two sets fails if a registered window has no row or if a row names a
        // window that was never registered.
        QCOMPARE(listed, registered);
        // Opening every window must not show a single prompt; any texts shown are printed with the
        // failure.
        QVERIFY2(prompter.shown().empty(), qPrintable(prompter.messageTexts().join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(WindowTableTest)
#include "WindowTableTest.moc"
