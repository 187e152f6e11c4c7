/*
 * Reads the save cipher's key and initialisation vector from two asset files and publishes them
 * class-wide once both sizes have been checked.
 */
#include "gamedata/save/encryption_data.h"

#include <fmt/format.h>

#include "core/files.h"
#include "core/record.h"
#include "core/reset_each_run.h"
#include "platform/cipher.h"

namespace {

const ResetEachRun reset(EncryptionData::Key, EncryptionData::IV);

}  // namespace

EncryptionData::EncryptionData()
    : EncryptionData(Folders::Assets() / "keys/save.key", Folders::Assets() / "keys/save.iv") {}

EncryptionData::EncryptionData(std::filesystem::path keyAsset, std::filesystem::path ivAsset)
    : _keyAsset(std::move(keyAsset)), _ivAsset(std::move(ivAsset)) {}

void EncryptionData::Init() {
  // Read into locals first, so that a file of the wrong size leaves the previous Key and IV in
  // place, not half a pair.
  std::string key = ReadFile(_keyAsset);
  std::string iv = ReadFile(_ivAsset);
  Require(Cipher::IsKeySize(key.size()), fmt::format("{} must hold 16, 24 or 32 bytes", _keyAsset.string()));
  Require(iv.size() == Cipher::kBlockSize, fmt::format("{} must hold 16 bytes", _ivAsset.string()));
  Key = std::move(key);
  IV = std::move(iv);
}
