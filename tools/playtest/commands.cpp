/*
 * Turns one line of a playtest script into calls on the running game. RunCommand looks the first
 * word up in kCommands and hands the rest of the line to that row's function, which takes its
 * arguments from left to right and throws when the step or the check fails. A line that succeeds
 * is added to game.way, apart from a few that are named there, so that a fresh game can be brought
 * to the same point. The help text comes from the same table, so a new command needs a function
 * and a row.
 */
#include "playtest/commands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <stdexcept>

#include "core/files.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "harness/bot.h"
#include "harness/inspection.h"
#include "harness/live_events.h"
#include "harness/matches.h"
#include "harness/player_state.h"
#include "harness/scene_search.h"
#include "harness/tutorial_hand.h"
#include "harness/way_home.h"
#include "liveops/events/events_controller.h"
#include "menus/tutorial/tutorial_controller.h"
#include "platform/platform.h"
#include "playtest/census.h"
#include "playtest/gallery.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/script_line.h"
#include "services/backend_controller.h"

namespace {

// How long until, gone, home and board wait before they fail. The first three let the line give
// another number; board does not.
constexpr float kDefaultPatience = 10;  // Seconds.

// Throws the formatted text, which main prints below the script line that failed. Since it never
// returns, callers can go on to use a pointer or an iterator right after the check that calls it.
template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

Vec2 ReadPoint(ScriptLine& line) {
  const float x = line.Number();
  return {x, line.Number()};
}

// A number here means a point, and both coordinates are read; anything else is the name of a node.
// "tap 360 640" presses that spot whatever lies there, while a name goes through PointToPress,
// which throws when a press would not reach the node.
Vec2 ReadPlaceToPress(ScriptLine& line) { return line.IsAtNumber() ? ReadPoint(line) : PointToPress(line.Word()); }

void Wait(Playtest& game, ScriptLine& line) { game.Wait(line.Number()); }

void Until(Playtest& game, ScriptLine& line) {
  const std::string path = line.Word();
  // Being visible is enough for a label or a picture. Something pressable must also have a point
  // that a finger reaches, so a button under a closing popup or a fading cover is not ready yet,
  // and a tap on the next line does not come too early.
  const auto isReady = [&] {
    const auto found = FindVisible(path);
    return found && (!IsPressable(*found->node) || PointReaching(*found));
  };
  if (!game.WaitUntil(isReady, line.NumberOr(kDefaultPatience))) PointToPress(path);  // Throws, and says why.
}

void Gone(Playtest& game, ScriptLine& line) {
  const std::string path = line.Word();
  if (!game.WaitUntil([&] { return !FindVisible(path); }, line.NumberOr(kDefaultPatience))) Fail("{} stays", path);
}

void Tap(Playtest& game, ScriptLine& line) { game.Tap(ReadPlaceToPress(line)); }

void Drag(Playtest& game, ScriptLine& line) {
  const Vec2 from = ReadPlaceToPress(line);
  // The end of a drag only has to be visible, unlike its start, which has to be reachable. Both
  // ends are worked out before the press, so a widget that moves during the drag is not followed.
  const Vec2 to = line.IsAtNumber() ? ReadPoint(line) : RequireVisible(line.Word()).rect.Center();
  game.Drag(from, to, line.NumberOr(0));
}

void Scroll(Playtest& game, ScriptLine& line) {
  const std::string path = line.Word();
  // The search must not leave out what a list clips, since that is what needs scrolling. The cast
  // gives null both for a missing node and for one that is no widget, so both end in the same
  // error.
  auto* const widget = dynamic_cast<Widget*>(FindUnclipped(path));
  if (!widget) Fail("There is no widget {}", path);
  // Goes on to the root instead of stopping at the first view, so that with a list inside another
  // list each of them is moved to centre the widget. A widget outside any scroll view is left
  // where it is, without an error.
  for (Node* above = widget->Parent(); above; above = above->Parent()) {
    if (auto* const view = dynamic_cast<ScrollView*>(above)) view->SetOffset(view->OffsetOf(*widget, Align::Center));
  }
  game.Frames();
}

void Type(Playtest& game, ScriptLine& line) { game.Type(line.Text()); }

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {{"backspace", Key::Backspace},
                                                   {"enter", Key::Enter},
                                                   {"escape", Key::Escape},
                                                   {"tab", Key::Tab},
                                                   {"shift+tab", Key::BackTab},
                                                   {"space", Key::Space},
                                                   {"up", Key::Up},
                                                   {"down", Key::Down},
                                                   {"home", Key::Home},
                                                   {"end", Key::End},
                                                   {"delete", Key::Delete},
                                                   {"a", Key::A},
                                                   {"s", Key::S},
                                                   {"d", Key::D},
                                                   {"f", Key::F}};
  // Checked before the lookup so that the error names the key; at() alone would throw without
  // saying which one was asked for.
  if (!kKeys.contains(name)) Fail("There is no key named {}", name);
  return kKeys.at(name);
}

void PressKey(Playtest& game, ScriptLine& line) {
  const Key key = KeyNamed(line.Word());
  // One press unless the line gives a number. Zero or a negative number presses nothing and is not
  // an error.
  for (int times = Truncate(line.NumberOr(1)); times > 0; --times) game.Press(key);
}

void HoldKey(Playtest& game, ScriptLine& line) { game.Hold(KeyNamed(line.Word())); }

void ReleaseKey(Playtest& game, ScriptLine& line) { game.Release(KeyNamed(line.Word())); }

void Expect(Playtest&, ScriptLine& line) {
  const std::string path = line.Word();
  const VisibleNode found = RequireVisible(path);
  if (line.IsAtEnd()) return;
  const std::string text = line.Text();
  const std::vector<std::string> shown = TextsOf(*found.node);
  // The text must equal a whole entry: "Play" does not match a label that shows "Play again". It
  // is enough that one of the node's texts matches, and the error lists them all.
  if (std::ranges::count(shown, text) == 0) Fail("{} shows {}", path, shown);
}

void Absent(Playtest&, ScriptLine& line) {
  if (const auto found = FindVisible(line.Word())) Fail("{} is visible", PathOf(*found->node));
}

void Blocked(Playtest&, ScriptLine& line) {
  const std::string path = line.Word();
  // RequireVisible comes first, so a node that cannot be seen fails here instead of passing as
  // blocked; absent is the check for that.
  if (PointReaching(RequireVisible(path))) Fail("A tap would reach {}", path);
}

void Fits(Playtest&, ScriptLine& line) {
  // All faults are reported at once. The two spaces after each line break match the indent that
  // main puts before an error, so the faults stand in one column.
  if (const auto faults = TextFaults(line.RemainingWords()); !faults.empty()) Fail("{}", fmt::join(faults, "\n  "));
}

void Tree(Playtest&, ScriptLine&) { fmt::print("{}", DescribeScene()); }

void Shot(Playtest& game, ScriptLine& line) { game.SaveShot(line.Word()); }

void MoveClock(Playtest& game, ScriptLine& line) { game.MoveCalendar(TimeSpan::FromHours(line.Number())); }

void Away(Playtest& game, ScriptLine& line) { game.Away(line.Number()); }

void Restart(Playtest& game, ScriptLine& line) { game.RestartWith(line.RemainingWords()); }

void FailService(Playtest& game, ScriptLine& line) { game.FailService(line.Word()); }

void HangService(Playtest& game, ScriptLine& line) { game.HangService(line.Word()); }

void RestoreService(Playtest& game, ScriptLine& line) { game.RestoreService(line.Word()); }

void Config(Playtest& game, ScriptLine& line) {
  // Both words are read inside braces, where the order is fixed from left to right, so the key
  // comes first. In a call's round brackets the two reads could be swapped.
  std::vector<DatabaseValue::Child> values;
  while (!line.IsAtEnd()) values.push_back({line.Word(), line.Word()});
  std::filesystem::path& file = game.options.game.platform.remoteConfigFile;
  // Changing game.options here is what makes later starts of the game read this file. The file is
  // written from this line's pairs alone, so keys of an earlier config line must be repeated to be
  // kept.
  file = game.DataPath() / "remote_config.json";
  WriteFileAtomically(file, DatabaseValue::Object(std::move(values)).ToJson());
}

void Ban(Playtest&, ScriptLine&) {
  // The ban is stored under the player's user id, so there has to be a signed-in player before the
  // path can be built.
  if (!BackendController::Authenticated()) Fail("Nobody is signed in");
  BackendController::BannedPlayersRef.Child(BackendController::UID()).Set(1);
}

void Events(Playtest& game, ScriptLine& line) {
  SampleEvents::FillService(Truncate(line.Number()));
  game.Frames();
}

// A node's path as a script writes it: "{uid}" stands for the signed-in player's user id.
std::string NodePath(std::string path) {
  constexpr std::string_view kUid = "{uid}";
  // The search resumes behind the inserted id, so the id itself is not searched. For
  // "users/{uid}/x" and the id "abc", the mark is found at 6 and the search goes on at 9. The
  // sign-in is checked only once a mark is found, so paths without one also work when nobody is
  // signed in.
  for (auto at = path.find(kUid); at != std::string::npos; at = path.find(kUid, at)) {
    if (!BackendController::Authenticated()) Fail("Nobody is signed in");
    const std::string uid = BackendController::UID();
    path.replace(at, kUid.size(), uid);
    at += uid.size();
  }
  return path;
}

// Values as text, which the game reads as it reads numbers.
void WriteToDatabase(Playtest& game, ScriptLine& line) {
  const std::string path = NodePath(line.Word());
  DatabaseChanges changes;
  // The pairs are gathered first and sent as one update. A key given twice keeps its last value.
  while (!line.IsAtEnd()) {
    std::string key = line.Word();
    changes[key] = line.Word();
  }
  DatabaseReference(Platform::Instance->database).Child(path).Update(changes);
  game.Frames();
}

// The node becomes the JSON given, numbers as numbers: for what the game writes, such as the rows of a board.
void PutIntoDatabase(Playtest& game, ScriptLine& line) {
  const std::string path = NodePath(line.Word());
  DatabaseReference(Platform::Instance->database).Child(path).Set(DatabaseValue::FromJson(line.Text()));
  game.Frames();
}

// Reloads the live events, as the events page does, and counts the rows on the board of the running event of a mode;
// a player who has posted to it must be among them.
void Board(Playtest& game, ScriptLine& line) {
  static const std::map<GameModeType, EventTemplate::EventType> kEventTypes{
      {GameModeType::PVP, EventTemplate::EventType::PVP_RATING_CHANGE},
      {GameModeType::PVE, EventTemplate::EventType::PVE_WAVES_COMPLETED},
      {GameModeType::ROGUE_LIKE, EventTemplate::EventType::ROGUE_LIKE_MAX_TIME},
      {GameModeType::EQUALITY, EventTemplate::EventType::EQUALITY}};
  // This map has to cover each mode that the command accepts: at() throws for a mode without an
  // entry, and its message does not name the mode.
  const EventTemplate::EventType type = kEventTypes.at(ParseMode(line.Word()));
  const int expected = Truncate(line.Number());
  if (!BackendController::Authenticated()) Fail("Nobody is signed in");
  // Shared with the callback instead of being a plain local, because the load may finish after the
  // wait has given up and this function has thrown. The callback then still writes to a living
  // flag.
  const auto loaded = std::make_shared<bool>(false);
  EventsController::LoadActualData(true, [loaded] { *loaded = true; });
  if (!game.WaitUntil([loaded] { return *loaded; }, kDefaultPatience)) Fail("The live events did not load");
  const auto event = std::ranges::find(EventsController::EventsCurrent, type,
                                       [](const auto& running) { return running->Template->Type; });
  if (event == EventsController::EventsCurrent.end()) Fail("No event of that mode is running");
  const auto& rows = (*event)->Players;
  std::vector<std::string> names;
  names.reserve(rows.size());
  // Collected before the checks so that either failure below can show who is on the board and with
  // what score.
  for (const auto& row : rows) names.push_back(fmt::format("{} ({})", row->Name, row->Score));
  if (std::ssize(rows) != expected) Fail("The board holds {}", names);
  const bool hasOwn = std::ranges::any_of(rows, [](const auto& row) { return row->Id == BackendController::UID(); });
  // Only a player with an entry of their own in the event is looked for; without one, a board that
  // holds just the others is right. With one, the expected count has to include the player's row
  // too.
  if ((*event)->PlayerData && !hasOwn) Fail("The player's own row is not on the board: {}", names);
}

void Monkey(Playtest& game, ScriptLine& line) {
  const int gestures = Truncate(line.Number());
  MonkeyOptions options;
  while (!line.IsAtEnd()) {
    const std::string word = line.Word();
    if (word == "chaos") {
      options.chaos = true;
    } else if (word == "trace") {
      options.trace = true;
    } else if (word == "home") {
      options.gesturesBetweenTripsHome = Truncate(line.Number());
      // PlayAtRandom takes the gesture number modulo this value, so zero would divide by zero.
      // With 50 and 120 gestures, the trips come after gestures 50 and 100 and once more at the
      // end. They are made only when chaos is on.
      if (options.gesturesBetweenTripsHome < 1) Fail("A trip home takes at least one gesture");
    } else {
      Fail("Expected chaos, trace or home, not {}", word);
    }
  }
  PlayAtRandom(game, gestures, options);
}

void Home(Playtest& game, ScriptLine& line) { GoHome(game, line.NumberOr(kDefaultPatience)); }

void Progress(Playtest&, ScriptLine&) { fmt::print("progress {}\n", ProgressDigest()); }

void Amounts(Playtest&, ScriptLine& line) {
  // Far more than any single grant: the shop's largest pack of coins gives 25,000.
  constexpr std::int64_t kLargestReward = 100'000'000;
  // One optional word is allowed, and it has to be "loaded"; the next line rejects others before
  // any amount is looked at.
  const bool justLoaded = !line.IsAtEnd();
  if (justLoaded && line.Word() != "loaded") Fail("Expected loaded or nothing");
  if (const auto negative = NegativeAmounts(); !negative.empty()) Fail("Below zero: {}", fmt::join(negative, ", "));
  if (const auto near = AmountsARewardWouldOverflow(kLargestReward); !near.empty()) {
    Fail("The next reward would overflow: {}", fmt::join(near, ", "));
  }
  // The range check must stay behind this return. An amount may leave its declared range through
  // play, so a plain "amounts" in the middle of a game would fail without anything being wrong.
  if (!justLoaded) return;
  if (const auto beyond = AmountsOutOfRange(); !beyond.empty()) Fail("Out of range: {}", fmt::join(beyond, ", "));
}

void Records(Playtest&, ScriptLine&) {
  for (const SavedRecordShape& shape : SavedRecordShapes()) {
    fmt::print("record {} {} {}\n", shape.path, shape.member, shape.json);
  }
}

void Gallery(Playtest& game, ScriptLine&) {
  OpenGallery();
  game.Frames();
}

void Census(Playtest& game, ScriptLine& line) {
  constexpr float kPatience = 1.5f;
  // Read in a statement of its own because the order in which a call's arguments are evaluated is
  // not fixed, and the number has to be taken before the names. "census 2 tabs/shop" waits 2
  // seconds and leaves out one path; "census tabs/shop" waits 1.5.
  const float seconds = line.IsAtNumber() ? line.Number() : kPatience;
  TakeButtonCensus(game, seconds, line.IsAtEnd() ? std::vector<std::string>() : line.RemainingWords());
}

void Match(Playtest& game, ScriptLine& line) { StartMatch(game, ParseMode(line.Word())); }

void Follow(Playtest& game, ScriptLine& line) {
  constexpr float kPatience = 30;
  FollowHand(game, line.NumberOr(kPatience));
}

// The runes and the daily-rewards tutorials wait in their queues, which only the end of the main tutorial fills.
void QueueTutorial(Playtest& game, ScriptLine& line) {
  const std::string part = line.Word();
  if (part == "additional") {
    TutorialController::AdditionalTutorialQueued = true;
  } else if (part == "daily_rewards") {
    TutorialController::DailyRewardsTutorialQueued = true;
  } else {
    Fail("Expected additional or daily_rewards, not {}", part);
  }
  game.Frames();
}

void Autoplay(Playtest&, ScriptLine& line) {
  const std::string state = line.Word();
  // Both words are checked by name, so that a misspelt "on" fails instead of switching the bot
  // off.
  if (state != "on" && state != "off") Fail("Expected on or off, not {}", state);
  Bot::SetPlaying(state == "on");
}

// A row of the command table. The function has to read exactly the arguments it accepts, since
// RunCommand treats words left over as an error, and it reports failure by throwing. It is a plain
// function pointer, so nothing can be captured; what a command needs comes from the game, the line
// or global state.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
  void (*run)(Playtest& game, ScriptLine& line);
};

// Searched from the top by exact name, so a second row with the same name would never run. The
// order here is also the order of the help text.
constexpr Command kCommands[] = {
    {"wait", "S", "runs frames for S seconds", Wait},
    {"until", "NAME [S]", "runs frames until it can be tapped or, if it is not for tapping, seen", Until},
    {"gone", "NAME [S]", "runs frames until it cannot be seen", Gone},
    {"tap", "NAME | X Y", "fails on a covered or disabled widget", Tap},
    {"drag", "FROM TO [S]", "each is a NAME or X Y; the press first rests for S seconds", Drag},
    {"scroll", "NAME", "brings it into view in its list", Scroll},
    {"type", "TEXT", "types into the text field that was tapped", Type},
    {"key", "KEY [N]",
     "presses backspace, delete, home, end, enter, escape, tab, shift+tab, space, up, down or a, s, d, f, N times",
     PressKey},
    {"hold", "KEY", "holds a key down until it is released", HoldKey},
    {"release", "KEY", "lets a held key come up", ReleaseKey},
    {"expect", "NAME [TEXT]", "it is visible, and it or a label in it shows just that text", Expect},
    {"absent", "NAME", "it is not visible", Absent},
    {"blocked", "NAME", "it is visible, but covered or disabled", Blocked},
    {"fits", "[NAME...]",
     "no visible label overflows, shows a localisation key or, but within those named, shrank below the body text",
     Fits},
    {"tree", "", "prints what is visible, with name, rectangle and text", Tree},
    {"shot", "FILE.png", "saves the frame", Shot},
    {"gallery", "", "opens a page with one of every widget", Gallery},
    {"clock", "HOURS", "moves the calendar", MoveClock},
    {"away", "S", "goes to the background and returns S seconds later", Away},
    {"restart", "[OPTIONS]", "quits and starts again, with those options changed", Restart},
    {"fail", "SERVICE", "makes a stand-in refuse its requests, also after a restart", FailService},
    {"hang", "SERVICE", "makes it keep them unanswered", HangService},
    {"restore", "SERVICE", "makes it work again", RestoreService},
    {"config", "KEY VALUE...", "is the remote configuration from the next restart on", Config},
    {"events", "ROWS",
     "fills the events service with a running event of each type, whose boards hold ROWS others, and an ended one "
     "that the player came third in",
     Events},
    {"ban", "", "bans the signed-in account, which finds out at its next sign-in", Ban},
    {"database", "PATH KEY VALUE...",
     "writes those values below that node of the backend, as an operator would; {uid} in the path is the signed-in "
     "player's user id",
     WriteToDatabase},
    {"put", "PATH JSON", "sets that node of the backend to the JSON, numbers as numbers; {uid} as for database",
     PutIntoDatabase},
    {"census", "[S] [NAME...]",
     "taps each button a finger would reach, each in a fresh game that the lines since the last start bring here, and "
     "fails on those after which nothing visible has changed in S seconds, but for the paths named, such as the tab "
     "of the page shown",
     Census},
    {"match", "MODE", "starts a pvp, pve, rogue or equality match from the menu, without a search", Match},
    {"autoplay", "on | off", "a bot plays the player's side, until the next restart", Autoplay},
    {"follow", "[S]", "waits for the tutorial's hand and taps where it points, or drags along its slide", Follow},
    {"tutorial_queue", "additional | daily_rewards", "queues that part of the tutorial, as the one before it would",
     QueueTutorial},
    {"monkey", "N [chaos] [home K] [trace]",
     "makes N random taps, double taps and drags; chaos mixes in restarts, clock moves both ways, time away and "
     "outages, and checks that no amount falls below zero and that the main menu stays within reach, every K "
     "gestures (250 unless told) and at the end; trace prints each change of the progress",
     Monkey},
    {"home", "[S]", "goes back to the main menu by the buttons that close or carry on, or fails", Home},
    {"progress", "", "prints the player's progress as one line of JSON", Progress},
    {"amounts", "[loaded]",
     "fails when an amount of the player's state is below zero, or so large that the next reward would overflow it, "
     "naming each; loaded, also when one lies outside the range that its saved record declares, as none may just "
     "after a load (play may take it beyond)",
     Amounts},
    {"records", "",
     "prints a line for each save file: its path, its member in the cloud's game, and its record as JSON with one "
     "entry in every list",
     Records},
    {"board", "MODE N",
     "reloads the live events: the running event of that mode has N rows, the player's too if posted", Board},
};

}  // namespace

void RunCommand(Playtest& game, std::string_view text) {
  ScriptLine line(text);
  // A line without words does nothing and is not added to the way.
  if (line.IsAtEnd()) return;
  const std::string name = line.Word();
  const Command* const command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) Fail("There is no command {} (see --help)", name);
  command->run(game, line);
  // Only the function knows how many words it takes, so this can be checked only after it has run.
  // "tap play now" taps play first and then fails on "now".
  if (!line.IsAtEnd()) Fail("Too many arguments for: {} {}", name, command->arguments);
  // What brings a fresh game back here. A restart begins the way anew; pictures and listings change nothing.
  static constexpr std::string_view kAside[] = {"restart", "census", "shot", "tree"};
  // Reached only when the command succeeded, since a failure throws before this. The text is kept
  // as written, so names are looked up again when the line is run in another game.
  if (std::ranges::find(kAside, name) == std::end(kAside)) game.way.emplace_back(text);
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    // Name and arguments are joined first so that the padding counts both: "tap NAME | X Y" has 14
    // characters and gets 14 spaces before its help.
    text += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
  }
  return text;
}
