#pragma once

#include <memory>
#include <optional>

#include "core/handle.h"
#include "liveops/setup/template.h"
#include "liveops/setup/ui/setup_rows.h"
#include "shell/widgets/desk/desk_page.h"
#include "shell/widgets/desk/row_pool.h"

class DeskList;
class DeskSection;
class ScrollView;

namespace EventsSetup {

class EqualityDecksPool;
class EventsSetupManager;
class RogueLikeLeaderboard;
class TemplateDetails;

// The events setup tool's screen: the templates as read, the form of the selected one with its bands, and the
// buttons that push every edit at once or throw them all away. Edits stay in memory until the push.
class EventsSetupInterface final : public DeskPage {
 public:
  explicit EventsSetupInterface(EventsSetupManager& manager);
  ~EventsSetupInterface() override;

  void CreateNewTemplate();
  void CreateNewReward();
  void SelectTemplate(Rows::Template* row);
  void DuplicateTemplate(Rows::Template& row);
  void DeleteTemplate(Rows::Template& row);
  void DeleteReward(Rows::Reward& row);
  void OnTemplateDetailsChanged(const std::shared_ptr<Template>& changed);
  void OnRewardDetailsChanged(Rows::Reward& row);
  void OnDataLoadingStarted();
  void OnDataLoaded(bool success);
  void UpdateScreen();
  void UpdateDetails();
  // 1 is the top of the list and 0 its bottom.
  void SetTemplatesScrollVerticalPosition(float position);
  void SetRewardsScrollVerticalPosition(float position);

  // The template of the selected row; null when none is selected.
  std::shared_ptr<Template> SelectedData() const;

  Handle<Rows::Template> SelectedTemplate;

 private:
  void OnPushEnded(bool success);
  Rows::Template& TakeTemplateRow(const std::shared_ptr<Template>& shown, bool isNew);
  Rows::Reward& TakeRewardRow(const std::shared_ptr<Template>& owner, const std::shared_ptr<Template::Reward>& band,
                              bool isNew);

  EventsSetupManager& _manager;
  Widget& _loadingPanel;
  Row& _toolbar;
  DeskList& _templatesScroll;
  ScrollView& _detailsScroll;
  TemplateDetails& _details;
  DeskSection& _rewardsSection;
  EqualityDecksPool& _decksWindow;
  RogueLikeLeaderboard& _leaderboard;
  RowPool<Rows::Template> templates;
  RowPool<Rows::Reward> rewards;
  // How the push answered since the last read began: the status line keeps saying so once that read ends.
  std::optional<bool> pushSucceeded_;
};

}  // namespace EventsSetup
