// Feeds the cloud graph's reader mutated graphs, and keeps those that reach new code to mutate them further. It reads
// each as a sample record with every kind of field, and as the game's own snapshot.
//
//   fuzz_graph [SECONDS] [SEED]      (build it with the sanitize preset)
//
// A crash, a read of more than two seconds or an allocation above 64 MB ends it, with the input in fuzz_graph.failed.

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <csignal>

#include "core/random.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "modifiers/skills/skills_data.h"
#include "platform/nrbf/nrbf.h"
#include "platform/sample_graphs.h"
#include "progression/crafting/crafting_data.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/quests_data.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"

namespace {

constexpr unsigned kHangSeconds = 2;
constexpr std::size_t kLongestInput = 8192;
constexpr int kMostMutations = 4;
constexpr int kLongestSplice = 64;
constexpr std::string_view kLibrary = "Fuzz";

std::bitset<1 << 16> edgesSeen;
std::uintptr_t previousBlock = 0;
bool sawNewEdge = false;
std::string input;

void KeepInputAndExit(int) {
  const int file = open("fuzz_graph.failed", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  [[maybe_unused]] const auto written = write(file, input.data(), input.size());
  _exit(EXIT_FAILURE);
}

void Mutate(std::string& bytes, const std::string& donor, Random& random) {
  static constexpr std::array kTellingNumbers{0, 1, 2, 3, 5, -1, 127, 255, 4096, 65535, 1 << 24, INT32_MAX, INT32_MIN};
  constexpr int kRecordTypes = 23;
  const auto anywhereIn = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size())); };
  const std::size_t at = anywhereIn(bytes);
  const int number = random.Pick(kTellingNumbers);
  switch (random.Range(0, 6)) {
    case 0: bytes.replace(at, 1, 1, static_cast<char>(random.Range(0, 256))); break;
    case 1: bytes.replace(at, 1, 1, static_cast<char>(random.Range(0, kRecordTypes))); break;
    case 2: bytes.replace(at, sizeof number, reinterpret_cast<const char*>(&number), sizeof number); break;
    case 3: bytes.erase(at, random.Range(1, kLongestSplice)); break;
    case 4: bytes.insert(at, donor.substr(anywhereIn(donor), random.Range(1, kLongestSplice))); break;
    default: bytes = bytes.substr(0, at) + donor.substr(anywhereIn(donor), kLongestInput - at);
  }
  bytes.resize(std::min(bytes.size(), kLongestInput));
}

// Gives every optional its record and every list an element, whatever records the game has by now.
void Populate(const TypeInfo& type, void* value) {
  for (const TypeInfo::Field& field : type.fields) Populate(field.type(), field.in(value));
  if (!type.resize) return;
  type.resize(value, 1);
  Populate(type.element(), type.at(value, 0));
}

std::string FullSnapshot() {
  AllSaveData snapshot;
  Populate(TypeOf<AllSaveData>(), &snapshot);
  return ToNrbf(snapshot, kLibrary);
}

// Tells whether the input was accepted. What is accepted must survive being written and read again.
template <class Record>
bool Check() {
  // A copy of the exact size, so that the sanitizer sees a read of even one byte too many.
  const std::vector<char> exact(input.begin(), input.end());
  Record record;
  try {
    record = FromNrbf<Record>({exact.data(), exact.size()});
  } catch (const std::invalid_argument&) {
    return false;
  }
  const std::string written = ToNrbf(record, kLibrary);
  if (ToNrbf(FromNrbf<Record>(written), kLibrary) != written) std::abort();
  return true;
}

}  // namespace

// The compiler calls this from every block of the reader.
extern "C" void __sanitizer_cov_trace_pc() {  // NOLINT(bugprone-reserved-identifier)
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const std::size_t edge = (block ^ (previousBlock >> 1)) % edgesSeen.size();
  previousBlock = block;
  sawNewEdge |= !edgesSeen[edge];
  edgesSeen[edge] = true;
}

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "abort_on_error=1:max_allocation_size_mb=64"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
// NOLINTEND(bugprone-reserved-identifier)

// An exception that escapes is a finding like any other: it aborts, and the abort keeps the input that caused it.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int count, char** arguments) {
  using Clock = std::chrono::steady_clock;
  const std::chrono::seconds duration(count > 1 ? std::stoi(arguments[1]) : 600);
  Random random(count > 2 ? std::stoull(arguments[2]) : 1);
  std::signal(SIGABRT, KeepInputAndExit);
  std::signal(SIGALRM, KeepInputAndExit);

  const std::array seeds{ToNrbf(Sample::FullPurse(), kLibrary), ToNrbf(Sample::Purse(), kLibrary),
                         Sample::ForeignPurse(), FullSnapshot(), ToNrbf(AllSaveData(), kLibrary)};
  std::vector<std::string> corpus(seeds.begin(), seeds.end());
  std::int64_t runs = 0, accepted = 0;
  std::chrono::duration<double, std::milli> slowest{};
  for (const auto end = Clock::now() + duration; Clock::now() < end; ++runs) {
    input = random.Pick(corpus);
    for (int left = random.Range(0, kMostMutations); left >= 0; --left) Mutate(input, random.Pick(corpus), random);
    sawNewEdge = false;
    alarm(kHangSeconds);
    const auto start = Clock::now();
    accepted += Check<Sample::Purse>() || Check<AllSaveData>();
    slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
    if (sawNewEdge) corpus.push_back(input);
  }
  alarm(0);
  fmt::print(R"({{"seconds":{},"runs":{},"accepted":{},"corpus":{},"edges":{},"slowest_ms":{:.1f}}})"
             "\n",
             duration.count(), runs, accepted, corpus.size(), edgesSeen.count(), slowest.count());
}
