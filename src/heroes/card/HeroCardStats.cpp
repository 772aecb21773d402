#include "heroes/card/HeroCardStats.h"

namespace heroes {

void HeroCardStats::InitStat() { *this = HeroCardStats(); }
void HeroCardStats::SetOptionBuff(const HeroInfo&, int) {}
void HeroCardStats::SetHeroUniqueBuff(int) {}
void HeroCardStats::SetHeroSubStatBuff(const HeroInfo&) {}
void HeroCardStats::SetHeroWeaponBuff(const HeroInfo&) {}
void HeroCardStats::Fill(const HeroInfo&) { InitStat(); }
void HeroCardStats::FillCollection(const HeroInfo&) { InitStat(); }
float HeroCardStats::SkillCoolTime(float fBase) const { return fBase; }
std::string HeroCardStats::SkillCoolTimeLabel(float) const { return {}; }
int HeroCardStats::SkillMana(int nBase) const { return nBase; }
std::string HeroCardStats::SkillManaLabel(int) const { return {}; }
HeroStatSheet HeroCardStats::BuildSheet(const HeroInfo&) const { return {}; }
void HeroCardStats::ShowSheet(const HeroStatSheet&, const HeroStatSheetWidgets&) {}
int HeroCardStats::ElementValue(float, bool) { return 0; }

}  // namespace heroes
