/*
 * Checks the agents, components of which one instance is kept, and the persistent container object
 * that carries them. CheckAgent creates an agent when none is set, either directly on the
 * container or from a template placed beneath it, and otherwise leaves the present one alone. The
 * application event agent passes engine pause and focus changes to handlers and saves the
 * preferences on quit.
 */
#include "engine/core/transform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/container/application_event_agent.hpp"
#include "service/core/container/service_container.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

TEST_F(ServiceTest, TheSecondAgentComponentRemovesItselfOnly) {
  engine::SceneObject& holder = engine_.create_object("Holder");
  auto& first = holder.add_component<ProbeAgent>();
  // Held as a Ref because the component is about to go: the Ref then tests false, where a plain
  // reference would dangle.
  const engine::Ref<ProbeAgent> second = holder.add_component<ProbeAgent>().ref_as<ProbeAgent>();
  EXPECT_EQ(ProbeAgent::Instance().get(), &first);
  Frames(1);
  EXPECT_FALSE(static_cast<bool>(second));
  EXPECT_FALSE(holder.is_destroyed());
  EXPECT_EQ(ProbeAgent::Instance().get(), &first);
}

TEST_F(ServiceTest, CheckAgentMakesOneOnThePersistentContainer) {
  ProbeAgent::CheckAgent();
  ProbeAgent::CheckAgent();
  EXPECT_EQ(ServiceContainer::gameObject().get_components<ProbeAgent>().size(), 1u);
  EXPECT_EQ(ServiceContainer::gameObject().name(), "ServiceContainer");
  EXPECT_TRUE(ServiceContainer::gameObject().scene().is_persistent());
  EXPECT_TRUE(static_cast<bool>(ProbeAgent::agent()));
  // Once its agent is destroyed, agent() reads as empty at once, and the next CheckAgent has to
  // make a new one.
  engine_.destroy_immediate(*ProbeAgent::agent());
  EXPECT_FALSE(static_cast<bool>(ProbeAgent::agent()));
  ProbeAgent::CheckAgent();
  EXPECT_TRUE(static_cast<bool>(ProbeAgent::agent()));
}

TEST_F(ServiceTest, CheckAgentFromATemplate) {
  EXPECT_TRUE(ProbeAgent::CheckAgent("Agents/ProbeAgent"));
  // The clone hangs under the container as a child, unlike the plain CheckAgent, which adds the
  // component to the container itself.
  EXPECT_EQ(&ProbeAgent::agent()->object().transform().parent()->object(), &ServiceContainer::gameObject());
  EXPECT_TRUE(ProbeAgent::CheckAgent("Agents/Missing"));  // set already: no load
  EXPECT_EQ(ServiceContainer::gameObject().transform().child_count(), 1);
}

TEST_F(ServiceTest, CheckAgentWithAMissingTemplateWarnsAndFails) {
  EXPECT_FALSE(ProbeAgent::CheckAgent("Agents/Missing"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "KWO.Tests.ProbeAgent: Prefab not found to path Agents/Missing"));
}

TEST_F(ServiceTest, CheckAgentWithATemplateWithoutTheAgentLeavesNothing) {
  EXPECT_FALSE(ProbeAgent::CheckAgent("Agents/Empty"));
  EXPECT_FALSE(static_cast<bool>(ProbeAgent::agent()));
  // No frame runs before these checks, so the useless clone must be gone by the time CheckAgent
  // returns.
  EXPECT_EQ(ServiceContainer::gameObject().transform().child_count(), 0);
  EXPECT_EQ(engine_.find("Empty(Clone)"), nullptr);
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1u);
}

TEST_F(ServiceTest, TheContainerRefusesToBeDestroyed) {
  engine::SceneObject& container = ServiceContainer::gameObject();
  ServiceContainer::Destroy(container);
  engine::SceneObject& other = engine_.create_object("Other");
  const engine::Ref<engine::SceneObject> other_ref = other.ref();
  ProbeAgent::Destroy(other);
  // Gives a delayed destruction time to happen. The other object going away shows that the frame
  // was enough, so the container's survival is a real refusal.
  Frames(1);
  EXPECT_FALSE(container.is_destroyed());
  EXPECT_FALSE(static_cast<bool>(other_ref));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "It is impossible to destroy a service container!"));
}

TEST_F(ServiceTest, ApplicationEventsReachTheirHandlers) {
  std::vector<std::string> heard;
  ApplicationEventAgent::OnPause() += [&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); };
  ApplicationEventAgent::OnFocus() += [&](bool focused) { heard.push_back(focused ? "focus" : "blur"); };
  // The agent exists after the subscriptions although this test made no CheckAgent call.
  EXPECT_TRUE(static_cast<bool>(ApplicationEventAgent::agent()));
  engine_.set_application_paused(true);
  engine_.set_application_focused(false);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"paused", "blur"}));
}

TEST_F(ServiceTest, QuitWithoutQuitHandlersStillSaves) {
  ApplicationEventAgent::OnPause() += [](bool) {};
  // Compared with an earlier count, since the store may have been saved before this point.
  const int saves = engine_.prefs().save_count();
  ApplicationEventAgent::agent()->on_application_quit();
  EXPECT_EQ(engine_.prefs().save_count(), saves + 1);
}

}  // namespace
}  // namespace KWO::testing
