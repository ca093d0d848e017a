/*
 * Implements the file helpers with POSIX calls where content is read or replaced, and with
 * std::filesystem for queries, folders and path parts. Both readers share read_file and both
 * writers share write_file, so bytes and text differ only in the container or view they pass. A
 * write goes through a fixed chain: create a temporary file, fill and sync it, close it, rename it
 * over the target, then sync the folder. Errors are turned into messages by fail and fail_errno
 * next to the call that failed.
 */
#include "engine/io/file_system.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine::fs {

namespace {

namespace stdfs = std::filesystem;

// Returns false in every case, so a caller can report and leave in one statement: return
// fail(...).
bool fail(std::string* error, std::string_view action, std::string_view path, const std::error_code& reason) {
  if (error) *error = fmt::format("cannot {} '{}': {}", action, path, reason.message());
  return false;
}

// Reads errno, so it must run straight after the failed call, before cleanup such as unlink or
// close can overwrite the value.
bool fail_errno(std::string* error, std::string_view action, std::string_view path) {
  return fail(error, action, path, std::error_code(errno, std::generic_category()));
}

// Owns a POSIX file descriptor; close() reports the error that a plain
// destructor would have to drop.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // The member becomes -1 before the result is known, so the destructor won't close the same
  // number again, even when close fails. By then another thread might have been given that number.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

template <typename Buffer>
std::optional<Buffer> read_file(std::string_view path, std::string* error) {
  FileDescriptor file(::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) {
    fail_errno(error, "open", path);
    return std::nullopt;
  }
  Buffer data;
  struct stat info {};
  // The size is only a hint that saves reallocations. The loop below reads until end of file, so a
  // file that grows, shrinks or reports size 0 is still read to its end.
  if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode)) {
    data.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[16 * 1024];
  for (;;) {
    // A read may return less than a full chunk; only 0 means the end. A file of 40000 bytes
    // typically arrives as 16384, 16384 and 7232, followed by the 0 that returns the data.
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count == 0) return data;
    if (count < 0) {
      if (errno == EINTR) continue;
      fail_errno(error, "read", path);
      return std::nullopt;
    }
    data.insert(data.end(), chunk, chunk + count);
  }
}

// The system may accept only part of the data, so the span shrinks by what was written and the
// loop goes on: 100 bytes with 60 accepted leaves 40. An interrupted call is repeated with the
// same span. An empty span succeeds without a call, which leaves an empty file.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return true;
}

// Fills the freshly created temporary file and makes its content durable.
bool fill_temporary(FileDescriptor& file, std::span<const std::uint8_t> bytes, std::string_view temp_path,
                    std::string* error) {
  // mkostemp creates the file readable by its owner only, and the rename would carry that mode
  // over to the target. fchmod sets 0644 regardless of the umask.
  if (::fchmod(file.get(), 0644) != 0) return fail_errno(error, "set permissions of", temp_path);
  if (!write_all(file.get(), bytes)) return fail_errno(error, "write", temp_path);
  // Must come before the rename in write_file. Otherwise a crash could leave the new name pointing
  // at content that never reached the disk.
  if (::fsync(file.get()) != 0) return fail_errno(error, "sync", temp_path);
  if (!file.close()) return fail_errno(error, "close", temp_path);
  return true;
}

// Makes a completed rename durable. Best effort: the new content is already
// in place, so a failure here is not reported as a failed write.
void sync_folder(const stdfs::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  FileDescriptor dir(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

bool write_file(std::string_view path, std::span<const std::uint8_t> bytes, std::string* error) {
  const stdfs::path target(path);
  // For "save/a.txt" the template is "save/.a.txt.XXXXXX". It lies in the target's folder because
  // rename can't move a file across file systems. mkostemp replaces the X's in place, so temp_path
  // then holds the real name used below.
  std::string temp_path = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  FileDescriptor file(::mkostemp(temp_path.data(), O_CLOEXEC));
  if (!file.valid()) return fail_errno(error, "create a temporary file for", path);

  // The && chain stops at the first failure, so the target is replaced only after the content is
  // complete, synced and closed, and error keeps the message of the step that failed.
  const bool done = fill_temporary(file, bytes, temp_path, error) &&
                    (::rename(temp_path.c_str(), target.c_str()) == 0 || fail_errno(error, "replace", path));
  if (!done) {
    ::unlink(temp_path.c_str());
    return false;
  }
  sync_folder(target.parent_path());
  return true;
}

bool is_safe_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The normalised path as its elements, without "." and the empty element of
// a trailing separator. ".." only remains at the start of a relative path.
std::vector<std::string> normalised_elements(std::string_view path) {
  std::vector<std::string> elements;
  // An absolute path yields "/" as its own first element, which is_inside relies on. "a/./b/"
  // gives "a", "b" and "/a" gives "/", "a".
  for (const auto& element : stdfs::path(path).lexically_normal()) {
    if (!element.empty() && element != ".") elements.push_back(element.string());
  }
  return elements;
}

}  // namespace

// Follows symbolic links, so a link to a regular file counts. A path that can't be examined reads
// as false, the same as a missing one.
bool file_exists(std::string_view path) {
  std::error_code ignored;
  return stdfs::is_regular_file(stdfs::path(path), ignored);
}

bool folder_exists(std::string_view path) {
  std::error_code ignored;
  return stdfs::is_directory(stdfs::path(path), ignored);
}

std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view path, std::string* error) {
  return read_file<std::vector<std::uint8_t>>(path, error);
}

std::optional<std::string> read_text(std::string_view path, std::string* error) {
  return read_file<std::string>(path, error);
}

bool write_bytes(std::string_view path, std::span<const std::uint8_t> bytes, std::string* error) {
  return write_file(path, bytes, error);
}

bool write_text(std::string_view path, std::string_view text, std::string* error) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return write_file(path, {data, text.size()}, error);
}

// A missing file is a failure here, reported like any other.
bool delete_file(std::string_view path, std::string* error) {
  if (::unlink(std::string(path).c_str()) != 0) return fail_errno(error, "delete", path);
  return true;
}

bool rename_file(std::string_view from, std::string_view to, std::string* error) {
  if (::rename(std::string(from).c_str(), std::string(to).c_str()) != 0) {
    return fail_errno(error, "rename", from);
  }
  return true;
}

bool create_folders(std::string_view path, std::string* error) {
  std::error_code reason;
  stdfs::create_directories(stdfs::path(path), reason);
  if (reason) return fail(error, "create folder", path, reason);
  return true;
}

std::optional<std::vector<std::string>> list_files(std::string_view folder, std::string* error) {
  std::error_code reason;
  stdfs::directory_iterator it(stdfs::path(folder), reason);
  std::vector<std::string> names;
  // Both opening the folder and stepping through it report through reason, and the loop ends on
  // either. A failure halfway discards the names gathered so far rather than returning a partial
  // list.
  for (; !reason && it != stdfs::directory_iterator(); it.increment(reason)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) names.push_back(it->path().filename().string());
  }
  if (reason) {
    fail(error, "list folder", folder, reason);
    return std::nullopt;
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // The trimming above keeps one slash of a root folder, so root needs its own form: "/" and "b"
  // give "/b", while "a//" and "/b" give "a/b".
  return folder == "/" ? fmt::format("/{}", name) : fmt::format("{}/{}", folder, name);
}

std::string file_name(std::string_view path) {
  return stdfs::path(path).filename().string();
}

std::string stem(std::string_view path) {
  return stdfs::path(path).stem().string();
}

std::string extension(std::string_view path) {
  return stdfs::path(path).extension().string();
}

bool is_safe_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), is_safe_char);
}

// A lead byte (0xC0 and up) writes one underscore and skips the continuation bytes after it, so
// "é.txt" (C3 A9 for the first letter) becomes "_.txt". A continuation byte without a lead gets an
// underscore of its own. Different names can give the same result.
std::string sanitize_file_name(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (is_safe_char(c)) {
      result.push_back(c);
      continue;
    }
    result.push_back('_');
    if (static_cast<unsigned char>(c) >= 0xC0) {
      while (i + 1 < name.size() && is_utf8_continuation(name[i + 1])) ++i;
    }
  }
  if (result.empty() || result == "." || result == "..") {
    std::fill(result.begin(), result.end(), '_');
    if (result.empty()) result = "_";
  }
  return result;
}

bool is_inside(std::string_view folder, std::string_view path) {
  const auto base = normalised_elements(folder);
  const auto full = normalised_elements(path);
  // Whole elements are compared, not characters, so "ab/c" is not inside "a". Normalising first
  // makes "a/b/../c" the elements "a", "c", which is not inside "a/b". Equal paths fail the size
  // test.
  if (full.size() <= base.size() || !std::equal(base.begin(), base.end(), full.begin())) {
    return false;
  }
  // Below an empty (current) folder, a path may not climb out or be absolute.
  const auto& next = full[base.size()];
  return next != ".." && next != "/";
}

}  // namespace engine::fs
