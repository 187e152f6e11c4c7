#pragma once

class Node;

// Puts the bench over the menu of a main scene that has just been built: the match bench, and the resource and chest
// panels.
void AddTestBench(Node& root);
