/*
 * Shared helpers that work on the current engine: a persistent identifier, time stamps in
 * preferences, animation and camera figures, random choices and build facts. SetCurrentTimeToPref
 * writes a stamp, and HasTimePassed reads it back through ReadStamp, so both must agree on the
 * marked format. Functions that change preferences also request a save through NextFrameCall.
 */
#include "service/core/utils/utils.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/animator/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/number_text.hpp"
#include "engine/time/timestamp.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Utils {

namespace {

constexpr std::string_view kUidKey = "UID";
// The top bit is the sign bit, so a marked stamp is stored as a negative number, which is how
// ReadStamp recognises it.
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
// A tick is 100 nanoseconds: 86,400 seconds times 10,000,000.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

engine::Engine& Current() { return engine::Engine::current(); }

std::int64_t NowTicks() { return engine::ticks_from_unix_ms(Current().wall_clock().now_unix_ms()); }

// Fills 16 bytes from four random words, then overwrites the version and variant bits, which
// leaves 122 random bits.
std::string NewGuid() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = Current().random().next_u32();
    for (std::size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += fmt::format("{:02x}", bytes[i]);
  }
  return out;
}

// The stored moment in ticks; nothing for text that is no stamp.
std::optional<std::int64_t> ReadStamp(std::string_view prefKey) {
  engine::PreferenceStore& prefs = Current().prefs();
  if (!prefs.has_key(prefKey)) return std::nullopt;
  const auto value = engine::text::parse_int64(prefs.get_string(prefKey));
  // Text that is no number, and a number without the mark, both count as no stamp.
  if (!value || *value >= 0) return std::nullopt;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(*value) & ~kLocalMark);
}

}  // namespace

std::string GetUID() {
  engine::PreferenceStore& prefs = Current().prefs();
  std::string uid = prefs.get_string(kUidKey);
  // A stored identifier wins, so a new one is made only while the preference is missing or empty.
  if (!uid.empty()) return uid;
  uid = NewGuid();
  prefs.set_string(kUidKey, uid);
  NextFrameCall::SavePrefs();
  return uid;
}

void SetCurrentTimeToPref(std::string_view prefKey) {
  const auto stamp = static_cast<std::int64_t>(static_cast<std::uint64_t>(NowTicks()) | kLocalMark);
  Current().prefs().set_string(prefKey, std::to_string(stamp));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal) {
  const auto stored = ReadStamp(prefKey);
  // The caller's default decides when there is no usable stamp, for example before the first
  // write.
  if (!stored) return defVal;
  // The comparison is strict: at exactly the stored time plus the delay the answer is still false.
  return NowTicks() > *stored + delay.count();
}

bool HasTimePassed(std::string_view prefKey, float days, bool defVal) {
  // Half a day becomes 432,000,000,000 ticks; fractions of a tick are rounded.
  return HasTimePassed(prefKey, TimeSpan(static_cast<std::int64_t>(std::llround(double{days} * kTicksPerDay))),
                       defVal);
}

float GetClipLength(const engine::Animator& animator, std::string_view clipName) {
  if (animator.controller) {
    for (const auto& clip : animator.controller->clips()) {
      // The first clip of that name wins. A missing controller and an unknown name both end in the
      // logged error and a length of 0.
      if (clip.name == clipName) return clip.length;
    }
  }
  engine::log_error(fmt::format("Animator [{}] have no clip with name: {}", animator.object().name(), clipName));
  return 0;
}

float GetAspectDelta(float min_aspect, float max_aspect) {
  const engine::Camera* camera = engine::Camera::main_camera();
  if (!camera) return 0;
  const float lo = std::min(min_aspect, max_aspect);
  const float hi = std::max(min_aspect, max_aspect);
  const float clamped = std::clamp(camera->aspect(), lo, hi);
  // Maps the aspect to 0 at the lower limit and 1 at the upper one. With limits 1 and 2, an aspect
  // of 1.5 gives (0.75 - 0.5) / 0.5 = 0.5.
  return (clamped / hi - lo / hi) / (1 - lo / hi);
}

float CalcMultiplier(float current, float target, float duration) {
  // Zero duration yields 0 instead of a division by zero; DoSmoothInstruction takes a zero speed
  // as nothing to move.
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(const engine::Vector3& current, const engine::Vector3& target, float duration) {
  return duration == 0 ? 0 : engine::Vector3::distance(current, target) / duration;
}

bool RandomBool() { return Current().random().value() > 0.5F; }

std::string UnencodeHtml(std::string_view str) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t start = str.find("&#"); start != std::string_view::npos; start = str.find("&#", at)) {
    const std::size_t end = str.find(';', start + 2);
    // An opening without a semicolon ends the search, and the rest of the text is kept as it is.
    if (end == std::string_view::npos) break;
    out.append(str.substr(at, start - at));
    // Continues behind the semicolon, so the whole reference is left out: "a&#39;b" becomes "ab".
    at = end + 1;
  }
  out.append(str.substr(at));
  return out;
}

bool isEditor() { return Current().facts().is_editor(); }

engine::Platform GetTargetPlatform() { return Current().facts().build_target(); }

std::string GetApplicationBundle(engine::Platform) { return Current().facts().identifier(); }

// RandomIndex does not check for a zero count itself; this turns that case into an exception.
void ThrowIfEmpty(std::size_t count) {
  if (count == 0) throw engine::ArgumentError("Get Random Element from empty list");
}

int RandomIndex(std::size_t count) { return Current().random().range(0, static_cast<int>(count)); }

}  // namespace KWO::Utils
