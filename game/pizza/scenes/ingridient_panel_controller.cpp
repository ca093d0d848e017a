/*
 * Switches a menu between a pizza grid, a recipe card and nothing, and animates the card. SetPizza
 * fills the icon slots at zero scale and calls ShowPanel, which starts the routine that plays the
 * voice line and then grows the slots in turn; ShowGrid and HideAll stop it through its handle.
 * The active flags of the slots are the shared record of which icons the card has. SpawnElements
 * has to run before LaunchIngridients, which walks the list it fills.
 */
#include "game/pizza/scenes/ingridient_panel_controller.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/voice_waits.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace {

constexpr const char* kIconSound = "ikonka";
constexpr float kIconSoundVolume = 0.5f;
constexpr float kGrowTime = 0.3f;
// Paces both the pop-in on the card and the launches of the flight, so a change here alters both.
constexpr float kBetweenIcons = 0.2f;
constexpr float kSpawnScale = 1.5f;
constexpr float kFlyRise = 3.0f;
constexpr float kFlyEndScale = 0.1f;

void Grow(engine::Transform& transform, engine::Vector3 to) {
  engine::tw::scale(transform.ref_as<engine::Transform>(), to, kGrowTime).ease(engine::tw::Ease::OutExpo);
}

}  // namespace

std::vector<IngridientPanelController::RecipeIcon> IngridientPanelController::RecipeIcons(
    const Pizza& pizza, const PizzasDatabase& database) {
  std::vector<RecipeIcon> icons;
  const std::size_t lines = std::min(pizza.ingridients.size(), kMaxIcons);
  // The limit applies to lines read, sauce included: sauce followed by five other lines gives at
  // most four icons.
  for (std::size_t i = 0; i < lines && icons.size() < kMaxIcons; ++i) {
    const Ingridient& line = pizza.ingridients[i];
    if (line.ingredient == PizzaIngredient::TomatoSauce) continue;
    // A line without a catalogue entry is dropped and later icons close up, so an icon's index can
    // differ from its line's.
    if (const Ingredient* entry = database.GetIngredientByType(line.ingredient)) {
      icons.push_back({.sprite = entry->sprite, .count = line.count});
    }
  }
  return icons;
}

void IngridientPanelController::awake() {
  if (_buttonChoosePizza) {
    // Has to be read before the scale is zeroed, because ShowIngridients grows the button back to
    // this value.
    _scaleButtonDefault = _buttonChoosePizza->local_scale();
    _buttonChoosePizza->set_local_scale({0, 0, 0});
  }
  if (_fader) {
    if (auto* button = _fader->get_component<engine::ui::Button>()) _btnFader = button->ref_as<engine::ui::Button>();
  }
}

void IngridientPanelController::start() { HideAll(); }

void IngridientPanelController::SetPanelsActive(bool fader, bool grid, bool card) {
  if (_fader) _fader->set_active(fader);
  if (_grid) _grid->set_active(grid);
  if (_panelIngridients) _panelIngridients->set_active(card);
}

void IngridientPanelController::StopIconRoutine() {
  // HideAll also runs from start, when no card may have been opened yet and the handle is still
  // empty.
  if (cShowIngridients.was_started()) stop_routine(cShowIngridients);
  cShowIngridients = {};
}

void IngridientPanelController::ShowGrid() {
  StopIconRoutine();
  // Drops the listener that ShowPanel added, so the dimmer no longer leads back to a grid that is
  // already up.
  if (_btnFader) _btnFader->on_click().remove_all_listeners();
  SetPanelsActive(true, true, false);
}

void IngridientPanelController::ShowPanel() {
  if (_btnFader) {
    // The ref is tested at the click, as the button may outlive this controller.
    _btnFader->on_click().add_listener([self = ref_as<IngridientPanelController>()] {
      if (self) self->ShowGrid();
    });
  }
  // Has to precede the start of the routine, or it could release the very voice line that the
  // routine plays.
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  SetPanelsActive(true, false, true);
  cShowIngridients = start_routine(engine::routine(ShowIngridients()));
}

void IngridientPanelController::SetPizza(const engine::Ref<engine::ui::RectTransform>& source,
                                         std::shared_ptr<engine::Sprite> picture, std::int32_t id) {
  PrefsHelper::SetPizzaIDToCook(id);
  // Kept as a member because ShowIngridients reads the voice key from it later.
  currentPizza = _database->FindPizza(id);
  if (_text) _text->set_text(currentPizza.name);
  if (_rect && source) _rect->set_rotation(source->rotation());
  if (_img) _img->set_sprite(std::move(picture));

  const std::vector<RecipeIcon> icons = RecipeIcons(currentPizza, *_database);
  for (std::size_t i = 0; i < _listImageIngridients.size(); ++i) {
    const auto& image = _listImageIngridients[i];
    if (!image) continue;
    // Zero scale keeps a filled slot unseen until ShowIngridients grows it, while the active flag
    // below tells the other methods whether the slot is in use at all.
    image->transform().set_local_scale({0, 0, 0});
    const bool shown = i < icons.size();
    image->object().set_active(shown);
    if (!shown) continue;
    image->set_sprite(icons[i].sprite);
    if (auto* count = image->object().get_component_in_children<engine::ui::Text>(true)) {
      count->set_text("x " + std::to_string(icons[i].count));
    }
  }
  ShowPanel();
}

std::vector<engine::ui::Image*> IngridientPanelController::ActiveIcons() const {
  std::vector<engine::ui::Image*> active;
  for (const auto& image : _listImageIngridients) {
    if (image && image->object().active_self()) active.push_back(image.get());
  }
  return active;
}

// Once the voice line has ended, icons start 0.2 s apart and each grows for 0.3 s, so neighbours
// overlap. With three icons they start at about 0, 0.2 and 0.4 s and the choose button at 0.6 s. A
// pizza without a voice key goes straight to the icons.
engine::Coroutine IngridientPanelController::ShowIngridients() {
  if (!currentPizza.sound.empty()) {
    const engine::Yield untilSaid = VoiceWaits::UntilEnded(VoiceWaits::Say(currentPizza.sound));
    co_yield untilSaid;
  }
  for (const auto& image : _listImageIngridients) {
    if (!image || !image->object().active_self()) continue;
    KWO::AudioController::PlaySound(kIconSound, KWO::StreamGroup::FX, kIconSoundVolume);
    Grow(image->transform(), _scaleDefault);
    const engine::Yield pause = engine::wait_seconds(kBetweenIcons);
    co_yield pause;
  }
  KWO::AudioController::PlaySound(kIconSound, KWO::StreamGroup::FX, kIconSoundVolume);
  if (_buttonChoosePizza) Grow(*_buttonChoosePizza, _scaleButtonDefault);
}

void IngridientPanelController::HideAll() {
  StopIconRoutine();
  SetPanelsActive(false, false, false);
}

void IngridientPanelController::SpawnElements() {
  _listFlyIngrs.clear();
  auto* camera = engine::Camera::main_camera();
  for (engine::ui::Image* image : ActiveIcons()) {
    engine::SceneObject& fly = object().engine().create_object("FlyIngridient");
    auto& renderer = fly.add_component<engine::SpriteRenderer>();
    renderer.sprite = image->sprite();
    renderer.set_sorting_layer_name("interface");
    renderer.sorting_order = 1;
    // The anchored position is taken as a screen point, as the menu always did.
    const engine::Vector2 anchored = image->rect_transform()->anchored_position();
    // Without a main camera the sprite starts at the world origin.
    engine::Vector3 at = camera ? camera->screen_to_world({anchored.x, anchored.y, 0}) : engine::Vector3{};
    // Puts the sprite in the z = 0 plane, whatever depth the conversion gave.
    at.z = 0;
    fly.transform().set_position(at);
    fly.transform().set_local_scale(fly.transform().local_scale() * kSpawnScale);
    _listFlyIngrs.push_back(fly.ref());
  }
}

void IngridientPanelController::LaunchIngridients(const engine::Ref<engine::Transform>& to) {
  start_routine(engine::routine(FlyIngridients(to)));
}

// The target is taken by value because the coroutine goes on across its pauses after the caller's
// reference may be gone.
engine::Coroutine IngridientPanelController::FlyIngridients(engine::Ref<engine::Transform> to) {
  for (const auto& fly : _listFlyIngrs) {
    // Tested anew for each icon, since either object may be destroyed during a pause.
    if (!fly || !to) continue;
    KWO::AudioController::PlaySound("Throw", KWO::StreamGroup::FX, 0.9f);
    const engine::Vector3 end = to->position();
    // The icon flies first to a point 3 units above the target and then straight down onto it.
    const std::array<engine::Vector3, 2> waypoints{end + engine::Vector3::up() * kFlyRise, end};
    const auto transform = fly->transform().ref_as<engine::Transform>();
    engine::tw::path(transform, waypoints, timeForEach, engine::tw::PathType::Linear, engine::tw::PathMode::Full3D);
    // Shrinking lasts as long as the path, so its completion marks the arrival. The callback then
    // completes any tween left on the transform before the sprite goes inactive.
    engine::tw::scale(transform, kFlyEndScale, timeForEach)
        .ease(engine::tw::Ease::Linear)
        .on_complete([fly] {
          if (!fly) return;
          engine::tw::complete_target(fly->transform().ref_as<engine::Transform>());
          fly->set_active(false);
        });
    const engine::Yield pause = engine::wait_seconds(kBetweenIcons);
    co_yield pause;
  }
}

// Adds the flights up as if they ran end to end: three icons at 0.5 s give 1.5 s, although the
// launches overlap. It counts the card's active slots, not the spawned sprites, so it can be asked
// before SpawnElements.
float IngridientPanelController::GetFlyTime() const {
  return timeForEach * static_cast<float>(ActiveIcons().size());
}

void IngridientPanelController::HideIngridients() {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  const auto hide = [](engine::Transform& transform) {
    // A grow tween still running would write its scale over the zero, so it is killed first.
    engine::tw::kill_target(transform.ref_as<engine::Transform>());
    transform.set_local_scale({0, 0, 0});
  };
  for (engine::ui::Image* image : ActiveIcons()) hide(image->transform());
  if (_buttonChoosePizza) hide(*_buttonChoosePizza);
}
