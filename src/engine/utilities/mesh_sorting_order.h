#pragma once

#include "engine/scene/node.h"

// Gives its node a sorting order as it starts, whatever the node was built with.
class MeshSortingOrder : public Component {
 public:
  explicit MeshSortingOrder(int sortingOrder) : _sortingOrder(sortingOrder) {}

 private:
  void OnStart() override { Host().sortingOrder = _sortingOrder; }

  int _sortingOrder;
};
