#pragma once

#include "platform/answer.h"

// The odds and ends that the operating system does for the game.
class Device {
 public:
  virtual ~Device() = default;

  // A lower-case code without its country, such as "ja"; empty when the system does not say.
  virtual std::string Language() const = 0;
  virtual void Vibrate(int milliseconds) = 0;
  // In the system's browser. Anything but an http or https address is logged and refused.
  virtual void OpenLink(const std::string& address) = 0;
  // Answers with the name of what the player shared it through.
  virtual void Share(const std::string& text, const std::string& link, Answer<Result<std::string>> answer) = 0;
};
