#pragma once

class Node;

namespace EventsSetup {

// The events setup tool in place of the game: its own backend start, its screen and nothing of the game's flow.
void BuildScene(Node& root);

}  // namespace EventsSetup
