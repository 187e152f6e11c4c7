#pragma once

#include "shell/widgets/custom_ui_button.h"

class Label;
class LocalizedText;
class Row;
class TimerPanel;

// The season pass's moneybox: the stars in it, and when it gets more.
class MoneyBoxPanel : public CustomUIButton {
 public:
  MoneyBoxPanel();

  void Refresh();

 private:
  Row& row_;
  Label& _moneyBoxProgress;
  LocalizedText& full_;
  Label& _moneyBoxStatusText;

 public:
  TimerPanel& _moneyBoxTimer;
};
