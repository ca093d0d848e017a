/*
 * Sets up an engine whose frames are drawn by a null backend, so render tests can check both the
 * list of draws and the resulting pixels. A test adds sprites or other components, steps the
 * engine, then reads drawn(), the backend's log or screen_pixel(). At the default 160x90 screen
 * the camera shows 10 units of height, which makes 9 pixels per unit.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine::render::testing {

// An engine drawing through a recording, rasterizing null backend onto a
// small screen, with a main camera at z -10 (orthographic size 5).
struct RenderFixture {
  // Declared first because the render system and the world reference are both built from it, and
  // destroyed last for the same reason.
  Engine engine;
  std::shared_ptr<NullBackend> backend = std::make_shared<NullBackend>(NullBackend::Options{true, true});
  RenderSystem system{engine, backend};
  RenderWorld& world = engine.module_state<RenderWorld>();
  Camera* camera = nullptr;

  explicit RenderFixture(int width = 160, int height = 90) {
    world.set_screen_size(width, height);
    world.sorting_layers().set_layers({"interface"});
    SceneObject& object = engine.create_object("Camera");
    object.transform().set_position({0, 0, -10});
    camera = &object.add_component<Camera>();
    camera->main = true;
    camera->background_color = {0, 0, 0, 1};
  }

  // A sprite over the whole texture. At 100 pixels per unit, the default size covers one world
  // unit.
  static std::shared_ptr<Sprite> solid_sprite(Color32 colour, int size = 100) {
    auto texture = Texture::create(size, size, "solid");
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) texture->set_pixel32(x, y, colour);
    return Sprite::create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)});
  }

  SpriteRenderer& add_sprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 position = {}) {
    SceneObject& object = engine.create_object(name);
    object.transform().set_position(position);
    auto& renderer = object.add_component<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    return renderer;
  }

  // The object paths of the last frame's draws, in order.
  std::vector<std::string> drawn() const {
    std::vector<std::string> paths;
    for (const DrawRecord& draw : backend->log().draws) paths.push_back(draw.kind == std::string("mask") ? "mask" : draw.path);
    return paths;
  }

  // Rows count from the bottom, so a larger y is higher on the screen.
  Color32 screen_pixel(int x, int y) { return backend->read_pixels({x, y, 1, 1}).pixel(0, 0); }
};

}  // namespace engine::render::testing
