#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's ordered sorting layers. A layer's id is its index; index 0 is
// "Default" and always exists. Names are case-sensitive.
class SortingLayers {
 public:
  SortingLayers() = default;
  // The layers after "Default", in drawing order.
  void set_layers(std::vector<std::string> names_after_default);

  int count() const { return static_cast<int>(names_.size()); }
  // "" for ids out of range.
  std::string_view name_of(int id) const;
  // The id of a name; an unknown name gives 0 and one warning per name.
  int id_of(std::string_view name);
  bool contains(std::string_view name) const;
  // Ids out of range draw as Default.
  int clamp_id(int id) const { return id >= 0 && id < count() ? id : 0; }

 private:
  std::vector<std::string> names_{"Default"};
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
