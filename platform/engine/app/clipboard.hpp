#pragma once

#include <string>

namespace engine {

// Where clipboard text lives; the window app backs it with the OS clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void set_text(const std::string& text) = 0;
};

// The headless clipboard: text held in memory.
class MemoryClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void set_text(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace engine
