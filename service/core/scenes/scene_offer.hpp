#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace KWO {

// What an offer did on a transition.
enum class OfferReply : std::uint8_t { Skipped = 0, ShownNoAds = 1, ShowWithAds = 2 };

// Something that may interpose on a scene transition once the screen is dark.
// An empty OfferScene stands for "no scene of its own".
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  virtual bool IsEmpty() = 0;
  virtual bool IsValid() = 0;
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual std::vector<std::string> ScenesList() const = 0;
  virtual std::string OfferScene() const = 0;
  // Names for the logs: the class name and its qualified form.
  virtual std::string TypeName() const;
  virtual std::string FullTypeName() const;
};

using SceneOfferPtr = std::shared_ptr<ISceneOffer>;

// The game's offer classes that the registry creates by itself, in module
// order. A factory that gives nothing is reported as not being an offer.
class InitializeSceneOfferTable {
 public:
  struct Entry {
    std::string full_type_name;
    std::function<SceneOfferPtr()> create;
  };
  static InitializeSceneOfferTable& Instance();
  void Add(std::string full_type_name, std::function<SceneOfferPtr()> create);
  const std::vector<Entry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

// Base of offers that redirect the transition to a scene of their own.
class SceneOfferBase : public ISceneOffer, public std::enable_shared_from_this<SceneOfferBase> {
 public:
  static constexpr float default_interval = 65;

  bool IsValid() override { return true; }
  bool IsEmpty() override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

  virtual bool CanBeShown(const std::string& current_scene);
  virtual float Interval(const std::string& current_scene);
  virtual OfferReply OnShow(const std::string& current_scene);
  virtual void OnComplete();
  virtual bool OnClose() { return false; }

  static std::string target_scene();
  bool IsDelayShowPassed(const std::string& current_scene);

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

// The screen-sleep rule: the screen stays awake during the listed scenes.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  int priority() const override { return 80; }
  std::string OfferScene() const override { return {}; }
  bool IsEmpty() override;
  bool IsValid() override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

  virtual bool IsNeverSleepScreen() { return false; }
  virtual bool IsNotSleep(const std::string& target_scene);

  // Never (-1) when true, 60 s when false.
  static void SetNeverSleep(bool never);
  static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};

// Called by an offer when its own scene or ad is done.
struct SceneOfferExtension {
  static void CompleteOffer(ISceneOffer& offer);
};

}  // namespace KWO
