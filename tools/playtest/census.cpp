#include "playtest/census.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/ui/controls/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "harness/scene_search.h"
#include "platform/local/stand_in.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

namespace {

// Long enough for a window to open after its animation or a request to the stand-ins to be answered.
constexpr float kSettleSeconds = 0.6f;

// A button by what a player sees: its path, and which of the visible ones of that path it is.
struct Button {
  std::string path;
  int occurrence = 0;

  std::string Name() const { return occurrence == 0 ? path : fmt::format("{}#{}", path, occurrence + 1); }
};

std::vector<std::pair<Button, Vec2>> ReachableButtons() {
  std::vector<std::pair<Button, Vec2>> buttons;
  std::map<std::string, int> seen;
  for (const VisibleNode& visible : VisibleNodes()) {
    if (!IsPressable(*visible.node)) continue;
    const auto point = PointReaching(visible);
    if (!point) continue;
    std::string path = PathOf(*visible.node);
    const int occurrence = seen[path]++;
    buttons.push_back({{std::move(path), occurrence}, *point});
  }
  return buttons;
}

// What the scene shows, a line a node: where it is, and then what it shows and whether a finger reaches it.
using Scene = std::multiset<std::string>;

constexpr char kPlaceEnd = '|';

Scene Look() {
  Scene scene;
  for (const VisibleNode& visible : VisibleNodes()) {
    Node& node = *visible.node;
    std::string line = fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}", PathOf(node), visible.rect.min.x,
                                   visible.rect.min.y, visible.rect.Size().x, visible.rect.Size().y, kPlaceEnd);
    if (IsPressable(node)) line += PointReaching(visible) ? " tappable" : " blocked";
    if (const auto* const image = dynamic_cast<const Image*>(&node)) {
      const Color& tint = image->color;
      line += fmt::format(" {}{} {:.2f},{:.2f},{:.2f},{:.2f}", image->GetPicture().ToText(),
                          image->paint.grey ? " grey" : "", tint.r, tint.g, tint.b, tint.a);
    }
    if (const auto* const label = dynamic_cast<const Label*>(&node)) line += fmt::format(" {:?}", label->Text());
    // A field that was tapped shows its caret.
    if (const auto* const field = dynamic_cast<const TextInput*>(&node); field && field->HasFocus()) line += " typing";
    scene.insert(std::move(line));
  }
  return scene;
}

std::string PlaceOf(const std::string& line) { return line.substr(0, line.find(kPlaceEnd)); }

// The lines that are in one scene and not in the other.
std::vector<std::string> Differences(const Scene& before, const Scene& after) {
  std::vector<std::string> differences;
  std::ranges::set_symmetric_difference(before, after, std::back_inserter(differences));
  return differences;
}

// A name matches the path or its last steps; one that ends in * also matches a last step that begins so.
bool Matches(const std::string& path, std::string name) {
  const bool isPrefix = name.ends_with('*');
  if (isPrefix) name.pop_back();
  for (std::size_t step = 0; step != std::string::npos; step = path.find('/', step)) {
    if (path[step] == '/') ++step;
    const std::string_view tail = std::string_view(path).substr(step);
    if (isPrefix ? tail.starts_with(name) && tail.find('/', name.size()) == std::string_view::npos : tail == name) {
      return true;
    }
  }
  return false;
}

class Census {
 public:
  Census(Playtest& game, float seconds, const std::vector<std::string>& idleOnPurpose)
      : game_(game), seconds_(seconds), idleOnPurpose_(idleOnPurpose), options_(game.options), way_(game.way) {}

  void Take() {
    const auto buttons = ReachableButtons();
    FindWhatChangesByItself();
    std::vector<std::string> idle;
    int tapped = 0;
    for (const auto& [button, point] : buttons) {
      if (IsIdleOnPurpose(button)) continue;
      ++tapped;
      if (!Changes(button)) idle.push_back(button.Name());
    }
    // The script goes on from here, in its own data folder.
    BackToFreshState(/*inOwnFolder=*/true);
    game_.way = way_;
    game_.options = options_;
    fmt::print("{} buttons, {} tapped, {} do nothing{}\n", buttons.size(), tapped, idle.size(),
               idle.empty() ? "" : ":");
    for (const std::string& name : idle) fmt::print("  {}\n", name);
    if (!idle.empty()) throw std::runtime_error(fmt::format("{} buttons do nothing", idle.size()));
  }

 private:
  bool IsIdleOnPurpose(const Button& button) const {
    return std::ranges::any_of(idleOnPurpose_, [&](const std::string& name) { return Matches(button.Name(), name); });
  }

  // Two games brought here and left alone. What shows differently at the end is rolled anew at each start; what
  // changes in one of them while it waits is a timer or an animation. Neither is a sign of a tap.
  void FindWhatChangesByItself() {
    const auto [before, after] = LookBeforeAndAfter(std::nullopt);
    untouched_ = StillRunning(after);
    for (const std::string& line : Differences(before, untouched_)) changing_.insert(PlaceOf(line));
    const int requests = requests_;
    for (const std::string& line : Differences(untouched_, StillRunning(LookBeforeAndAfter(std::nullopt).second))) {
      rolled_.insert(PlaceOf(line));
    }
    untouchedRequests_ = std::max(requests, requests_);
  }

  static Scene StillRunning(const std::optional<Scene>& scene) {
    if (!scene) throw std::runtime_error("The game quit while it was left alone");
    return *scene;
  }

  // In a fresh game, what shows before and after the tap. After is none when the game has quit.
  std::pair<Scene, std::optional<Scene>> LookBeforeAndAfter(const std::optional<Button>& button) {
    BackToFreshState();
    Scene before = Look();
    const int requestsBefore = StandIn::RequestsMade();
    // Also when the tap closes the game.
    const auto countRequests = [&] { requests_ = StandIn::RequestsMade() - requestsBefore; };
    try {
      if (button) {
        const auto point = FindAgain(*button);
        if (!point) throw std::runtime_error(fmt::format("{} is not there in a fresh game", button->Name()));
        game_.Tap(*point);
      } else {
        game_.Frames(2);  // As long as a tap takes.
      }
      game_.Wait(seconds_);
    } catch (const HeadlessRun::QuitError&) {
      countRequests();
      return {std::move(before), std::nullopt};
    }
    countRequests();
    if (game_.HasQuit()) return {std::move(before), std::nullopt};
    return {std::move(before), Look()};
  }

  bool Changes(const Button& button) {
    *linksOpened_ = 0;
    const auto [before, after] = LookBeforeAndAfter(button);
    // It closed the game, opened a page in the browser, or asked more of the backend than a game left alone does.
    if (!after || *linksOpened_ > 0 || requests_ > untouchedRequests_) return true;
    const auto isSign = [&](const std::string& line) {
      return !changing_.contains(PlaceOf(line)) && !rolled_.contains(PlaceOf(line));
    };
    // What is rolled at the start still shows a tap that changes it from what it was.
    const auto isSignHere = [&](const std::string& line) { return !changing_.contains(PlaceOf(line)); };
    return std::ranges::any_of(Differences(untouched_, *after), isSign) ||
           std::ranges::any_of(Differences(before, *after), isSignHere);
  }

  std::optional<Vec2> FindAgain(const Button& button) const {
    for (const auto& [found, point] : ReachableButtons()) {
      if (found.path == button.path && found.occurrence == button.occurrence) return point;
    }
    return std::nullopt;
  }

  // The data folder as it was at the last start, in a new folder unless told otherwise, the options and the seeds of
  // that start, and the lines of the script since then.
  void BackToFreshState(bool inOwnFolder = false) {
    game_.options = game_.startOptions;
    if (!inOwnFolder) game_.options.game.dataDir += fmt::format("_census_{}", game_.Starts());
    const auto seedShift = game_.startsBefore - game_.Starts();
    if (const auto seed = game_.options.game.seed) game_.options.game.seed = *seed + seedShift;
    if (!inOwnFolder) game_.options.game.platform.openLink = [links = linksOpened_](const std::string&) { ++*links; };
    game_.Close();
    std::filesystem::remove_all(game_.DataPath());
    if (std::filesystem::exists(game_.startData)) {
      std::filesystem::copy(game_.startData, game_.DataPath(), std::filesystem::copy_options::recursive);
    }
    game_.Open();
    for (const std::string& line : way_) RunCommand(game_, line);
    game_.Wait(kSettleSeconds);
  }

  Playtest& game_;
  float seconds_;
  const std::vector<std::string>& idleOnPurpose_;
  const RunOptions options_;
  const std::vector<std::string> way_;
  Scene untouched_;
  int untouchedRequests_ = 0;
  // Made to the stand-ins in the last game, from the tap on.
  int requests_ = 0;
  std::set<std::string> changing_;
  std::set<std::string> rolled_;
  // Shared with the games that count it, which may outlive the census.
  std::shared_ptr<int> linksOpened_ = std::make_shared<int>(0);
};

}  // namespace

void TakeButtonCensus(Playtest& game, float seconds, const std::vector<std::string>& idleOnPurpose) {
  Census(game, seconds, idleOnPurpose).Take();
}
