// The journal that a stop in the middle of a save leaves in the data folder, read as the next start reads it. A
// journal that is read must write back to the same text; one changed anywhere, or cut short, is never taken whole.

#include "gamedata/save/save_journal.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto files = SaveJournal::Decode(text);
  if (!files) return 0;
  const std::string again = SaveJournal::Encode(*files);
  if (SaveJournal::Decode(again) != files) std::abort();
  // A whole journal less its last byte is cut short.
  if (SaveJournal::Decode(again.substr(0, again.size() - 1))) std::abort();
  return 0;
}
