#include "platform/local/local_device.h"

#include <SDL.h>
#include <boost/algorithm/string/case_conv.hpp>

#include "core/log.h"
#include "core/web_address.h"
#include "platform/platform_options.h"

namespace {

std::string SystemLanguage() {
  // SDL gives the whole list as one block, ended by an entry without a language, so one SDL_free
  // is enough.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "";
}

}  // namespace

LocalDevice::LocalDevice(const PlatformOptions& options)
    : language_(options.language), openLink_(options.openLink), copyToClipboard_(options.copyToClipboard) {}

std::string LocalDevice::Language() const {
  const std::string code = language_.empty() ? SystemLanguage() : language_;
  // "pt_BR.UTF-8" gives "pt", and a code without any of these marks is kept whole.
  return boost::to_lower_copy(code.substr(0, code.find_first_of("_-.")));
}

void LocalDevice::Vibrate(int milliseconds) { Log::Info("[Device] Vibrates for {} ms", milliseconds); }

void LocalDevice::OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) return Log::Error("[Device] Refused to open \"{}\": not an http(s) address", address);
  Log::Info("[Device] Opens {}", address);
  if (openLink_) openLink_(address);
}

void LocalDevice::Share(const std::string& text, const std::string& link, Answer<Result<std::string>> answer) {
  Enqueue(std::move(answer), [this, message = text + ' ' + link] {
    Log::Info("[Device] Shares \"{}\"", message);
    if (copyToClipboard_) copyToClipboard_(message);
    return std::string("Clipboard");
  });
}
