#pragma once

#include "core/math.h"
#include "engine/scene/component.h"

class CollectionTile;
class MenuCard;
class MenuHero;

// Turns a press that rests on a tile into a drag, and follows that until the pointer is lifted or lost.
class DraggingSubject : public Component {
 public:
  // The drag starts with the press.
  bool InstantDragging = false;

 protected:
  explicit DraggingSubject(CollectionTile& tile);

 private:
  // What the collection page is told.
  virtual void ReportStart() = 0;
  virtual void ReportDrag() = 0;
  virtual void ReportEnd() = 0;

  void OnDisable() override;
  void Press(Vec2 point);
  Routine Hold(Vec2 touchPosition);
  void EnableDragging();
  Routine FollowDrag();
  void EndDrag();

  RoutineHandle delayCor;
  RoutineHandle drag_;
  bool isDragging = false;
};

class MenuCardDraggingSubject final : public DraggingSubject {
 public:
  explicit MenuCardDraggingSubject(MenuCard& tile);

 private:
  void ReportStart() override;
  void ReportDrag() override;
  void ReportEnd() override;

  MenuCard& menuCard;
};

class MenuHeroDraggingSubject final : public DraggingSubject {
 public:
  explicit MenuHeroDraggingSubject(MenuHero& tile);

 private:
  void ReportStart() override;
  void ReportDrag() override;
  void ReportEnd() override;

  MenuHero& menuHero;
};

// These make a tile a slot of the deck, into which another can be dropped or tapped.
class MenuCardSwappingSubject final : public Component {
 public:
  explicit MenuCardSwappingSubject(MenuCard& menuCard);
};

class MenuHeroSwappingSubject final : public Component {
 public:
  explicit MenuHeroSwappingSubject(MenuHero& menuHero);
};
