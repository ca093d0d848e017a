#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"

// The pictures lying on the table that take no input: the rolled-out mat,
// the recipe card and the rice.
class TablePicture : public engine::Script {
 public:
  engine::Ref<engine::Transform> m_MovePosition;
  bool isActive = false;
  bool isDown = false;
};

class BambukScript : public TablePicture {
 public:
  // The own sprite renderer takes the material.
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
};

class RecipeScript : public TablePicture {};

class RiceScript : public TablePicture {};
