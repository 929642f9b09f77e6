/*
 * Exercises lists through short words: a word becomes a list with one text per letter, an
 * operation changes it, and the list is spelled out again. Lists of reals and URLs cover creation,
 * comparison and summaries. The fixture watches for leaks, so the checks cover ownership as well
 * as contents.
 */
#include "harness/Harness.h"
#include "type/QozReal.h"
#include "type/QozUrl.h"

#include <set>

using namespace qoz;
using testing::EndsWith;

namespace {

using Lists = test::LeakChecked;

/// A list with a text for each letter. The list is their only holder, so a miscount shows as a leak or in the log.
Retained<QozList_QozText> letters(std::string_view word)
{
    Retained list{QozListCreate_QozText()};
    for (const char &letter : word)
        QozListAppendValue_QozText(list, makeText({&letter, 1}));
    return list;
}

std::string spell(QozList_QozText list)
{
    std::string word;
    for (QozText letter : items(list))
        word += letter;
    return word;
}

} // namespace

TEST_F(Lists, ChangesKeepOrderAndReferences)
{
    using List = QozList_QozText;
    // Unlike the letters, this text is also held by the test, so it outlives its removal from a
    // list and can be put into many.
    const Retained x{makeText("x")};
    // The inner function copies the index, because the parameter of the outer one is gone by the
    // time the change runs. The text is captured by reference and lives as long as the test.
    const auto insert = [&](uint64_t i) { return [&, i](List list) { QozListInsertValue_QozText(list, x, i); }; };
    const auto set = [&](uint64_t i) { return [&, i](List list) { QozListSetValue_QozText(list, x, i); }; };
    const auto remove = [](uint64_t i) { return [i](List list) { QozListRemoveValue_QozText(list, i); }; };
    const auto cut = [](int64_t start, int64_t n) { return [=](List list) { QozListCut_QozText(list, start, n); }; };
    // Positions count from 1. Inserting, setting and exchanging clamp them to the list, but
    // removing at 0 or 6 changes nothing. Cutting keeps the part of the span that lies inside the
    // list: a start of -5 and a count of 10 cover -5 to 4, which leaves "abcd". Setting a value to
    // itself needs the text kept before the old reference is dropped, as the list is its sole
    // holder.
    const struct {
        std::function<void(List)> change;
        // What the same change makes of an empty list. It's left out for changes that add nothing.
        const char *fromFull, *fromEmpty = "";
    } cases[] = {
        {insert(0), "xabcde", "x"},
        {insert(3), "abxcde", "x"},
        {insert(UINT64_MAX), "abcdex", "x"},
        {[&](List list) { QozListPrependValue_QozText(list, x); }, "xabcde", "x"},
        {set(0), "xbcde"},
        {set(9), "abcdx"},
        {[](List list) { QozListSetValue_QozText(list, QozListGetValue_QozText(list, 2), 2); }, "abcde"},
        {[](List list) { QozListExchangeValues_QozText(list, 0, 9); }, "ebcda"},
        {remove(0), "abcde"},
        {remove(2), "acde"},
        {remove(6), "abcde"},
        {QozListRemoveFirstValue_QozText, "bcde"},
        {QozListRemoveLastValue_QozText, "abcd"},
        {QozListRemoveAll_QozText, ""},
        {QozListReverse_QozText, "edcba"},
        {[](List list) { QozListShuffle_QozText(list, NAN); }, "abcde"},
        {cut(2, 3), "bcd"},
        {cut(0, 2), "a"},
        {cut(-5, 10), "abcd"},
        {cut(6, 1), ""},
        {cut(2, -1), ""},
        {cut(4, INT64_MAX), "de"},
        {cut(INT64_MIN, INT64_MAX), ""},
        {cut(INT64_MAX, INT64_MAX), ""},
    };
    // All the cases run inside the capture, so that not one of them may log a message, not even
    // for a null list.
    const std::string log = test::logOf([&] {
        for (const auto &c : cases) {
            SCOPED_TRACE(&c - cases);
            const auto original = letters("abcde"), empty = letters("");
            // The source is a temporary that is gone after this line, so the copy can rely just on
            // references of its own to the texts.
            const Retained copy{QozListCopy_QozText(letters("abcde"))};
            // The last one is a null list, which each change has to put up with.
            for (List list : {original.get(), copy.get(), empty.get(), List{}})
                c.change(list);
            EXPECT_EQ(spell(original), c.fromFull);
            EXPECT_EQ(spell(copy), c.fromFull);
            EXPECT_EQ(spell(empty), c.fromEmpty);
        }
    });
    EXPECT_EQ(log, "");
}

// Position 0 reads the first value and one past the end reads the last, while a null list gives
// null.
TEST_F(Lists, ReadingClampsTheIndex)
{
    const auto list = letters("abc");
    EXPECT_STREQ(QozListGetValue_QozText(list, 0), "a");
    EXPECT_STREQ(QozListGetValue_QozText(list, 2), "b");
    EXPECT_STREQ(QozListGetValue_QozText(list, UINT64_MAX), "c");
    EXPECT_EQ(QozListGetValue_QozText(nullptr, 1), nullptr);
    EXPECT_EQ(QozListGetData_QozText(letters("")), nullptr);
}

TEST_F(Lists, AreMadeOfZerosOrElseEmpty)
{
    // The second argument isn't used as the fill value: both items are 0 and not 7.
    EXPECT_THAT(items(Retained{QozListCreateWithCount_QozReal(2, 7)}.get()), testing::ElementsAre(0, 0));
    // 2^45 reals of 8 bytes come to 256 TiB. The failure is logged and leaves an empty list, not
    // one that claims a count it has no room for.
    const std::string log = test::logOf(
        [] { EXPECT_EQ(QozListGetCount_QozReal(Retained{QozListCreateWithCount_QozReal(1ull << 45, 0)}), 0u); });
    EXPECT_THAT(log, testing::HasSubstr("Couldn't allocate"));
}

TEST_F(Lists, ShufflingReachesEveryOrderAndSortingUndoesIt)
{
    std::set<std::string> whole, partial;
    // With six equally likely orders, the chance that one is still missing after 500 rounds is
    // below 1e-38.
    for (int i = 0; i < 500; ++i) {
        const auto list = letters("abc");
        QozListShuffle_QozText(list, 2);
        whole.insert(spell(list));
        QozListSort_QozText(list);
        ASSERT_EQ(spell(list), "abc");
        // The sort above has restored "abc", so this shows what a weak shuffle does alone. The
        // three expected results are no change and the first letter exchanged with the second or
        // the third.
        QozListShuffle_QozText(list, 0.3);
        partial.insert(spell(list));
    }
    EXPECT_EQ(whole.size(), 6u);
    EXPECT_THAT(partial, testing::ElementsAre("abc", "bac", "cba"));
}

TEST_F(Lists, OfTextsAndUrlsSortAsTheirDecomposedForms)
{
    // The compiler turns these escapes into the characters themselves, so the parser sees é once
    // as one code point and once as e with a combining accent. By raw bytes the composed one would
    // come after f. The sorted texts keep their own spelling.
    const char *words = "[\"f\",\"\u00e9\",\"e\",\"e\u0301z\"]";
    const std::string sorted = "[\"e\",\"\u00e9\",\"e\u0301z\",\"f\"]";
    const Retained texts{QozList_QozText_makeFromString(words)};
    QozListSort_QozText(texts);
    EXPECT_EQ(takeString(QozList_QozText_getString(texts)), sorted);
    const Retained urls{QozList_QozUrl_makeFromString(words)};
    QozListSort_QozUrl(urls);
    EXPECT_EQ(takeString(QozList_QozUrl_getString(urls)), sorted);
}

TEST_F(Lists, CompareByLengthBeforeContents)
{
    // Keeps a null text a null list, which differs from an empty one and comes before it.
    const auto reals = [](const char *text) { return Retained{text ? QozList_QozReal_makeFromString(text) : nullptr}; };
    const struct {
        const char *a, *b;
        bool isEqual, isLess;
    } cases[] = {
        {nullptr, nullptr, true, false},   {nullptr, "[]", false, true},     {"[]", nullptr, false, false},
        {"[5]", "[1,2]", false, true},     {"[1,3]", "[1,2]", false, false}, {"[1,2]", "[1,2]", true, false},
        {"[1]", "[1.000001]", true, true},
    };
    // Length decides first, so [5] is less than [1,2]. In the last case both answers are true:
    // equality tolerates a small difference, while the order doesn't.
    for (const auto &c : cases) {
        EXPECT_EQ(QozList_QozReal_areEqual(reals(c.a), reals(c.b)), c.isEqual) << &c - cases;
        EXPECT_EQ(QozList_QozReal_isLessThan(reals(c.a), reals(c.b)), c.isLess) << &c - cases;
    }
}

TEST_F(Lists, SummariesAreBounded)
{
    const auto summary = [](size_t count, const std::string &item) {
        const Retained url{makeText(item)};
        return takeString(QozList_QozUrl_getSummary(Retained{makeList<QozUrl_Type>(std::vector(count, url.get()))}));
    };
    // Each item has exactly one exclamation mark and the surrounding markup has none, so their
    // count is that of the items shown.
    const auto shown = [](const std::string &text) { return std::ranges::count(text, '!'); };
    EXPECT_EQ(summary(1, "  "), "List containing 1 item: <ul><li>&nbsp;</li></ul>");
    EXPECT_THAT(summary(20, "!"), EndsWith("<li>!</li></ul>"));
    EXPECT_THAT(summary(21, "!"), EndsWith("<li>…</li></ul>"));
    EXPECT_EQ(shown(summary(21, "!")), 20);

    // A second limit goes by size. Eight items of 50 bytes are listed without an ellipsis, nine
    // get one, and of twelve just nine are shown.
    const std::string fiftyBytes = "!" + std::string(49, '.');
    EXPECT_THAT(summary(8, fiftyBytes), EndsWith(".</li></ul>"));
    EXPECT_THAT(summary(9, fiftyBytes), EndsWith("<li>…</li></ul>"));
    EXPECT_EQ(shown(summary(12, fiftyBytes)), 9);
}
