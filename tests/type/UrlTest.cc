/*
 * Checks how URLs are normalized, taken apart, given extensions and recognized as bundles. The
 * fixture lays out a folder, a link to it and a file before each test and makes their parent both
 * the working and the home folder, so relative paths and the tilde have known results. Texts for
 * status codes are checked at the end.
 */
#include "Texts.h"
#include "harness/Harness.h"
#include "type/QozOsStatus.h"
#include "type/QozUrl.h"

#include <filesystem>
#include <fstream>

using namespace qoz;
using test::take;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// Works in a folder of its own, which is also the home folder.
class Url : public test::LeakChecked {
protected:
    Url()
    {
        fs::create_directories(_folder / "a b.app");
        // The target is relative to the folder that holds the link, so it resolves before the
        // working folder is changed.
        fs::create_directory_symlink("a b.app", _folder / "link");
        std::ofstream{_folder / "file.app"}.close();
        fs::current_path(_folder);
        setenv("HOME", _folder.c_str(), true);
    }

    ~Url() override
    {
        // The process leaves the folder before it's deleted, so that the next test starts from one
        // that exists.
        fs::current_path(_previous);
        fs::remove_all(_folder);
    }

    std::string inFolder(const std::string &rest) const { return "file://" + _folder.string() + rest; }

private:
    // Read before the constructor's body changes the working folder.
    fs::path _previous = fs::current_path();
    // Normalizing resolves links, so the folder is made canonical too, or the expected URLs would
    // differ where the temporary folder is itself a link. The process number keeps parallel runs
    // apart.
    fs::path _folder = fs::canonical(fs::temp_directory_path()) / ("qoz-url-" + std::to_string(getpid()));
};

} // namespace

TEST_F(Url, IsNormalized)
{
    const std::pair<QozText, std::string> cases[] = {
        {"http://a/b c?d/", "http://a/b%20c?d"},
        {"/", "file://"},
        {"/no/../a:b#c?d%é\n", "file:///no/../a%3ab%23c%3fd%25é%0a"},
        {"~/link", inFolder("/a%20b.app")},
        {"./link/", inFolder("/a%20b.app")},
        {"c://d", inFolder("/c%3a//d")},
        {"", inFolder("")},
        {nullptr, "(null)"},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(take(QozUrl_normalize(input, false)), expected);

    EXPECT_TRUE(QozUrl_isRelativePath("a/b"));
    for (QozText url : {"", "/a", "~a", "svn+ssh://a"})
        EXPECT_FALSE(QozUrl_isRelativePath(url)) << url;
}

TEST_F(Url, IsTakenApart)
{
    const auto parts = [](QozUrl url) {
        QozText t[6];
        QozInteger port;
        // The parts and the port are read just after success. The port is joined first, and is 443
        // for https although the URL names none.
        if (!QozUrl_getParts(url, &t[0], &t[1], &t[2], &port, &t[3], &t[4], &t[5]))
            return std::string{"malformed"};
        std::string joined = std::to_string(port);
        for (QozText part : t)
            joined += ' ' + take(part);
        return joined;
    };
    EXPECT_EQ(parts("ftp://me:pw@host:21/a?b#c"), "21 ftp me:pw host /a b c");
    EXPECT_EQ(parts("https://host"), "443 https (null) host (null) (null) (null)");
    EXPECT_EQ(parts("/a"), "0 (null) (null) (null) /a (null) (null)");
    EXPECT_EQ(parts("a b"), "malformed");

    const auto fileParts = [](QozUrl url) {
        QozText t[4];
        return QozUrl_getFileParts(url, &t[0], &t[1], &t[2], &t[3])
                   ? std::vector{take(t[0]), take(t[1]), take(t[2]), take(t[3])}
                   : std::vector<std::string>{};
    };
    // Escapes are decoded, and just the last dot starts the extension. After a trailing slash
    // there's no file name, so the dot in "/a.b/" counts for nothing.
    EXPECT_THAT(fileParts("file:///a%20/b.c.d"), ElementsAre("/a /b.c.d", "/a /", "b.c", "d"));
    EXPECT_THAT(fileParts("file:///a.b/"), ElementsAre("/a.b/", "/a.b/", "", "(null)"));
    EXPECT_THAT(fileParts("file://a%4"), ElementsAre("a%4", "(null)", "a%4", "(null)"));
    EXPECT_THAT(fileParts("http://a/b"), ElementsAre());
}

TEST_F(Url, GetsAnExtensionUnlessItHasOne)
{
    // The first extension is the one that gets added, while the others are merely accepted. Case
    // is ignored, and a name of "mov" without a dot has no extension yet.
    const char *extensions[] = {"mov", "mp4"};
    EXPECT_EQ(take(QozUrl_appendFileExtension("a.MP4", extensions, 2)), "a.MP4");
    EXPECT_EQ(take(QozUrl_appendFileExtension("a.mp4.txt", extensions, 2)), "a.mp4.txt.mov");
    EXPECT_EQ(take(QozUrl_appendFileExtension("mov", extensions, 2)), "mov.mov");
}

TEST_F(Url, NamesABundleOnlyIfThatIsAFolder)
{
    EXPECT_TRUE(QozUrl_isBundle(inFolder("/a%20b.app/").c_str()));
    EXPECT_FALSE(QozUrl_isBundle(inFolder("/file.app").c_str()));
    EXPECT_FALSE(QozUrl_isBundle(inFolder("").c_str()));

    const auto complaint = [](QozUrl url) { return test::logOf([&] { EXPECT_FALSE(QozUrl_isBundle(url)); }); };
    // A missing file and a malformed URL both answer false, and the log tells them apart.
    EXPECT_THAT(complaint("file:///no.app"), HasSubstr("Error: Couldn't check 'file:///no.app': File not found"));
    EXPECT_THAT(complaint("file:///a b"), HasSubstr("Error: Couldn't check 'file:///a b': Invalid URL."));
    // The four bytes are the ASCII codes of a, b, c and d, so the status is shown as a quoted code
    // of four characters. The bytes of -1 aren't printable, which leaves the number.
    EXPECT_EQ(takeString(QozOsStatus_getText(0x61626364)), "'abcd'");
    EXPECT_EQ(takeString(QozOsStatus_getText(-1)), "-1");
}
