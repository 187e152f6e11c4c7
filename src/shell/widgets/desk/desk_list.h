#pragma once

#include "core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

class ScrollView;

// A list of a desk page: rows in a well that scrolls when they outgrow it.
class DeskList : public Image {
 public:
  DeskList();

  // Where the rows go.
  Column& Rows() const { return rows_; }
  void ScrollToTop();
  void ScrollToBottom();

 private:
  ScrollView& scroll_;
  Column& rows_;
};

// A window over a desk page, with a title, a close button and a body; closed until it is opened. Escape closes the
// front one.
class DeskWindow : public Widget {
 public:
  explicit DeskWindow(std::string_view titleKey);

  Column& Body() const { return body_; }
  Row& Actions() const { return actions_; }
  void Open();
  void Close();
  // A window of a few fields stands at the top of the page, only as high as they need.
  void SetPanelHeight(float height);

  Signal<> OnClosed;

 private:
  Image& panel_;
  Row& actions_;
  Column& body_;
};
