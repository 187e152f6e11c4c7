#pragma once

class Node;

void BuildLoadingScene(Node& root);
void BuildMainScene(Node& root);
