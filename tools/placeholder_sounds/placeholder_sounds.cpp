#include "placeholder_sounds/placeholder_sounds.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/generated_clips.hpp"
#include "engine/audio/wav_writer.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/text/number_text.hpp"

namespace placeholder_sounds {

namespace {

constexpr int kRate = 44100;
constexpr double kToneHz = 440.0;
constexpr float kToneLevel = 0.05f;
constexpr float kClickLevel = 0.4f;
constexpr double kClickSeconds = 0.002;

// Just enough JSON for one flat object of string keys and number values.
class TableReader {
 public:
  explicit TableReader(std::string_view text) : text_(text) {}

  std::optional<LengthTable> read(std::string* error) {
    LengthTable table;
    if (!take('{')) return fail(error, "expected '{'");
    if (take('}')) return finish(std::move(table), error);
    // A comma demands another entry, so {"a": 1,} fails at the brace. Repeated names are kept as
    // separate entries in text order.
    do {
      auto name = string();
      if (!name || name->empty()) return fail(error, "expected a non-empty name in quotes");
      if (!take(':')) return fail(error, "expected ':'");
      auto seconds = number();
      // NaN passes the comparison with 0, so the finite check is what rejects it.
      if (!seconds || *seconds < 0 || !std::isfinite(*seconds)) {
        return fail(error, fmt::format("expected a length of 0 or more seconds for '{}'", *name));
      }
      table.emplace_back(std::move(*name), *seconds);
    } while (take(','));
    if (!take('}')) return fail(error, "expected ',' or '}'");
    return finish(std::move(table), error);
  }

 private:
  void skip_space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Leading space is consumed even on a mismatch, so a following error offset points at the
  // offending character.
  bool take(char c) {
    skip_space();
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        if (++at_ == text_.size() || std::string_view("\"\\/").find(text_[at_]) == std::string_view::npos) {
          return std::nullopt;
        }
      }
      out += text_[at_++];
    }
    if (at_ == text_.size()) return std::nullopt;
    ++at_;
    return out;
  }
  std::optional<double> number() {
    skip_space();
    const std::size_t start = at_;
    while (at_ < text_.size() && std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos) ++at_;
    return engine::text::parse_double(text_.substr(start, at_ - start));
  }
  std::optional<LengthTable> finish(LengthTable table, std::string* error) {
    skip_space();
    if (at_ != text_.size()) return fail(error, "unexpected text after the table");
    return table;
  }
  std::optional<LengthTable> fail(std::string* error, std::string reason) const {
    if (error != nullptr) *error = fmt::format("{} at offset {}", reason, at_);
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<LengthTable> parse_length_table(std::string_view json, std::string* error) {
  return TableReader(json).read(error);
}

// The length must be finite and not negative, since the frame count becomes an unsigned size.
std::shared_ptr<engine::AudioClip> make_placeholder(const std::string& name, double seconds, Body body) {
  const auto frames = static_cast<std::size_t>(engine::generated_frame_count(seconds, kRate));
  std::vector<float> samples(frames, 0.0f);
  if (body == Body::kQuietTone) {
    for (std::size_t i = 0; i < frames; ++i) {
      samples[i] = kToneLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * kToneHz * i / kRate));
    }
  }
  // 0.002 x 44100 = 88.2, cut to 88 frames. The minimum keeps both fills inside a shorter clip:
  // with 44 frames each click covers it all, and with 0 neither writes.
  const auto click = std::min(frames, static_cast<std::size_t>(kClickSeconds * kRate));
  std::fill_n(samples.begin(), click, kClickLevel);
  std::fill_n(samples.end() - static_cast<std::ptrdiff_t>(click), click, kClickLevel);
  return engine::AudioClip::from_samples(engine::fs::stem(name), kRate, 1, samples);
}

bool create_parent_folders(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string error;
  // A path without a slash needs no folder and succeeds at once; "out/Quiz/intro.wav" asks for
  // "out/Quiz".
  if (slash == std::string::npos || engine::fs::create_folders(path.substr(0, slash), &error)) return true;
  engine::log_error(error);
  return false;
}

bool write_sound(engine::AudioClip& clip, const std::string& folder, const std::string& name) {
  const std::string path = engine::fs::join(folder, name + ".wav");
  return create_parent_folders(path) && engine::write_wav(clip, path);
}

bool write_placeholders(const LengthTable& table, const std::string& folder, Body body) {
  for (const auto& [name, seconds] : table) {
    const auto clip = make_placeholder(name, seconds, body);
    // Stopping here leaves files from earlier entries in place.
    if (!clip || !write_sound(*clip, folder, name)) return false;
  }
  return true;
}

}  // namespace placeholder_sounds
