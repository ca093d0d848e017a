#pragma once

#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO {

// A view that leads out of the game.
class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  virtual bool IsStatic() const = 0;
  virtual void Show(bool visible) = 0;
};

// The register of external links: kept for callers, it records nothing.
struct ExternalLinksManager {
  static void AddLink(IExternalLinkView&) {}
  static void DeleteLink(IExternalLinkView&) {}
};

// Marks an object that links outside the game as an ordered view (order -100
// when static, else 0), so that it is hidden under higher overlays; its
// authored events hear each visibility change. Bind them to a child: hiding
// this object itself would take it out of the views.
class ExternalLinkComponent : public engine::Script, public IOrderedView, public IExternalLinkView {
 public:
  static constexpr int kStaticOrder = -100;

  void on_enable() override { CreateLink(); }
  void on_disable() override { DestroyLink(); }
  void CreateLink();
  void DestroyLink();
  void OnVisibilityChanged(bool visible) override { Show(visible); }
  void Show(bool visible) override;
  bool IsStatic() const override { return is_static; }

  bool is_static = false;
  engine::EventBinding<> OnExternalLinkShow;
  engine::EventBinding<> OnExternalLinkHide;
};

}  // namespace KWO
