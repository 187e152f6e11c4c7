#include "gamedata/save/save_controller.h"

#include "core/log.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "liveops/events/equality_data.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_data.h"
#include "platform/nrbf/nrbf.h"
#include "platform/platform.h"
#include "platform/reporting.h"
#include "progression/crafting/crafting_data.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quests_data.h"
#include "progression/rank/player_rank.h"
#include "services/analytics_controller.h"
#include "services/authentification.h"
#include "shop/daily_deals.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"
#include "shop/special_offer_data.h"
#include "shop/special_offers.h"

namespace {

// A cached copy could be older than what another device has played since.
constexpr auto dataSource = SavedGames::DataSource::NetworkOnly;
constexpr auto conflictStrategy = SavedGames::ConflictStrategy::MostRecentlySaved;

void OpenSavedGame(Answer<Result<SavedGames::Metadata>> answer) {
  Platform::Instance->savedGames.Open(SaveController::_cloudSaveName, dataSource, conflictStrategy, std::move(answer));
}

// Runs `step` and tells whether it worked. A failure is logged and goes to the crash reporter.
bool Attempt(std::string_view what, const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    const std::string message = fmt::format("[Save_Controller] {} failed: {}", what, error.what());
    Log::Error("{}", message);
    Platform::Instance->crashReporter.ReportException(message);
    return false;
  }
}

template <class Record>
std::shared_ptr<Record> Shared(Record record) {
  return std::make_shared<Record>(std::move(record));
}

// Absent when the scene has no such owner.
template <class Source>
auto SnapshotOf(const Source& owner) {
  return owner ? Shared(owner->GetSaveSnapshot()) : nullptr;
}

constexpr const char* kUnsentKey = "UnsentAfterCloudGame";
constexpr const char* kInStepKey = "InStepWithCloudGame";
// An upload whose answer has not come back may have reached the cloud all the same.
constexpr const char* kUploadingKey = "UploadingCloudGame";

// Writes the preferences only when the digest changes; an empty one removes the key.
void Remember(const char* key, const std::string& digest) {
  if (Preferences::GetString(key) == digest) return;
  if (digest.empty()) return Preferences::DeleteKey(key);
  Preferences::SetString(key, digest);
}

// Services may pad what they store with zeros.
std::string DigestOf(std::string_view content) {
  while (!content.empty() && content.back() == '\0') content.remove_suffix(1);
  std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a.
  for (const char byte : content) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return fmt::format("{:016x}-{}", hash, content.size());
}

}  // namespace

const ResetEachRun SaveController::reset_(SaveData, _saveScheduled, requests_, cloudDigest_);

SaveController::SaveController() : hadStoredGame_(LocalSaveManager::Exists(LocalSaveManager::GeneralPath)) {
  if (LocalSaveManager::HasFoundDamage) OnDamageFound();
  LocalSaveManager::OnDamageFound.Connect(*this, &SaveController::OnDamageFound);
}

// A record that starts from its defaults follows no cloud game, whether or not its owner saves it with an upload:
// unless a read has settled the state, the next one must bring the cloud's whole game back.
void SaveController::OnDamageFound() {
  if (areUploadsHeld_ || !Authentification::Authenticated) ForgetMarks();
}

void SaveController::ScheduleSave() {
  _saveScheduled = true;
  ++requests_;
  if (Instance && Authentification::Authenticated && !Instance->areUploadsHeld_) {
    NoteUnsentAfter(cloudDigest_);
  } else if (Preferences::GetString(kUnsentKey).empty()) {
    // Before a read has settled the state, or in a run without one, the files go on from the game that they were last
    // in step with: the start's own payments, or what is played while the cloud is out of reach.
    NoteUnsentAfter(Preferences::GetString(kInStepKey));
  }
}

// The state is now the read's game with whatever is still due: no mark of an earlier game or upload outlives it.
void SaveController::ReleaseUploads() {
  Instance->areUploadsHeld_ = false;
  NoteUnsentAfter(_saveScheduled ? cloudDigest_ : "");
  NoteInStepWith(cloudDigest_);
  Preferences::DeleteKey(kUploadingKey);
}

void SaveController::ForgetMarks() {
  NoteUnsentAfter("");
  NoteInStepWith("");
  Preferences::DeleteKey(kUploadingKey);
}

void SaveController::NoteInStepWith(const std::string& cloudDigest) { Remember(kInStepKey, cloudDigest); }

void SaveController::NoteUnsentAfter(const std::string& cloudDigest) { Remember(kUnsentKey, cloudDigest); }

bool SaveController::KeepsLocalOver(const std::string& cloudContent) const {
  const std::string unsentAfter = Preferences::GetString(kUnsentKey);
  const std::string cloud = DigestOf(cloudContent);
  const bool follows = unsentAfter == cloud || Preferences::GetString(kUploadingKey) == cloud;
  return !unsentAfter.empty() && follows && hadStoredGame_ && !LocalSaveManager::HasFoundDamage;
}

void SaveController::OnEndOfFrame() {
  const bool mustWait = Authentification::Authenticated && (_saveInProcess || areUploadsHeld_);
  if (!mustWait && std::exchange(_saveScheduled, false)) Save();
}

void SaveController::Save() {
  Log::Info("[Save_Controller_Save]");
  if (!Authentification::Authenticated) return;
  _saveInProcess = true;
  OpenSavedGame({*this, &SaveController::OnSaveResponse});
}

void SaveController::OnSaveResponse(const Opened& game) {
  if (!game) {
    _saveInProcess = false;
    return Log::Error("[Save_Controller_OnSaveResponse]: Error! ({})", game.Error());
  }
  Log::Info("[Save_Controller_OnSaveResponse]: Success!");
  _saveInProcess = Attempt("The upload", [&] {
    const AllSaveData snapshot = CollectAllData();
    requestsCarried_ = requests_;
    Log::Info("[Save_Controller_OnSaveResponse]: RawData. Rank. Points: {}. Max: {}", snapshot.RatingPoints,
              snapshot.MaxRaitngPoints);
    std::string bytes = ToNrbf(snapshot, kLibrary);
    uploadDigest_ = DigestOf(bytes);
    Preferences::SetString(kUploadingKey, uploadDigest_);
    Platform::Instance->savedGames.Commit(*game, std::move(bytes), {*this, &SaveController::SaveCallback});
    Log::Info("[Save_Controller_OnSaveResponse_UpdateCommited]");
  });
}

// The marks move on before the upload's own goes, so that a kill between them still finds the game in the cloud.
void SaveController::SaveCallback(const Result<>& status) {
  _saveInProcess = false;
  // A failed answer may come from an upload that landed all the same, so it stays named until the next one.
  if (!status) return Log::Error("[Save_Controller_SaveCallback]: Data saved to cloud error! ({})", status.Error());
  Log::Info("[Save_Controller_SaveCallback]: Data saved to cloud successfully!");
  cloudDigest_ = uploadDigest_;
  NoteUnsentAfter(requests_ == requestsCarried_ ? "" : cloudDigest_);
  NoteInStepWith(cloudDigest_);
  Preferences::DeleteKey(kUploadingKey);
}

AllSaveData SaveController::CollectAllData() {
  Log::Info("[Save_Controller_CollectAllData]");
  AllSaveData all;
  all.VipPass = SnapshotOf(PlayerData::VIPPass);
  all.Stats = SnapshotOf(PlayerData::Stats);
  all.Timings = SnapshotOf(PlayerData::Timings);
  all.Frequencies = SnapshotOf(PlayerData::Frequencies);
  all.Quests = SnapshotOf(PlayerData::Quests);
  all.General = Shared(PlayerData::GetSaveSnapshot());
  all.Shop = SnapshotOf(DailyDeals::Instance);
  if (const auto offers = SpecialOffers::CloudSnapshot()) all.Offers = Shared(*offers);
  all.StarterPackOffer = Shared(SpecialOfferStartPackData::GetSaveSnapshot());
  all.StarterPackPromo = Shared(PromotionPacksData::GetSaveSnapshot());
  all.DailyRewards = SnapshotOf(DailyRewards::DailyRewardsManager::Instance);
  all.Purchases = SnapshotOf(PlayerData::Purchases);
  all.Crafting = SnapshotOf(PlayerData::Crafting);
  all.SeasonPass = SnapshotOf(PlayerData::SeasonPass);
  all.Equality = SnapshotOf(PlayerData::Equality);
  all.Skills = SnapshotOf(PlayerData::Skills);
  all.RatingPoints = PlayerData::Rank->Points;
  all.MaxRaitngPoints = PlayerData::Rank->MaxEarnedPoints;
  return all;
}

void SaveController::Load(LoadReason reason) {
  Log::Info("[Save_Controller_Load] Reason: {}", static_cast<int>(reason));
  Instance->_loadReason = reason;
  if (!Authentification::Authenticated) return;
  Log::Info("[Save_Controller_Load] Authenticated");
  Instance->areUploadsHeld_ = true;
  OpenSavedGame({*Instance, &SaveController::OnLoadResponse});
}

void SaveController::OnLoadResponse(const Opened& game) {
  if (!game) {
    Log::Error("[Save_Controller_OnLoadResponse]: Error! ({})", game.Error());
    return OnReadFailed();
  }
  Log::Info("[Save_Controller_OnLoadResponse]: Success!");
  const Action read = [&] { Platform::Instance->savedGames.Read(*game, {*this, &SaveController::LoadCallback}); };
  if (!Attempt("Starting the read", read)) return OnReadFailed();
  Log::Info("[Save_Controller_OnLoadResponse]: Binary Read Started!");
}

void SaveController::LoadCallback(const Result<std::string>& content) {
  if (!content) {
    Log::Error("[Save_Controller_LoadCallback]: Data load from cloud error! ({})", content.Error());
    return OnReadFailed();
  }
  Log::Info("[Save_Controller_LoadCallback]: Data loaded from cloud succesfully!");
  std::shared_ptr<AllSaveData> snapshot;
  const Action decode = [&] {
    snapshot = Shared(FromNrbf<AllSaveData>(*content));
    FitToRanges(*snapshot);
  };
  // What cannot be decoded may be replaced, but only once a copy of it is safe.
  const Action keepCopy = [&] { LocalSaveManager::KeepDamaged(_cloudSaveName, *content); };
  if (content->empty() || Attempt("Decoding the snapshot", decode) || Attempt("Copying the snapshot", keepCopy)) {
    // The offers' file is read only when the shop first needs it: read it now, so that damage in it counts too.
    static_cast<void>(SpecialOffers::CloudSnapshot());
    const bool keepsLocal = KeepsLocalOver(*content);
    cloudDigest_ = DigestOf(*content);
    ApplyCloudData(std::move(snapshot), keepsLocal);
  } else {
    OnReadFailed();
  }
}

void SaveController::ApplyCloudData(std::shared_ptr<AllSaveData> snapshot, bool keepsLocal) {
  Log::Info("[Save_Controller_ApplyCloudData]");
  SaveData = std::move(snapshot);
  if (SaveData) {
    Log::Info("[Save_Controller_ApplyCloudData] Rank. Points: {}. Max: {}.", SaveData->RatingPoints,
              SaveData->MaxRaitngPoints);
  }
  if (_loadReason == LoadReason::Settings) return OnReadForSettings.Raise(SaveData != nullptr);

  Log::Info("[Save_Controller_ApplyCloudData] Reason: {}", static_cast<int>(_loadReason));
  AnalyticsController::OnCloudSaveLoaded();
  if (SaveData && keepsLocal) {
    Log::Info("[Save_Controller_ApplyCloudData] The local data is newer");
    PlayerData::CastOnDataLoadedEvent();
    ScheduleSave();
  } else if (SaveData) {
    Log::Info("[Save_Controller_ApplyCloudData] Data Exists");
    ForgetMarks();
    PlayerData::Load(*SaveData);
  } else {
    Log::Info("[Save_Controller_ApplyCloudData] Data Not Exists");
    PlayerData::CastOnDataLoadedEvent();
    ScheduleSave();
  }
  // Last, so that a load that broke off half-way is not uploaded.
  ReleaseUploads();
}

void SaveController::OnReadFailed() const {
  Authentification::Authenticated = false;
  if (_loadReason == LoadReason::Settings) return Authentification::OnManualSignInFailed.Raise();
  Log::Info("[Save_Controller_UseLocalData]");
  PlayerData::CastOnDataLoadedEvent();
}
