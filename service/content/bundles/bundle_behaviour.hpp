#pragma once

#include "engine/core/script.hpp"

namespace KWO::AssetBundles {

// A scene component that works only with content bundles: at creation it
// runs Init when bundles are allowed, otherwise it destroys itself.
class BundleBehaviour : public engine::Script {
 public:
  void awake() override;

  virtual void Init() = 0;
  virtual void OnDone() {}
};

}  // namespace KWO::AssetBundles
