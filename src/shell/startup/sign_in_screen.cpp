/*
 * Builds a bottom panel with a hint and two buttons, and passes the player's choice to
 * Authentification. The screen keeps no state and does not wait for an outcome, so what follows a
 * tap is decided there.
 */
#include "shell/startup/sign_in_screen.h"

#include "engine/tween/tween.h"
#include "services/authentification.h"
#include "shell/widgets/buttons.h"

namespace {

constexpr float kPulseScale = 1.03f;
constexpr float kPulseTime = 0.7f;

}  // namespace

SignInScreen::SignInScreen() {
  auto& panel = Add<Image>(At::Bottom(640, kAuto).Offset(0, -28), "ui/panel");
  panel.SetPadding({44, Theme::kPanelPadding, 44, 38});
  auto& column = panel.Add<Column>(At::Top(kFill, kAuto), Theme::kMargin);
  auto& hint = column.Add<LocalizedText>(At::Size(kFill, 68).Named("hint"), "Sign_In_Hint_Key", Theme::kBody.Sized(26));

  auto& signIn = column.Add<TextButton>(At::Size(kFill, 116).Named("games_services"), Theme::kMainButton, "Sign_In_Key",
                                        Theme::kTitle.size);
  signIn.content.SetIcon("icons/cloud");
  // Only the content pulses, by 3 percent; the button widget itself is not scaled.
  Tween::Scale(signIn.content, kPulseScale, kPulseTime).Looped(Tween::kForever);
  // The hint can be captured by reference because it is a descendant of this screen, to which the
  // connection is bound as well.
  signIn.OnClick.Connect(*this, [&hint] {
    hint.Localize("Signing_In_Key");
    Authentification::Instance->GamesServicesClick();
  });

  column
      .Add<TextButton>(At::Size(420, Theme::kTouchSize).Named("play_as_guest"), Theme::kSelectButton,
                       "Play_As_Guest_Key", 30)
      .OnClick.Connect(*this, [] { Authentification::Instance->GuestClick(); });
}
