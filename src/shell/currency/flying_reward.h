#pragma once

// What can fly into a counter. The skill points of the path to glory have a target of their own.
enum class FlyingReward {
  Coins,
  Crystals,
  FriendshipPoints,
  Rating,
  Runes,
  Blanks,
  Stars,
  SkillPoints,
  VipPassSkillPoints
};
