#pragma once

#include "core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "progression/passes/season_pass_content.h"

class Label;
class LocalizedText;

namespace SeasonPass::Creator {

// One season in the season creator's list: its key, name key, id, length, start and end, whether it runs, has ended
// or is new, with buttons to select, delete and duplicate it.
class SeasonInList final : public Widget {
 public:
  struct ClickEvent {
    SeasonInList& entry;
  };

  static constexpr float kHeight = 236;

  SeasonInList();

  void SetData(Content season, bool isNew);
  void UpdateData();
  // Marks the entry when that season is its own.
  void UpdateSelection(const Content* selected);

  void Select();
  void Delete();
  void Duplicate();

  Signal<const ClickEvent&> OnSelectClicked;
  Signal<const ClickEvent&> OnDeleteClicked;
  Signal<const ClickEvent&> OnDuplicateClicked;

  Content Season;
  bool isNew = false;

  Image& _panel;

 private:
  Column& lines_;
  Column& marks_;

 public:
  Label& _number;
  Label& _name;
  Label& _id;
  Label& _duration;
  Label& _start;
  Label& _end;
  Widget& _ongoing;
  Widget& _new;
  Widget& _ended;
  Color _defaultColor = Color::White();
  Color _selectedColor = Color::Hex(0xffe95c);
};

// The rest of the season creator: parts that hold nothing and do nothing yet.
class SeasonInfo final : public Component {};
class SeasonLevel final : public Component {};
class SeasonLevels final : public Component {};
class Manager final : public Component {};

}  // namespace SeasonPass::Creator
