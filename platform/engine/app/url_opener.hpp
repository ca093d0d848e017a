#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether a URL may be handed to an opener: only the http, https and market
// schemes, compared ignoring ASCII case.
bool is_openable_url(std::string_view url);

// Hands URLs to something outside the game.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
};

// Starts the desktop's opener program with the URL as its only argument,
// without a shell. The child is reaped in the background, so none is left as
// a zombie; a failed start logs a warning.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  void open(const std::string& url) override;

 private:
  std::string program_;
};

// Keeps the URLs instead of opening them (headless runs and tests).
class RecordingUrlOpener final : public UrlOpener {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
