/*
 * Keeps the game's view of the screen and tells listeners when it changes. The size, safe area,
 * orientation and dpi setters compare with the old value first, so an equal value raises no event.
 * Auto-rotation flags change silently, and the sleep time-out goes to a hook instead of the event.
 */
#include "engine/app/screen.hpp"

#include <tuple>

namespace engine {

namespace {

Rect full_screen(int width, int height) {
  return Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

std::size_t index_of(ScreenOrientation orientation) {
  return static_cast<std::size_t>(orientation);
}

}  // namespace

ScreenOrientation desktop_orientation(int width, int height) {
  return width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Screen::Screen() : safe_area_(full_screen(width_, height_)) {}

void Screen::set_size(int width, int height) {
  // Copies, not references, so the four writes can be judged together and listeners hear once,
  // with every value in place. Setting the same size still notifies when it resets a custom safe
  // area.
  const auto old = std::make_tuple(width_, height_, safe_area_, orientation_);
  width_ = width;
  height_ = height;
  safe_area_ = full_screen(width, height);
  orientation_ = desktop_orientation(width, height);
  if (std::tie(width_, height_, safe_area_, orientation_) != old) notify_changed();
}

void Screen::set_safe_area(const Rect& area) {
  if (area == safe_area_) return;
  safe_area_ = area;
  notify_changed();
}

void Screen::set_orientation(ScreenOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  notify_changed();
}

bool Screen::autorotate_allowed(ScreenOrientation orientation) const {
  // at() throws std::out_of_range for an enum value beyond the four flags.
  return autorotate_.at(index_of(orientation));
}

void Screen::set_autorotate_allowed(ScreenOrientation orientation, bool allowed) {
  autorotate_.at(index_of(orientation)) = allowed;
}

void Screen::set_dpi(float dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  notify_changed();
}

void Screen::set_sleep_timeout(int timeout) {
  sleep_timeout_ = timeout;
  if (sleep_timeout_hook_) sleep_timeout_hook_(timeout);
}

void Screen::set_sleep_timeout_hook(SleepTimeoutHook hook) {
  sleep_timeout_hook_ = std::move(hook);
}

}  // namespace engine
