/*
 * Plays the part of a video service by telling one listener what happens, with a placeholder as
 * the video. Initialize stores the listener that the other calls report to, so it has to come
 * first. All news goes through Later, and loading and showing look at the outage only when their
 * turn comes.
 */
#include "platform/local/local_rewarded_videos.h"

#include <future>

void LocalRewardedVideos::Initialize(const std::string&, const Owner& owner, Listener& listener) {
  listener_ = &listener;
  listenerLife_ = owner.CurrentLife();
  Later([this](Listener& told) {
    told.OnInitializationFinished(IsWorking() ? std::vector<std::string>() : std::vector{Outage().reason});
  });
}

void LocalRewardedVideos::Cache() {
  Later([this](Listener& listener) {
    // Set even during an outage, so a video counts as loaded once the outage ends, without another
    // Cache.
    isCaching_ = true;
    IsWorking() ? listener.OnRewardedVideoLoaded(false) : listener.OnRewardedVideoFailedToLoad();
  });
}

void LocalRewardedVideos::Show() {
  Later([this](Listener& listener) {
    if (!IsLoaded()) return listener.OnRewardedVideoShowFailed();
    listener.OnRewardedVideoShown();
    placeholder.Open({}, [this](bool isWatched) { OnPlaceholderClosed(isWatched); });
  });
}

void LocalRewardedVideos::OnPlaceholderClosed(bool isWatched) {
  Later([isWatched](Listener& listener) {
    // From another thread, as a real service does it. Waiting for that thread keeps the listener alive meanwhile.
    if (isWatched) std::async(std::launch::async, [&] { listener.OnRewardedVideoFinished(1, "reward"); }).get();
    // Comes after the reward, since the wait above ends only when OnRewardedVideoFinished has
    // returned.
    listener.OnRewardedVideoClosed(isWatched);
  });
}

void LocalRewardedVideos::Later(std::function<void(Listener&)> news) {
  Enqueue([this, news = std::move(news)] {
    // Two lives are checked when the post runs: that of this object, which the inner lambda uses,
    // and that of the listener's owner.
    MainThread::Post(lifetime_.WhileAlive([this, news] {
      if (listenerLife_.IsAlive()) news(*listener_);
    }));
  });
}
