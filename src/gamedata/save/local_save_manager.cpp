/*
 * Gathers the new content of files in `waiting_` and puts it on the disk one step at a time.
 * `Write` and `WritePreferences` fill the map, and `CommitStep` hands it to `PutInPlace`, at once
 * when no step is open. Several files go through the journal first, so that
 * `FinishInterruptedStep` can repeat their replacement in the next run. `Read` looks in `waiting_`
 * before the disk, and a record that it cannot load is marked as damaged and its file copied
 * aside.
 */
#include "gamedata/save/local_save_manager.h"

#include <algorithm>

#include "core/data_folder.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/save/save_journal.h"
#include "gamedata/save/string_extensions.h"

namespace {

namespace fs = std::filesystem;

fs::path FullPath(std::string_view path) {
  if (!DataFolder::Instance) throw std::logic_error("There is no data folder");
  return DataFolder::Instance->Path() / path;
}

// Earlier copies stay, and the same content is not kept twice however often the game starts on it. A file whose
// content cannot be had is moved out of the way instead.
void KeepCopy(const fs::path& file, const std::optional<std::string>& content) {
  // Takes the first free number unless an earlier copy matches. With other content in "damaged-1"
  // and no "damaged-2", the new copy becomes "damaged-2"; with the same bytes in "damaged-1",
  // nothing is written. Comparing sizes first spares reading copies of another length.
  for (int number = 1;; ++number) {
    const fs::path copy = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(copy)) return content ? WriteFileAtomically(copy, *content) : fs::rename(file, copy);
    if (content && fs::is_regular_file(copy) && fs::file_size(copy) == content->size() && ReadFile(copy) == *content) {
      return;
    }
  }
}

// The files that a step writes, and so the only ones that a journal may name.
bool IsStepPath(std::string_view path) {
  return path == LocalSaveManager::PreferencesPath ||
         std::ranges::find(LocalSaveManager::kRecordPaths, path) != LocalSaveManager::kRecordPaths.end();
}

std::optional<std::string> TryRead(const fs::path& file) {
  try {
    return ReadFile(file);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

const ResetEachRun LocalSaveManager::reset_(HasFoundDamage, damaged_, waiting_, onceWritten_, isInStep_, hasRecovered_);

bool LocalSaveManager::Exists(std::string_view path) {
  FinishInterruptedStep();
  std::error_code ignored;
  // A record that still waits counts as existing, even when its file was never written.
  return waiting_.contains(path) || fs::exists(FullPath(path), ignored);
}

void LocalSaveManager::BeginStep() {
  FinishInterruptedStep();
  isInStep_ = true;
}

bool LocalSaveManager::CommitStep() {
  isInStep_ = false;
  if (!waiting_.empty() && !PutInPlace(/*isJournalWritten=*/false)) return false;
  // The list is emptied before the first action runs, so an action that calls `OnceWritten` cannot
  // change the vector being walked.
  for (const Action& action : std::exchange(onceWritten_, {})) action();
  return true;
}

void LocalSaveManager::OnceWritten(Action action) {
  // Outside a step, something still waits only after a failed write; the action then joins the
  // queue for the next commit that succeeds.
  if (isInStep_ || !waiting_.empty()) return onceWritten_.push_back(std::move(action));
  action();
}

// A step of one record needs no journal: its own file is written whole or not at all. A journal that waits already
// is replaced, since it may hold a record that could not be put in place.
bool LocalSaveManager::PutInPlace(bool isJournalWritten) {
  const fs::path journal = FullPath(JournalPath);
  std::error_code ignored;
  // One record without an old journal is written directly; two records, or one beside an old
  // journal, go through a new journal. Were the old one left, the next start would put its older
  // content over the newer file. Replacing it loses nothing, as records not yet in place are still
  // in `waiting_`.
  const bool needsJournal = !isJournalWritten && (waiting_.size() > 1 || fs::exists(journal, ignored));
  try {
    if (needsJournal) {
      SaveJournal::Write(journal, waiting_);
    } else if (!isJournalWritten) {
      const auto& [path, content] = *waiting_.begin();
      WriteFileAtomically(FullPath(path), content, /*durable=*/true);
      // `path` refers into `waiting_`, so the map is cleared only after this.
      damaged_.erase(path);
      waiting_.clear();
      return true;
    }
  } catch (const std::exception& error) {
    Log::Error("Saving is not completed: {}", error.what());
    return false;
  }
  for (auto record = waiting_.begin(); record != waiting_.end();) {
    try {
      WriteFileAtomically(FullPath(record->first), record->second);
      damaged_.erase(record->first);
      record = waiting_.erase(record);
    } catch (const std::exception& error) {
      // The journal keeps it for the next start, and the next step tries again.
      Log::Error("Saving is not completed: {}", error.what());
      ++record;
    }
  }
  // Still a success: the journal holds what is left, so the actions queued for this step may run.
  if (!waiting_.empty()) return true;
  try {
    // The journal goes last, since until then it is what the next start can repeat the
    // replacements from.
    SyncFolder(journal.parent_path());
    fs::remove(journal);
  } catch (const std::exception& error) {
    Log::Error("The journal of a finished save stays: {}", error.what());
  }
  return true;
}

// Runs before anything reads or writes a record in this run.
void LocalSaveManager::FinishInterruptedStep() {
  if (hasRecovered_ || !DataFolder::Instance) return;
  hasRecovered_ = true;
  const fs::path journal = FullPath(JournalPath);
  std::error_code ignored;
  if (!fs::exists(journal, ignored)) return;
  const std::optional<std::string> text = TryRead(journal);
  const std::optional<SaveJournal::Files> files = text ? SaveJournal::Decode(*text) : std::nullopt;
  if (!files) {
    Log::Info("[Save] A save that a stop cut short is dropped: the files hold the step before it");
    fs::remove(journal, ignored);
    return;
  }
  Log::Info("[Save] A save that a stop interrupted is finished: {} files", files->size());
  for (const auto& [path, content] : *files) {
    // Joining an absolute path to the data folder would replace the folder, so a name must equal a
    // known path before it is used.
    if (IsStepPath(path)) {
      waiting_.insert_or_assign(path, content);
    } else {
      Log::Error("[Save] The journal names {}, which no save writes, and it is left out", path);
    }
  }
  if (waiting_.empty()) {
    fs::remove(journal, ignored);
  } else {
    PutInPlace(/*isJournalWritten=*/true);
  }
}

void LocalSaveManager::KeepDamaged(std::string_view name, const std::string& content) {
  KeepCopy(FullPath(name), content);
}

void LocalSaveManager::Write(const TypeInfo& type, const void* record, std::string_view path) {
  FinishInterruptedStep();
  try {
    // A second write of the same path within a step replaces the first, so only the latest content
    // reaches the disk. If encoding fails, what waited before stays.
    waiting_.insert_or_assign(std::string(path), StringExtensions::Encrypt(WriteJson(type, record)));
  } catch (const std::exception& error) {
    Log::Error("Saving is not completed: {}", error.what());
    return;
  }
  if (!isInStep_) CommitStep();
}

void LocalSaveManager::WritePreferences(std::string content) {
  FinishInterruptedStep();
  waiting_.insert_or_assign(std::string(PreferencesPath), std::move(content));
  if (!isInStep_) CommitStep();
}

bool LocalSaveManager::Read(const TypeInfo& type, void* record, std::string_view path) {
  if (!Exists(path)) return false;
  try {
    const auto waiting = waiting_.find(path);
    const std::string content = waiting != waiting_.end() ? waiting->second : ReadFile(FullPath(path));
    ReadJson(StringExtensions::Decrypt(content), type, record, JsonRules::Saved);
    FitToRanges(type, record);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Loading of object {} is not completed: {}", type.name, error.what());
  }
  HasFoundDamage = true;
  // Both marks are set before the signal, so its handlers already see the damage.
  damaged_.emplace(path);
  OnDamageFound.Raise();
  try {
    KeepCopy(FullPath(path), TryRead(FullPath(path)));
  } catch (const std::exception& error) {
    Log::Error("No copy of the damaged file {} could be kept: {}", path, error.what());
  }
  return false;
}
