#pragma once

#include <filesystem>
#include <string>

#include "gamedata/save/static_data_asset.h"

// The key and the initialisation vector of the local save files, each the whole content of a file supplied with the
// build. Replacing either makes every existing save unreadable.
class EncryptionData final : public StaticDataAsset {
 public:
  // The two files in assets/keys.
  EncryptionData();
  EncryptionData(std::filesystem::path keyAsset, std::filesystem::path ivAsset);

  // Throws when a file is missing or has a length that AES does not take.
  void Init() override;

  // Bytes; empty until installed.
  static inline std::string Key;
  static inline std::string IV;

 private:
  std::filesystem::path _keyAsset;
  std::filesystem::path _ivAsset;
};
