/*
 * Turns the JSON text of a description into the plain structs that the painters and the tone maker
 * use, checking the values on the way. parse_description parses the text and hands the root to a
 * tree of small readers, which call one another downwards and return finished values. They pass
 * along `where`, the path of the value being read, so that a failure can name its spot. The first
 * failure is thrown as Invalid and unwinds to parse_description, so a partly read description
 * never gets out.
 */
#include "placeholder_art/description.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/text/rich_text.hpp"
#include "engine/text/utf8.hpp"

namespace placeholder_art {

namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;
// Limits more than the sprite's sides: coordinates, radii, the pivot, font sizes and label widths
// are checked against it too, so changing it moves all those ranges together.
constexpr int kMaxSide = 4096;
constexpr double kMaxToneSeconds = 60.0;
constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;
constexpr double kMaxPixelsPerUnit = 10000.0;

// Thrown inside the reader only; parse_description turns it into the reason.
struct Invalid {
  std::string reason;
};

// Does not return, which lets the readers use a value straight after checking it, with no else
// branch.
[[noreturn]] void fail(std::string_view where, std::string_view what) {
  throw Invalid{fmt::format("{}: {}", where, what)};
}

// The two overloads build the path step by step: at("sprites", 2) gives "sprites[2]", and
// at("sprites[2]", "size") gives "sprites[2].size".
std::string at(std::string_view where, std::string_view name) { return fmt::format("{}.{}", where, name); }
std::string at(std::string_view where, std::size_t index) { return fmt::format("{}[{}]", where, index); }

// Refuses members outside the list, so a misspelt optional member is reported instead of being
// read as absent and given its default. A new member has to be added to its reader's list before
// any file can use it.
void expect_members(const Json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) fail(where, "expected an object");
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      fail(where, fmt::format("unknown member '{}'", item.key()));
    }
  }
}

// The reference points into `object`, so it holds only while the parsed root is alive;
// parse_description keeps the root until all the readers are done.
const Json& member(const Json& object, std::string_view where, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) fail(where, fmt::format("'{}' is missing", name));
  return *found;
}

// Accepts whole and fractional numbers, and both bounds are allowed values. A caller that needs a
// number strictly above 0 passes 0 as the lowest and then tests for 0 itself.
double number_in(const Json& value, std::string_view where, double lowest, double highest) {
  if (!value.is_number()) fail(where, "expected a number");
  const double number = value.get<double>();
  if (number < lowest || number > highest) fail(where, fmt::format("expected a number from {} to {}", lowest, highest));
  return number;
}

// Returns exactly `count` values, so callers index the result without checking its size. Each
// value may run from -4096 to 4096: negative positions are fine, while sizes and radii read this
// way need their own check for a positive value.
std::vector<float> coordinates(const Json& value, std::string_view where, std::size_t count) {
  if (!value.is_array() || value.size() != count) fail(where, fmt::format("expected an array of {} numbers", count));
  std::vector<float> out;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(static_cast<float>(number_in(value[i], at(where, i), -kMaxSide, kMaxSide)));
  }
  return out;
}

const Json& array_member(const Json& object, std::string_view where, const char* name) {
  // Static because the function returns a reference: an absent member needs an empty array that
  // outlives the call. Callers then loop zero times and need no case for absence.
  static const Json kNone = Json::array();
  const auto found = object.find(name);
  if (found == object.end()) return kNone;
  // Only absence counts as empty; a member that is present but null fails here.
  if (!found->is_array()) fail(at(where, name), "expected an array");
  return *found;
}

std::string text(const Json& value, std::string_view where) {
  if (!value.is_string()) fail(where, "expected a string");
  std::string out = value.get<std::string>();
  if (out.empty()) fail(where, "expected a non-empty string");
  // The label painter later decodes this text code point by code point, so malformed bytes are
  // turned away here, where the reason can still name the member.
  if (!engine::text::is_valid_utf8(out)) fail(where, "expected UTF-8 text");
  return out;
}

// "Sprites/Shell/button": below Resources/, "/"-separated, no empty, "." or ".." parts.
std::string resource_path(const Json& value, std::string_view where) {
  std::string path = text(value, where);
  const auto parts = engine::text::split(path, '/');
  const bool bad_part = std::any_of(parts.begin(), parts.end(), [](const std::string& part) {
    // A backslash separates folders on Windows, so a part such as "a\..\b" would carry a ".." past
    // the comparison of whole parts.
    return part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos;
  });
  if (bad_part) fail(where, "expected a relative path of non-empty names");
  return path;
}

// A missing colour is reported against the shape or holes entry itself, a bad one against its
// "color" member.
engine::Color color(const Json& object, std::string_view where) {
  const std::string name = text(member(object, where, "color"), at(where, "color"));
  const auto parsed = engine::text::parse_rich_text_color(name);
  if (!parsed) fail(at(where, "color"), fmt::format("'{}' is not #RRGGBB, #RRGGBBAA or a colour name", name));
  return *parsed;
}

bool flag(const Json& object, std::string_view where, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) return false;
  // There is no conversion to a boolean: 0, 1, "true" and null are all refused.
  if (!found->is_boolean()) fail(at(where, name), "expected true or false");
  return found->get<bool>();
}

// A cut-out takes no colour; every other shape needs one. Only a cut-out
// makes a hole.
Ink ink(const Json& shape, std::string_view where) {
  Ink out;
  out.hard = flag(shape, where, "hard");
  out.cut = flag(shape, where, "cut");
  out.hole = flag(shape, where, "hole");
  // Runs before the colour is looked at, so a shape with "hole" but no "cut" gets this reason even
  // when its colour is missing as well.
  if (out.hole && !out.cut) fail(at(where, "hole"), "only a cut-out makes a hole");
  if (!out.cut) {
    out.color = color(shape, where);
  } else if (shape.contains("color")) {
    fail(at(where, "color"), "a cut-out takes no colour");
  }
  return out;
}

// Only called once shape() has found the "rounded_rect" member: operator[] on a const JSON object
// requires the key to exist. The list of allowed members includes those that ink() reads later
// from the same object; the other three form readers follow the same two rules.
RoundedRect rounded_rect(const Json& shape, std::string_view where) {
  expect_members(shape, where, {"rounded_rect", "radius", "color", "hard", "cut", "hole"});
  const auto box = coordinates(shape["rounded_rect"], at(where, "rounded_rect"), 4);
  if (box[2] <= 0 || box[3] <= 0) fail(at(where, "rounded_rect"), "expected a positive width and height");
  // The radius may be left out, which gives square corners. It is not compared with the box, since
  // a radius beyond half the shorter side is defined to mean that half.
  const float radius = shape.contains("radius") ? static_cast<float>(number_in(shape["radius"], at(where, "radius"), 0, kMaxSide)) : 0.0f;
  return RoundedRect{box[0], box[1], box[2], box[3], radius};
}

Circle circle(const Json& shape, std::string_view where) {
  expect_members(shape, where, {"circle", "radius", "color", "hard", "cut", "hole"});
  const auto centre = coordinates(shape["circle"], at(where, "circle"), 2);
  // Unlike the corner radius of a rectangle, this one must be given; 0 is accepted.
  const auto radius = number_in(member(shape, where, "radius"), at(where, "radius"), 0, kMaxSide);
  return Circle{centre[0], centre[1], static_cast<float>(radius)};
}

Ellipse ellipse(const Json& shape, std::string_view where) {
  expect_members(shape, where, {"ellipse", "radii", "color", "hard", "cut", "hole"});
  const auto centre = coordinates(shape["ellipse"], at(where, "ellipse"), 2);
  const auto radii = coordinates(member(shape, where, "radii"), at(where, "radii"), 2);
  // Needed because coordinates() lets through zero and negative numbers, and an Ellipse promises
  // radii above 0.
  if (radii[0] <= 0 || radii[1] <= 0) fail(at(where, "radii"), "expected two radii above 0");
  return Ellipse{centre[0], centre[1], radii[0], radii[1]};
}

Label label(const Json& shape, std::string_view where) {
  expect_members(shape, where, {"label", "at", "font_size", "max_width", "color", "hard", "cut", "hole"});
  Label out;
  out.text = text(shape["label"], at(where, "label"));
  const auto centre = coordinates(member(shape, where, "at"), at(where, "at"), 2);
  out.x = centre[0];
  out.y = centre[1];
  const Json& size = member(shape, where, "font_size");
  // The type test has to come first: get<int>() on a string would throw the JSON library's own
  // exception, which parse_description does not catch. A size written as 12.0 counts as a fraction
  // and is refused.
  if (!size.is_number_integer() || size.get<int>() < 1 || size.get<int>() > kMaxSide) {
    fail(at(where, "font_size"), "expected a whole number of pixels from 1");
  }
  out.font_size = size.get<int>();
  // The lowest width is 1, so a given limit can't be mistaken for the default 0, which means that
  // the line has no limit.
  if (shape.contains("max_width")) out.max_width = static_cast<float>(number_in(shape["max_width"], at(where, "max_width"), 1, kMaxSide));
  return out;
}

Shape shape(const Json& entry, std::string_view where) {
  if (!entry.is_object()) fail(where, "expected an object");
  constexpr std::array<const char*, 4> kForms{"rounded_rect", "circle", "ellipse", "label"};
  // Counts the forms instead of taking the first match, so an entry with both "circle" and "label"
  // counts 2 and fails, as does one with none, which counts 0. This is also what lets the final
  // else below assume a label.
  const auto forms = std::count_if(kForms.begin(), kForms.end(), [&](const char* form) { return entry.contains(form); });
  if (forms != 1) fail(where, "expected exactly one of 'rounded_rect', 'circle', 'ellipse' or 'label'");
  Shape out;
  if (entry.contains("rounded_rect")) {
    out.form = rounded_rect(entry, where);
  } else if (entry.contains("circle")) {
    out.form = circle(entry, where);
  } else if (entry.contains("ellipse")) {
    out.form = ellipse(entry, where);
  } else {
    out.form = label(entry, where);
  }
  // Read after the form, whose reader has by now refused unknown members, so ink() needs no member
  // check of its own.
  out.ink = ink(entry, where);
  return out;
}

int side(const Json& value, std::string_view where) {
  // As with the font size, the type test guards the conversions after it.
  if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > kMaxSide) {
    fail(where, fmt::format("expected a whole number of pixels from 1 to {}", kMaxSide));
  }
  return value.get<int>();
}

// The sidecar's members: a pivot [x, y] and the pixels per world unit.
void import_settings(const Json& entry, std::string_view where, SpriteDescription& out) {
  if (entry.contains("pivot")) {
    // Goes through the coordinate check, so the pivot is not confined to 0..1 and may lie outside
    // the picture.
    const auto pivot = coordinates(entry["pivot"], at(where, "pivot"), 2);
    out.pivot = engine::Vector2{pivot[0], pivot[1]};
  }
  if (entry.contains("pixels_per_unit")) {
    const auto ppu = number_in(entry["pixels_per_unit"], at(where, "pixels_per_unit"), 0, kMaxPixelsPerUnit);
    // The range above includes 0, which is excluded here.
    if (ppu <= 0) fail(at(where, "pixels_per_unit"), "expected a number above 0");
    out.pixels_per_unit = static_cast<float>(ppu);
  }
}

HolesPicture holes_picture(const Json& entry, std::string_view where) {
  if (!entry.is_object()) fail(where, "expected an object");
  expect_members(entry, where, {"path", "color"});
  // Braces evaluate from left to right, so a bad path is reported before a bad colour.
  return {resource_path(member(entry, where, "path"), at(where, "path")), color(entry, where)};
}

SpriteDescription sprite(const Json& entry, std::string_view where) {
  expect_members(entry, where, {"path", "size", "shapes", "pivot", "pixels_per_unit", "holes"});
  SpriteDescription out;
  out.path = resource_path(member(entry, where, "path"), at(where, "path"));
  const Json& size = member(entry, where, "size");
  // The length is checked before size[0] and size[1] are read. Each side is then checked under its
  // own index, for example "sprites[2].size[1]".
  if (!size.is_array() || size.size() != 2) fail(at(where, "size"), "expected [width, height]");
  out.width = side(size[0], at(at(where, "size"), 0));
  out.height = side(size[1], at(at(where, "size"), 1));
  import_settings(entry, where, out);
  const Json& shapes = array_member(entry, where, "shapes");
  // Keeps the order of the file, which is the painting order.
  for (std::size_t i = 0; i < shapes.size(); ++i) out.shapes.push_back(shape(shapes[i], at(at(where, "shapes"), i)));
  if (entry.contains("holes")) out.holes = holes_picture(entry["holes"], at(where, "holes"));
  return out;
}

ToneDescription tone(const Json& entry, std::string_view where) {
  expect_members(entry, where, {"path", "seconds", "frequencies", "volume", "loop"});
  ToneDescription out;
  out.path = resource_path(member(entry, where, "path"), at(where, "path"));
  out.seconds = number_in(member(entry, where, "seconds"), at(where, "seconds"), 0, kMaxToneSeconds);
  if (out.seconds <= 0) fail(at(where, "seconds"), "expected a length above 0");
  const Json& frequencies = member(entry, where, "frequencies");
  // An empty array must stop here, because make_tone divides the mixed sine waves by the number of
  // frequencies.
  if (!frequencies.is_array() || frequencies.empty()) fail(at(where, "frequencies"), "expected a non-empty array of Hz");
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    out.frequencies.push_back(number_in(frequencies[i], at(at(where, "frequencies"), i), kLowestHz, kHighestHz));
  }
  // Has to be given even though the struct has a default of 0, so a silent tone must be asked for.
  out.volume = static_cast<float>(number_in(member(entry, where, "volume"), at(where, "volume"), 0, 1));
  if (entry.contains("loop")) {
    if (!entry["loop"].is_boolean()) fail(at(where, "loop"), "expected true or false");
    out.loop = entry["loop"].get<bool>();
  }
  return out;
}

// The format number is checked before any sprite or tone is read. Both lists may be absent, so
// {"format": 1} alone is a valid, empty description.
Description description(const Json& root) {
  expect_members(root, "description", {"format", "sprites", "tones"});
  const Json& format = member(root, "description", "format");
  if (!format.is_number_integer() || format.get<int>() != kFormat) fail("description.format", "expected 1");
  Description out;
  const Json& sprites = array_member(root, "description", "sprites");
  // The path starts at the list and leaves out the root, giving reasons such as
  // "sprites[0].shapes[3].radius: expected a number".
  for (std::size_t i = 0; i < sprites.size(); ++i) out.sprites.push_back(sprite(sprites[i], at("sprites", i)));
  const Json& tones = array_member(root, "description", "tones");
  for (std::size_t i = 0; i < tones.size(); ++i) out.tones.push_back(tone(tones[i], at("tones", i)));
  return out;
}

}  // namespace

std::optional<Description> parse_description(std::string_view json, std::string* error) {
  // The last argument turns the parser's exceptions off: bad JSON comes back as a discarded value,
  // which is then reported through the same Invalid path as other failures.
  const Json root = Json::parse(json, nullptr, false);
  try {
    if (root.is_discarded()) fail("description", "not JSON");
    return description(root);
  } catch (const Invalid& invalid) {
    // `error` may be null when the caller doesn't need the reason; on success it is left as it
    // was.
    if (error != nullptr) *error = invalid.reason;
    return std::nullopt;
  }
}

}  // namespace placeholder_art
