/*
 * Implements the non-template helpers as separate calculations that keep no state of their own.
 * The random ones draw from the current engine's shared generator, and the world position depends
 * on the main camera. The skin helpers build on each other, from picking a skin to naming or
 * setting it, while the animation helpers hand over to functions outside the struct.
 */
#include "game/shell/kit/custom_extensions.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/shell/kit/skeleton_timing.hpp"

namespace KWO {

namespace {

constexpr float kHalf = 0.5F;

}  // namespace

engine::Vector3 CustomExtensions::AddFloat(engine::Vector3 v, float f) { return {v.x + f, v.y + f, v.z + f}; }
engine::Vector2 CustomExtensions::AddFloat(engine::Vector2 v, float f) { return {v.x + f, v.y + f}; }
engine::Vector3 CustomExtensions::AddToX(engine::Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
engine::Vector3 CustomExtensions::AddToY(engine::Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
engine::Vector3 CustomExtensions::AddToZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
engine::Vector2 CustomExtensions::AddToX(engine::Vector2 v, float value) { return {v.x + value, v.y}; }
engine::Vector2 CustomExtensions::AddToY(engine::Vector2 v, float value) { return {v.x, v.y + value}; }
engine::Vector3 CustomExtensions::MultX(engine::Vector3 v, float value) { return {v.x * value, v.y, v.z}; }
engine::Vector3 CustomExtensions::MultY(engine::Vector3 v, float value) { return {v.x, v.y * value, v.z}; }
engine::Vector3 CustomExtensions::MultZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z * value}; }
engine::Vector2 CustomExtensions::MultX(engine::Vector2 v, float value) { return {v.x * value, v.y}; }
engine::Vector2 CustomExtensions::MultY(engine::Vector2 v, float value) { return {v.x, v.y * value}; }
engine::Vector3 CustomExtensions::SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
engine::Vector3 CustomExtensions::SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
engine::Vector3 CustomExtensions::SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
engine::Vector2 CustomExtensions::SetX(engine::Vector2 v, float value) { return {value, v.y}; }
engine::Vector2 CustomExtensions::SetY(engine::Vector2 v, float value) { return {v.x, value}; }
// Only `value` matters; the vector passed in is ignored.
engine::Vector3 CustomExtensions::SetAll(engine::Vector3 /*vector*/, float value) { return {value, value, value}; }

// The z of `vector` is dropped: (3, 4, 9) with the default depth becomes (3, 4, 0) before the
// conversion, and that is also what comes back without a camera.
engine::Vector3 CustomExtensions::ToWorldPosition(engine::Vector3 vector, float z) {
  const engine::Camera* camera = engine::Camera::main_camera();
  const engine::Vector3 screen{vector.x, vector.y, z};
  return camera != nullptr ? camera->screen_to_world(screen) : screen;
}

void CustomExtensions::FlipX(engine::Transform& transform, bool flip) {
  engine::Vector3 scale = transform.local_scale();
  // Taking the absolute value first makes repeated calls give the same result: -2 flipped stays
  // -2, and unflipped becomes 2.
  scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
  transform.set_local_scale(scale);
}

void CustomExtensions::FlipY(engine::Transform& transform, bool flip) {
  engine::Vector3 scale = transform.local_scale();
  scale.y = flip ? -std::abs(scale.y) : std::abs(scale.y);
  transform.set_local_scale(scale);
}

engine::Transform* CustomExtensions::TryGetChild(const engine::Transform& transform, int index) {
  // The negative check must precede the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(transform.child_count())) return nullptr;
  return &transform.child(static_cast<std::size_t>(index));
}

// The texture must not be null, since its size is read first.
std::shared_ptr<engine::Sprite> CustomExtensions::ToSprite(const std::shared_ptr<engine::Texture>& texture) {
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::create(texture, whole, {0, 0});
}

// Returns a bare sign, not `value` with a sign. With 1 both results are about equally likely, with
// 2 the result is 1 about three times in four, and with 0 or less it is always -1.
int CustomExtensions::SetRandomSign(int value) {
  return engine::Engine::current().random().value() * static_cast<float>(value) > kHalf ? 1 : -1;
}

const engine::skeleton::Skin* CustomExtensions::GetRandomSkin(const engine::skeleton::Skeleton& skeleton,
                                                              bool useDefaultSkin) {
  const auto& skins = skeleton.data().skins;
  // This covers data with no skins too, where there would be no index to draw.
  if (skins.size() <= 1) return skeleton.data().default_skin();
  const int first = useDefaultSkin ? 0 : 1;
  // With five skins the index runs from 1 to 4, or from 0 to 4 with `useDefaultSkin`.
  const int index = engine::Engine::current().random().range(first, static_cast<int>(skins.size()));
  return skins[static_cast<std::size_t>(index)].get();
}

std::string CustomExtensions::GetRandomSkinName(const engine::skeleton::Skeleton& skeleton, bool useDefaultSkin) {
  const engine::skeleton::Skin* skin = GetRandomSkin(skeleton, useDefaultSkin);
  return skin != nullptr ? skin->name() : std::string();
}

void CustomExtensions::SetRandomSkin(engine::skeleton::Skeleton& skeleton, bool useDefaultSkin) {
  // The pose is not reset here, unlike in SetCurrentSkins, and a null skin is passed on as it is.
  skeleton.set_skin(GetRandomSkin(skeleton, useDefaultSkin));
}

engine::skeleton::TrackEntryPtr CustomExtensions::SetAnimationAtFrame(engine::skeleton::AnimationState& state,
                                                                      int trackIndex, std::string_view animationName,
                                                                      bool loop, float frame) {
  // `frame` is passed on unconverted as the last argument.
  return SetAnimationAtTime(state, trackIndex, animationName, loop, frame);
}

engine::skeleton::TrackEntryPtr CustomExtensions::SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state,
                                                                            int trackIndex,
                                                                            std::string_view animationName,
                                                                            bool loop) {
  // The KWO:: is needed: without it the name would find this member, which would call itself
  // without end.
  return KWO::SetAnimationAtRandomFrame(state, trackIndex, animationName, loop);
}

}  // namespace KWO
