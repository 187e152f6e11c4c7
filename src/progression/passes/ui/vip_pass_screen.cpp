#include "progression/passes/ui/vip_pass_screen.h"

VIPPassScreen::VIPPassScreen() { name = "path_to_glory_screen"; }

void VIPPassScreen::ShowScreen() {}
void VIPPassScreen::UpdateScreen() {}
