#pragma once

#include "platform/device.h"
#include "platform/local/stand_in.h"

struct PlatformOptions;

// A desktop computer: it shares through the clipboard, and has nothing to vibrate.
class LocalDevice final : public Device, public StandIn {
 public:
  explicit LocalDevice(const PlatformOptions& options);

  std::string Language() const override;
  void Vibrate(int milliseconds) override;
  void OpenLink(const std::string& address) override;
  void Share(const std::string& text, const std::string& link, Answer<Result<std::string>> answer) override;

 private:
  std::string language_;
  std::function<void(const std::string&)> openLink_;
  std::function<void(const std::string&)> copyToClipboard_;
};
