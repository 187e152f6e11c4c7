#pragma once

class HeadlessRun;

// Lives a new free player's first days, one after another from the menu. Each day the bot plays matches with the
// player's own deck while a daily quest still waits for one, the videos that a quest asks for are watched, every quest
// reward and daily gift is collected in the quests window, and a JSON line tells what could then be upgraded. The
// cheapest of that is upgraded, as a player would, and what that completes is collected too. Chests and runes are
// left alone, so a quest that wants them stays open.
void LiveFreeDays(HeadlessRun& run, int days);
