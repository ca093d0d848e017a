/*
 * Checks the bundle file format from both ends: what BundleWriter accepts and writes, and what
 * BundleFile and Bundle make of good, broken and randomly damaged bytes. A file is a header, then
 * a JSON index, then the asset blobs, with the header holding a hash of everything after it.
 * Damage to the header, hash or index makes the whole bundle fail to open, while a blob that does
 * not decode only makes its own asset null. To get past the hash, the helpers either build a file
 * around a given index text or reseal an edited one. The fixture's log capture shows that failures
 * are reported with their reason.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/audio/audio_clip.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/text_asset.hpp"
#include "support/bundle_fixtures.hpp"

namespace engine {
namespace {

using test_support::bytes_of;
using test_support::png_bytes;
using test_support::sample_bundle;
using test_support::wav_bytes;

// Where file_with_index puts the blobs.
constexpr std::size_t kBlobsAt = 4096;

// A file with the given index text, zero bytes up to kBlobsAt and 64 more,
// sealed with a correct header, so only the index is at fault.
std::vector<std::uint8_t> file_with_index(const std::string& json) {
  // An index too long to fit before kBlobsAt makes the file grow, so the copy below stays in
  // bounds; the index of 200,000 brackets needs this.
  std::vector<std::uint8_t> file(std::max(kBlobsAt, kBundleHeaderSize + json.size()) + 64, 0);
  std::copy(json.begin(), json.end(), file.begin() + kBundleHeaderSize);
  // The payload is everything after the header, index included, so the JSON must be in place
  // before it is hashed. The header itself is not covered and can be written last.
  BundleHeader header{.index_size = json.size(), .payload_size = file.size() - kBundleHeaderSize,
                      .payload_hash = web::Hash128::of(std::span(file).subspan(kBundleHeaderSize))};
  const auto encoded = header.encode();
  std::copy(encoded.begin(), encoded.end(), file.begin());
  return file;
}

// Recomputes the header's payload hash after an edit.
void reseal(std::vector<std::uint8_t>& file) {
  // A file cut inside the header has no complete hash field to write.
  if (file.size() < kBundleHeaderSize) return;
  const auto hash = web::Hash128::of(std::span(file).subspan(kBundleHeaderSize));
  for (std::size_t i = 0; i < 4; ++i) {
    // The hash fills bytes 32 to 47 as four words, each with its high byte first: 0x01020304 is
    // stored as 01 02 03 04. The header's 64-bit sizes go the other way, see put_u64.
    for (std::size_t b = 0; b < 4; ++b) file[32 + 4 * i + b] = static_cast<std::uint8_t>(hash.words()[i] >> (24 - 8 * b));
  }
}

// An index of one asset with the given fields.
std::string one_asset_index(const std::string& fields) {
  // Doubled braces are fmt's escape for a single one, so the innermost pair is the placeholder and
  // the fields end up inside one JSON object.
  return fmt::format(R"({{"format":1,"name":"b","assets":[{{{}}}]}})", fields);
}

// Writes the low byte first, so 56 becomes 38 00 00 00 00 00 00 00 in hex. The caller must make
// sure that eight bytes exist from the given position. The tests use it on the header's index
// offset at 8, index size at 16 and payload size at 24.
void put_u64(std::vector<std::uint8_t>& file, std::size_t at, std::uint64_t value) {
  for (std::size_t i = 0; i < 8; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The log member comes first, so it is constructed before the engine and destroyed after it.
class BundleFormatTest : public ::testing::Test {
 protected:
  LogCapture log;
  Engine engine;
};

TEST_F(BundleFormatTest, EveryAssetTypeSurvivesTheRoundTrip) {
  BundleWriter writer("english.locale");
  writer.add(BundleAssetType::Clip, "qz-1", "wav", wav_bytes(0.5));
  writer.add(BundleAssetType::Clip, "tone", "ogg", *fs::read_bytes(std::string(GAME_TEST_DATA_DIR) + "/assets/tone.ogg"));
  writer.add(test_support::sprite_entry("Flag_DE", 50, {0, 1}), png_bytes(4, 2));
  // The first three bytes are a UTF-8 byte order mark, which the loaded text must not contain.
  writer.add(BundleAssetType::Text, "about", "utf8", bytes_of("\xEF\xBB\xBFHello"));
  const BundleManifest listed({{"english.locale", {1, 2, 3, 4}}, {"german.locale", {0, 0, 0, 7}}});
  writer.add(BundleAssetType::Manifest, std::string(BundleManifest::kAssetName), "json", bytes_of(listed.to_json()));
  // Authored assets are decoded by a loader picked by suffix. It is registered with a leading dot,
  // while the codec of the entry below is written without one.
  engine.resources().loaders().add({".note.json", [](std::span<const std::uint8_t> bytes, const std::string& path,
                                                     AssetResolver&, Engine&) {
                                      auto note = std::make_shared<TextAsset>(std::string(bytes.begin(), bytes.end()),
                                                                              std::vector(bytes.begin(), bytes.end()));
                                      note->set_path(path);
                                      return note;
                                    }});
  writer.add(BundleAssetType::Authored, "recipe", "note.json", bytes_of("{\"eggs\":2}"));
  // finish() leaves the writer intact, so a second call can show that the output depends only on
  // what was added.
  const auto file = writer.finish();
  EXPECT_EQ(file, writer.finish()) << "the same input gives the same bytes";

  const auto bundle = Bundle::load_from_memory(engine, file, "test");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "english.locale");
  // Names come back in the order they were added, with their case kept.
  EXPECT_EQ(bundle->all_asset_names(),
            (std::vector<std::string>{"qz-1", "tone", "Flag_DE", "about", "AssetBundleManifest", "recipe"}));
  for (const BundleEntry& entry : bundle->entries()) EXPECT_EQ(entry.offset % 8, 0u) << entry.name;

  // Lookup ignores case, but the asset keeps the name stored in the file.
  const auto wav = bundle->load_asset<AudioClip>("QZ-1");
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->name(), "qz-1");
  EXPECT_EQ(wav->samples(), 4000);
  // Compares pointers: a second load must return the same object, not decode the blob again.
  EXPECT_EQ(bundle->load_asset<AudioClip>("qz-1"), wav) << "one asset per entry";
  const auto ogg = bundle->load_asset<AudioClip>("tone");
  ASSERT_TRUE(ogg);
  EXPECT_EQ(ogg->frequency(), 22050);

  const auto sprite = bundle->load_asset<SpriteAsset>("flag_de");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "Flag_DE");
  EXPECT_EQ(sprite->data().image->width, 4);
  EXPECT_EQ(sprite->data().image->height, 2);
  EXPECT_EQ(sprite->data().pixels_per_unit, 50);
  EXPECT_EQ(sprite->data().pivot, (Vector2{0, 1}));

  const auto text = bundle->load_asset<TextAsset>("about");
  ASSERT_TRUE(text);
  // The byte order mark is gone.
  EXPECT_EQ(text->text(), "Hello");

  const auto manifest = bundle->load_asset<BundleManifest>(BundleManifest::kAssetName);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->all_bundle_names(), (std::vector<std::string>{"english.locale", "german.locale"}));
  EXPECT_EQ(manifest->hash_of("german.locale"), (web::Hash128{0, 0, 0, 7}));
  // An unlisted bundle gives a zero hash rather than an error.
  EXPECT_TRUE(manifest->hash_of("french.locale").is_zero());

  // The loader above does make a TextAsset, but lookup goes by the type stored in the entry, so
  // only the Authored request finds it.
  const auto recipe = bundle->load_asset<TextAsset>("recipe");
  EXPECT_FALSE(recipe) << "authored assets are not found under another type";
  const auto authored = std::dynamic_pointer_cast<TextAsset>(bundle->load_named("recipe", BundleAssetType::Authored));
  ASSERT_TRUE(authored);
  EXPECT_EQ(authored->text(), "{\"eggs\":2}");
  EXPECT_EQ(authored->path(), "english.locale/recipe");

  EXPECT_TRUE(bundle->contains("ABOUT"));
  EXPECT_FALSE(bundle->contains("missing"));
  EXPECT_FALSE(bundle->load_asset<SpriteAsset>("about")) << "of another type";
  // Yields the same two objects as the single loads, in file order, and skips the entries of other
  // types.
  EXPECT_EQ(bundle->load_all_assets<AudioClip>(), (std::vector{wav, ogg}));
  // Covers the failed lookups above too: asking for a missing name or another type is not logged
  // as an error.
  EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(BundleFormatTest, TheWriterRefusesWhatAReaderWouldReject) {
  EXPECT_THROW(BundleWriter("a/b"), ArgumentError);
  BundleWriter writer("b");
  // Names are unique per type without regard to case: "about" may join "About" as a clip, but
  // "ABOUT" clashes with it as a second text.
  writer.add(BundleAssetType::Text, "About", "utf8", bytes_of("x"));
  EXPECT_NO_THROW(writer.add(BundleAssetType::Clip, "about", "wav", wav_bytes(0.1))) << "another type";
  EXPECT_THROW(writer.add(BundleAssetType::Text, "ABOUT", "utf8", bytes_of("y")), ArgumentError);
  EXPECT_THROW(writer.add(BundleAssetType::Text, "", "utf8", {}), ArgumentError);
  EXPECT_THROW(writer.add(BundleAssetType::Clip, "x", "mp3", {}), ArgumentError);
  EXPECT_THROW(writer.add(test_support::sprite_entry("s", 0), png_bytes(1, 1)), ArgumentError);
  // Only the two accepted assets count; a refused add leaves nothing behind.
  EXPECT_EQ(writer.asset_count(), 2u);
}

TEST_F(BundleFormatTest, BrokenFilesAreRejectedWithTheirReason) {
  const auto valid = sample_bundle();
  // Works on a copy, so every case starts from the same intact file and carries just one defect.
  const auto edited = [&](auto edit) {
    auto file = valid;
    edit(file);
    return file;
  };
  std::string many = R"({"format":1,"name":"b","assets":[)";
  // The <= is deliberate: 0 to 100,000 makes 100,001 entries, one over the limit. Every name
  // differs, so the count is the only thing wrong.
  for (int i = 0; i <= 100'000; ++i) many += fmt::format(R"({}{{"name":"a{}","type":"text","codec":"utf8","offset":4096,"size":0}})", i ? "," : "", i);
  many += "]}";
  // Nesting this deep could exhaust the stack of a parser with unbounded recursion; here it must
  // come back as an ordinary error.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string blob = R"("name":"x","type":"text","codec":"utf8")";
  struct Case {
    const char* label;
    std::vector<std::uint8_t> file;
    const char* reason;
  };
  // Header edits need no reseal, as the hash covers only the payload, whereas the flipped blob
  // byte is caught by the hash. The index cases carry a correct hash, so they reach the parser. An
  // offset of 2^64 - 8 plus size 16 wraps to 8, so adding the two before comparing would let it
  // through. Offset 200 with size 4096 ends at 4296, past the 4160-byte file. A pivot of 1e300 is
  // a valid double but too large for a float.
  const Case cases[] = {
      {"empty", {}, "shorter than"},
      {"short header", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 40), "shorter than"},
      {"bad magic", edited([](auto& f) { f[0] = 'X'; }), "bad magic"},
      {"version 2", edited([](auto& f) { f[4] = 2; }), "version 2"},
      {"flags", edited([](auto& f) { f[6] = 1; }), "flags"},
      {"index offset", edited([](auto& f) { put_u64(f, 8, 56); }), "index offset"},
      {"index past the end", edited([](auto& f) { put_u64(f, 16, f.size()); }), "index size"},
      {"index over the limit", edited([](auto& f) { put_u64(f, 16, kMaxBundleIndexBytes + 1); }), "index size"},
      {"payload size", edited([](auto& f) { put_u64(f, 24, f.size()); }), "payload size"},
      {"truncated file", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1), "payload size"},
      {"one flipped blob byte", edited([](auto& f) { f.back() ^= 1; }), "hash"},
      {"index not JSON", file_with_index("{\"format\":1,"), "not a JSON object"},
      {"deeply nested index", file_with_index(deep), "not a JSON object"},
      {"format 2", file_with_index(R"({"format":2,"name":"b","assets":[]})"), "format"},
      {"no assets", file_with_index(R"({"format":1,"name":"b"})"), "assets"},
      {"100 001 assets", file_with_index(many), "at most 100000"},
      {"offset 2^64 - 8, size 16", file_with_index(one_asset_index(blob + R"(,"offset":18446744073709551608,"size":16)")), "outside"},
      {"blob past the end", file_with_index(one_asset_index(blob + R"(,"offset":200,"size":4096)")), "outside"},
      {"blob inside the index", file_with_index(one_asset_index(blob + R"(,"offset":48,"size":4)")), "outside"},
      {"negative offset", file_with_index(one_asset_index(blob + R"(,"offset":-8,"size":4)")), "unsigned integer"},
      {"float offset", file_with_index(one_asset_index(blob + R"(,"offset":8.5,"size":4)")), "unsigned integer"},
      {"offset as text", file_with_index(one_asset_index(blob + R"(,"offset":"8","size":4)")), "unsigned integer"},
      {"\"/\" in a name", file_with_index(one_asset_index(R"("name":"a/b","type":"text","codec":"utf8","offset":4096,"size":0)")), "invalid name"},
      {"control character in a name", file_with_index(one_asset_index(R"("name":"a\u0001","type":"text","codec":"utf8","offset":4096,"size":0)")), "invalid name"},
      {"256-byte name", file_with_index(one_asset_index(fmt::format(R"("name":"{}","type":"text","codec":"utf8","offset":4096,"size":0)", std::string(256, 'n')))), "invalid name"},
      {"unknown type", file_with_index(one_asset_index(R"("name":"a","type":"mesh","codec":"obj","offset":4096,"size":0)")), "unknown type"},
      {"codec of another type", file_with_index(one_asset_index(R"("name":"a","type":"clip","codec":"png","offset":4096,"size":0)")), "codec"},
      {"sprite without ppu", file_with_index(one_asset_index(R"("name":"a","type":"sprite","codec":"png","offset":4096,"size":0,"pivot":[0,0])")), "ppu"},
      {"sprite ppu 10001", file_with_index(one_asset_index(R"("name":"a","type":"sprite","codec":"png","offset":4096,"size":0,"ppu":10001,"pivot":[0,0])")), "ppu"},
      {"sprite pivot overflows", file_with_index(one_asset_index(R"("name":"a","type":"sprite","codec":"png","offset":4096,"size":0,"ppu":1,"pivot":[1e300,0])")), "pivot"},
      {"duplicate names", file_with_index(R"({"format":1,"name":"b","assets":[{"name":"Qz","type":"text","codec":"utf8","offset":4096,"size":0},{"name":"qZ","type":"text","codec":"utf8","offset":4096,"size":0}]})"), "duplicate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared for each case, so the count of one below belongs to this case alone.
    log.clear();
    std::string error;
    // Runs each file through both entry points: from_bytes hands the reason back as text,
    // load_from_memory logs the same reason once.
    EXPECT_FALSE(BundleFile::from_bytes(c.file, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(Bundle::load_from_memory(engine, c.file, c.label));
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));
  }
}

TEST_F(BundleFormatTest, ABlobThatDoesNotDecodeIsANullAssetInAUsableBundle) {
  BundleWriter writer("b");
  writer.add(BundleAssetType::Clip, "noise", "wav", bytes_of("RIFF....WAVEnot really"));
  auto huge = png_bytes(2, 2);
  // A PNG starts with an 8-byte signature, then a 4-byte chunk length and the 4-byte name IHDR,
  // which puts the big-endian width at byte 16: 0x2329 = 35 * 256 + 41 = 9001. The chunk's
  // checksum is left as it was, yet the expected message is about the size.
  huge[16] = 0, huge[17] = 0, huge[18] = 0x23, huge[19] = 0x29;  // width 9001 in the IHDR chunk
  writer.add(test_support::sprite_entry("huge"), huge);
  writer.add(test_support::sprite_entry("garbage"), bytes_of("\x89PNG\r\n\x1a\n........IHDR\0\0\0\1\0\0\0\1 broken"));
  // Valid JSON, but "xyz" is not a hash, so the manifest's own parser has to refuse it.
  writer.add(BundleAssetType::Manifest, "AssetBundleManifest", "json", bytes_of(R"({"format":1,"bundles":[{"name":"a","hash":"xyz"}]})"));
  // No loader is registered for this suffix in this test.
  writer.add(BundleAssetType::Authored, "data", "unknown.json", bytes_of("{}"));
  writer.add(BundleAssetType::Text, "fine", "utf8", bytes_of("ok"));
  const auto bundle = Bundle::load_from_memory(engine, writer.finish(), "test");
  // Five of the six blobs are bad, yet the bundle itself opens, because its header, hash and index
  // are correct.
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->load_asset<AudioClip>("noise"));
  EXPECT_FALSE(bundle->load_asset<SpriteAsset>("huge"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "9001 x 2"));
  EXPECT_FALSE(bundle->load_asset<SpriteAsset>("garbage"));
  EXPECT_FALSE(bundle->load_asset<BundleManifest>("AssetBundleManifest"));
  EXPECT_FALSE(bundle->load_named("data", BundleAssetType::Authored));
  // One error for each asset that failed: noise, huge, garbage, the manifest and data.
  EXPECT_EQ(log.count(LogLevel::Error), 5u);
  // The failure is remembered, so asking again gives null without a new log line.
  EXPECT_FALSE(bundle->load_asset<AudioClip>("noise"));
  EXPECT_EQ(log.count(LogLevel::Error), 5u) << "each reason is logged once";
  ASSERT_TRUE(bundle->load_asset<TextAsset>("fine"));
}

// Random truncations and byte flips, with the hash resealed half of the time
// so the index parser and the decoders see the damage too.
TEST_F(BundleFormatTest, RandomDamageNeverCrashes) {
  BundleWriter writer("fuzz");
  writer.add(BundleAssetType::Clip, "clip", "wav", wav_bytes(0.05));
  writer.add(test_support::sprite_entry("sprite"), png_bytes(3, 3));
  writer.add(BundleAssetType::Text, "text", "utf8", bytes_of("text"));
  writer.add(BundleAssetType::Manifest, "AssetBundleManifest", "json",
             bytes_of(BundleManifest({{"fuzz", {1, 2, 3, 4}}}).to_json()));
  const auto valid = writer.finish();
  // A fixed seed, so a failing round can be run again.
  std::mt19937 random(20240611);
  int opened = 0;
  for (int round = 0; round < 400; ++round) {
    auto file = valid;
    // The new length runs from 0 to one byte less than before, so these rounds always lose
    // something and may leave an empty file.
    if (round % 4 == 0) file.resize(std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(random));
    const int flips = std::uniform_int_distribution(1, 8)(random);
    // The empty check matters: size() - 1 would wrap around and give a position outside the file.
    for (int i = 0; i < flips && !file.empty(); ++i) {
      const auto at = std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(random);
      file[at] ^= static_cast<std::uint8_t>(1u << std::uniform_int_distribution(0, 7)(random));
    }
    // Comes after the flips, so the new hash matches the damaged payload. Truncation happens in
    // even rounds and resealing in odd ones, so resealed files keep their full length.
    if (round % 2 == 1) reseal(file);
    const auto bundle = Bundle::load_from_memory(engine, file, "fuzz");
    // Refusing a damaged file is a normal outcome here; only a crash would be wrong.
    if (!bundle) continue;
    ++opened;
    for (const BundleEntry& entry : bundle->entries()) {
      // load_entry() takes a position, which is worked out from where the entry lies in the
      // contiguous list.
      const auto index = static_cast<std::size_t>(&entry - bundle->entries().data());
      // The result is ignored, since a null asset is as acceptable as a decoded one.
      bundle->load_entry(index);
    }
  }
  // If no file ever opened, the loop above would never reach the decoders and the test would prove
  // little.
  EXPECT_GT(opened, 0) << "some damage only hits blobs";
}

}  // namespace
}  // namespace engine
