#pragma once

class Node;
struct Options;

// The two scenes of the game. The loading scene asks for the main one when its logo has been shown.
void BuildLoadingScene(Node& root, const Options& options);
void BuildMainScene(Node& root, const Options& options);
