#pragma once

#include "platform/local/stand_in.h"
#include "platform/prompt.h"
#include "platform/rewarded_videos.h"

// Shows a short placeholder in place of a video. During an outage no video is loaded.
class LocalRewardedVideos final : public RewardedVideos, public StandIn {
 public:
  void Initialize(const std::string& applicationKey, const Owner& owner, Listener& listener) override;
  void Cache() override;
  bool IsLoaded() const override { return isCaching_ && IsWorking() && !placeholder.IsOpen(); }
  void Show() override;

  Prompt<VideoPlaceholder> placeholder;

 private:
  // Runs `news` among the next frame's answers, if there is still a listener to tell.
  void Later(std::function<void(Listener&)> news);
  void OnPlaceholderClosed(bool isWatched);

  Listener* listener_ = nullptr;
  Life listenerLife_;
  bool isCaching_ = false;
  Owner lifetime_;
};
