#pragma once

#include <cstddef>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace tallyshade {

/// A list of lists in one array: a million short lists cost two allocations.
template <typename T>
class Lists {
 public:
  /// List i runs from `items[bounds[i]]` up to `items[bounds[i + 1]]`.
  Lists(std::vector<T> items, std::vector<std::size_t> bounds) : items_(std::move(items)), bounds_(std::move(bounds)) {}

  /// Deals items into `count` lists, keeping their order. `deal(add)` calls `add(list, item)` for each item; it is
  /// run twice and must deal the same both times.
  template <typename Deal>
  static Lists dealt(std::size_t count, Deal deal) {
    // bounds[list + 1] starts as the beginning of a list, and filling moves it to the end.
    std::vector<std::size_t> bounds(count + 2);
    deal([&](std::size_t list, T /*item*/) { ++bounds[list + 2]; });
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin());
    std::vector<T> items(bounds.back());
    deal([&](std::size_t list, T item) { items[bounds[list + 1]++] = item; });
    bounds.pop_back();
    return {std::move(items), std::move(bounds)};
  }

  std::size_t size() const { return bounds_.size() - 1; }
  std::span<T> operator[](std::size_t i) { return {items_.data() + bounds_[i], bounds_[i + 1] - bounds_[i]}; }
  std::span<const T> operator[](std::size_t i) const {
    return {items_.data() + bounds_[i], bounds_[i + 1] - bounds_[i]};
  }

 private:
  std::vector<T> items_;
  std::vector<std::size_t> bounds_;
};

}  // namespace tallyshade
