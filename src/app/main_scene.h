#pragma once

class Node;

// The two scenes of the game. The loading scene asks for the main one when its logo has been shown.
void BuildLoadingScene(Node& root);
void BuildMainScene(Node& root);
