#include "archive/QuotedText.h"

#include <gtest/gtest.h>

using namespace qv;

// What a message quotes from a file or an answer: readable text as it is, every character
// that cannot be read as one mark, a long text cut short with an ellipsis.
TEST(QuotedText, UnreadableCharactersShowAsAMarkAndLongTextIsCut)
{
    const QString mark(QChar(0xFFFD));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString forty(kMaxQuotedChars, QLatin1Char('x'));
    const struct {
        const char *name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain", u"22/12/2022"_qs, u"22/12/2022"_qs},
        {"accents and a no-break space", u"Lunedì\u00A0è"_qs, u"Lunedì\u00A0è"_qs},
        {"C0, tab, line breaks and DEL", QString::fromLatin1("a\0b\tc\r\nd\x7f", 9),
         u"a"_qs + mark + u"b"_qs + mark + u"c"_qs + mark + mark + u"d"_qs + mark},
        {"C1", u"\u0080\u0085\u009F"_qs, mark + mark + mark},
        {"format characters", u"a\u200Bb\u202Ec\uFEFF\u00AD"_qs,
         u"a"_qs + mark + u"b"_qs + mark + u"c"_qs + mark + mark},
        {"line and paragraph separators", u"a\u2028b\u2029"_qs, u"a"_qs + mark + u"b"_qs + mark},
        {"lone halves of a pair", QString(QChar(0xD83D)) + u"a"_qs + QChar(0xDE00), mark + u"a"_qs + mark},
        {"a whole pair", smile, smile},
        {"at the length", forty, forty},
        {"one past it", forty + u"y"_qs, forty + u"…"_qs},
        {"a pair is one character and never split", forty.left(kMaxQuotedChars - 1) + smile + u"z"_qs,
         forty.left(kMaxQuotedChars - 1) + smile + u"…"_qs},
        {"marks count as characters", QString(kMaxQuotedChars + 5, QChar(0)),
         QString(kMaxQuotedChars, QChar(0xFFFD)) + u"…"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readableText(c.text), c.shown);
        EXPECT_EQ(quotedText(c.text), u"\""_qs + c.shown + u"\""_qs);
        // What was made readable stays as it is.
        EXPECT_EQ(readableText(c.shown), c.shown);
    }
}
