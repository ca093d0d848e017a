/*
 * Writes the text that the rate-me module finds for the key into the object's text component, if
 * it has one.
 */
#include "service/content/rate_me/text_script.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "service/content/rate_me/rate_me_module.hpp"

namespace RateMePlugin {

void TextScript::on_enable() {
  if (auto* text = object().get_component<engine::ui::Text>()) text->set_text(RateMeModule::GetLocalisedText(localizationKey));
}

}  // namespace RateMePlugin
