#pragma once

#include <concepts>
#include <memory>

#include "engine/data/asset.hpp"

namespace engine {

// A field type that names an asset by path: std::shared_ptr<A> for an asset type A.
template <class T>
struct AssetPointer : std::false_type {};
template <class A>
  requires std::derived_from<A, Asset>
struct AssetPointer<std::shared_ptr<A>> : std::true_type {
  using AssetType = A;
};

}  // namespace engine
