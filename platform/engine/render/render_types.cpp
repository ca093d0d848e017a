/*
 * Registers the render components and their value types, and binds the field names used in
 * authored data to members. Each type is first registered under its names, with Renderer as base
 * where it is one, and then described by a chain of field() calls. Where the authored form differs
 * from the stored one, property() takes a getter and a setter instead. register_render_types() is
 * the way in: it registers the Renderer base before the types that name it. The quoted names are
 * the data format, so changing one affects existing files.
 */
#include "engine/render/render_types.hpp"

#include <string>

#include "engine/core/contribution_table.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material_file.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_values_codec.hpp"
#include "engine/render/render_enum_tables.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_codec.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"

namespace engine {

namespace {

// For "Camera" this gives the full name "Engine.Camera" in module "engine". The name is copied
// into short_name, not moved, because full_name is built from it afterwards.
TypeDescription engine_type(std::string name) {
  return {.short_name = name, .full_name = "Engine." + name, .module = "engine"};
}

// Layers belong to the component's own engine, so the component must already be attached to an
// object when a layer field is read or written.
SortingLayers& sorting_layers_of(const Component& component) {
  return component.object().engine().module_state<RenderWorld>().sorting_layers();
}

// A sorting layer kept as its id and authored by name (an unknown name gives
// "Default" and one warning).
template <class T>
void sorting_layer_field(Describe<T>& description, std::string name, int T::*id) {
  // Both lambdas copy the member pointer, so they stay usable after this function returns. The
  // template keyword is needed because the description's type depends on T.
  description.template property<std::string>(
      std::move(name), [id](const T& self) { return std::string(sorting_layers_of(self).name_of(self.*id)); },
      [id](T& self, const std::string& layer) { self.*id = sorting_layers_of(self).id_of(layer); });
}

void register_camera() {
  register_component<Camera>(engine_type("Camera"));
  // The authored names of clear_flags come from its table in render_enum_tables.hpp, as do those
  // of the other enum fields here.
  describe<Camera>()
      .field("orthographic_size", &Camera::orthographic_size)
      .field("near_clip_plane", &Camera::near_clip_plane)
      .field("far_clip_plane", &Camera::far_clip_plane)
      .field("depth", &Camera::depth)
      .field("rect", &Camera::rect)
      .field("culling_mask", &Camera::culling_mask)
      .field("clear_flags", &Camera::clear_flags)
      .field("background_color", &Camera::background_color)
      .field("main", &Camera::main);
}

void register_sprites() {
  // Sorting, mask interaction and material are described once on Renderer, so the types registered
  // with that base list only their own fields.
  register_component<SpriteRenderer, Renderer>(engine_type("SpriteRenderer"));
  describe<SpriteRenderer>()
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flip_x", &SpriteRenderer::flip_x)
      .field("flip_y", &SpriteRenderer::flip_y);

  // Has no Renderer base: masks come from a list of their own in the world and carry a front and a
  // back sorting limit in place of one sorting position.
  register_component<SpriteMask>(engine_type("SpriteMask"));
  // Kept in a variable because sorting_layer_field() is a free function that takes the description
  // by reference, which breaks the chain.
  auto mask = describe<SpriteMask>();
  mask.field("sprite", &SpriteMask::sprite)
      .field("alpha_cutoff", &SpriteMask::alpha_cutoff)
      .field("is_custom_range_active", &SpriteMask::is_custom_range_active);
  sorting_layer_field(mask, "front_sorting_layer", &SpriteMask::front_sorting_layer_id);
  mask.field("front_sorting_order", &SpriteMask::front_sorting_order);
  sorting_layer_field(mask, "back_sorting_layer", &SpriteMask::back_sorting_layer_id);
  mask.field("back_sorting_order", &SpriteMask::back_sorting_order);
}

void register_line_renderer() {
  register_component<LineRenderer, Renderer>(engine_type("LineRenderer"));
  // Positions are copied into a vector for reading and replaced as a whole through
  // set_positions(), so no member pointer is bound for them.
  describe<LineRenderer>()
      .property<std::vector<Vector3>>(
          "positions",
          [](const LineRenderer& line) { return std::vector<Vector3>(line.positions().begin(), line.positions().end()); },
          [](LineRenderer& line, const std::vector<Vector3>& points) { line.set_positions(points); })
      .field("start_width", &LineRenderer::start_width)
      .field("end_width", &LineRenderer::end_width)
      .field("start_color", &LineRenderer::start_color)
      .field("end_color", &LineRenderer::end_color)
      .field("use_world_space", &LineRenderer::use_world_space)
      .field("texture_mode", &LineRenderer::texture_mode);
}

// Registers the structs used as fields of ParticleSystem. The nested Burst and Shape get the names
// ParticleBurst and ParticleShape. The lifetime curves are not listed, as their JSON form comes
// from the codec in particle_values_codec.hpp.
void register_particle_values() {
  register_value_type<MinMaxFloat>(engine_type("MinMaxFloat"));
  // The mode decides which constants count: with 2 and 5 under Constant each sample is 2, and only
  // TwoConstants draws from the range between them.
  describe<MinMaxFloat>()
      .field("mode", &MinMaxFloat::mode)
      .field("constant_min", &MinMaxFloat::constant_min)
      .field("constant_max", &MinMaxFloat::constant_max);
  register_value_type<MinMaxColor>(engine_type("MinMaxColor"));
  describe<MinMaxColor>()
      .field("mode", &MinMaxColor::mode)
      .field("color_min", &MinMaxColor::color_min)
      .field("color_max", &MinMaxColor::color_max);
  register_value_type<ParticleSystem::Burst>(engine_type("ParticleBurst"));
  describe<ParticleSystem::Burst>()
      .field("time", &ParticleSystem::Burst::time)
      .field("count", &ParticleSystem::Burst::count);
  register_value_type<ParticleSystem::Shape>(engine_type("ParticleShape"));
  describe<ParticleSystem::Shape>()
      .field("type", &ParticleSystem::Shape::type)
      .field("radius", &ParticleSystem::Shape::radius)
      .field("angle", &ParticleSystem::Shape::angle)
      .field("box_size", &ParticleSystem::Shape::box_size);
}

void register_particle_system() {
  // Comes first so that the value types are registered before the component whose fields hold
  // them.
  register_particle_values();
  register_component<ParticleSystem, Renderer>(engine_type("ParticleSystem"));
  // Only settings are described. Live particles, cycle time and the playing state are private and
  // stay out of authored data.
  describe<ParticleSystem>()
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("start_lifetime", &ParticleSystem::start_lifetime)
      .field("start_speed", &ParticleSystem::start_speed)
      .field("start_size", &ParticleSystem::start_size)
      .field("start_rotation", &ParticleSystem::start_rotation)
      .field("start_color", &ParticleSystem::start_color)
      .field("gravity_modifier", &ParticleSystem::gravity_modifier)
      .field("simulation_space", &ParticleSystem::simulation_space)
      .field("scaling_mode", &ParticleSystem::scaling_mode)
      .field("play_on_awake", &ParticleSystem::play_on_awake)
      .field("max_particles", &ParticleSystem::max_particles)
      .field("use_unscaled_time", &ParticleSystem::use_unscaled_time)
      .field("rate_over_time", &ParticleSystem::rate_over_time)
      .field("bursts", &ParticleSystem::bursts)
      .field("shape", &ParticleSystem::shape)
      .field("color_over_lifetime", &ParticleSystem::color_over_lifetime)
      .field("size_over_lifetime", &ParticleSystem::size_over_lifetime)
      .field("sprite", &ParticleSystem::sprite)
      .field("random_seed", &ParticleSystem::random_seed);
}

void register_text_mesh() {
  register_component<TextMesh, Renderer>(engine_type("TextMesh"));
  describe<TextMesh>()
      .field("text", &TextMesh::text)
      .field("font", &TextMesh::font)
      .field("font_size", &TextMesh::font_size)
      .field("character_size", &TextMesh::character_size)
      .field("anchor", &TextMesh::anchor)
      .field("alignment", &TextMesh::alignment)
      .field("line_spacing", &TextMesh::line_spacing)
      .field("color", &TextMesh::color)
      .field("rich_text", &TextMesh::rich_text);
}

}  // namespace

// The base's material is private: the renderer keeps whether it made its own copy.
// Its field takes a material file ({"asset": "Resources/Materials/Glass"}).
void register_render_types() {
  // Binding the private shared_material_ below works only because Renderer grants this function
  // access, so the field cannot simply be moved to another function.
  register_component<Renderer>(engine_type("Renderer"));
  describe<Renderer>()
      .property<std::string>(
          "sorting_layer", [](const Renderer& r) { return std::string(r.sorting_layer_name()); },
          [](Renderer& r, const std::string& layer) { r.set_sorting_layer_name(layer); })
      .field("sorting_order", &Renderer::sorting_order)
      .field("mask_interaction", &Renderer::mask_interaction)
      .field("material", &Renderer::shared_material_);
  register_camera();
  register_sprites();
  register_line_renderer();
  register_particle_system();
  register_text_mesh();
  // The material field names an asset file; this adds the loader for such files to the shared
  // table of asset loaders.
  ContributionTable<AssetLoader>::instance().add(material_file_loader());
}

}  // namespace engine
