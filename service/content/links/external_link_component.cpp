/*
 * Enters the component among the ordered views and turns each visibility change it receives into
 * one of two authored events.
 */
#include "service/content/links/external_link_component.hpp"

namespace KWO {

void ExternalLinkComponent::CreateLink() { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }

void ExternalLinkComponent::DestroyLink() { OrderedViewsManager::RemoveView(this); }

void ExternalLinkComponent::Show(bool visible) {
  if (visible) {
    OnExternalLinkShow.invoke();
  } else {
    OnExternalLinkHide.invoke();
  }
}

}  // namespace KWO
