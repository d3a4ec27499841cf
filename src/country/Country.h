#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "country/NameTable.h"
#include "support/CompactText.h"
#include "support/Count.h"
#include "support/InputFile.h"
#include "support/Lazy.h"

namespace tallyshade {

/// The text before the first `separator` and the text after it; all of `text` and nothing when there is none.
std::pair<std::string_view, std::string_view> splitAtFirst(std::string_view text, char separator);

/// The two numbers of a village line. Each is read at its first use, and is a fatal error if it does not read.
/// The alignment keeps the object within one cache line.
class alignas(32) VillageVotes {
 public:
  VillageVotes() = default;
  explicit VillageVotes(CompactText text) : text_(text) {}

  Count px() const;
  Count py() const;

 private:
  CompactText text_;  // What follows the colon.
  Lazy<Count> px_;
  Lazy<Count> py_;
};

struct Connection {
  Name first;
  Name second;
};

/// A country file: a title line, village lines, a separator, connection lines, a separator and the district line.
///
/// Each item is read at its first use, and only then does a fault in it become a fatal error. That timing decides
/// how much of an output has been written when a malformed file stops the run.
class Country {
 public:
  explicit Country(const std::string& fileName) : file_(fileName) {}

  FileId file() const { return file_.id(); }

  /// Every name of the run, a village's or not. The table grows as the file is read, and a solution adds its own.
  NameTable& names() const { return names_; }

  /// The name of each village line, in file order, repeats kept.
  const std::vector<Name>& villages() const { return villageBlock().names; }

  bool isVillage(Name name) const;

  /// The votes on the first village line that bears `name`. A fatal error if none does.
  const VillageVotes& votesByParty(Name name) const;

  /// The connection lines as written, in file order. Their names need not be villages.
  const std::vector<Connection>& connections() const;

  /// Visits `connections` in order, fetching the texts and votes of their names from memory ahead of `visit`.
  void forEachConnection(const std::function<void(Connection)>& visit) const;

  /// The number of districts to form.
  Count districts() const;

 private:
  struct VillageBlock {
    std::vector<Name> names;
    // By name, for the names that were known when the block ended:
    std::vector<bool> hasLine;
    std::vector<VillageVotes> votes;
  };

  const VillageBlock& villageBlock() const;
  VillageBlock parseVillages() const;
  std::vector<Connection> parseConnections() const;

  mutable InputFile file_;
  mutable NameTable names_;
  mutable CompactText::Overflow longVoteTexts_;
  Lazy<VillageBlock> villageBlock_;
  Lazy<std::vector<Connection>> connections_;
  Lazy<std::string> districtLine_;  // Kept, so that a line that does not read fails each time it is asked for.
  Lazy<Count> districts_;
};

/// Opens the country file and examines nothing yet.
inline Country loadCountry(const std::string& fileName) { return Country(fileName); }

inline Count votesPX(const Country& country, Name village) { return country.votesByParty(village).px(); }
inline Count votesPY(const Country& country, Name village) { return country.votesByParty(village).py(); }

/// The village's population: its votes for both parties.
Count votes(const Country& country, Name village);

}  // namespace tallyshade
