#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The red badge that counts what is new. It shows only while its number is above 0.
class NumberPanel : public Image {
 public:
  NumberPanel();

  void SetNumber(int number);

  Label& numberText;

 private:
  void OnStart() override;

  bool isInitialized = false;
};
