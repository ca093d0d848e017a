/*
 * Gives out a bundle's bytes by offset behind one interface, either from an open file or from a
 * vector held in memory. The two factories at the end choose the implementation; the size is taken
 * once for files, at opening. Failures come back as false or null with a text in error, not as
 * exceptions.
 */
#include "engine/bundle/bundle_source.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class FileSource final : public BundleSource {
 public:
  FileSource(std::string path, std::unique_ptr<std::FILE, FileCloser> file, std::uint64_t size)
      : path_(std::move(path)), file_(std::move(file)), size_(size) {}

  std::uint64_t size() const override { return size_; }

  bool read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error) override {
    // The file position is shared between reads, so each read seeks first. A short read counts as
    // failure, though out may then be partly filled.
    if (fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) != 0 ||
        std::fread(out.data(), 1, out.size(), file_.get()) != out.size()) {
      error = fmt::format("cannot read {} bytes at {} of {}", out.size(), offset, path_);
      return false;
    }
    return true;
  }

 private:
  std::string path_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::uint64_t size_;
};

class MemorySource final : public BundleSource {
 public:
  explicit MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t size() const override { return bytes_.size(); }

  bool read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error) override {
    // The offset is tested first so that the subtraction cannot wrap. With 10 bytes held, offset 8
    // and 4 wanted, 4 > 2 fails; offset 10 with nothing wanted passes.
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset) {
      error = fmt::format("cannot read {} bytes at {} of {} in memory", out.size(), offset, bytes_.size());
      return false;
    }
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<BundleSource> BundleSource::open_file(const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  // Stays -1 if opening or seeking fails, so the check below covers those cases and a failing
  // ftello alike.
  off_t size = -1;
  if (file && fseeko(file.get(), 0, SEEK_END) == 0) size = ftello(file.get());
  if (!file || size < 0) {
    error = fmt::format("cannot open {}: {}", path, std::strerror(errno));
    return nullptr;
  }
  return std::make_unique<FileSource>(path, std::move(file), static_cast<std::uint64_t>(size));
}

std::unique_ptr<BundleSource> BundleSource::from_bytes(std::vector<std::uint8_t> bytes) {
  return std::make_unique<MemorySource>(std::move(bytes));
}

}  // namespace engine
