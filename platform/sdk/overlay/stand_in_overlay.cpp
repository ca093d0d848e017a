/*
 * Draws the ads state and the vibration flash as flat shapes on the screen. The constructor hooks
 * draw() into the render system's overlay event; each run reads the current presentation, rebuilds
 * one batch from scratch and submits it in a screen pass. No shapes carry over between runs, so a
 * placeholder goes as soon as its source state does.
 */
#include "sdk/overlay/stand_in_overlay.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/text/font_library.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "sdk/android/vibration_plugin.hpp"
#include "sdk/overlay/overlay_painter.hpp"

namespace engine::sdk {
namespace {

constexpr float kDepth = 10.0f;
constexpr Color kDim{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color kBanner{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Color kDebugger{0.15f, 0.2f, 0.35f, 0.95f};
constexpr Color kButton{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kFlash{1.0f, 0.55f, 0.1f, 0.8f};

// Scales with the shorter side, so rotating the screen keeps the size: 1080 by 1920 with a share
// of 0.06 gives 64. Small screens stop at 12.
int text_size(Vector2 screen, float share) {
  return std::max(12, static_cast<int>(std::min(screen.x, screen.y) * share));
}

void draw_panel(OverlayPainter& paint, const ads::FullScreenPanel& panel, Vector2 screen) {
  paint.fill({0, 0, screen.x, screen.y}, kDim);
  const Vector2 centre = screen * 0.5f;
  const int large = text_size(screen, 0.06f);
  const int small = text_size(screen, 0.035f);
  paint.text(panel.label, {centre.x, centre.y + large}, TextAnchor::LowerCenter, large, Color::white());
  paint.text(panel.network, centre, TextAnchor::MiddleCenter, small, Color::gray());
  if (panel.countdown > 0) {
    // Rounded up, so 2.3 seconds left shows 3 and the number doesn't read 0 while time remains.
    paint.text(fmt::format("{}", static_cast<int>(std::ceil(panel.countdown))), {centre.x, centre.y - small},
               TextAnchor::UpperCenter, large, Color::white());
  }
  if (panel.close_button) {
    const Rect button = ads::close_button_rect(screen);
    paint.fill(button, kButton);
    paint.text("X", button.center(), TextAnchor::MiddleCenter, static_cast<int>(button.height * 0.6f),
               Color::black());
  }
}

void draw_banner(OverlayPainter& paint, const Rect& strip) {
  paint.fill(strip, kBanner);
  paint.text("Banner ad (stand-in)", strip.center(), TextAnchor::MiddleCenter,
             std::max(10, static_cast<int>(strip.height * 0.4f)), Color::black());
}

void draw_debugger(OverlayPainter& paint, int manager, Vector2 screen) {
  const Rect panel{screen.x * 0.1f, screen.y * 0.2f, screen.x * 0.8f, screen.y * 0.6f};
  paint.fill(panel, kDebugger);
  paint.text(fmt::format("Mediation debugger (stand-in)\nmanager {}", manager), panel.center(),
             TextAnchor::MiddleCenter, text_size(screen, 0.04f), Color::white());
}

}  // namespace

StandInOverlay::StandInOverlay(Engine& engine, render::RenderSystem& render, const ads::AdsSdk& ads,
                               std::shared_ptr<const android::VibrationPlugin> vibration)
    : engine_(engine), ads_(ads), vibration_(std::move(vibration)) {
  // The backend pointer is taken once, here, and kept by the handler. The handler also captures
  // this, which is why it is bound to the life token.
  render.overlays().add(
      Event<>::Handler::bind(life_, [this, backend = render.backend_ptr()] { draw(backend); }, this));
}

// Marks the token bound with the handler as dead, since the handler's captured this is about to
// dangle.
StandInOverlay::~StandInOverlay() { life_->alive = false; }

void StandInOverlay::draw(const std::shared_ptr<render::RenderBackend>& backend) {
  const ads::AdPresentation& ads = ads_.presentation();
  const bool flash = vibration_ && vibration_->flash_visible();
  // Tests presence, not value, so a debugger for manager 0 still draws. With nothing to show, no
  // pass is begun.
  if (!ads.panel && !ads.banner_strip && !ads.debugger_manager && !flash) return;
  const RenderWorld& world = engine_.module_state<RenderWorld>();
  const int width = world.screen_width();
  const int height = world.screen_height();
  const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  builder_.clear();
  builder_.begin_item({nullptr, "stand-in overlay", 0, 0}, render::StencilOp::None);
  OverlayPainter paint(engine_.module_state<FontLibrary>(), builder_);
  // Later shapes cover earlier ones: the panel dims the banner and debugger, and the flash goes on
  // top.
  if (ads.banner_strip) draw_banner(paint, *ads.banner_strip);
  if (ads.debugger_manager) draw_debugger(paint, *ads.debugger_manager, screen);
  if (ads.panel) draw_panel(paint, *ads.panel, screen);
  if (flash) paint.outline({0, 0, screen.x, screen.y}, std::max(6.0f, std::min(screen.x, screen.y) * 0.02f), kFlash);
  backend->begin_pass({render::kScreenTarget, {0, 0, width, height}, std::nullopt, false});
  // One unit is one pixel, with the origin at the bottom left; the quads' depth of 0 lies midway
  // between the planes.
  builder_.submit(backend, Matrix4x4::ortho(0, screen.x, 0, screen.y, -kDepth, kDepth));
}

}  // namespace engine::sdk
