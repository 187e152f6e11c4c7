#include "platform/local/local_connectivity.h"

#include <curl/curl.h>

#include "core/web_address.h"

namespace {

constexpr long kTimeLimitSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr long kOn = 1;

// Claiming every byte matters: curl takes a smaller count for a write error and would fail the
// transfer.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int ShouldGiveUp(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

bool CanGet(const std::string& address, std::stop_token stop) {
  const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
  if (!request) return false;
  curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, kOn);
  curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMostRedirects);
  // Without it a 404 or 500 would still count as online.
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, kOn);
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kTimeLimitSeconds);
  // Keeps curl from using signals for its timeouts, which do not mix with threads.
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, kOn);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Discard);
  // Curl calls the progress function only when this is off, and a nonzero return from that
  // function is what ends a slow fetch on a stop request.
  curl_easy_setopt(request.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(request.get(), CURLOPT_XFERINFOFUNCTION, ShouldGiveUp);
  curl_easy_setopt(request.get(), CURLOPT_XFERINFODATA, &stop);
  return curl_easy_perform(request.get()) == CURLE_OK;
}

}  // namespace

LocalConnectivity::LocalConnectivity(std::string address) : address_(std::move(address)) {
  if (!address_.empty() && !IsWebAddress(address_)) {
    throw std::invalid_argument("The probe address is not an http or https address: " + address_);
  }
}

void LocalConnectivity::Probe(Answer<bool> answer) {
  Enqueue([this, answer] {
    if (!IsWorking() || address_.empty()) return answer.Send(IsWorking());
    worker_.Run([address = address_, answer](std::stop_token stop) mutable -> Action {
      return [answer = std::move(answer), isOnline = CanGet(address, std::move(stop))] { answer.Send(isOnline); };
    });
  });
}
