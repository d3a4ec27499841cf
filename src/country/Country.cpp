/*
 * Reads the country file in one forward pass, driven by whichever accessor is called first. The
 * file position is shared state, so each later part first forces the one before it: the district
 * line asks for the connections, and these ask for the village block. Both blocks number their
 * names through the same table, which lets votes be found by indexing with a name. Vote texts are
 * stored unread and become numbers only in `px` and `py`.
 */
#include "country/Country.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>

#include "country/NumberReader.h"
#include "support/FatalError.h"
#include "support/Prefetch.h"

namespace tallyshade {
namespace {

// A leading '-' is enough, whatever follows it, so a village or connection line that begins with
// one ends its block.
bool isSeparator(std::string_view line) { return line.starts_with('-'); }

/// The next line of a block, or nothing once its separator, or the end of the file, has been passed.
std::optional<std::string_view> nextInBlock(InputFile& file) {
  const auto line = file.nextLine();
  return line && !isSeparator(*line) ? line : std::nullopt;
}

std::string_view villageName(std::string_view line) { return splitAtFirst(line, ':').first; }

std::pair<std::string_view, std::string_view> splitConnection(std::string_view line) { return splitAtFirst(line, ','); }

}  // namespace

std::pair<std::string_view, std::string_view> splitAtFirst(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  // Later separators stay in the second part: "a,b,c" gives "a" and "b,c".
  return {text.substr(0, at), text.substr(at + 1)};
}

Count VillageVotes::px() const {
  return px_.get([&] { return readNumber(splitAtFirst(text_.view(), ',').first); });
}

Count VillageVotes::py() const {
  // Without a comma this text is empty and the read fails, while `px` of the same line can still
  // succeed.
  return py_.get([&] { return readNumber(splitAtFirst(text_.view(), ',').second); });
}

bool Country::isVillage(Name name) const {
  const std::vector<bool>& hasLine = villageBlock().hasLine;
  // Connections and solutions can add names after the village block ended. Their numbers lie past
  // the end of the vector, hence the bound.
  return name < hasLine.size() && hasLine[name];
}

const VillageVotes& Country::votesByParty(Name name) const {
  if (!isVillage(name)) throw FatalError("Maybe.fromJust: Nothing");
  return villageBlock().votes[name];
}

const std::vector<Connection>& Country::connections() const {
  return connections_.get([&] { return parseConnections(); });
}

void Country::forEachConnection(const std::function<void(Connection)>& visit) const {
  // Connections lead all over memory. Asking at once for what a batch of them needs makes the waits overlap.
  constexpr std::size_t batchSize = 64;
  const std::vector<VillageVotes>& votes = villageBlock().votes;
  std::vector<Name> ends;
  for (std::span<const Connection> rest = connections(); !rest.empty();) {
    const auto batch = rest.first(std::min(batchSize, rest.size()));
    ends.clear();
    for (const auto& [first, second] : batch) {
      for (const Name name : {first, second}) {
        // A name first met in a connection has no element in `votes`. It is left out of the
        // prefetch only; `visit` still gets its connection.
        if (name < votes.size()) ends.push_back(name);
      }
    }
    for (const Name name : ends) prefetch(&votes[name]);
    names_.prefetchTexts(ends);
    for (const Connection connection : batch) visit(connection);
    rest = rest.subspan(batch.size());
  }
}

Count Country::districts() const {
  const std::string& line = districtLine_.get([&] {
    connections();  // Reads up to the district line, and makes sure that there is one.
    return std::string(file_.nextLine().value());
  });
  return districts_.get([&] { return readNumber(line); });
}

const Country::VillageBlock& Country::villageBlock() const {
  return villageBlock_.get([&] { return parseVillages(); });
}

Country::VillageBlock Country::parseVillages() const {
  if (!file_.nextLine()) throw FatalError("the country file has no first line");
  NameTable::Numbering numbering(names_);
  // Held by line, because a line's name number is known only when the numbering finishes.
  std::deque<CompactText> voteTexts;
  while (const auto line = nextInBlock(file_)) {
    numbering.add(villageName(*line));
    voteTexts.emplace_back(splitAtFirst(*line, ':').second, longVoteTexts_);
  }

  VillageBlock block;
  // Must come before the resizes: finishing numbers the last batch, which can still add names to
  // the table.
  block.names = std::move(numbering).finish();
  block.hasLine.resize(names_.size());
  block.votes.resize(names_.size());
  for (std::size_t line = 0; line < block.names.size(); ++line) {
    const Name name = block.names[line];
    // The first line of a repeated name wins. In an empty table, lines A, B, A get the names 0, 1,
    // 0, so the third line leaves `votes[0]` alone but stays in `names`.
    if (block.hasLine[name]) continue;
    block.hasLine[name] = true;
    block.votes[name] = VillageVotes(voteTexts[line]);
  }
  return block;
}

std::vector<Connection> Country::parseConnections() const {
  villageBlock();  // Reads up to the first connection line.
  NameTable::Numbering numbering(names_);
  while (const auto line = nextInBlock(file_)) {
    const auto [first, second] = splitConnection(*line);
    // Each line adds exactly two names, the second one empty if there is no comma. Name 2i and
    // name 2i + 1 therefore belong to line i.
    numbering.add(first);
    numbering.add(second);
  }
  // Being at the end here means that either the separator never came or nothing follows it.
  // Checking now lets `districts` take the next line without a test of its own.
  if (file_.atEnd()) throw FatalError("the country file lacks the end of its connection block or its district line");

  const std::vector<Name> ends = std::move(numbering).finish();
  std::vector<Connection> pairs(ends.size() / 2);
  // The names 4, 7, 7, 2 become the connections (4, 7) and (7, 2).
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {ends[2 * i], ends[2 * i + 1]};
  return pairs;
}

Count votes(const Country& country, Name village) {
  const VillageVotes& both = country.votesByParty(village);
  // Read in a statement of its own, since C++ does not fix the order in which arguments are
  // evaluated.
  const Count px = both.px();
  return wrappingAdd(px, both.py());
}

}  // namespace tallyshade
