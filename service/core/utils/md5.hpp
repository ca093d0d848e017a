#pragma once

#include <string>
#include <string_view>

namespace KWO::Utils {

// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits. A checksum,
// never a protection of secrets.
std::string Md5Sum(std::string_view strToEncrypt);

}  // namespace KWO::Utils
