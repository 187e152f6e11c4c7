#include "app/main_scene.h"

void BuildLoadingScene(Node&) {
  // TODO(unbuilt)
}

void BuildMainScene(Node&) {
  // TODO(unbuilt)
}
