// The leader skill's power of a hero record at its skill level: the battle's leader buffs and
// the stage start's coin factor both read it, so a start and a battle's next run agree.
#pragma once

class HeroInfo;

// The power at the record's level (level 1 is the row's first power; a level past the row's
// end reads the last power, one below 1 the first); 0 without a leader skill.
float LeaderSkillPower(const HeroInfo& hero);
