/*
 * Saves, lists, loads and removes configurations with their forecast rows on a fresh copy of the
 * program database. Refused names (duplicate, blank, too long or holding a refused character) and
 * a save without forecasts must leave both tables unchanged. configurationNameCharacterFault is
 * checked by rebuilding each Italian message from a verdict, the code point and its 1-based
 * position. A full disk and a write hook that throws must keep earlier saves and leave no partial
 * rows. The stored texts hold numbers as 90 marks and wheels as 11 marks.
 */
#include "core/ProgramDatabase.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/FullDatabase.h"
#include "workbench/ConfigurationName.h"
#include "workbench/ConfigurationStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

namespace {

// A store on a fresh copy of the shipped program database.
struct ConfigStoreFixture : ::testing::Test {
    // files is declared before db, so the copied database exists when db opens it; members
    // initialise in declaration order.
    qv::test::ArchiveFixture files;
    db::Database db = ProgramDatabase::open(files.programDbPath());
    // The store works on db, so it must be declared after it.
    ConfigurationStore store{db};

    // Every field but the name is fixed. Each saved sample adds three ConfigNumeri rows, one per
    // forecast, which the row counts below rely on.
    static Configuration sample(const QString &name)
    {
        Configuration c;
        c.name = name;
        c.referenceDraw = 4321;
        c.casesIndex = 7;
        c.monthlyIndex = 12;
        c.colpiIndex = 4;
        c.wheels = QStringLiteral("10000000001");
        c.forecasts = {{1, 2, 3, {7, 12, 45}},
                       {2, 1, 0, {90}},
                       {3, 3, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};  // all ten numbers kept
        return c;
    }
    // Counts the rows of a table. The name is pasted into the query text, so it must be a plain
    // table name.
    int rows(const char *table) const
    {
        db::Statement q = db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        q.step();
        return static_cast<int>(q.integer(0));
    }
};

}  // namespace

TEST_F(ConfigStoreFixture, SaveListLoadAndDeleteRoundTrip)
{
    // "Zeta" is saved before "alfa". alfa is still listed first, so the name order does not sort
    // capitals before small letters.
    const auto first = store.save(sample(QStringLiteral("Zeta")));
    ASSERT_TRUE(first.saved()) << first.error.toStdString();
    const auto second = store.save(sample(QStringLiteral("alfa")));
    ASSERT_TRUE(second.saved());

    const std::vector<Configuration> listed = store.list();
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].name, QStringLiteral("alfa"));  // in order of name
    EXPECT_EQ(listed[1].id, first.id);
    // Listed configurations carry no forecasts; load reads them back in full.
    EXPECT_TRUE(listed[1].forecasts.empty());

    Configuration want = sample(QStringLiteral("Zeta"));
    want.id = first.id;
    // The loaded configuration must equal the sample in every field once the assigned id is set.
    EXPECT_EQ(store.load(first.id), want);

    EXPECT_TRUE(store.remove(first.id));
    // Removing a configuration also removes its forecast rows; the three left are alfa's.
    EXPECT_EQ(rows("ConfigNumeri"), 3);  // only the other configuration's forecasts remain
    EXPECT_FALSE(store.load(first.id).has_value());
    // A second removal of the same id finds nothing and returns false.
    EXPECT_FALSE(store.remove(first.id));
    EXPECT_EQ(store.list().size(), 1U);
}

TEST_F(ConfigStoreFixture, RefusedSavesWriteNothing)
{
    // Two saved configurations give 2 configuration rows and 6 forecast rows; every refused save
    // below must leave exactly these.
    ASSERT_TRUE(store.save(sample(QStringLiteral("Prima"))).saved());
    ASSERT_TRUE(store.save(sample(QStringLiteral("Città"))).saved());
    Configuration empty = sample(QStringLiteral("Vuota"));
    empty.forecasts.clear();
    struct Case {
        const char *what;
        Configuration c;
        ConfigurationStore::SaveStatus status;
    };
    // Duplicates are found regardless of letter case, trailing blanks, and composed or decomposed
    // accents. The limit is 60 characters, so 61 is refused even when each character takes two
    // UTF-16 units. A lone high surrogate is half of a character.
    const Case cases[] = {
        {"same name", sample(QStringLiteral("Prima")), ConfigurationStore::SaveStatus::DuplicateName},
        {"same name in other case", sample(QStringLiteral("PRIMA")), ConfigurationStore::SaveStatus::DuplicateName},
        {"same name with a blank after", sample(QStringLiteral("Prima ")),
         ConfigurationStore::SaveStatus::DuplicateName},
        {"accented letter in other case", sample(QStringLiteral("CITTÀ")),
         ConfigurationStore::SaveStatus::DuplicateName},
        {"blank name", sample(QStringLiteral("  ")), ConfigurationStore::SaveStatus::EmptyName},
        {"61 characters", sample(QString(61, QLatin1Char('x'))), ConfigurationStore::SaveStatus::NameTooLong},
        {"10 kB", sample(QString(10000, QLatin1Char('x'))), ConfigurationStore::SaveStatus::NameTooLong},
        {"line break", sample(QStringLiteral("Riga\nseconda")), ConfigurationStore::SaveStatus::NameRefusedCharacter},
        {"paragraph break", sample(QStringLiteral("Riga\u2029seconda")),
         ConfigurationStore::SaveStatus::NameRefusedCharacter},
        // Names that look the same are the same name; invisible characters are refused.
        {"same accented name with a combining accent", sample(QStringLiteral("Citta\u0300")),
         ConfigurationStore::SaveStatus::DuplicateName},
        {"zero-width space", sample(QStringLiteral("Prima\u200B")),
         ConfigurationStore::SaveStatus::NameRefusedCharacter},
        {"zero-width joiner", sample(QStringLiteral("Pri\u200Dma")),
         ConfigurationStore::SaveStatus::NameRefusedCharacter},
        {"byte-order mark", sample(QStringLiteral("\uFEFFPrima")),
         ConfigurationStore::SaveStatus::NameRefusedCharacter},
        {"half of a character", sample(QStringLiteral("Prima") + QChar(0xD83D)),
         ConfigurationStore::SaveStatus::NameRefusedCharacter},
        {"61 characters outside the basic plane", sample(QString::fromUcs4(std::u32string(61, U'\U0001F600').c_str())),
         ConfigurationStore::SaveStatus::NameTooLong},
        {"no forecast", empty, ConfigurationStore::SaveStatus::NoForecasts},
    };
    // Each refusal is checked on its own, with both row counts unchanged after it.
    for (const Case &c : cases) {
        EXPECT_EQ(store.save(c.c).status, c.status) << c.what;
        EXPECT_EQ(rows("Configurazioni"), 2) << c.what;
        EXPECT_EQ(rows("ConfigNumeri"), 6) << c.what;
    }
}

namespace {
// Converts code points to a QString with an explicit length; characters above U+FFFF become
// surrogate pairs.
QString ucs4(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}
// Five code points with two joiners between them; they count as 5 characters toward the name
// limit.
const QString kFamily = ucs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");  // three people joined: one picture
}  // namespace

// Every character is refused or kept by what the user sees, and the message names the
// character that is refused and where it stands.
TEST(ConfigurationName, InvisibleCharactersAreRefusedByName)
{
    // %1 is filled with "U+hex, in posizione n".
    const QString invisible =
        u"Attenzione, la denominazione della configurazione contiene un carattere invisibile "
        u"(%1): due nomi che si leggono uguali non si distinguerebbero nell'elenco. Toglierlo."_qs;
    // Positions count code points from 1, not UTF-16 units. In "Prima " + emoji + joiner, the
    // joiner stands at 8 even though the emoji takes two units. An empty refusal means the name is
    // accepted.
    const struct {
        const char *what;
        QString name;
        QString refusal;  // empty: accepted
    } cases[] = {
        {"Hangul filler at the end", u"Prima\u3164"_qs, invisible.arg(u"U+3164, in posizione 6"_qs)},
        {"Hangul choseong filler", u"\u115FPrima"_qs, invisible.arg(u"U+115F, in posizione 1"_qs)},
        {"Mongolian variation selector", u"Pri\u180Bma"_qs, invisible.arg(u"U+180B, in posizione 4"_qs)},
        {"emoji presentation selector alone", u"Prima\uFE0F"_qs, invisible.arg(u"U+FE0F, in posizione 6"_qs)},
        {"language tag", ucs4(U"Prima\U000E0001"), invisible.arg(u"U+E0001, in posizione 6"_qs)},
        {"soft hyphen", u"Pri\u00ADma"_qs, invisible.arg(u"U+00AD, in posizione 4"_qs)},
        {"joiner between letters", u"Pri\u200Dma"_qs, invisible.arg(u"U+200D, in posizione 4"_qs)},
        {"joiner after an emoji with nothing to join", ucs4(U"Prima \U0001F600\u200D"),
         invisible.arg(u"U+200D, in posizione 8"_qs)},
        {"line break", u"Riga\nseconda"_qs,
         u"Attenzione, la denominazione della configurazione deve stare su una riga: contiene un a capo (U+000A, in "
         u"posizione 5)."_qs},
        {"paragraph separator", u"Riga\u2029seconda"_qs,
         u"Attenzione, la denominazione della configurazione deve stare su una riga: contiene un a capo (U+2029, in "
         u"posizione 5)."_qs},
        {"bell", u"Pri\u0007ma"_qs,
         u"Attenzione, la denominazione della configurazione contiene un carattere di controllo (U+0007, in "
         u"posizione 4), che non si vede: toglierlo."_qs},
        {"half of a character", u"Prima"_qs + QChar(0xD83D),
         u"Attenzione, la denominazione della configurazione contiene metà di un carattere (U+D83D, in posizione 6): "
         u"riscriverla."_qs},
        {"family emoji", u"Famiglia "_qs + kFamily, QString()},
        {"family of two with skin tones", ucs4(U"\U0001F469\U0001F3FD\u200D\U0001F468\U0001F3FF"), QString()},
        {"rainbow flag (presentation selector, then joiner)", ucs4(U"\U0001F3F3\uFE0F\u200D\U0001F308"), QString()},
        {"heart with presentation selector", u"Cuore \u2764\uFE0F"_qs, QString()},
        {"keycap", u"Numero 1\uFE0F\u20E3"_qs, QString()},
        {"digit with a presentation selector but no keycap", u"Numero 1\uFE0F"_qs,
         invisible.arg(u"U+FE0F, in posizione 9"_qs)},
        {"accented name", u"Città di Bari è più bella"_qs, QString()},
    };
    // Each name's message is compared as text, so wording, code point and position must all match.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(configurationNameCharacterFault(c.name).toStdString(), c.refusal.toStdString());
    }
}

namespace {
enum class Verdict { Kept, Invisible, Control, LineBreak };

// Rebuilds the expected message from a verdict. The code point is written in upper-case hex,
// padded to at least four digits: 0xAD gives U+00AD, while 0xE0001 stays U+E0001.
QString refusalOf(Verdict v, char32_t c, int position)
{
    const QString where = QStringLiteral("U+%1, in posizione %2")
                              .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'))
                              .arg(position);
    const QString start = u"Attenzione, la denominazione della configurazione "_qs;
    switch (v) {
    case Verdict::Kept:
        return QString();
    case Verdict::Invisible:
        return start + u"contiene un carattere invisibile (%1): due nomi che si leggono uguali non si "
                       u"distinguerebbero nell'elenco. Toglierlo."_qs.arg(where);
    case Verdict::Control:
        return start + u"contiene un carattere di controllo (%1), che non si vede: toglierlo."_qs.arg(where);
    case Verdict::LineBreak:
        return start + u"deve stare su una riga: contiene un a capo (%1)."_qs.arg(where);
    }
    // Only reached for a value outside the enum.
    return QString();
}
}  // namespace

// Both ends of every refused range and the characters just outside it, each between two
// letters: the control characters and the line breaks among them, every range of
// characters Unicode marks as ignorable when drawn, and format characters outside those.
TEST(ConfigurationName, EachRangeIsRefusedUpToBothItsEnds)
{
    using V = Verdict;
    // Each row gives the verdict inside a range and for its two neighbours. For example, U+0009 is
    // a control character while U+000A starts the line breaks, so the first row's after is
    // LineBreak.
    const struct {
        char32_t first, last;
        Verdict inside, before, after;  // `before` is not tried for a range from U+0000
    } ranges[] = {
        {0x0000, 0x0009, V::Control, V::Kept, V::LineBreak},
        {0x000A, 0x000D, V::LineBreak, V::Control, V::Control},
        {0x000E, 0x001F, V::Control, V::LineBreak, V::Kept},
        {0x007F, 0x0084, V::Control, V::Kept, V::LineBreak},
        {0x0085, 0x0085, V::LineBreak, V::Control, V::Control},
        {0x0086, 0x009F, V::Control, V::LineBreak, V::Kept},
        {0x2028, 0x2029, V::LineBreak, V::Kept, V::Invisible},
        {0x00AD, 0x00AD, V::Invisible, V::Kept, V::Kept},
        {0x034F, 0x034F, V::Invisible, V::Kept, V::Kept},
        {0x061C, 0x061C, V::Invisible, V::Kept, V::Kept},
        {0x115F, 0x1160, V::Invisible, V::Kept, V::Kept},
        {0x17B4, 0x17B5, V::Invisible, V::Kept, V::Kept},
        {0x180B, 0x180F, V::Invisible, V::Kept, V::Kept},
        {0x200B, 0x200F, V::Invisible, V::Kept, V::Kept},
        {0x202A, 0x202E, V::Invisible, V::LineBreak, V::Kept},
        {0x2060, 0x206F, V::Invisible, V::Kept, V::Kept},
        {0x3164, 0x3164, V::Invisible, V::Kept, V::Kept},
        {0xFE00, 0xFE0F, V::Invisible, V::Kept, V::Kept},
        {0xFEFF, 0xFEFF, V::Invisible, V::Kept, V::Kept},
        {0xFFA0, 0xFFA0, V::Invisible, V::Kept, V::Kept},
        {0xFFF0, 0xFFF8, V::Invisible, V::Kept, V::Invisible},  // U+FFF9 is a format character
        {0x1BCA0, 0x1BCA3, V::Invisible, V::Kept, V::Kept},
        {0x1D173, 0x1D17A, V::Invisible, V::Kept, V::Kept},
        {0xE0000, 0xE0FFF, V::Invisible, V::Kept, V::Kept},
        // Format characters that no range above holds.
        {0x0600, 0x0605, V::Invisible, V::Kept, V::Kept},
        {0x06DD, 0x06DD, V::Invisible, V::Kept, V::Kept},
        {0xFFF9, 0xFFFB, V::Invisible, V::Invisible, V::Kept},
        {0x110BD, 0x110BD, V::Invisible, V::Kept, V::Kept},
    };
    // The character sits between "Pri" and "ma", so every expected message names position 4.
    const auto check = [](char32_t c, Verdict verdict) {
        const char32_t text[] = {U'P', U'r', U'i', c, U'm', U'a'};
        EXPECT_EQ(configurationNameCharacterFault(QString::fromUcs4(text, 6)).toStdString(),
                  refusalOf(verdict, c, 4).toStdString())
            << std::hex << static_cast<unsigned>(c);
    };
    for (const auto &r : ranges) {
        // A range starting at U+0000 has no neighbour below; r.first - 1 would wrap around the
        // unsigned char32_t.
        if (r.first > 0)
            check(r.first - 1, r.before);
        check(r.first, r.inside);
        check(r.last, r.inside);
        check(r.last + 1, r.after);
    }
}

// The invisible characters an emoji sequence keeps, at both ends of what they may follow:
// the keycap digits 0 and 9, "#" and "*" and the characters beside them, the skin tones,
// a joiner after a letter, and the ends of the ranges of pictographs.
TEST(ConfigurationName, EmojiJoinersAreKeptOnlyWhereTheyJoin)
{
    // refusedAt is the 1-based code-point position of the one refused character.
    const struct {
        std::u32string name;
        int refusedAt;  // position of the refused character, 0: kept
    } cases[] = {
        // A keycap: its base, the presentation selector, the combining keycap.
        {U"N 0\uFE0F\u20E3", 0},
        {U"N 9\uFE0F\u20E3", 0},
        {U"N #\uFE0F\u20E3", 0},
        {U"N *\uFE0F\u20E3", 0},
        {U"N /\uFE0F\u20E3", 4},
        {U"N :\uFE0F\u20E3", 4},
        {U"N \"\uFE0F\u20E3", 4},
        {U"N $\uFE0F\u20E3", 4},
        {U"N )\uFE0F\u20E3", 4},
        {U"N +\uFE0F\u20E3", 4},
        {U"N A\uFE0F\u20E3", 4},
        // Joiners: between two pictographs, after a skin tone, never after a letter.
        {U"a\u200D\U0001F600", 2},
        {U"\U0001F600\u200D\U0001F600", 0},
        {U"\U0001F600\u200Da", 2},
        {U"\U0001F469\U0001F3FB\u200D\U0001F468", 0},
        {U"\U0001F469\U0001F3FF\u200D\U0001F468", 0},
        {U"a\U0001F3FB\u200D\U0001F468", 3},
        {U"\U0001F3FA\u200D\U0001F468", 0},
        {U"\U0001F400\u200D\U0001F468", 0},
        // The presentation selector after the ends of the ranges of pictographs.
        {U"\u00A8\uFE0F", 2},
        {U"\u00A9\uFE0F", 0},
        {U"\u00AA\uFE0F", 2},
        {U"\u00AE\uFE0F", 0},
        {U"\u00AF\uFE0F", 2},
        {U"\u203B\uFE0F", 2},
        {U"\u203C\uFE0F", 0},
        {U"\u203D\uFE0F", 2},
        {U"\u2048\uFE0F", 2},
        {U"\u2049\uFE0F", 0},
        {U"\u204A\uFE0F", 2},
        {U"\U0001F0FF\uFE0F", 0},
        {U"\U0001F100\uFE0F", 2},
        {U"\U0001F946\uFE0F", 2},
        {U"\U0001F947\uFE0F", 0},
        {U"\U0001FAFF\uFE0F", 0},
        {U"\U0001FB00\uFE0F", 2},
        {U"\U0001FBFF\uFE0F", 2},
        {U"\U0001FC00\uFE0F", 0},
        {U"\U0001FFFD\uFE0F", 0},
        {U"\U0001FFFE\uFE0F", 2},
    };
    // refusedAt - 1 picks the refused code point from the name. For "N /" with a selector and
    // keycap, that is U+FE0F at position 4.
    for (const auto &c : cases) {
        const QString name = QString::fromUcs4(c.name.data(), static_cast<qsizetype>(c.name.size()));
        const QString want =
            c.refusedAt == 0
                ? QString()
                : refusalOf(Verdict::Invisible, c.name[static_cast<std::size_t>(c.refusedAt - 1)], c.refusedAt);
        EXPECT_EQ(configurationNameCharacterFault(name).toStdString(), want.toStdString()) << name.toStdString();
    }
}

// An emoji's joiners count as characters toward the limit, and a name with one is the
// same name however its letters are composed.
TEST_F(ConfigStoreFixture, AJoinedEmojiIsStoredWithinTheLimitAndComparedComposed)
{
    // 55 letters plus the family's 5 code points make exactly the 60-character limit, although the
    // family alone takes 8 UTF-16 units. One more x gives 61 and is refused.
    const QString sixty = QString(55, QLatin1Char('x')) + kFamily;
    ASSERT_EQ(ConfigurationStore::nameLength(sixty), 60);
    const auto saved = store.save(sample(sixty));
    ASSERT_TRUE(saved.saved()) << saved.error.toStdString();
    EXPECT_EQ(store.load(saved.id)->name, sixty);
    EXPECT_EQ(store.save(sample(u"x"_qs + sixty)).status, ConfigurationStore::SaveStatus::NameTooLong);

    // The decomposed "Citta" with a combining accent must match the composed name already saved,
    // even with the emoji after it.
    ASSERT_TRUE(store.save(sample(u"Città "_qs + kFamily)).saved());
    EXPECT_EQ(store.save(sample(u"Citta\u0300 "_qs + kFamily)).status, ConfigurationStore::SaveStatus::DuplicateName);
    // A filler after the emoji is refused, and the save's error is the same text the name check
    // gives.
    const auto filler = store.save(sample(u"Città "_qs + kFamily + u"\u3164"_qs));
    EXPECT_EQ(filler.status, ConfigurationStore::SaveStatus::NameRefusedCharacter);
    EXPECT_EQ(filler.error, configurationNameCharacterFault(u"Città "_qs + kFamily + u"\u3164"_qs));
    // Only the 60-character name and the first "Città" name were stored.
    EXPECT_EQ(rows("Configurazioni"), 2);
}

TEST_F(ConfigStoreFixture, NameIsStoredWithoutSurroundingBlanksAndComposedUpToTheLimit)
{
    struct Case {
        QString typed;
        QString stored;
    };
    // Sixty composed è: the longest name accepted.
    const QString longest(ConfigurationStore::kMaxNameLength, QChar(0x00E8));
    // 60 characters that take two UTF-16 units each.
    const QString faces = QString::fromUcs4(std::u32string(ConfigurationStore::kMaxNameLength, U'\U0001F600').c_str());
    // 59 decomposed e-plus-accent pairs and a "!" are 119 code points but compose to 60
    // characters, so the limit applies after composition. The faces take 120 UTF-16 units and are
    // still accepted.
    const Case cases[] = {
        {QStringLiteral("  ") + longest + QStringLiteral(" \t"), longest},
        {QStringLiteral("e\u0300").repeated(59) + u"!"_qs, longest.left(59) + u"!"_qs},
        {faces, faces},
        {QStringLiteral("Citta\u0300"), QStringLiteral("Citt\u00E0")},
    };
    for (const Case &c : cases) {
        const auto saved = store.save(sample(c.typed));
        ASSERT_TRUE(saved.saved()) << saved.error.toStdString();
        EXPECT_EQ(store.load(saved.id)->name, c.stored);
    }
}

TEST_F(ConfigStoreFixture, FullDiskIsToldInItalianAndKeepsWhatWasSaved)
{
    ASSERT_TRUE(store.save(sample(QStringLiteral("Prima"))).saved());
    // After this call, saves run only until the database has no room left.
    test::stopDatabaseGrowth(db);
    // Saves fill the room left in the last pages until one finds none.
    int saved = 1;
    // saved ends at the number of the first failing save. That equals the stored configurations
    // (Prima plus the saves before it), because the failing save wrote nothing. If no save fails
    // within 1000, full stays saved and the status check fails.
    ConfigurationStore::SaveResult full;
    for (; saved < 1000; ++saved) {
        full = store.save(sample(QStringLiteral("Piena %1").arg(saved)));
        if (!full.saved())
            break;
    }
    ASSERT_EQ(full.status, ConfigurationStore::SaveStatus::Failed);
    EXPECT_TRUE(full.error.startsWith(QStringLiteral("disco pieno"))) << full.error.toStdString();
    EXPECT_EQ(rows("Configurazioni"), saved);
    // Every stored configuration keeps its three forecast rows; the failed save left none.
    EXPECT_EQ(rows("ConfigNumeri"), 3 * saved);
}

TEST_F(ConfigStoreFixture, FailureMidSaveLeavesNothingBehind)
{
    // The hook is called with the count of writes so far. Throwing at 3 stops the save after some
    // of its rows were written.
    store.setWriteHook([](int written) {
        if (written == 3)
            throw db::DbError(QStringLiteral("disco pieno"));
    });
    const auto result = store.save(sample(QStringLiteral("Interrotta")));
    EXPECT_EQ(result.status, ConfigurationStore::SaveStatus::Failed);
    EXPECT_EQ(result.error, QStringLiteral("disco pieno"));
    // None of the interrupted save's rows remain in either table.
    EXPECT_EQ(rows("Configurazioni"), 0);
    EXPECT_EQ(rows("ConfigNumeri"), 0);
    // An empty hook stops the failures. The same name then saves, so the failed save left no name
    // behind to clash with.
    store.setWriteHook({});
    EXPECT_TRUE(store.save(sample(QStringLiteral("Interrotta"))).saved());
}

TEST(ConfigurationTexts, NumbersAndWheels)
{
    // Number n is marked by a '1' at place n-1 of 90 marks.
    const QString numbers = ConfigurationStore::numbersText({7, 12, 45});
    ASSERT_EQ(numbers.size(), 90);
    EXPECT_EQ(numbers.count(QLatin1Char('1')), 3);
    for (int n : {7, 12, 45})
        EXPECT_EQ(numbers[n - 1], QLatin1Char('1')) << n;
    EXPECT_EQ(ConfigurationStore::numbersOf(numbers), (std::vector<int>{7, 12, 45}));

    // One mark per wheel, in wheel order: "10000000001" turns on the first and last of eleven.
    const std::array<bool, 11> wheels = ConfigurationStore::wheelsOf(QStringLiteral("10000000001"));
    EXPECT_TRUE(wheels[0] && wheels[10]);
    EXPECT_EQ(std::count(wheels.begin(), wheels.end(), true), 2);
    EXPECT_EQ(ConfigurationStore::wheelsText(wheels), QStringLiteral("10000000001"));
}

// Stored texts read back as the columns may hold them: written elsewhere, cut short or
// with other marks than "1"; and names measured as the limit counts them.
TEST(ConfigurationTexts, StoredTextsAsTheyMayStand)
{
    // Numbers outside 1..90, such as 0 and 91, leave no mark.
    EXPECT_EQ(ConfigurationStore::numbersText({}), QString(90, QLatin1Char('0')));
    EXPECT_EQ(ConfigurationStore::numbersText({1, 90}),
              QLatin1Char('1') + QString(88, QLatin1Char('0')) + QLatin1Char('1'));
    EXPECT_EQ(ConfigurationStore::numbersText({0, 91, 45}), ConfigurationStore::numbersText({45}));
    // Only '1' marks a number; any other mark, a short text or a place past the 90th counts as not
    // chosen.
    const struct {
        QString text;
        std::vector<int> numbers;
    } numberTexts[] = {
        {QString(), {}},
        {u"0101"_qs, {2, 4}},
        {u"1x1 1"_qs, {1, 3, 5}},
        {QString(89, QLatin1Char('0')) + u"11"_qs, {90}},  // past the 90th place nothing counts
        {QString(90, QLatin1Char('1')),
         [] {
             std::vector<int> all(90);
             for (int n = 1; n <= 90; ++n)
                 all[static_cast<std::size_t>(n - 1)] = n;
             return all;
         }()},
    };
    for (const auto &c : numberTexts)
        EXPECT_EQ(ConfigurationStore::numbersOf(c.text), c.numbers) << c.text.toStdString();

    // A text with more than eleven marks, a mark other than '0' or '1', or a blank gives no wheels
    // at all. Twelve ones, however, still give all eleven.
    const struct {
        QString text;
        unsigned wheels;
    } wheelTexts[] = {{QString(), 0},
                      {u"1"_qs, 1},
                      {u"01"_qs, 2},
                      {u"11111111111"_qs, 0x7FF},
                      {u"111111111111"_qs, 0x7FF},
                      {u"0000000000x1"_qs, 0},
                      {u"2000000000 1"_qs, 0}};
    for (const auto &c : wheelTexts) {
        const PlayWheels w = ConfigurationStore::wheelsOf(c.text);
        unsigned bits = 0;
        // Wheel i sets bit i, so "01" gives 2 and all eleven give 0x7FF.
        for (int i = 0; i < kWheelCount; ++i)
            bits |= w[static_cast<std::size_t>(i)] ? 1U << i : 0U;
        EXPECT_EQ(bits, c.wheels) << c.text.toStdString();
    }

    // nameLength ignores surrounding blanks and counts composed characters. A combining accent
    // adds nothing, and a face above U+FFFF counts once.
    const struct {
        QString name;
        qsizetype length;
    } names[] = {{u"Metodo"_qs, 6},
                 {u"  Metodo  "_qs, 6},
                 {QStringLiteral("Citta\u0300"), 5},  // the accent joins its letter
                 {QString::fromUcs4(U"\U0001F600x"), 2},
                 {QString(), 0}};
    for (const auto &c : names)
        EXPECT_EQ(ConfigurationStore::nameLength(c.name), c.length) << c.name.toStdString();
}
