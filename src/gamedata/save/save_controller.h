#pragma once

#include <memory>
#include <string>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/saved_games.h"

struct AllSaveData;

// Carries the player state to and from the cloud saved game, one upload at a time.
//
// The cloud game is never replaced unread: uploads are held until a read has settled which state the player goes on
// with. A read that fails settles nothing, and the run goes on as a guest's. A device that has saved progress since
// its last upload reached the cloud keeps that progress at the next start and sends it, rather than take the older
// game from the cloud, as long as the cloud still holds the very game that the progress followed (or the upload that
// was on its way when the game stopped) and the device's own files were read whole: a game killed between a save and
// its upload, before the start's read, or played while the cloud was out of reach, loses nothing, and the newer game of
// another device or account is still taken.
class SaveController final : public Component, public Single<SaveController> {
 public:
  // At start-up a snapshot replaces the local state at once; from the settings, the player chooses.
  enum class LoadReason { StartUp, Settings };

  SaveController();

  static constexpr const char* _cloudSaveName = "qtlnw_sv";
  // Stored snapshots name it, so it never changes.
  static constexpr const char* kLibrary = "Mergehold";

  // Asks for an upload at the end of the frame, of what has just been saved. A guest's request is dropped.
  static void ScheduleSave();
  // Does nothing for a guest. At start-up it always ends in `PlayerData::OnDataLoaded`.
  static void Load(LoadReason reason);
  // A read has settled the state: at start-up, or by the player's choice between the two after a read from the
  // settings.
  static void ReleaseUploads();
  // The files are about to take another game: no mark may point at the one that they held.
  static void ForgetMarks();
  // The whole player state as it stands, as an upload would send it.
  static AllSaveData CollectAllData();

  // With whether the cloud holds a snapshot.
  static inline Signal<bool> OnReadForSettings;
  // The last snapshot read from the cloud; null when there was none.
  static inline std::shared_ptr<AllSaveData> SaveData;

 private:
  using Opened = Result<SavedGames::Metadata>;

  void OnEndOfFrame() override;
  void OnDamageFound();
  void Save();
  void OnSaveResponse(const Opened& game);
  void SaveCallback(const Result<>& status);

  void OnLoadResponse(const Opened& game);
  void LoadCallback(const Result<std::string>& content);
  // At start-up the device's own state stays when `keepsLocal`.
  void ApplyCloudData(std::shared_ptr<AllSaveData> snapshot, bool keepsLocal);
  void OnReadFailed() const;
  // What the device has saved since its last upload is kept in the preferences, for it must outlive the run, as the
  // digest of the cloud game that it follows; empty when every save has reached the cloud.
  static void NoteUnsentAfter(const std::string& cloudDigest);
  // And of the cloud game that the device's files last matched, or went on from: at a read that settled the state and
  // at each upload.
  static void NoteInStepWith(const std::string& cloudDigest);
  bool KeepsLocalOver(const std::string& cloudContent) const;

  static const class ResetEachRun reset_;
  static inline bool _saveScheduled = false;
  // Counts the requests, so that an upload knows whether a save came after what it carries.
  static inline int requests_ = 0;
  int requestsCarried_ = 0;
  // Of the cloud game as this run last read or wrote it.
  static inline std::string cloudDigest_;
  std::string uploadDigest_;
  bool _saveInProcess = false;
  bool areUploadsHeld_ = true;
  // Whether the device held a game of its own when the run began: without one, such as a new player's before the end
  // of the first match, it has nothing to keep over the cloud's.
  bool hadStoredGame_ = false;
  LoadReason _loadReason = LoadReason::StartUp;
};
