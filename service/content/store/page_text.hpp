#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace KWO::AppStore {

// The bytes [start, start + count) of a page as UTF-8, every invalid or cut
// sequence read as U+FFFD; empty when the window does not fit the page.
std::string DecodeWindow(std::string_view page, std::size_t start, std::ptrdiff_t count);

// A bounds-checked forward scan over a page: each search goes on from where
// the previous one ended.
class MarkerScan {
 public:
  explicit MarkerScan(std::string_view text) : text_(text) {}
  // Moves past the next marker; false (not moved) when there is none.
  bool Skip(std::string_view marker);
  // The text up to the next `end` (the position stays before it); none when
  // the page breaks off.
  std::optional<std::string_view> UpTo(std::string_view end);
  // The text up to the next of the characters in `any`.
  std::optional<std::string_view> UpToAnyOf(std::string_view any);
  std::size_t position() const { return position_; }
  void set_position(std::size_t position) { position_ = position; }

 private:
  std::optional<std::string_view> Take(std::size_t end);

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace KWO::AppStore
