/*
 * Gives all agent types one shared registry per engine.
 */
#include "service/core/container/agent_object.hpp"

namespace KWO {

AgentRegistry& Agents() { return engine::Engine::current().module_state<AgentRegistry>(); }

}  // namespace KWO
