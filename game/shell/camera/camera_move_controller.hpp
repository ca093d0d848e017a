#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"

namespace KWO {

// One authored camera move: where and how wide the view starts and ends.
// Declared outside the controller so that its default constructor is usable
// inside the controller's own definition (std::optional checks it there).
struct CameraMoveData {
  engine::Vector3 StartPosition;
  engine::Vector3 EndPosition;
  float StartOrthoSize = 0;
  float EndOrthoSize = 0;
};

// Authored camera keyframes: instant placement, linear glides between an
// entry's start and end, and paths through several entries. An index
// outside the list throws IndexOutOfRangeError before the camera moves.
class CameraMoveController : public engine::Script {
 public:
  using CameraMoveData = KWO::CameraMoveData;

  int IndexFromInspector = 0;
  std::optional<CameraMoveData> CurrentData;
  std::vector<CameraMoveData> _listMoveDatas;
  engine::Ref<engine::Camera> _camera;

  // Takes the camera and adds a same-object CameraOrthoSizer's modifier to every entry's sizes.
  void awake() override;

  void SetStartPosition(int index);
  void SetEndPosition(int index);
  void MoveToEnd(int index, float time);
  void MoveToStart(int index, float time);
  void MoveCamera(int index, float time);
  // Logs, places at the start, glides to the end; a wait of `time` scaled seconds.
  engine::Yield MoveCameraWait(int index, float time);
  // endIndex <= 0 means the last entry.
  void MoveCameraPath(int startIndex, float timeAll, int endIndex = -1);
  // Each entry from start to end inclusive gets timeAll / count; throws
  // unless startIndex < endIndex.
  void MoveCameraPath(int startIndex, int endIndex, float timeAll);

  // Authoring operations on IndexFromInspector or CurrentData.
  void SetStartData() { SetStartPosition(IndexFromInspector); }
  void SetEndData() { SetEndPosition(IndexFromInspector); }
  void TestMoveCamera(float time) { MoveCamera(IndexFromInspector, time); }
  void SwapDataByIndex();
  void SaveStartDataByIndex();
  void SaveEndDataByIndex();
  void SaveStartData();
  void SaveEndData();
  void NextData();

 private:
  struct Keyframe {
    engine::Vector3 position;
    float size;
  };
  CameraMoveData& Entry(int index);
  void Place(engine::Vector3 position, float size);
  // Stores the camera's view into the pair; its text for the log.
  std::string SaveView(engine::Vector3& position, float& size) const;
  void Glide(engine::Vector3 position, float size, float time, const Keyframe* from = nullptr);
  engine::Coroutine Path(int startIndex, int endIndex, float step);
};

}  // namespace KWO
