#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace KWO {

// The language service; its operations come with the localization code.
struct Languages {
  // Values 1 to 39 follow the device platform's numbering of system languages.
  enum class Language : std::int32_t {
    None = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, Hindi = 50, Filipino = 51, Kazakh = 52, Taiwanese = 53,
  };
};

#define KWO_LANGUAGE_ROW(name) {Languages::Language::name, #name}
ENGINE_ENUM_TABLE(Languages::Language, KWO_LANGUAGE_ROW(None), KWO_LANGUAGE_ROW(Arabic), KWO_LANGUAGE_ROW(Basque),
                  KWO_LANGUAGE_ROW(Belarusian), KWO_LANGUAGE_ROW(Bulgarian), KWO_LANGUAGE_ROW(Catalan),
                  KWO_LANGUAGE_ROW(Chinese), KWO_LANGUAGE_ROW(Czech), KWO_LANGUAGE_ROW(Danish),
                  KWO_LANGUAGE_ROW(Dutch), KWO_LANGUAGE_ROW(English), KWO_LANGUAGE_ROW(Estonian),
                  KWO_LANGUAGE_ROW(Faroese), KWO_LANGUAGE_ROW(Finnish), KWO_LANGUAGE_ROW(French),
                  KWO_LANGUAGE_ROW(German), KWO_LANGUAGE_ROW(Greek), KWO_LANGUAGE_ROW(Hebrew),
                  KWO_LANGUAGE_ROW(Hungarian), KWO_LANGUAGE_ROW(Icelandic), KWO_LANGUAGE_ROW(Indonesian),
                  KWO_LANGUAGE_ROW(Italian), KWO_LANGUAGE_ROW(Japanese), KWO_LANGUAGE_ROW(Korean),
                  KWO_LANGUAGE_ROW(Latvian), KWO_LANGUAGE_ROW(Lithuanian), KWO_LANGUAGE_ROW(Norwegian),
                  KWO_LANGUAGE_ROW(Polish), KWO_LANGUAGE_ROW(Portuguese), KWO_LANGUAGE_ROW(Romanian),
                  KWO_LANGUAGE_ROW(Russian), KWO_LANGUAGE_ROW(SerboCroatian), KWO_LANGUAGE_ROW(Slovak),
                  KWO_LANGUAGE_ROW(Slovenian), KWO_LANGUAGE_ROW(Spanish), KWO_LANGUAGE_ROW(Swedish),
                  KWO_LANGUAGE_ROW(Thai), KWO_LANGUAGE_ROW(Turkish), KWO_LANGUAGE_ROW(Ukrainian),
                  KWO_LANGUAGE_ROW(Vietnamese), KWO_LANGUAGE_ROW(Hindi), KWO_LANGUAGE_ROW(Filipino),
                  KWO_LANGUAGE_ROW(Kazakh), KWO_LANGUAGE_ROW(Taiwanese))
#undef KWO_LANGUAGE_ROW

}  // namespace KWO
