/*
 * Lets the bot play in a headless game and prints its results as JSON lines. For matches, Soak
 * keeps one game running and plays seed after seed in it; with --days, LiveDays makes a run of its
 * own and hands it to LiveFreeDays. The parser fills Settings, which is only read from then on.
 * Errors are thrown up to main or LiveDays, which print the seed with the message and return
 * failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>

#include "battle/field/field_layout.h"
#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "harness/bot.h"
#include "harness/headless_run.h"
#include "harness/matches.h"
#include "soak/contestant.h"
#include "soak/free_days.h"
#include "soak/match_watch.h"

namespace {

constexpr float kLongestMatch = 30 * 60;  // Seconds.

struct Settings {
  std::string mode;
  int matches = 1;
  std::uint64_t seed = 1;
  int rank = 1;
  std::vector<std::string> deck;
  float framesPerSecond = 60;
  bool draws = false;
  int upgrades = 0;
  int days = 0;
};

// Processor time of the whole process, so time spent waiting does not count.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::vector<std::string_view> KindsOf(const Deck& deck) {
  std::vector<std::string_view> names;
  for (const auto& card : deck.Cards) names.push_back(EnumName(card->CardInfo.Type()));
  return names;
}

// Plays one match after another in one run of the game, from the menu to the menu.
class Soak : public Owner {
 public:
  // Leaves the game in the menu with the bot switched on, which is the state that Play() starts
  // from and returns to.
  explicit Soak(const Settings& settings) : settings_(settings), run_(OptionsFor(settings)) {
    if (settings.draws) drawList_.emplace();
    // Play() prints this flag after its wait, so the signal has to come by the time GameStarted
    // turns false.
    Game::OnGameEnded.Connect(*this, [this](bool isWin) { hasWon_ = isWin; });
    Bot::SetPlaying(true);
    WaitForMenu(run_);
  }

  void Play(std::uint64_t seed) {
    const double processorAtStart = ProcessorSeconds();
    // Comes before the contestant is drawn, so that the hero and the deck follow from the seed as
    // well as the match.
    Random::SeedAll(seed);
    BecomeContestant(settings_.rank, ParseDeck(settings_.deck), settings_.upgrades);
    StartMatch(run_, ParseMode(settings_.mode));

    // Made only once the match has started, since the constructor inspects the field, and anew for
    // each match, so that every digest begins from the same value.
    MatchWatch watch;
    // The wait's condition doubles as the hook for the checks. It looks before it tests for the
    // end, so the match's last state is checked and hashed too.
    const auto isOver = [&] {
      watch.Look();
      if (drawList_) drawList_->Build(Scene::Instance->Root());
      return !Game::GameStarted;
    };
    if (!run_.WaitUntil(isOver, kLongestMatch)) throw std::runtime_error("The match does not end");

    const Deck& deck = PlayerData::CurrentDeck();
    // The digest is padded to 16 hexadecimal digits, so that two runs can be compared as text.
    fmt::print(R"({{"mode": "{}", "seed": {}, "deck": {}, "hero": "{}", "won": {}, "waves": {}, )"
               R"("game_seconds": {:.1f}, "cpu_seconds": {:.3f}, "digest": "{:016x}"}})"
               "\n",
               settings_.mode, seed, KindsOf(deck), EnumName(deck.Hero->Hero.Type()), hasWon_,
               WaveController::PublicWaveNumber(), Game::GameTime, ProcessorSeconds() - processorAtStart,
               watch.Digest());

    LeaveEndScreen(run_);
    // Before the next match draws on its own seed, so that each match can be replayed by itself.
    WaitForMenu(run_);
  }

  void Close() { run_.Close(); }

 private:
  static RunOptions OptionsFor(const Settings& settings) {
    RunOptions options{.framesPerSecond = settings.framesPerSecond};
    options.game.skipLogo = true;
    return options;
  }

  Settings settings_;
  // Members are destroyed in reverse order, so the draw list goes before the game whose scene it
  // was built from.
  HeadlessRun run_;
  // Only with --draw: while there is one, every match has its pictures rasterised.
  std::optional<DrawList> drawList_;
  bool hasWon_ = false;
};

int LiveDays(const Settings& settings) {
  try {
    Random::SeedAll(settings.seed);
    RunOptions options{.framesPerSecond = settings.framesPerSecond};
    options.game.skipLogo = true;
    // The game gets the seed in its options too. Soak leaves it out, because Play() seeds
    // everything again for each match.
    options.game.seed = settings.seed;
    HeadlessRun run(options);
    Bot::SetPlaying(true);
    WaitForMenu(run);
    LiveFreeDays(run, settings.days);
    run.Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Seed {}: {}\n", settings.seed, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  // Lives outside the try block so that the handler can name the match that failed. It is still 0
  // if the error comes before the settings are read.
  std::uint64_t seed = 0;
  try {
    CLI::App commandLine("Lets a bot play whole matches, checks every frame, and prints a JSON line for each.", "soak");
    auto* const days = commandLine.add_option("--days", settings.days, "Lives a new free player's first days instead")
                           ->check(CLI::PositiveNumber);
    // Giving both --mode and --days is refused by the parser; giving neither is caught by hand
    // further down.
    commandLine.add_option("--mode", settings.mode)
        ->excludes(days)
        ->check(CLI::IsMember({"pvp", "pve", "rogue", "equality"}));
    commandLine.add_option("--matches", settings.matches)->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", settings.seed, "Of the first match; each further one takes the next");
    commandLine.add_option("--rank", settings.rank)->check(CLI::Range(1, PlayerData::kRankCount));
    // A deck is either left out or complete, as any other number of kinds is refused.
    commandLine.add_option("--deck", settings.deck, "FIRE,ICE,...; without it, a random one that fits the rank")
        ->delimiter(',')
        ->expected(PlayerData::CardsInDeck);
    commandLine
        .add_option("--upgrades", settings.upgrades, "More levels for the hero and the cards than the rank gives")
        ->check(CLI::Range(0, CollectibleData::MaxLevel));
    commandLine.add_option("--fps", settings.framesPerSecond)->check(CLI::Range(5.0f, 1000.0f));
    commandLine.add_flag("--draw", settings.draws, "Also builds every frame's draw list, which must change no digest");
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    if (settings.mode.empty() && settings.days == 0) {
      fmt::print(stderr, "soak needs --mode or --days\n");
      return EXIT_FAILURE;
    }

    // Passes each line on as soon as it is complete, so a reader at the other end of a pipe need
    // not wait, and the results before a crash are not lost.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    seed = settings.seed;
    if (settings.days > 0) return LiveDays(settings);
    Soak soak(settings);
    // Compares the distance from the first seed and not a final seed, so the count stays right
    // even if the unsigned seed wraps around. From seed 5, three matches play 5, 6 and 7.
    for (; seed - settings.seed < static_cast<std::uint64_t>(settings.matches); ++seed) soak.Play(seed);
    soak.Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Seed {}: {}\n", seed, error.what());
    return EXIT_FAILURE;
  }
}
