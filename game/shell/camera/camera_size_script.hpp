#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/enum_table.hpp"

namespace KWO {

enum class Resolution { _16x9 = 0, _16x10 = 1, _4x3 = 2, _18x9 = 3, _37x18 = 4 };
ENGINE_ENUM_TABLE(Resolution, {Resolution::_16x9, "_16x9"}, {Resolution::_16x10, "_16x10"},
                  {Resolution::_4x3, "_4x3"}, {Resolution::_18x9, "_18x9"}, {Resolution::_37x18, "_37x18"})

struct ResolutionSettings {
  Resolution m_Resolution = Resolution::_16x9;
  float m_OrthographicSize = 5;
};

// Picks the camera's orthographic size by the screen's aspect from five
// entries, chosen by place (16:9, 16:10, 4:3, 2:1, 18.5:9); any other aspect
// takes the first.
class CameraSizeScript : public engine::Script {
 public:
  std::vector<ResolutionSettings> m_ResolutionSetting{{Resolution::_16x9, 5},
                                                       {Resolution::_16x10, 5},
                                                       {Resolution::_4x3, 5},
                                                       {Resolution::_18x9, 5},
                                                       {Resolution::_37x18, 4.9F}};
  engine::Ref<engine::Camera> m_MainCamera;

  // The entry a screen of this aspect uses.
  static int EntryFor(float aspect);

  void awake() override;
  void Config();
};

}  // namespace KWO
