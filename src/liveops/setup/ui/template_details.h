#pragma once

#include <memory>

#include "core/signal.h"
#include "engine/ui/layout.h"
#include "liveops/setup/template.h"

class DeskSection;
class Dropdown;
class TextInput;
class Toggle;

namespace EventsSetup {

// The form of the selected template. Every change goes straight into the template, tidied on the way: numbers that
// do not read become 0, the date stays within the calendar and always falls at 15:00 UTC.
class TemplateDetails final : public Column {
 public:
  TemplateDetails();

  // None hides the form.
  void UpdateDetails(std::shared_ptr<Template> shown);
  void UpdateInputs();
  void OnDataChanged();

  // Where the tool puts what only rogue-like and equality templates have.
  Widget& RogueLikeArea() const;
  Widget& EqualityArea() const;

  Signal<const std::shared_ptr<Template>&> OnTemplateDetailsChanged;

 private:
  void Watch(TextInput& input);

  DeskSection& _panel;
  TextInput* _name = nullptr;
  TextInput* _appVersion = nullptr;
  TextInput* _description = nullptr;
  TextInput* upcomingDescription = nullptr;
  Dropdown* _type = nullptr;
  TextInput* order = nullptr;
  Toggle* _isActive = nullptr;
  TextInput* _startDateDay = nullptr;
  TextInput* _startDateMonth = nullptr;
  TextInput* _startDateYear = nullptr;
  TextInput* _duration = nullptr;
  TextInput* _postDuration = nullptr;
  Toggle* _recreationEnabled = nullptr;
  TextInput* _recreationInterval = nullptr;
  DeskSection* rogueLikeDetails = nullptr;
  DeskSection* _equalityDetails = nullptr;
  TextInput* _equalityBasePrizeFund = nullptr;
  TextInput* _equalityParticipanceCost = nullptr;
  TextInput* _equalityGamesCount = nullptr;
  TextInput* _equalityGamesForAd = nullptr;
  TextInput* _equalityGamesForCrystals = nullptr;
  TextInput* _equalityGamesForCrystalsCost = nullptr;
  std::shared_ptr<Template> data;
  bool manualUpdate = false;
};

}  // namespace EventsSetup
