#include "archive/ArchiveExport.h"
#include "core/SyntheticDraws.h"
#include "tests/support/ExportReference.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/ProgressRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<non letto>");
}

// The archives the formats are checked on: the made-up ones (from 2000, so a year written
// "00", years of more than 100 draws, a Milano not drawn, the Nazionale's empty first
// draws) and draws from 2001 to the demo's end, the Nazionale only from 2005.
std::vector<std::pair<std::string, DrawTable>> archives()
{
    std::vector<std::pair<std::string, DrawTable>> out;
    for (const GeneratedArchive &a : referenceArchives())
        out.emplace_back(a.name, a.table);
    out.emplace_back("demo calendar, 4000 draws", DrawTable(syntheticDraws(4000, 17)));
    out.emplace_back("no draw", DrawTable());
    return out;
}

}  // namespace

// Each export against the plain writer of its layout, byte for byte, with the progress
// it reports: the draw count as maximum, every tenth draw as value.
TEST(ArchiveFormatReference, ExportsMatchThePlainWritersByteForByte)
{
    for (const auto &[name, t] : archives()) {
        SCOPED_TRACE(name);
        std::vector<double> tenths;
        for (int d = 10; d <= t.drawCount(); d += 10)
            tenths.push_back(d);
        test::ProgressRecorder iii, dati32, national;
        const QByteArray records = exportIiiRecords(t, &iii);
        ASSERT_EQ(records.size(), 110 * t.drawCount());
        ASSERT_EQ(records, plainIiiRecords(t));
        ASSERT_EQ(exportDati32Lines(t, &dati32), plainDati32Lines(t));
        ASSERT_EQ(exportNationalText(t, &national), plainNationalText(t));
        for (const test::ProgressRecorder *r : {&iii, &dati32, &national}) {
            ASSERT_EQ(r->maxima, std::vector<double>{double(t.drawCount())});
            ASSERT_EQ(r->values, tenths);
        }
    }
}

// The bytes reach the files as they are, a longer old file replaced whole, and
// "DATI32.III" goes into a folder made for it.
TEST(ArchiveFormatReference, FilesHoldTheExportedBytes)
{
    QTemporaryDir dir;
    const DrawTable &t = referenceArchive("sparse-400").table;
    const QString iii = dir.filePath(QStringLiteral("Dati.iii"));
    {
        QFile old(iii);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'v'));
    }
    for (const auto &[path, bytes] : {std::pair(iii, exportIiiRecords(t)),
                                      std::pair(dir.filePath(QStringLiteral("Naz.Txt")), exportNationalText(t))}) {
        const ExportWriteResult r = writeExportFile(path, bytes);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        ASSERT_EQ(r.path, path);
        ASSERT_EQ(fileBytes(path), bytes);
    }
    const QString folder = dir.filePath(QStringLiteral("nuova/KVEL3"));
    const ExportWriteResult r = writeDati32Export(t, folder);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(r.path, dati32Path(folder));
    ASSERT_EQ(dati32Path(folder), folder + QStringLiteral("/DATI32.III"));
    ASSERT_EQ(fileBytes(r.path), plainDati32Lines(t));
}
