#include "GNUstep/download/Address.hpp"
#include "GNUstep/download/Names.hpp"

#include <gtest/gtest.h>

namespace vant::test {

TEST(UrlDownloadNames, NumberGoesBeforeTheExtension) {
    const struct {
        const char *path;
        const char *numbered;
    } rows[] = {
        {"/f/name.ext", "/f/name-3.ext"}, {"/f/name", "/f/name-3"},         {"/f.d/name", "/f.d/name-3"},
        {"/f/.hidden", "/f/.hidden-3"},   {"/f/a.tar.gz", "/f/a.tar-3.gz"}, {"name.", "name-3."},
        {"/f/.h.x", "/f/.h-3.x"},         {"/f/name.a b", "/f/name-3.a b"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(numberedPath(row.path, 3), row.numbered) << row.path;
}

TEST(UrlDownloadNames, SuggestionComesFromTheServerThenTheAddress) {
    const struct {
        const char *disposition;
        const char *address;
        const char *name;
    } rows[] = {
        {"attachment; filename=\"a b.zip\"", "http://host/x", "a b.zip"},
        {"attachment; FileName=a.zip; size=3", "http://host/x", "a.zip"},
        {"attachment; filename=\"../../etc/passwd\"", "http://host/x", "passwd"},
        {"attachment; filename=\"C:\\dir\\a.zip\"", "http://host/x", "a.zip"},
        {"attachment; filename=\"..\"", "http://host/x.zip", "x.zip"},
        {"attachment; filename=\"\"", "http://host/x.zip", "x.zip"},
        {"attachment; filename=\"open", "http://host/x.zip", "open"},
        {"inline", "http://host/d/x%20y.zip?q=1#f", "x y.zip"},
        {"", "http://host/d/", "host"},
        {"", "http://host", "host"},
        {"", "http://host/%2e%2e", "host"},
        {"", "http://host/a%2fb", "b"},
        {"", "", "Unknown"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(suggestedName(row.disposition, row.address), row.name) << row.disposition << " " << row.address;
}

TEST(UrlDownloadNames, SchemeIsReadInLowerCase) {
    EXPECT_EQ(addressScheme("HTTP://x"), "http");
    EXPECT_EQ(addressScheme("mailto:x"), "mailto");
    EXPECT_EQ(addressScheme("no scheme:x"), "");
    EXPECT_EQ(addressScheme("://x"), "");
    EXPECT_EQ(addressScheme("x"), "");
}

TEST(UrlDownloadNames, HostIsReadWithoutItsSurroundings) {
    EXPECT_EQ(addressHost("http://user:pass@host:80/x"), "host");
    EXPECT_EQ(addressHost("http://[::1]:80/x"), "::1");
    EXPECT_EQ(addressHost("no address"), "");
    EXPECT_TRUE(isLoopback(addressHost("http://[::1]/")));
    EXPECT_TRUE(isLoopback("127.1.2.3"));
    EXPECT_FALSE(isLoopback("128.0.0.1"));
}

TEST(UrlDownloadNames, LocalPathIsThatOfThisMachine) {
    EXPECT_EQ(localPath("file:///a%20b/c").value_or("none"), "/a b/c");
    EXPECT_EQ(localPath("file://localhost/a").value_or("none"), "/a");
    EXPECT_EQ(localPath("file://elsewhere/a").value_or("none"), "none");
}

} // namespace vant::test
