#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/CompactText.h"

namespace tallyshade {

/// A village name, as its number in a `NameTable`. Equal texts have equal numbers.
using Name = std::uint32_t;

/// Keeps each distinct name once and numbers the names 0, 1, 2, ... as they first come.
class NameTable {
 public:
  class Numbering;

  NameTable();
  NameTable(const NameTable&) = delete;  // A copy would point into this table's long texts.
  NameTable(NameTable&&) = default;      // NOLINT(performance-noexcept-move-constructor): a deque's move may allocate.

  std::size_t size() const { return texts_.size(); }

  /// The name's text. The view lives as long as the table.
  std::string_view operator[](Name name) const { return texts_[name].view(); }

  /// A hint that the texts of these few names are about to be needed.
  void prefetchTexts(std::span<const Name> names) const;

 private:
  static constexpr Name vacant = ~Name{0};

  struct Slot {
    std::uint32_t hash = 0;
    Name name = vacant;
  };

  std::uint32_t hashOf(std::string_view text) const;
  std::size_t home(std::uint32_t hash) const { return hash & (slots_.size() - 1); }
  template <typename Match>
  Slot& probe(std::uint32_t hash, Match match);
  void makeRoom(std::size_t newNames);
  Name number(std::string_view text, std::uint32_t hash);

  std::uint64_t key_;
  std::vector<Slot> slots_;        // Open addressing; a power of two, and at most half full.
  std::deque<CompactText> texts_;  // Growing moves no text.
  CompactText::Overflow longTexts_;
};

/// Turns a sequence of texts into the sequence of their names, adding the new ones to the table.
///
/// A large table is far bigger than the processor's cache, so the texts are looked up in batches, whose waits for
/// memory overlap.
class NameTable::Numbering {
 public:
  explicit Numbering(NameTable& table) : table_(table) {}

  /// `text` need not outlive the call.
  void add(std::string_view text);

  /// How many texts were added.
  std::size_t size() const { return names_.size() + batch_.size(); }

  /// The names of the texts, in the order in which they were added.
  std::vector<Name> finish() &&;

 private:
  struct Waiting {
    std::size_t offset;  // In `batchText_`.
    std::size_t length;
    std::uint32_t hash;
  };

  void numberBatch();

  NameTable& table_;
  std::vector<Name> names_;
  std::vector<Waiting> batch_;
  std::string batchText_;
};

}  // namespace tallyshade
