#pragma once

#include <string>
#include <vector>

class Owner;

// The advertisements that a player chooses to watch for a reward.
class RewardedVideos {
 public:
  // Called on the main thread on a later frame, all but `OnRewardedVideoFinished`.
  class Listener {
   public:
    virtual void OnInitializationFinished(const std::vector<std::string>& errors) = 0;
    virtual void OnRewardedVideoLoaded(bool /*isPrecache*/) {}
    virtual void OnRewardedVideoFailedToLoad() {}
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    // Comes on a thread of the service, once for each video that was watched to its end.
    virtual void OnRewardedVideoFinished(double amount, const std::string& currency) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() {}

   protected:
    ~Listener() = default;
  };

  virtual ~RewardedVideos() = default;

  // The listener hears nothing once `owner` is gone.
  virtual void Initialize(const std::string& applicationKey, const Owner& owner, Listener& listener) = 0;
  // From now on the service keeps a video ready whenever it can.
  virtual void Cache() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// What the stand-in shows in place of a video. Confirm its prompt after `seconds`, or cancel it to close it early.
struct VideoPlaceholder {
  float seconds = 3;
};
