#pragma once

#include <memory>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "liveops/setup/template.h"
#include "platform/answer.h"
#include "platform/database/database_reference.h"

namespace EventsSetup {

// The data side of the events setup tool. It starts the backend by itself, without signing in, reads every event
// template at once, keeps the operator's edits in memory as new, modified and deleted templates, and sends them all
// in one push, after which it reads everything again.
class EventsSetupManager final : public Component, public Single<EventsSetupManager> {
 public:
  using TemplateList = std::vector<std::shared_ptr<Template>>;

  // A read has begun, and has ended (successfully or not).
  static inline Signal<> OnUpdateStart;
  static inline Signal<bool> OnUpdateEnd;
  // Every write of a push has answered: true when all of them succeeded.
  static inline Signal<bool> OnPushEnded;
  static inline DatabaseReference RootRef;
  static inline DatabaseReference TemplatesRef;

  void OnStart() override;

  // The defaults of a new template, under a new key; nothing is written before the push.
  std::shared_ptr<Template> CreateNewTemplate();
  std::shared_ptr<Template> DuplicateEvent(const Template& source);
  // A read template is removed at the push; a new one is forgotten at once.
  void DeleteTemplate(std::shared_ptr<Template> eventTemplate);
  // A free chest after the last band.
  std::shared_ptr<Template::Reward> CreateNewReward(const std::shared_ptr<Template>& eventTemplate);
  void DeleteReward(const std::shared_ptr<Template>& eventTemplate, const std::shared_ptr<Template::Reward>& reward);
  void OnTemplateChanged(const std::shared_ptr<Template>& eventTemplate) { OnTemplateModified(eventTemplate); }
  void OnRewardChanged(const std::shared_ptr<Template>& eventTemplate, const std::shared_ptr<Template::Reward>&) {
    OnTemplateModified(eventTemplate);
  }
  void OnTemplateModified(const std::shared_ptr<Template>& eventTemplate);

  // Writes every edit, then reads everything again at once. Does nothing unless the last read succeeded and no read
  // is running.
  void PushChanges();
  // Forgets every edit by reading again, under the same conditions.
  void DiscardChanges();
  void LoadEventsData();
  static void PrintPushResult(bool success);

  bool IsNew(const Template& eventTemplate) const;
  bool IsDeleted(const Template& eventTemplate) const;
  bool IsLoading() const { return updatingData; }
  bool IsLoaded() const { return dataLoaded; }

  TemplateList Templates;
  TemplateList NewTemplates;
  TemplateList DeletedTemplates;

 private:
  // The writes of one push that have not answered yet, and whether any of them failed.
  struct Push {
    int pending = 0;
    bool failed = false;
  };

  void OnDependenciesChecked(const Result<>& status);
  void OnTemplatesRead(const Result<DatabaseValue>& answer);
  Answer<Result<>> AnswerTo(const std::shared_ptr<Push>& push);

  TemplateList modifiedTemplates;
  bool updatingData = false;
  bool dataLoaded = false;
};

}  // namespace EventsSetup
