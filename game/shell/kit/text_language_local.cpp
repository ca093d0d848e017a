/*
 * Looks up fixed captions by the current language. Both getters go through CurrentCaptions, which
 * asks for the language anew on each call, so a language switch shows in the next caption fetched.
 * The shared instance holds no state of its own.
 */
#include "game/shell/kit/text_language_local.hpp"

#include <array>

#include "service/core/settings/language.hpp"

namespace Assets::All_Scripts {

namespace {

using KWO::Languages;
using Language = Languages::Language;

struct Captions {
  Language language;
  const char* pause;
  const char* lose;
  const char* exit;
};

constexpr std::array<Captions, 7> kCaptions{{
    {Language::English, "Pause", "You lose!", "Do you want to quit ?"},
    {Language::French, "Pause", "Si perde!", "Voulez-vous quitter ?"},
    {Language::Italian, "Pausa", "Si perde!", "Vuoi uscire ?"},
    {Language::Portuguese, "Pausa", "Si perde!", "Você quer sair ?"},
    {Language::Spanish, "Pausa", "Si perde!", "Quieres renunciar ?"},
    {Language::Polish, "Pauza", "Tracisz!", "Chcesz wyjść ?"},
    {Language::Russian, "Пауза", "Вы проиграли!", "Вы хотите выйти ?"},
}};

// Fallback for a language without a row: the pause and losing captions come out empty, while the
// exit question is asked in English.
constexpr Captions kOther{Language::None, "", "", "Do you want to quit ?"};

const Captions& CurrentCaptions() {
  const Language current = Languages::GetLanguage();
  // A new language needs only a new row, with the array size raised to match.
  for (const Captions& captions : kCaptions) {
    if (captions.language == current) return captions;
  }
  return kOther;
}

}  // namespace

const Text_Language_local& Text_Language_local::Inst() {
  static const Text_Language_local instance;
  return instance;
}

std::string Text_Language_local::Get_Text_StatGame(bool ver) const {
  const Captions& captions = CurrentCaptions();
  return ver ? captions.pause : captions.lose;
}

std::string Text_Language_local::Get_Text_Exit_Game() const { return CurrentCaptions().exit; }

}  // namespace Assets::All_Scripts
