#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/text/enum_table.hpp"

namespace Tq7 {

enum class FollowType : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
ENGINE_ENUM_TABLE(FollowType, {FollowType::Once, "Once"}, {FollowType::Loop, "Loop"},
                  {FollowType::PingPong, "PingPong"})

enum class FollowDirection : std::int32_t { Forward = 0, Backward = 1 };
ENGINE_ENUM_TABLE(FollowDirection, {FollowDirection::Forward, "Forward"}, {FollowDirection::Backward, "Backward"})

enum class PathLineType : std::int32_t { Straight = 0, CatmullRomCurve = 1, BezierCurve = 2 };
ENGINE_ENUM_TABLE(PathLineType, {PathLineType::Straight, "Straight"},
                  {PathLineType::CatmullRomCurve, "CatmullRomCurve"}, {PathLineType::BezierCurve, "BezierCurve"})

// A named path authored as a data asset: its control points and the path
// sampled from them (the samples of control segment k start at 20 k). Only
// the name and the two point lists serve at run time; the rest is for
// drawing the path while it is authored.
class PathData : public engine::DataAsset {
 public:
  static constexpr int kSamplesPerSegment = 20;

  bool bShowPath = false;
  std::string pathName;
  PathLineType lineType = PathLineType::Straight;
  engine::Color lineColor{1, 0.9215686F, 0.015686275F, 1};
  float pointSize = 0.5F;
  std::vector<engine::Vector3> points;
  std::vector<engine::Vector3> firstHandles;
  std::vector<engine::Vector3> secondHandles;
  std::vector<engine::Vector3> linePoints;

  engine::Vector3 startPoint() const { return linePoints.at(0); }
  engine::Vector3 endPoint() const { return linePoints.at(linePoints.size() - 1); }
};

}  // namespace Tq7
