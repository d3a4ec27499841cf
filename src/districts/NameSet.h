#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "country/NameTable.h"

namespace tallyshade {

/// A set of names that remembers their order. Making one costs as much as the table is large, but emptying it only
/// as much as it holds, so one set serves district after district.
class NameSet {
 public:
  /// An empty set. It also takes names that the table gains later.
  explicit NameSet(const NameTable& names) : contains_(names.size()) {}

  bool contains(Name name) const { return name < contains_.size() && contains_[name]; }

  /// The members, in the order in which they were first inserted.
  const std::vector<Name>& members() const { return members_; }

  /// Whether the name is new to the set.
  bool insert(Name name) {
    if (contains(name)) return false;
    if (name >= contains_.size()) contains_.resize(std::size_t{name} + 1);
    contains_[name] = true;
    members_.push_back(name);
    return true;
  }

  void clear() {
    for (const Name name : members_) contains_[name] = false;
    members_.clear();
  }

  void assign(std::span<const Name> names) {
    clear();
    for (const Name name : names) insert(name);
  }

 private:
  std::vector<bool> contains_;
  std::vector<Name> members_;
};

}  // namespace tallyshade
