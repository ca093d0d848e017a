/*
 * Checks the file helpers of engine::fs in two halves: string functions on names and paths, driven
 * by tables of cases, and functions that touch the disk, run inside a TempFolder. Disk calls
 * report failure through their return value, false or nullopt, and fill an optional string with an
 * error text that holds the path and the operating system's words. Setup steps that later lines
 * depend on use ASSERT, so a failed setup ends the test at that point.
 */
#include "engine/io/file_system.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace engine::fs {
namespace {

using test_support::TempFolder;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileNames, SafetyAndSanitizing) {
  struct Case {
    std::string name;
    bool safe;
    std::string sanitized;
  };
  // Each rejected character becomes one '_', so "a b?c:*" turns into "a_b_c__": the space, '?',
  // ':' and '*' give four underscores. Dots are kept, as in ".._x", unless the whole name is "."
  // or "..", which mean folders. "..." is an ordinary name.
  const Case cases[] = {
      {"ok.png", true, "ok.png"},
      {"Level-1_v2.TXT", true, "Level-1_v2.TXT"},
      {"...", true, "..."},
      {"../x", false, ".._x"},
      {"a/b", false, "a_b"},
      {"a\\b", false, "a_b"},
      {"a b?c:*", false, "a_b_c__"},
      {"", false, "_"},
      {".", false, "_"},
      {"..", false, "__"},
      {"\xD0\xB1\xD0\xB8\xD1\x81.png", false, "___.png"},  // Cyrillic: one '_' per character
      {"\xF0\x9F\x8D\x95", false, "_"},                    // a four-byte character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_safe_file_name(c.name), c.safe);
    EXPECT_EQ(sanitize_file_name(c.name), c.sanitized);
    // Sanitized output must itself pass the safety check, which is why the empty name becomes "_"
    // and does not stay empty.
    EXPECT_TRUE(is_safe_file_name(sanitize_file_name(c.name)));
  }
}

TEST(FileNames, IsInsideNormalisesLexically) {
  struct Case {
    std::string folder;
    std::string path;
    bool inside;
  };
  // Paths are compared as text after ".", ".." and doubled slashes are resolved:
  // "/a/b/c/../../b/d" reduces to "/a/b/d" and is inside, "/a/b/../c" reduces to "/a/c" and is
  // not. The folder itself does not count as inside, and whole components are matched, so "/a/bc"
  // is outside "/a/b". An empty folder stands for the relative root: it holds "x", but neither
  // "../x" nor "/x".
  const Case cases[] = {
      {"/a/b", "/a/b/c", true},
      {"/a/b/", "/a/b/c.txt", true},
      {"/a/b", "/a/b/./c", true},
      {"/a/b", "/a/b//c", true},
      {"/a/b", "/a/b/x/../y", true},
      {"/a/b", "/a/b/c/../../b/d", true},
      {"/a/b", "/a/bc", false},
      {"/a/b", "/a/b", false},
      {"/a/b", "/a/b/", false},
      {"/a/b", "/a/b/..", false},
      {"/a/b", "/a/b/../c", false},
      {"/a/b", "/a/b/../b", false},
      {"/a/b", "/a", false},
      {"/a/b", "a/b/c", false},
      {"/", "/x", true},
      {"cache", "cache/x", true},
      {"cache", "cache/../../x", false},
      {"", "x", true},
      {"", "../x", false},
      {"", "/x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " | " + c.path);
    EXPECT_EQ(is_inside(c.folder, c.path), c.inside);
  }
}

TEST(FilePaths, JoinAndParts) {
  EXPECT_EQ(join("a", "b.txt"), "a/b.txt");
  // One slash is left at the seam even when both sides bring one; an empty side adds none.
  EXPECT_EQ(join("a/", "/b"), "a/b");
  EXPECT_EQ(join("/", "b"), "/b");
  EXPECT_EQ(join("", "b"), "b");
  EXPECT_EQ(join("a", ""), "a");

  struct Case {
    std::string path, name, stem, extension;
  };
  // The extension starts at the last dot and includes it. A leading dot starts no extension, so
  // ".cfg" is all stem, and a path that ends in a slash has an empty file name.
  const Case cases[] = {
      {"a/b.tar.gz", "b.tar.gz", "b.tar", ".gz"},
      {"/x/Sound.OGG", "Sound.OGG", "Sound", ".OGG"},
      {"readme", "readme", "readme", ""},
      {"dir/.cfg", ".cfg", ".cfg", ""},
      {"dir/", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(file_name(c.path), c.name);
    EXPECT_EQ(stem(c.path), c.stem);
    EXPECT_EQ(extension(c.path), c.extension);
  }
}

TEST(FileIo, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder temp;
  const std::string path = temp / "data.json";
  ASSERT_TRUE(write_text(path, "old content that is longer"));
  // The second text is shorter, so a write that failed to drop the old content would leave its
  // tail behind.
  ASSERT_TRUE(write_text(path, "new"));
  EXPECT_EQ(read_text(path), "new");
  EXPECT_THAT(*list_files(temp.path()), ElementsAre("data.json"));

  // A zero byte and both line-end bytes show up code that stops at a terminator or translates line
  // ends.
  const std::vector<std::uint8_t> bytes = {0, 255, 10, 0, 13};
  ASSERT_TRUE(write_bytes(path, bytes));
  EXPECT_EQ(read_bytes(path), bytes);
}

TEST(FileIo, FailedWriteKeepsNoPartialFile) {
  TempFolder temp;
  ASSERT_TRUE(create_folders(temp / "taken"));
  std::string error;
  // The rename cannot replace a folder: the write fails after the temporary
  // file was filled, which must then be gone.
  EXPECT_FALSE(write_text(temp / "taken", "x", &error));
  EXPECT_THAT(error, HasSubstr(temp / "taken"));
  // Subfolders are not listed, so an empty result means that nothing was left beside "taken"; the
  // next line looks within it.
  EXPECT_THAT(*list_files(temp.path()), ElementsAre());
  EXPECT_THAT(*list_files(temp / "taken"), ElementsAre());

  // Missing parent folders are not created by a write; the caller has to make them first.
  EXPECT_FALSE(write_text(temp / "missing/file.txt", "x", &error));
  EXPECT_THAT(error, HasSubstr("No such file or directory"));
}

TEST(FileIo, FailuresCarryTheOsErrorText) {
  TempFolder temp;
  const std::string missing = temp / "missing.txt";
  std::string error;

  EXPECT_EQ(read_text(missing, &error), std::nullopt);
  EXPECT_THAT(error, HasSubstr(missing));
  EXPECT_THAT(error, HasSubstr("No such file or directory"));

  // Clearing the string between calls keeps an old message from satisfying the next check.
  error.clear();
  EXPECT_EQ(read_bytes(temp.path(), &error), std::nullopt);
  EXPECT_THAT(error, HasSubstr("Is a directory"));

  error.clear();
  EXPECT_FALSE(rename_file(missing, temp / "other", &error));
  EXPECT_THAT(error, HasSubstr("No such file or directory"));

  error.clear();
  EXPECT_FALSE(delete_file(missing, &error));
  EXPECT_THAT(error, HasSubstr("No such file or directory"));

  error.clear();
  EXPECT_EQ(list_files(missing, &error), std::nullopt);
  EXPECT_THAT(error, HasSubstr(missing));

  ASSERT_TRUE(write_text(temp / "file", ""));
  error.clear();
  EXPECT_FALSE(create_folders(temp / "file/sub", &error));
  EXPECT_FALSE(error.empty());
}

TEST(FileIo, FoldersExistenceListingAndDelete) {
  TempFolder temp;
  const std::string nested = temp / "a/b/c";
  ASSERT_TRUE(create_folders(nested));
  EXPECT_TRUE(create_folders(nested));  // already there
  EXPECT_TRUE(folder_exists(nested));
  EXPECT_FALSE(file_exists(nested));

  // "b" and "B" must be two files, so this needs a case-sensitive file system. By byte value 'B'
  // is 66, '_' is 95 and 'a' is 97, which gives the order expected below.
  for (const char* name : {"b", "B", "a.txt", "_x"}) ASSERT_TRUE(write_text(temp / name, name));
  EXPECT_TRUE(file_exists(temp / "B"));
  EXPECT_FALSE(folder_exists(temp / "B"));
  // Ordinal order; the subfolder "a" is not a file.
  EXPECT_THAT(*list_files(temp.path()), ElementsAre("B", "_x", "a.txt", "b"));

  EXPECT_TRUE(rename_file(temp / "b", temp / "a.txt"));  // replaces the target
  // Each file was written with its own name as content, so "b" proves that the moved file won.
  EXPECT_EQ(read_text(temp / "a.txt"), "b");
  EXPECT_TRUE(delete_file(temp / "B"));
  EXPECT_THAT(*list_files(temp.path()), ElementsAre("_x", "a.txt"));
}

}  // namespace
}  // namespace engine::fs
