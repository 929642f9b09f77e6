/*
 * Checks texts as users see them: lengths and positions count UTF-16 units from 1, characters are
 * never split, and spellings that Unicode holds equivalent compare as equal. Tables of cases drive
 * most of the tests, and new texts pass through a helper that disposes of them. Null and invalid
 * UTF-8 run through many of the cases as inputs of their own.
 */
#include "Texts.h"
#include "harness/Harness.h"
#include "type/QozDictionary.h"

using namespace qoz;
using test::take;

namespace {

using Text = test::LeakChecked;

// The byte ff occurs nowhere in UTF-8. The other two are both é, as one code point and as e with a
// combining accent.
constexpr QozText invalid = "a\xff", composed = "\u00e9", decomposed = "e\u0301";

} // namespace

TEST_F(Text, IsCutInUtf16UnitsButNeverInsideACharacter)
{
    EXPECT_EQ(QozText_length("é😀"), 3u);
    EXPECT_EQ(QozText_length(invalid), 0u);
    // An edge that falls inside a character moves back to its start. In "a😀b" the emoji takes
    // units 2 and 3, so units 1 to 2 give "a", while units 3 to 4 give "😀b". Positions before the
    // text use up length: a start of 0 and a length of 3 give two letters.
    const struct {
        QozText text;
        int start, length;
        const char *expected;
    } cases[] = {
        {"héllo", 2, 3, "éll"}, {"hello", 0, 3, "he"},        {"hello", 4, INT32_MAX, "lo"},
        {"hello", 6, 1, ""},    {"hello", INT32_MIN, -1, ""}, {nullptr, 1, 1, ""},
        {invalid, 1, 1, ""},    {"a😀b", 1, 2, "a"},           {"a😀b", 3, 2, "😀b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(take(QozText_substring(c.text, c.start, c.length)), c.expected) << &c - cases;

    // A line break becomes a visible sign. The limit counts units, so the emoji doesn't fit into
    // two beside the "a", and a negative limit means none.
    EXPECT_EQ(take(QozText_truncateWithEllipsis("a\nb", 3)), "a⏎b");
    EXPECT_EQ(take(QozText_truncateWithEllipsis("a😀", 2)), "a…");
    EXPECT_EQ(take(QozText_truncateWithEllipsis("abc", -1)), "abc");
    EXPECT_EQ(takeString(QozText_getSummary(std::string(60, 'x').c_str())),
              "<code>" + std::string(50, 'x') + "…</code>");
}

TEST_F(Text, ComparesWhatIsWrittenRatherThanItsEncoding)
{
    // Full-width and half-width letters equal their usual forms, but a superscript 2 isn't equal
    // to 2. An invalid text is neither equal to itself nor less, and null comes before the empty
    // text.
    const struct {
        QozText a, b;
        bool isEqual, isLess;
    } cases[] = {
        {composed, decomposed, true, false}, {"Ａ", "A", true, false},        {"ｶﾞ", "ガ", true, false},
        {"e", composed, false, true},        {composed, "f", false, true},    {decomposed, "ｆ", false, true},
        {"f", decomposed, false, false},     {"2", "²", false, true},         {"A", "a", false, true},
        {"ab", "a", false, false},           {nullptr, nullptr, true, false}, {nullptr, "", false, true},
        {invalid, invalid, false, false},    {"", invalid, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QozText_areEqual(c.a, c.b), c.isEqual) << &c - cases;
        EXPECT_EQ(QozText_isLessThan(c.a, c.b), c.isLess) << &c - cases;
    }
}

TEST_F(Text, IsSearchedFromEitherEnd)
{
    // A result of 0 means not found. The emoji counts as two, which puts the letter after it at 3.
    // An empty text is found first at 1, even from a start of 2, and last just past the end.
    const struct {
        QozText text, sought;
        QozInteger start;
        size_t first, last;
    } cases[] = {
        {"abcb", "b", 1, 2, 4},  {"abcb", "b", 3, 4, 4},  {"abcb", "a", 0, 1, 1},
        {"abcb", "b", -1, 0, 4}, {"😀ｂ", "b", 1, 3, 3},   {"ab", "abc", 1, 0, 0},
        {"ab", "", 2, 1, 3},     {nullptr, "a", 1, 0, 0}, {"ab", invalid, 1, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QozText_findFirstOccurrence(c.text, c.sought, c.start), c.first) << &c - cases;
        EXPECT_EQ(QozText_findLastOccurrence(c.text, c.sought), c.last) << &c - cases;
    }
}

TEST_F(Text, ReplacesEquivalentsAndLeavesTheRestAsItWas)
{
    // Matches are taken from the left and don't overlap, so the first two letters go and the third
    // stays.
    EXPECT_EQ(take(QozText_replace("aaa", "aa", "b")), "ba");
    EXPECT_EQ(take(QozText_replace("e\u0301 \u00e9 o\u0301", composed, "😀")), "😀 😀 o\u0301");
    // The accented e isn't a match for a plain one, so just the bare e in the middle is removed.
    // The next line shows the same for q, which has no composed form with that accent.
    EXPECT_EQ(take(QozText_replace("e\u0301eq\u0301", "e", "")), "e\u0301q\u0301");
    EXPECT_EQ(take(QozText_replace("q\u0301", "q", "")), "q\u0301");
    EXPECT_EQ(take(QozText_replace("ab", "", "x")), "ab");
    // Compares pointers, not contents: an invalid replacement gives back the very text that was
    // passed in. It's a constant, so it must not be disposed of.
    EXPECT_EQ(QozText_replace(composed, composed, invalid), composed);
}

TEST_F(Text, Splits)
{
    const struct {
        QozText text, separator;
        bool includeEmpty;
        std::vector<std::string> expected;
    } cases[] = {
        {"a,,b", ",", true, {"a", "", "b"}},  {"a,,b", ",", false, {"a", "b"}},
        {"→→a→→", "→→", true, {"", "a", ""}}, {"", ",", true, {}},
        {"a😀é", "", true, {"a", "😀", "é"}},   {invalid, ",", true, {}},
    };
    for (const auto &c : cases) {
        size_t count = 0;
        // The holder frees the array alone. The texts in it are disposed of one by one as they're
        // taken below.
        const std::unique_ptr<QozText, Free> parts{QozText_split(c.text, c.separator, c.includeEmpty, &count)};
        std::vector<std::string> actual;
        std::transform(parts.get(), parts.get() + count, std::back_inserter(actual), take);
        EXPECT_EQ(actual, c.expected);
    }
}

TEST_F(Text, IsMadeFromPieces)
{
    // The null and the invalid piece are skipped without spoiling the rest.
    const QozText pieces[] = {"a", nullptr, invalid, "é"};
    EXPECT_EQ(take(QozText_append(pieces, 4)), "aé");
    EXPECT_EQ(take(QozText_makeWithMaxLength("abc", 2)), "ab");
    EXPECT_EQ(take(QozText_makeWithMaxLength("a\0c", 3)), "a");
    // The size is in bytes and é has two. One byte would be half a character, so the next line
    // gets null.
    EXPECT_EQ(take(QozText_makeFromData("éa", 2)), "é");
    EXPECT_EQ(take(QozText_makeFromData("é", 1)), "(null)");
    EXPECT_EQ(take(QozText_trim(" \t a b\u00a0\r\n")), "a b\u00a0");
    EXPECT_EQ(take(QozText_trim("  ")), "");
}

TEST_F(Text, AsAKeyFindsItsFirstValue)
{
    // Setting "a" again adds a second entry and the lookup still finds the first, with 2. A null
    // key gives 0 although the dictionary holds one with the value 1.
    const Retained dictionary{QozDictionary_QozText_QozReal_makeFromString(R"({"keys":[null,"a"],"values":[1,2]})")};
    QozDictionarySetKeyValue_QozText_QozReal(dictionary, makeText("a"), 3);
    QozDictionarySetKeyValue_QozText_QozReal(dictionary, makeText("b"), 4);
    for (const auto &[key, value] : {std::pair<QozText, int>{"a", 2}, {"b", 4}, {"c", 0}, {nullptr, 0}})
        EXPECT_EQ(QozDictionaryGetValueForKey_QozText_QozReal(dictionary, key), value);
}
