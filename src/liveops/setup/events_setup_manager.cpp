#include "liveops/setup/events_setup_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/reset_each_run.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace EventsSetup {
namespace {

const ResetEachRun reset(EventsSetupManager::RootRef, EventsSetupManager::TemplatesRef);

constexpr const char* kNewNameKey = "Name";
constexpr const char* kNewDescriptionKey = "Description";
constexpr std::int32_t kNewDuration = 7;  // Days.
constexpr const char* kNewRewardType = "CHEST_FREE";

bool Contains(const EventsSetupManager::TemplateList& list, const Template& eventTemplate) {
  return std::ranges::any_of(list, [&](const auto& listed) { return listed.get() == &eventTemplate; });
}

}  // namespace

void EventsSetupManager::OnStart() {
  Platform::Instance->backend.CheckDependencies({*this, &EventsSetupManager::OnDependenciesChecked});
}

// The database keeps nothing on the device, so there is no local persistence to switch off.
void EventsSetupManager::OnDependenciesChecked(const Result<>& status) {
  if (!status) {
    Log::Error("[EventsSetup] The backend's dependencies are not available: {}", status.Error());
    // Nothing is read, and the screen says so rather than waiting for a read.
    OnUpdateEnd.Raise(false);
    return;
  }
  RootRef = DatabaseReference(Platform::Instance->database);
  TemplatesRef = RootRef.Child("events_templates");
  LoadEventsData();
}

void EventsSetupManager::LoadEventsData() {
  updatingData = true;
  dataLoaded = false;
  OnUpdateStart.Raise();
  Templates.clear();
  NewTemplates.clear();
  DeletedTemplates.clear();
  modifiedTemplates.clear();
  TemplatesRef.Get({*this, &EventsSetupManager::OnTemplatesRead});
}

// A template that the tool cannot read is left out, so that it is never written back half understood.
void EventsSetupManager::OnTemplatesRead(const Result<DatabaseValue>& answer) {
  updatingData = false;
  if (!answer) {
    Log::Error("[EventsSetup] The templates could not be read: {}", answer.Error());
    OnUpdateEnd.Raise(false);
    return;
  }
  for (const auto& [id, node] : answer->Children()) {
    try {
      Templates.push_back(Template::Read(id, node));
    } catch (const std::exception& error) {
      Log::Error("[EventsSetup] The template {} is skipped: {}", id, error.what());
    }
  }
  dataLoaded = true;
  OnUpdateEnd.Raise(true);
}

std::shared_ptr<Template> EventsSetupManager::CreateNewTemplate() {
  auto made = std::make_shared<Template>();
  made->Id = TemplatesRef.Push().Key();
  made->NameKey = kNewNameKey;
  made->DescriptionKey = kNewDescriptionKey;
  made->IsActive = true;
  made->DurationInDays = kNewDuration;
  made->EventPostDuration = kNewDuration;
  NewTemplates.push_back(made);
  return made;
}

std::shared_ptr<Template> EventsSetupManager::DuplicateEvent(const Template& source) {
  auto copy = source.GetClone(TemplatesRef.Push().Key());
  NewTemplates.push_back(copy);
  return copy;
}

// By value: the template may be an element of the lists that the erasing moves.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void EventsSetupManager::DeleteTemplate(std::shared_ptr<Template> eventTemplate) {
  if (IsNew(*eventTemplate)) {
    std::erase(NewTemplates, eventTemplate);
    std::erase(modifiedTemplates, eventTemplate);
  } else if (!IsDeleted(*eventTemplate)) {
    DeletedTemplates.push_back(eventTemplate);
  }
}

std::shared_ptr<Template::Reward> EventsSetupManager::CreateNewReward(const std::shared_ptr<Template>& eventTemplate) {
  OnTemplateModified(eventTemplate);
  auto reward = std::make_shared<Template::Reward>(eventTemplate->GetPlaceForNextReward(), kNewRewardType, 1);
  eventTemplate->AddReward(reward);
  return reward;
}

void EventsSetupManager::DeleteReward(const std::shared_ptr<Template>& eventTemplate,
                                      const std::shared_ptr<Template::Reward>& reward) {
  OnTemplateModified(eventTemplate);
  eventTemplate->RemoveReward(reward);
}

void EventsSetupManager::OnTemplateModified(const std::shared_ptr<Template>& eventTemplate) {
  if (!Contains(modifiedTemplates, *eventTemplate)) modifiedTemplates.push_back(eventTemplate);
}

bool EventsSetupManager::IsNew(const Template& eventTemplate) const { return Contains(NewTemplates, eventTemplate); }

bool EventsSetupManager::IsDeleted(const Template& eventTemplate) const {
  return Contains(DeletedTemplates, eventTemplate);
}

// The result is logged once every write has answered, and it is a success only if all of them were.
Answer<Result<>> EventsSetupManager::AnswerTo(const std::shared_ptr<Push>& push) {
  ++push->pending;
  return {*this, [push](const Result<>& written) {
            if (!written) {
              Log::Error("[EventsSetup] A write failed: {}", written.Error());
              push->failed = true;
            }
            if (--push->pending == 0) PrintPushResult(!push->failed);
          }};
}

void EventsSetupManager::PushChanges() {
  if (updatingData || !dataLoaded) return;
  const auto push = std::make_shared<Push>();
  for (const auto& made : NewTemplates) TemplatesRef.Child(made->Id).Update(made->GetSaveData(true), AnswerTo(push));
  for (const auto& edited : modifiedTemplates) {
    if (IsDeleted(*edited) || IsNew(*edited)) continue;
    TemplatesRef.Child(edited->Id).Update(edited->GetSaveData(false), AnswerTo(push));
  }
  for (const auto& deleted : DeletedTemplates) TemplatesRef.Child(deleted->Id).Set(DatabaseValue(), AnswerTo(push));
  if (push->pending == 0) PrintPushResult(true);
  LoadEventsData();
}

void EventsSetupManager::DiscardChanges() {
  if (!updatingData && dataLoaded) LoadEventsData();
}

// Both lines go to the error level, so that an operator who watches only errors sees the outcome either way.
void EventsSetupManager::PrintPushResult(bool success) {
  OnPushEnded.Raise(success);
  if (success) {
    Log::Error("Данные отправлены успешно!");
  } else {
    Log::Error(
        "Данные не были отправлены на сервер! Возможно, вы забыли разрешить запись в правилах безопасности базы "
        "данных: раскомментируйте строку 53 на странице правил. Не забудьте в конце закомментировать ее обратно!");
  }
}

}  // namespace EventsSetup
