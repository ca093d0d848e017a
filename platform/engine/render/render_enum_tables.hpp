/*
 * Pairs the enumerators of the camera, line, particle, mask and text enums with the strings that
 * stand for them in authored data. There is one table per enum, chosen by the enum's type, so
 * "Local" can name both a simulation space and a scaling mode without a clash. A new enumerator
 * needs its own pair here to have an authored name. ParticleSystem::StopBehavior has no table,
 * being an argument of stop() and not a setting.
 */
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mask_interaction.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_values.hpp"
#include "engine/render/text/text_layout.hpp"
#include "engine/text/enum_table.hpp"

// The authored names of the renderer's enumerations.
namespace engine {

// The strings are part of the data format: changing one changes what authored files must say,
// while renaming the enumerator alone does not. The qualified enumerators on the left are checked
// by the compiler, but the spelling on the right is not.
ENGINE_ENUM_TABLE(MaskInteraction, {MaskInteraction::None, "None"},
                  {MaskInteraction::VisibleInsideMask, "VisibleInsideMask"},
                  {MaskInteraction::VisibleOutsideMask, "VisibleOutsideMask"})
ENGINE_ENUM_TABLE(Camera::ClearMode, {Camera::ClearMode::SolidColor, "SolidColor"},
                  {Camera::ClearMode::Nothing, "Nothing"})
ENGINE_ENUM_TABLE(LineRenderer::TextureMode, {LineRenderer::TextureMode::Stretch, "Stretch"},
                  {LineRenderer::TextureMode::Tile, "Tile"})
ENGINE_ENUM_TABLE(ParticleSystem::SimulationSpace, {ParticleSystem::SimulationSpace::Local, "Local"},
                  {ParticleSystem::SimulationSpace::World, "World"})
ENGINE_ENUM_TABLE(ParticleSystem::ScalingMode, {ParticleSystem::ScalingMode::Hierarchy, "Hierarchy"},
                  {ParticleSystem::ScalingMode::Local, "Local"})
ENGINE_ENUM_TABLE(ParticleSystem::ShapeType, {ParticleSystem::ShapeType::Point, "Point"},
                  {ParticleSystem::ShapeType::Circle, "Circle"}, {ParticleSystem::ShapeType::Cone, "Cone"},
                  {ParticleSystem::ShapeType::Box, "Box"})
ENGINE_ENUM_TABLE(MinMaxFloat::Mode, {MinMaxFloat::Mode::Constant, "Constant"},
                  {MinMaxFloat::Mode::TwoConstants, "TwoConstants"})
ENGINE_ENUM_TABLE(MinMaxColor::Mode, {MinMaxColor::Mode::Color, "Color"},
                  {MinMaxColor::Mode::TwoColors, "TwoColors"})
ENGINE_ENUM_TABLE(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                  {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                  {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                  {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                  {TextAnchor::LowerRight, "LowerRight"})
ENGINE_ENUM_TABLE(TextAlignment, {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"},
                  {TextAlignment::Right, "Right"})

}  // namespace engine
