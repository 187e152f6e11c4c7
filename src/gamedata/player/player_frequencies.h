#pragma once

struct FrequenciesData;

// Counts toward the two things that can follow a PVP or PVE match: losses toward a free chest, and all matches toward
// the offer of a random pack.
class PlayerFrequencies {
 public:
  // Without a record it reads its local file.
  explicit PlayerFrequencies(const FrequenciesData* saved = nullptr);

  void Load(const FrequenciesData* saved);
  void Save(bool saveToCloud) const;
  FrequenciesData GetSaveSnapshot() const;

  void OnGameWon();
  void OnGameLost();

  void ClearPVPFreeChest() { Clear(PVPFreeChestCount); }
  void ClearPVEFreeChest() { Clear(PVEFreeChestCount); }
  void ClearPVPRandomPacks() { Clear(PVPRandomPacksCount); }
  void ClearPVERandomPacks() { Clear(PVERandomPacksCount); }

  int PVPFreeChestCount = 0;
  int PVPRandomPacksCount = 0;
  int PVEFreeChestCount = 0;
  int PVERandomPacksCount = 0;

 private:
  void CountMatch();
  void Clear(int& counter);
};
