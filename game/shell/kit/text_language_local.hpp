#pragma once

#include <string>

namespace Assets::All_Scripts {

// Fixed captions in a few languages, by the current language.
class Text_Language_local {
 public:
  static const Text_Language_local& Inst();

  // "Pause" with `ver`, the losing caption without.
  std::string Get_Text_StatGame(bool ver) const;
  std::string Get_Text_Exit_Game() const;
};

}  // namespace Assets::All_Scripts
