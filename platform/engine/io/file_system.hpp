#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// File-system helpers over UTF-8, "/"-separated paths. Nothing here throws:
// a failure returns false or nothing and, when `error` is given, stores a
// message naming the operation, the path and the operating system's reason.
namespace engine::fs {

bool file_exists(std::string_view path);
bool folder_exists(std::string_view path);

std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view path, std::string* error = nullptr);
// The file's bytes unchanged (no decoding, no byte-order-mark handling).
std::optional<std::string> read_text(std::string_view path, std::string* error = nullptr);

// Atomic replacement: the data goes to a temporary file in the same folder,
// is synced to disk and renamed over `path`. Readers see the old content or
// the new one, never a part; on failure the temporary file is removed.
bool write_bytes(std::string_view path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
bool write_text(std::string_view path, std::string_view text, std::string* error = nullptr);

bool delete_file(std::string_view path, std::string* error = nullptr);
// Moves a file, replacing what `to` names.
bool rename_file(std::string_view from, std::string_view to, std::string* error = nullptr);
// Creates the folder and its missing parents; true when it already exists.
bool create_folders(std::string_view path, std::string* error = nullptr);
// Names of the regular files directly in `folder` (no subfolders), in
// ordinal (byte-wise) order.
std::optional<std::vector<std::string>> list_files(std::string_view folder, std::string* error = nullptr);

// `folder` and `name` with exactly one "/" between them; an empty side gives
// the other one unchanged.
std::string join(std::string_view folder, std::string_view name);
// "a/b.tar.gz": file name "b.tar.gz", stem "b.tar", extension ".gz".
// A leading dot does not start an extension (".cfg" has stem ".cfg").
std::string file_name(std::string_view path);
std::string stem(std::string_view path);
std::string extension(std::string_view path);

// A name that can be used as one file name in any folder: not empty, not "."
// or "..", and only A-Z a-z 0-9 '.' '_' '-'.
bool is_safe_file_name(std::string_view name);
// Replaces each other character (a whole UTF-8 sequence counts as one) with
// '_'; an empty name, "." and ".." become underscores too.
std::string sanitize_file_name(std::string_view name);
// True when `path`, lexically normalised ("a/./b", "a//b", "x/../y"), lies
// strictly below `folder`. Symbolic links are not followed.
bool is_inside(std::string_view folder, std::string_view path);

}  // namespace engine::fs
