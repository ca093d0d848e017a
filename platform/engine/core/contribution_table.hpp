#pragma once

#include <span>
#include <vector>

namespace engine {

// An ordered, process-wide list of contributions of one kind (start-up hooks,
// debug-menu pages, offer types), filled by the explicit registration
// functions and read in registration order.
template <class T>
class ContributionTable {
 public:
  static ContributionTable& instance() {
    static ContributionTable table;
    return table;
  }
  void add(T item) { items_.push_back(std::move(item)); }
  std::span<const T> items() const { return items_; }

 private:
  std::vector<T> items_;
};

}  // namespace engine
