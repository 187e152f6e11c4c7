#pragma once

#include <string>

#include "engine/scene/component.h"

// Answers every press, wherever it lands, with one or two particle effects at its own node.
class Pres final : public Component {
 public:
  explicit Pres(std::string effect, std::string secondEffect = {})
      : press(std::move(effect)), press2(std::move(secondEffect)) {}

 private:
  void OnUpdate() override;
  void Spawn(const std::string& effect);

  std::string press;
  std::string press2;
};
