#include "country/NameTable.h"

#include <array>
#include <cstring>
#include <new>
#include <random>
#include <span>
#include <utility>

#include "support/Prefetch.h"

namespace tallyshade {
namespace {

constexpr std::size_t batchSize = 64;

/// Chosen anew for each run, so that no file can be written to make its names collide. No output depends on it.
std::uint64_t randomKey() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device) | 1U;
}

}  // namespace

NameTable::NameTable() : key_(randomKey()), slots_(2 * batchSize) {}

void NameTable::prefetchTexts(std::span<const Name> names) const {
  for (const Name name : names) prefetch(&texts_[name]);
  for (const Name name : names) prefetch(texts_[name].view().data());  // Elsewhere, if the name is long.
}

std::uint32_t NameTable::hashOf(std::string_view text) const {
  std::uint64_t state = key_ * text.size();
  const auto mix = [&](std::uint32_t word) {
    state = (state ^ word) * key_;
    state ^= state >> 32;
  };
  for (std::uint32_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    mix(word);
  }
  for (const char c : text) mix(static_cast<unsigned char>(c));
  return static_cast<std::uint32_t>(state * key_ >> 32);
}

/// The first slot that has this hash and a name that passes `match`, or else the vacant slot where it belongs.
template <typename Match>
NameTable::Slot& NameTable::probe(std::uint32_t hash, Match match) {
  for (std::uint32_t position = hash;; ++position) {
    Slot& slot = slots_[home(position)];
    if (slot.name == vacant || (slot.hash == hash && match(slot.name))) return slot;
  }
}

void NameTable::makeRoom(std::size_t newNames) {
  if (size() + newNames <= slots_.size() / 2) return;
  if (size() + newNames >= vacant) throw std::bad_alloc();
  for (const Slot slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
    if (slot.name != vacant) probe(slot.hash, [](Name) { return false; }) = slot;
  }
}

Name NameTable::number(std::string_view text, std::uint32_t hash) {
  Slot& slot = probe(hash, [&](Name name) { return texts_[name].view() == text; });
  if (slot.name == vacant) {
    texts_.emplace_back(text, longTexts_);
    slot = {hash, static_cast<Name>(size() - 1)};
  }
  return slot.name;
}

void NameTable::Numbering::add(std::string_view text) {
  batch_.push_back({batchText_.size(), text.size(), table_.hashOf(text)});
  batchText_ += text;
  if (batch_.size() == batchSize) numberBatch();
}

std::vector<Name> NameTable::Numbering::finish() && {
  numberBatch();
  return std::move(names_);
}

void NameTable::Numbering::numberBatch() {
  table_.makeRoom(batch_.size());
  // A look-up goes from a slot to a text. Ask ahead for all the slots of the batch, then for all the texts.
  for (const Waiting& waiting : batch_) prefetch(&table_.slots_[table_.home(waiting.hash)]);
  std::array<Name, batchSize> likely;
  std::size_t count = 0;
  for (const Waiting& waiting : batch_) {
    const Name name = table_.probe(waiting.hash, [](Name) { return true; }).name;
    if (name != vacant) likely[count++] = name;
  }
  table_.prefetchTexts(std::span(likely).first(count));

  for (const auto& [offset, length, hash] : batch_) {
    names_.push_back(table_.number(std::string_view(batchText_).substr(offset, length), hash));
  }
  batch_.clear();
  batchText_.clear();
}

}  // namespace tallyshade
