/*
 * Checks the parser for absolute addresses, the HTTPS test, the extraction of the last path
 * segment and the rule that turns remote text into a file name. Most tests are tables of input and
 * expected output, so a new rule usually means a new row. Parsing either yields all the parts or
 * nothing.
 */
#include "engine/web/url.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/web/remote_file_name.hpp"

namespace engine::web {
namespace {

TEST(Url, ParsesAbsoluteUrls) {
  struct Case {
    std::string text;
    std::string scheme, host;
    // Stays empty when the text names no port; the scheme's default is not filled in.
    std::optional<std::uint16_t> port;
    std::string path, query, fragment;
  };
  // Scheme and host come out in lower case, while path, query and fragment keep their text,
  // including escapes such as %20. A missing path stays empty and does not become a slash.
  const Case cases[] = {
      {"https://cdn.example.org/a/b/english.locale", "https", "cdn.example.org", {}, "/a/b/english.locale", "", ""},
      {"HTTP://Example.ORG:8080/x?y=1&z=%20#top", "http", "example.org", 8080, "/x", "y=1&z=%20", "top"},
      {"http://[::1]:631/", "http", "[::1]", 631, "/", "", ""},
      {"https://host", "https", "host", {}, "", "", ""},
      {"https://host?q", "https", "host", {}, "", "q", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto url = Url::parse(c.text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->path, c.path);
    EXPECT_EQ(url->query, c.query);
    EXPECT_EQ(url->fragment, c.fragment);
  }
}

TEST(Url, RejectsMalformedText) {
  // Ports 0 and 65536 sit just outside the accepted range, and %4 is an escape cut short. User
  // names, control characters, spaces and raw non-ASCII bytes are refused too.
  const std::string rejected[] = {
      "", " ", "https://", "relative/path.bundle", "/abs/path", "file:///x", "https://host/a b",
      "https://host/%zz", "https://host/%4", "https://host:0/", "https://host:65536/", "https://host:/",
      "https://user@host/", "https://[::1/", "1http://host/", std::string("https://host/\x01", 14),
      "https://host/\xC3\xA9", "https://ho st/",
  };
  for (const std::string& text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Url::parse(text));
  }
}

TEST(Url, HttpsTestTreatsEverythingElseAsAFile) {
  EXPECT_TRUE(is_https_url("https://cdn.example.org/bundles/english.locale"));
  EXPECT_FALSE(is_https_url("http://cdn.example.org/bundles/english.locale"));
  EXPECT_FALSE(is_https_url("file:///data/english.locale"));
  EXPECT_FALSE(is_https_url("/data/english.locale"));
  // The scheme alone is not enough; an address without a host fails the test.
  EXPECT_FALSE(is_https_url("https://"));
}

TEST(Url, LastPathSegment) {
  // Query and fragment are cut off before the last slash is sought, so the slashes in ?next=/b/c
  // do not count. An address with no path gives its host, and one ending in a slash gives an empty
  // segment.
  const std::pair<std::string, std::string> cases[] = {
      {"https://h/a/b/english.locale?x=1", "english.locale"},
      {"https://h/a/b/english.locale#part", "english.locale"},
      {"https://h/a/b/", ""},
      {"https://h", "h"},
      {"english.locale", "english.locale"},
      {"https://h/a?next=/b/c", "a"},
  };
  for (const auto& [url, segment] : cases) EXPECT_EQ(last_path_segment(url), segment) << url;
}

TEST(RemoteFileName, KeepsSafeNamesAndRejectsTraversal) {
  // Separators, zero bytes and non-ASCII characters become underscores, with the two bytes of one
  // accented letter giving a single underscore. One or two dots alone are refused because they
  // name folders, while three dots are an ordinary name. The longest accepted name has 128
  // characters.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"english.locale", "english.locale"},
      {"../x", ".._x"},
      {"a/b\\c", "a_b_c"},
      {std::string("a\0b", 3), "a_b"},
      {"caf\xC3\xA9", "caf_"},
      {"...", "..."},
      {"..", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {std::string(128, 'a'), std::string(128, 'a')},
      {std::string(129, 'a'), std::nullopt},
      {std::string(300, 'a'), std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(remote_file_name(text), expected) << text;
}

}  // namespace
}  // namespace engine::web
