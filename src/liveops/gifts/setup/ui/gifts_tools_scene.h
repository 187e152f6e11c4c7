#pragma once

class Node;

namespace PlayerRewards {

// The operators' gift tools, each in place of the game.
void BuildPlayersScene(Node& root);
void BuildGlobalScene(Node& root);

}  // namespace PlayerRewards
