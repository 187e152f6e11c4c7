#pragma once

#include <memory>

#include "engine/ui/layout.h"

class CardData;
class CopiesBar;
class FramedPortrait;
class HeroData;
class Label;

// The likeness of a tile that follows the finger. The pointer passes through it, to the slots below.
class DraggingImage : public Column {
 public:
  bool IsDragging() const { return IsActive(); }

  void OnDraggingEnabled();
  void OnDrag();
  // Hides it and tells the page, if it was being dragged.
  void OnEndDrag();

 protected:
  DraggingImage();

  Label& caption_;
  FramedPortrait& portrait;
  CopiesBar& upgradeFill;

 private:
  using Column::OnDrag;
  using Column::OnEndDrag;

  virtual void ReportDrop() = 0;
};

class MenuDraggingCard final : public DraggingImage {
 public:
  void SetData(std::shared_ptr<CardData> card);

 private:
  void ReportDrop() override;

  std::shared_ptr<CardData> cardData;
};

class MenuDraggingHero final : public DraggingImage {
 public:
  void SetData(std::shared_ptr<HeroData> hero);

 private:
  void ReportDrop() override;

  std::shared_ptr<HeroData> heroData;
};
