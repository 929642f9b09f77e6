// The text forms and summaries of all the value types, through the names that the runtime looks up.

#include "harness/Harness.h"
#include "platform/core/Process.h"
#include "type/QozAudioBinAverageType.h"
#include "type/QozAudioBins.h"
#include "type/QozAudioDevice.h"
#include "type/QozAudioSamples.h"
#include "type/QozBlendMode.h"
#include "type/QozCoordinateUnit.h"
#include "type/QozCursor.h"
#include "type/QozCurve.h"
#include "type/QozDictionary.h"
#include "type/QozFont.h"
#include "type/QozModifierKey.h"
#include "type/QozMouseButton.h"
#include "type/QozTransform.h"
#include "type/QozUrl.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

using namespace qoz;

namespace {

struct Forms {
    std::string text, summary;
};

// Makes a value of one type from its text and reads both of its forms back. Since it relies just
// on the static members of the type's tag class, the same lines serve numbers, structures,
// enumerations and lists.
template <class Type>
Forms formsOf(const char *text)
{
    // The value stays in the holder until both calls below are done. The class argument is
    // deduced, so the line suits plain values as well as lists.
    const Retained value{Type::makeFromString(text)};
    return {takeString(Type::getString(value)), takeString(Type::getSummary(value))};
}

struct Row {
    // The input must not be null, because it's also joined to the trace message. The text is
    // compared to the last digit: a real of 0.1 gives 0.10000000000000001, while a float component
    // of 0.1, widened to a double, gives 0.10000000149011612. A color byte is divided by 255, so
    // an alpha of 80 in hexadecimal is 128 / 255, or 0.50196081399917603 as a float.
    const char *input, *text;
    const char *summary = nullptr; ///< Not checked if null.
};

// Hides the type of a value behind a function pointer, so that rows for unrelated types can stand
// in one array and be walked by one loop.
struct Table {
    // The tag object is passed just to let the compiler deduce Type, as the template arguments of
    // a constructor can't be written out. Nothing of the object itself is kept.
    template <class Type>
    Table(Type, std::vector<Row> rows) : name{Type::name}, read{formsOf<Type>}, rows{std::move(rows)}
    {}

    // Names the type in failures, and is the stem of the symbol that the metadata test looks up.
    std::string name;
    // Points to formsOf for the type. It's also called with a null text, by SurviveAnyText.
    Forms (*read)(const char *);
    // SurviveAnyText compares with the front row, so a table can't be without rows, and its row
    // for the empty input has to stay in front.
    std::vector<Row> rows; ///< The first shows the default.
};

// clang-format off
const Table tables[] = {
    {QozInteger_Type{}, {{"", "0"}, {"-9007199254740993", "-9007199254740993", "-9007199254740993"}, {"2.9", "2"}}},
    {QozReal_Type{}, {
        {"", "0"}, {"1.0", "1", "1"}, {"0.1", "0.10000000000000001", "0.1"}, {R"("2.5")", "2.5"},
        {"NaN", "NaN"}, {"-Infinity", "-Infinity", "-inf"}}},
    {QozBoolean_Type{}, {
        {"", "false", "false"}, {"2", "true", "true"}, {R"("No")", "false"}, {R"("false")", "false"},
        {R"("0")", "true"}, {R"("")", "false"}}},
    {QozText_Type{}, {
        {"", "null", "<code></code>"}, {"1", "null"},
        {R"("a/<b>\n\u0001é")", R"("a\/<b>\n\u0001é")", "<code>a/&lt;b>⏎\1é</code>"}}},
    {QozUrl_Type{}, {{"", R"("")", ""}, {R"("/<a>")", R"("\/<a>")", "/<a>"}}},
    {QozPoint2d_Type{}, {
        {"", R"({"x":0,"y":0})"}, {R"("1.5, -2")", R"({"x":1.5,"y":-2})", "1.5, -2"}, {R"("7")", R"({"x":7,"y":0})"},
        {R"({"y":0.1})", R"({"x":0,"y":0.10000000149011612})"}}},
    {QozPoint3d_Type{}, {{"", R"({"x":0,"y":0,"z":0})"}, {R"("1,2,3,4")", R"({"x":1,"y":2,"z":3})", "1, 2, 3"}}},
    {QozPoint4d_Type{}, {{"", R"({"x":0,"y":0,"z":0,"w":0})"}, {R"("1, 2")", R"({"x":1,"y":2,"z":0,"w":0})"}}},
    {QozColor_Type{}, {
        {"", R"({"r":0,"g":0,"b":0,"a":0})"},
        {R"("#F00")", R"({"r":1,"g":0,"b":0,"a":1})"},
        {R"("#0g0f")", R"({"r":0,"g":0,"b":0,"a":1})"},
        {R"("#00ff00")", R"({"r":0,"g":1,"b":0,"a":1})"},
        {R"("#ff000080")", R"({"r":1,"g":0,"b":0,"a":0.50196081399917603})"},
        {R"("#fffffff")", R"({"r":0,"g":0,"b":0,"a":0})"},
        {R"("0.5, 0.5")", R"({"r":0.5,"g":0.5,"b":0,"a":1})"},
        {R"({"r":1.25,"g":0.5})", R"({"r":1.25,"g":0.5,"b":0,"a":0})",
         "<span style='background-color:#ff7f00;'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span> 1.25, 0.50, 0.00, 0.00"}}},
    {QozTransform2d_Type{}, {
        {"", R"("identity")", "identity transform (no change)"},
        {R"({"rotation":1e-6,"scale":3})", R"("identity")"},
        {R"({"scale":[2],"rotation":1.5})", R"({"translation":[0,0],"rotation":1.5,"scale":[2,0]})",
         "translation (0, 0)<br>rotation 85.9437°<br>scale (2, 0)"}}},
    {QozTransform_Type{}, {
        {"", R"("identity")", "identity transform (no change)"},
        {R"({"quaternionRotation":[0,0,0,-2]})", R"("identity")"},
        {R"({"target":[1,0,0]})", R"("identity")"},
        {R"({"eulerRotation":[0.5,0,3e-8],"translation":[1]})",
         R"({"translation":[1,0,0],"eulerRotation":[0.5,0,0],"scale":[1,1,1]})",
         "translation (1, 0, 0)<br>rotation (28.6479°, 0°, 1.71887e-06°) euler<br>scale (1, 1, 1)"},
        {R"({"quaternionRotation":[0,0,0.7071,0.7071]})",
         R"({"translation":[0,0,0],"quaternionRotation":[0,0,0.7071068286895752,0.7071068286895752],"scale":[1,1,1]})"},
        {R"({"quaternionRotation":[0,2],"eulerRotation":[1],"scale":[1,2,3]})",
         R"({"translation":[0,0,0],"quaternionRotation":[0,1,0,0],"scale":[1,2,3]})",
         "translation (0, 0, 0)<br>rotation (0, 1, 0, 0) quaternion<br>scale (1, 2, 3)"},
        {R"({"target":[0,0,-1],"scale":[2,2,2]})", R"({"translation":[0,0,0],"target":[0,0,-1],"upDirection":[0,1,0]})",
         "position (0, 0, 0)<br>target (0, 0, -1)<br>up (0, 1, 0)"}}},
    {QozFont_Type{}, {
        {"", R"({"fontName":null,"pointSize":0,"underline":false,"color":{"r":1,"g":1,"b":1,"a":1},)"
             R"("alignment":"left","characterSpacing":1,"lineSpacing":1})"},
        {R"({"fontName":"Sans","pointSize":12,"underline":1,"color":"#000","alignment":"center","lineSpacing":1.5})",
         R"({"fontName":"Sans","pointSize":12,"underline":true,"color":{"r":0,"g":0,"b":0,"a":1},)"
         R"("alignment":"center","characterSpacing":1,"lineSpacing":1.5})",
         "Sans 12pt<ul><li>color <span style='background-color:#000000;'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span> "
         "0.00, 0.00, 0.00, 1.00</li><li>underlined</li><li>center-aligned</li><li>character spacing: 1</li>"
         "<li>line spacing: 1.5</li></ul>"}}},
    {QozDictionary_QozText_QozReal_Type{}, {
        {"", R"({"keys":[],"values":[]})"},
        {R"({"values":[1]})", R"({"keys":[],"values":[1]})",
         "<ul><li>Keys: (empty list)</li><li>Values: List containing 1 item: <ul><li>1</li></ul></li></ul>"}}},
    {QozCoordinateUnit_Type{}, {{"", R"("points")"}, {R"("pixels")", R"("pixels")", "Pixels"}}},
    {QozCurve_Type{}, {{"", R"("linear")"}, {R"("Cubic")", R"("linear")"}, {"1", R"("linear")"}}},
    {QozCurveEasing_Type{}, {{"", R"("in")"}, {R"("in+out")", R"("in+out")", "In + Out"}}},
    {QozHorizontalAlignment_Type{}, {{"", R"("left")"}}},
    {QozLoopType_Type{}, {{"", R"("loop")"}}},
    {QozModifierKey_Type{}, {{"", R"("any")"}}},
    {QozBlendMode_Type{}, {{"", R"("normal")"}, {R"("multiply")", R"("multiply")", "Multiply — b•f"}}},
    {QozMouseButton_Type{}, {{"", R"("left")"}}},
    {QozCursor_Type{}, {{"", R"("none")", "(no cursor)"}}},
    {QozAudioBins_Type{}, {{"", R"("127")"}, {R"("2047")", R"("2047")", "2047"}, {"2047", R"("127")"}}},
    {QozAudioBinAverageType_Type{}, {{"", R"("quadratic")"}, {R"("none")", R"("none")", "None"}}},
    {QozAudioSamples_Type{}, {
        {"", R"({"samples":[],"samplesPerSecond":0})"},
        {R"({"samples":[0.5,null],"samplesPerSecond":44100})", R"({"samples":[0.5,0],"samplesPerSecond":44100})",
         "2 samples @ 44.1 kHz"}}},
    {QozAudioInputDevice_Type{}, {
        {"", R"({"id":-1,"name":"","channelCount":0})", "The default audio input device"},
        {R"({"id":3,"name":1})", R"({"id":3,"name":null,"channelCount":0})", "Audio input device #3"},
        {R"({"name":"A"})", R"({"id":-1,"name":"A","channelCount":0})",
         R"(The first audio input device whose name contains "A")"}}},
    {QozAudioOutputDevice_Type{}, {
        {"", R"({"id":-1,"name":"","channelCount":0})"},
        {R"({"id":0,"name":"A","channelCount":2})", R"({"id":0,"name":"A","channelCount":2})",
         R"(Audio output device #0 ("A")<br>2 output channels)"}}},
    {QozList_QozText_Type{}, {
        {"", "[]", "(empty list)"}, {R"({"a":"b"})", "[]"},
        {R"(["a",1])", R"(["a",null])", "List containing 2 items: <ul><li><code>a</code></li><li><code></code></li></ul>"}}},
};
// clang-format on

using ValueForms = test::LeakChecked;

// Checks all the rows of all the tables. Two tests share it, one in the locale that the process
// starts with and one under decimal commas, so a row has to hold in both.
void expectTheForms()
{
    for (const Table &table : tables)
        for (const Row &row : table.rows) {
            // The assertions below are the same lines for all the rows, so a failure can be told
            // apart just by this trace.
            SCOPED_TRACE(table.name + " from " + row.input);
            const Forms forms = table.read(row.input);
            EXPECT_EQ(forms.text, row.text);
            // Without an expected summary, the actual one is compared with itself and passes. It
            // has still been made by then, so the code behind it runs for these rows too.
            // Summaries show radians as degrees: a rotation of 1.5 reads 85.9437°.
            EXPECT_EQ(forms.summary, orElse(row.summary, forms.summary.c_str()));
        }
}

/// Makes a locale that writes decimal commas the one of the whole process. The test has a process of its own.
bool useGermanNumbers()
{
    // mkdtemp writes the name it chose over the six X's, so this has to be a writable array rather
    // than a pointer to a literal.
    char pattern[] = "/tmp/locales-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    // The slash in the output path makes localedef write into that folder instead of the system's
    // own store of locales, which would need more rights. Its messages are dropped, since the exit
    // status tells enough.
    const std::string command = "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8").string() + " 2>/dev/null";
    const bool isMade = std::system(command.c_str()) == 0;
    // The C library leaks a little of every locale it makes while the variable is set.
    setenv("LOCPATH", folder.c_str(), 1);
    // The locale is loaded just if it was built. setlocale returns null if it can't load one, and
    // the process then keeps the locale it had.
    const bool isUsed = isMade && std::setlocale(LC_ALL, "de_DE.UTF-8");
    unsetenv("LOCPATH");
    // The files have to be there until setlocale has read them, so the folder goes last. The
    // locale stays in force without them.
    std::filesystem::remove_all(folder);
    // Looks at the decimal point itself, since a locale that loads but writes a period would let
    // the test pass without proving a thing.
    return isUsed && *std::localeconv()->decimal_point == ',';
}

} // namespace

TEST_F(ValueForms, AreReadWrittenAndSummarized)
{
    expectTheForms();
}

TEST_F(ValueForms, AreTheSameInAnyLocale)
{
    // Stops the test if there's no such locale. Going on would just repeat the previous test under
    // the old one.
    ASSERT_TRUE(useGermanNumbers()) << "The locale of decimal commas couldn't be made.";
    expectTheForms();
}

// Feeds each type two groups of bad input. Text that can't be read at all, or is null, must give
// the default, while JSON of the wrong kind or range must merely give some text.
TEST_F(ValueForms, SurviveAnyText)
{
    // A hundred open brackets that are never closed, so the text is both deeply nested and
    // incomplete.
    const std::string deep(100, '[');
    std::vector<std::string> hostile;
    // Among these are a number too large for a double, a string with a byte that UTF-8 doesn't
    // allow, and a list of mixed kinds. Each one is used alone and as the value of all the keys
    // below.
    for (const char *value : {"null", "NaN", "-1e999", "\"\xff\"", "{}", "[[],null,NaN,1e300,\"#\"]"}) {
        std::string object = "{";
        // The keys belong to several types at once, so one object gives each of those types a
        // wrong value for its own fields. With null it begins {"x":null,"r":null and so on.
        for (const char *key : {"x", "r", "translation", "rotation", "scale", "quaternionRotation", "fontName", "color",
                                "alignment", "keys", "values", "samples", "id", "name"})
            object += format(R"("%s":%s,)", key, value);
        // The object still ends in a comma here, and each of the two endings completes it. A
        // target can displace rotation and scale, as the last transform row shows, so the variant
        // without one lets those keys count. Six values make 18 texts.
        hostile.insert(hostile.end(), {value, object + R"("":0})", object + format(R"("target":%s})", value)});
    }

    for (const Table &table : tables) {
        // The cast gives the list one element type, as a bare nullptr beside string literals would
        // stop the deduction. The expected text is that of the front row, whose input is empty.
        for (const char *text : {static_cast<const char *>(nullptr), "null", "{", "\xff", deep.c_str()})
            EXPECT_EQ(table.read(text).text, table.rows.front().text) << table.name;
        // Whatever is logged about these inputs is caught and dropped, as just the resulting text
        // matters. Even an empty string has a text form of two quotes, so an empty result would
        // mean that none was made.
        test::logOf([&] {
            for (const std::string &text : hostile)
                EXPECT_NE(table.read(text.c_str()).text, "") << table.name;
        });
    }
}

TEST_F(ValueForms, EachModuleExportsOneLineOfMetadata)
{
    for (const Table &table : tables) {
        // The symbol is a variable that holds a pointer to the text, so the lookup gives a pointer
        // to a pointer. It's null if the name isn't found, hence the assertion before it's
        // followed.
        const auto *details = platform::findSymbol<const char *>((table.name + "__moduleDetails").c_str());
        ASSERT_TRUE(details) << table.name;
        EXPECT_TRUE(json::has(json::parse(*details).get(), "title")) << *details;
        // The pattern matches a line break or two spaces in a row, so the metadata must be packed
        // into one line without indentation.
        EXPECT_THAT(*details, testing::Not(testing::ContainsRegex("\n|  ")));
    }
}

TEST_F(ValueForms, OfEnumerationsCoverTheirValuesAndNoOthers)
{
    const Retained modes{QozBlendMode_getAllowedValues()};
    // The loop below counts the values from 0, so this makes sure that it reaches 26 and doesn't
    // pass on a short list.
    ASSERT_EQ(QozListGetCount_QozBlendMode(modes), 27u);
    // Each mode is turned into text and back, and must come out as its position in the list. This
    // fixes the order of the allowed values along with the round trip.
    for (int expected = 0; QozBlendMode mode : items(modes.get()))
        EXPECT_EQ(QozBlendMode_makeFromString(CString{QozBlendMode_getString(mode)}.get()), expected++);
    // The temporary holder lives until the end of the whole statement, so the list is still there
    // while the matcher reads it. These numbers aren't the text forms: the table has "127" and
    // "2047", which don't occur here.
    EXPECT_THAT(items(Retained{QozAudioBins_getAllowedValues()}.get()),
                testing::ElementsAre(8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096));

    // Values outside the enumeration don't all fall back alike. A loop type of 7 is written as an
    // empty string, not as the default "loop", whereas a curve of 7 is summarized like the
    // default.
    EXPECT_EQ(takeString(QozLoopType_getString(QozLoopType{7})), R"("")");
    EXPECT_EQ(takeString(QozCurve_getSummary(QozCurve{7})), "Linear");
    EXPECT_EQ(takeString(QozCursor_getString(QozCursor{-1})), R"("none")");
}

TEST_F(ValueForms, OfAFontLogAnUnknownAlignment)
{
    // The name differs from a known one just in its capital, so names are matched by exact case.
    EXPECT_THAT(test::logOf([] { QozFont_makeFromString(R"({"alignment":"Center"})"); }),
                testing::HasSubstr("no alignment for [Center]"));
    EXPECT_EQ(test::logOf([] { QozFont_makeFromString(R"({"alignment":"left"})"); }), "");
}
