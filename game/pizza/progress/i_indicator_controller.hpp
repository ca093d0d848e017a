/*
 * Decouples a progress source from its display: the display adds one delegate per event and later
 * withdraws it by passing an equal one. Implementations therefore have to find a handler by
 * comparison, since the one given to Remove may be freshly built.
 */
#pragma once

#include "engine/core/delegate.hpp"

// A tool that drives a progress bar through four events.
class IIndicatorController {
 public:
  using FloatHandler = engine::Delegate<void(float)>;
  using BoolHandler = engine::Delegate<void(bool)>;

  virtual ~IIndicatorController() = default;
  virtual void AddIncrementIndicatorProgress(FloatHandler handler) = 0;
  virtual void RemoveIncrementIndicatorProgress(const FloatHandler& handler) = 0;
  virtual void AddSetIndicatorProgress(FloatHandler handler) = 0;
  virtual void RemoveSetIndicatorProgress(const FloatHandler& handler) = 0;
  virtual void AddSetIndicatorVisible(BoolHandler handler) = 0;
  virtual void RemoveSetIndicatorVisible(const BoolHandler& handler) = 0;
  virtual void AddSetIndicatorMaxValue(FloatHandler handler) = 0;
  virtual void RemoveSetIndicatorMaxValue(const FloatHandler& handler) = 0;
};
