#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/scroll_view.h"
#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "support/backend_nodes.h"

// One of the operators' tools in place of the game, on a backend whose nodes each test lays out and reads back.
class ToolTest : public testing::Test, public HeadlessRun {
 protected:
  explicit ToolTest(std::string_view tool) : HeadlessRun(OptionsFor(tool)) {}

  void TearDown() override { Close(); }

  static DatabaseReference Ref(std::string_view path) { return BackendNode(path); }
  void Put(std::string_view path, std::string_view json) { PutNode(*this, path, json); }
  // As a player's drag would, so that a widget below the fold can be tapped.
  void ScrollTo(std::string_view path) {
    auto* const widget = dynamic_cast<Widget*>(FindUnclipped(path));
    ASSERT_NE(widget, nullptr) << path;
    for (Node* above = widget->Parent(); above; above = above->Parent()) {
      if (auto* const view = dynamic_cast<ScrollView*>(above)) view->SetOffset(view->OffsetOf(*widget, Align::Center));
    }
    Frames();
  }
  DatabaseValue Read(std::string_view path) { return ReadNode(*this, path); }

 private:
  static RunOptions OptionsFor(std::string_view tool) {
    RunOptions options;
    options.game.tool = std::string(tool);
    return options;
  }
};
