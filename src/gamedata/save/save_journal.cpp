/*
 * Packs a set of files into one text and takes it apart again, trusting nothing that does not add
 * up. `Encode` writes the entries and closes them with a count and a digest. `Decode` walks the
 * same layout with a view that shrinks from the front, copies out paths and contents, and gives up
 * at the first mismatch. `Write` puts the encoded text on disk and syncs the folder after it.
 */
#include "gamedata/save/save_journal.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/files.h"

namespace {

constexpr std::string_view kFirstLine = "mergehold save journal 1\n";
constexpr std::string_view kLastLineStart = "end ";

// FNV-1a: a journal cut short or changed by hand is told apart from a whole one; no secret is kept here.
std::uint64_t Digest(std::string_view text) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t digest = kOffsetBasis;
  for (const char c : text) digest = (digest ^ static_cast<unsigned char>(c)) * kPrime;
  return digest;
}

// Reads the text up to the next line's end and moves past it.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return line;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // `from_chars` stops at the first character that it cannot read, so "12x" parses as 12 and is
  // refused only because `end` falls short of the text's end.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

std::string SaveJournal::Encode(const Files& files) {
  std::string text(kFirstLine);
  // The length lets a content hold line ends of its own: path "a" with content "hi" becomes
  // "a\n2\nhi\n". A path has no such cover, so it must not be empty, hold a line end or start with
  // `kLastLineStart`.
  for (const auto& [path, content] : files) text += fmt::format("{}\n{}\n{}\n", path, content.size(), content);
  // The digest is worked out before the append, so it covers the text up to this last line and not
  // the line itself.
  text += fmt::format("{}{} {:016x}\n", kLastLineStart, files.size(), Digest(text));
  return text;
}

std::optional<SaveJournal::Files> SaveJournal::Decode(const std::string& text) {
  std::string_view rest(text);
  if (!rest.starts_with(kFirstLine)) return std::nullopt;
  rest.remove_prefix(kFirstLine.size());
  Files files;
  while (!rest.starts_with(kLastLineStart)) {
    const auto path = TakeLine(rest);
    if (!path || path->empty()) return std::nullopt;
    const auto lengthLine = TakeLine(rest);
    const auto length = lengthLine ? ParseNumber<std::size_t>(*lengthLine) : std::nullopt;
    // Comparing with `<=` keeps room for the closing line end, which makes `rest[*length]` a valid
    // index: a length of 2 needs at least 3 bytes.
    if (!length || rest.size() <= *length || rest[*length] != '\n') return std::nullopt;
    files.insert_or_assign(std::string(*path), std::string(rest.substr(0, *length)));
    rest.remove_prefix(*length + 1);
  }
  // `rest` still reaches to the end of `text`, so the difference in size is where the last line
  // starts, the same stretch that `Encode` digested.
  const std::size_t digested = text.size() - rest.size();
  rest.remove_prefix(kLastLineStart.size());
  const auto lastLine = TakeLine(rest);
  if (!lastLine || !rest.empty()) return std::nullopt;
  const std::size_t space = lastLine->find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto count = ParseNumber<std::size_t>(lastLine->substr(0, space));
  const auto digest = ParseNumber<std::uint64_t>(lastLine->substr(space + 1), 16);
  // A number that did not parse is an empty optional and equals no value. A path that came twice
  // fills one entry of the map, so the count no longer matches and the journal is refused.
  if (count != files.size() || digest != Digest(std::string_view(text).substr(0, digested))) return std::nullopt;
  return files;
}

void SaveJournal::Write(const std::filesystem::path& file, const Files& files) {
  WriteFileAtomically(file, Encode(files), /*durable=*/true);
  SyncFolder(file.parent_path());
}
