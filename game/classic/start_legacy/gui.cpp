/*
 * Drives the buttons of the older menu. start puts the animators, the flags and the language
 * picture into their opening state, but only in the scene named by kMenuScene. After that each
 * button method works alone, and viewinfopanel and vklsound remember which picture or panel state
 * comes next.
 */
#include "game/classic/start_legacy/gui.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/settings/language.hpp"

namespace {

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator) animator->play(state);
}

}  // namespace

void gui::start() {
  classic::KeepScreenAwake();
  auto& engine = engine::Engine::current();
  if (engine.scenes().active().name() != kMenuScene) return;
  Play(play, "idle");
  if (vimmsa) vimmsa->set_trigger("idle");
  Play(infomenu, "idleinfo");
  viewinfopanel = false;
  vklsound = true;
  using Language = KWO::Languages::Language;
  // The system language arrives as a number and is cast to the enum; a value without a case here
  // shows the English flag.
  switch (static_cast<Language>(engine.facts().system_language())) {
    case Language::Russian:
      ShowFlag(russian);
      break;
    case Language::Spanish:
      ShowFlag(espan);
      break;
    case Language::French:
      ShowFlag(franse);
      break;
    case Language::Portuguese:
      ShowFlag(portugal);
      break;
    default:
      ShowFlag(english);
      break;
  }
}

void gui::ShowFlag(const std::shared_ptr<engine::Sprite>& flag) {
  if (languages) languages->set_sprite(flag);
}

void gui::playgame() {
  Play(play, "play");
  knopka = true;
  // The delay leaves the "play" animation 0.45 s to show before the scene changes.
  classic::Later(*this, kPlayDelay, [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::CookBook); });
}

void gui::info() {
  Play(infomenu, viewinfopanel ? "infonazad" : "infomenu");
  viewinfopanel = !viewinfopanel;
}

void gui::sound() {
  // The picture is chosen from the value before the flip: with vklsound true it becomes nosound,
  // and the flag then turns false.
  if (sounds) sounds->set_sprite(vklsound ? nosound : onsound);
  vklsound = !vklsound;
}

// Finds the shown sprite by pointer and sets the one after it, wrapping at the end: from franse,
// index 4, (4 + 1) % 5 gives 0, russian. A sprite outside the cycle is left as it is.
void gui::lang() {
  if (!languages) return;
  const std::array<std::shared_ptr<engine::Sprite>, 5> cycle{russian, english, portugal, espan, franse};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (languages->sprite() == cycle[i]) {
      languages->set_sprite(cycle[(i + 1) % cycle.size()]);
      return;
    }
  }
}

void gui::exit() { engine::Engine::current().facts().request_quit(); }

void gui::menu() { KWO::SceneLoader::SwitchToScene(KWO::Scenes::MainMenu); }

// Only a secure address of the project settings opens; an empty one opens nothing.
void gui::sitecompany() {
  const auto& address = KWO::KWOSettings::settings().site_company_url;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; it is case-sensitive, and an empty string gives npos, which also fails.
  if (address.rfind("https://", 0) != 0) {
    engine::log_warning("gui: no https address of the maker's site in the project settings");
    return;
  }
  engine::Engine::current().facts().open_url(address);
}
