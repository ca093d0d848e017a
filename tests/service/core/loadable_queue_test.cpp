/*
 * Tests how loadable work is tied to scene transitions: it can be queued for the next one, started
 * at once, or parked as an offer until a matching scene is entered. ScriptedLoadable stands in for
 * a download and advances one unit per frame, while GoTo and RunTransition carry the scene loader
 * through a switch. The queue and the offers belong to the static scene loader, so the order of
 * scene switches within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "scene_test_support.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/transition_handler.hpp"

namespace KWO::testing {
namespace {

// A loadable whose work takes `frames` frames, optionally throwing on its
// first step, with a byte count when `bytes` is set.
class ScriptedLoadable final : public LoadableObject {
 public:
  // `frames` has to be above zero, since progress divides by it.
  ScriptedLoadable(std::string id, int frames, bool throws = false, std::int64_t bytes = 0)
      : LoadableObject(std::move(id)), frames_(frames), throws_(throws) {
    content_length = bytes;
  }
  float progress() const override { return static_cast<float>(done_) / static_cast<float>(frames_); }
  bool begun() const { return loadPrepared; }
  void set_bytes(std::int64_t bytes) { content_length = bytes; }

 protected:
  engine::RoutinePtr GetInstruction() override {
    // The lambda gets `self` as a parameter and captures nothing: a coroutine keeps its
    // parameters, but the lambda object is a temporary that is gone before the first resume.
    return engine::routine([](ScriptedLoadable* self) -> engine::Coroutine {
      if (self->throws_) throw std::runtime_error("download failed");
      while (self->done_ < self->frames_) {
        // Counted before the yield, so the first visible frame already shows 1/frames and not
        // zero.
        ++self->done_;
        co_yield engine::next_frame();
      }
    }(this));
  }

 private:
  int frames_;
  bool throws_;
  int done_ = 0;
};

using LoadableQueueTest = LoaderFixture;

TEST_F(LoadableQueueTest, LoadOnZeroSceneOnlyQueuesInTheBootSceneAndStartsElsewhere) {
  auto at_boot = std::make_shared<ScriptedLoadable>("boot", 3);
  at_boot->LoadOnZeroScene();
  EXPECT_FALSE(at_boot->begun());
  EXPECT_EQ(at_boot->loadMode(), LoadableObject::modeNotLoad);
  GoTo("Map");
  EXPECT_TRUE(at_boot->isDone());
  EXPECT_EQ(at_boot->loadMode(), LoadableObject::modeLoadForNextScene);

  auto elsewhere = std::make_shared<ScriptedLoadable>("map", 3);
  elsewhere->LoadOnZeroScene();
  EXPECT_TRUE(elsewhere->begun());
  EXPECT_EQ(elsewhere->loadMode(), LoadableObject::modeLoadAsync);
  EXPECT_EQ(SceneLoaderBase::Loadables().size(), 1u);
  GoTo("Blin");  // the transition waits for the running work
  EXPECT_TRUE(elsewhere->isDone());
  EXPECT_FLOAT_EQ(elsewhere->progress(), 1.F);
}

TEST_F(LoadableQueueTest, SetNecessaryForQueuesDuringAMatchingTransitionElseWaitsAsAnOffer) {
  auto during = std::make_shared<ScriptedLoadable>("during", 1);
  // This only begins the switch, so the call below falls into a running transition and joins its
  // queue.
  SceneLoaderBase::SwitchToScene("Map", 0);
  during->SetNecessaryFor({});
  EXPECT_EQ(SceneLoaderBase::Loadables().size(), 1u);
  EXPECT_FALSE(SceneLoaderBase::ContainsOffer(during.get()));
  RunTransition();
  EXPECT_TRUE(during->isDone());

  auto later = std::make_shared<ScriptedLoadable>("later", 1);
  later->SetNecessaryFor({"Blin"});
  EXPECT_TRUE(SceneLoaderBase::ContainsOffer(later.get()));
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
  // Offering it by hand outside a transition is skipped and must not queue it either.
  EXPECT_EQ(later->TryShow("Blin", "Blin"), OfferReply::Skipped);
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
  // The offer names only "Blin", so passing through another scene leaves it waiting.
  GoTo("MainMenu");
  EXPECT_FALSE(later->isDone());
  GoTo("Blin");
  EXPECT_TRUE(later->isDone());
}

TEST_F(LoadableQueueTest, AThrowingInstructionStillEndsTheLoadableDone) {
  // Throws on its first step. If the exception did not mark it done, the transition would wait for
  // it without end.
  auto queued = std::make_shared<ScriptedLoadable>("queued", 2, true);
  queued->LoadForNextScene();
  GoTo("Map");
  EXPECT_TRUE(queued->isDone());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "download failed"));

  auto async = std::make_shared<ScriptedLoadable>("async", 2, true);
  async->LoadAsync();
  Frames(2);
  EXPECT_TRUE(async->isDone());
  GoTo("Blin");  // nothing left to hang on
  EXPECT_EQ(Active(), "Blin");
}

TEST_F(LoadableQueueTest, TheDownloadMessageShowsTheBytesAtTheLowerCentreAndHidesWhenTheyStop) {
  // After the first of 4 steps a quarter of 2048 bytes is done, 512 bytes, which the message shows
  // as "0.5/2 Kb".
  auto bytes = std::make_shared<ScriptedLoadable>("bytes", 4, false, 2048);
  bytes->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("Map", 0);
  std::vector<std::string> texts;
  for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) {
    Frames(1);
    // Sampled only while the message is visible, so texts.front() is the first text a player could
    // see.
    if (auto message = ServiceMessage::agent(); message && message->object().active_self()) {
      texts.push_back(message->message);
      EXPECT_EQ(message->position, 7);
      EXPECT_EQ(message->alignment, 2);
    }
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "0.5/2 Kb Please wait, the update is downloading.");
  EXPECT_FALSE(ServiceMessage::agent()->object().active_self());
}

}  // namespace
}  // namespace KWO::testing
