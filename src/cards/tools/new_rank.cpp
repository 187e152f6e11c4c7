#include "cards/tools/tool_behaviour.h"

namespace {

// New Rank is spent to raise another card by two levels. That card keeps its kind, and it counts as a merge.
class NewRankCard final : public ShooterCard {};

class NewRankBehaviour final : public ToolBehaviour<NewRankCard> {
  using ToolBehaviour::ToolBehaviour;

  bool Accepts(const Cell& target) const override { return target.CanUpgradeFieldLevel(); }

  void UseOn(Cell& target) override {
    target.ClearBuffs();
    target.IncreaseFieldLevel(/*setRandomCard=*/false, /*additionalLevels=*/1);
    cell.ResetCell(/*updateUI=*/true);
    cell.ReportMerge(target);
  }
};

const Kind<NewRankCard, ShooterProjectile<>, NewRankBehaviour> kind(CardType::NEW_RANK);

}  // namespace
