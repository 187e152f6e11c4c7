#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "menus/tutorial/tutorial_popup.h"

// The steps of the first match, whose hand points into the field.

void TutorialPopup::Cast4Cards() {
  Advise(kMiddle, "Tutorial_Cast_4_Cards_Key");
  PointAt(TutorialElement::castCardBtn, -220);
}

void TutorialPopup::MergeCards() {
  // TODO(unbuilt)
}

void TutorialPopup::PowerUpCard() {
  // TODO(unbuilt)
}

void TutorialPopup::UseHeroSpell() {
  Advise(kMiddle, "Tutorial_Use_Hero_Spell_Key");
  PointAt(TutorialElement::hero, -136.58f);
}

void TutorialPopup::DestroyCard() {
  // TODO(unbuilt)
}
