#pragma once

#include <memory>
#include <string>
#include <vector>

#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {

// Boots the loader fixture (InitScene, MainMenu, Map, Blin, RateMe; fade
// template present) and records every published progress value.
class LoaderFixture : public ServiceTest {
 protected:
  explicit LoaderFixture(const std::string& fixture = "loader") : ServiceTest(fixture) {}

  void SetUp() override {
    InstallServiceCore(engine_, table_);
    Boot();
    SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(this, [this](float p) { progress_.push_back(p); }));
  }

  std::string Active() { return engine_.scenes().active().name(); }
  float Alpha() { return ServiceFade::agent() ? ServiceFade::agent()->fade_group->alpha : -1.F; }
  SceneLoaderState& Loader() { return engine_.module_state<SceneLoaderState>(); }
  // Steps until no transition runs (at most `frames` frames).
  void RunTransition(int frames = 200, double dt = 0.1) {
    for (int i = 0; i < frames && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1, dt);
  }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    RunTransition();
  }

  StartupHookTable table_;
  std::vector<float> progress_;
};

// An offer with a scene of its own, shown from the listed scenes.
class RedirectOffer final : public SceneOfferBase {
 public:
  RedirectOffer(int priority, std::string scene, std::vector<std::string> from, OfferReply reply = OfferReply::ShownNoAds)
      : priority_(priority), scene_(std::move(scene)), from_(std::move(from)), reply_(reply) {}
  int priority() const override { return priority_; }
  std::vector<std::string> ScenesList() const override { return from_; }
  std::string OfferScene() const override { return scene_; }
  OfferReply OnShow(const std::string&) override {
    ++shown;
    return reply_;
  }
  int shown = 0;

 private:
  int priority_;
  std::string scene_;
  std::vector<std::string> from_;
  OfferReply reply_;
};

}  // namespace KWO::testing
