#include "gacha/results/GachaPopupUI.h"

#include "engine/application/Log.h"

namespace gacha {

void GachaPopupUI::ShowGachaResult(const std::vector<HeroInfo>& heroInfos, const std::vector<std::string>&, bool,
                                   int, engine::GameObject*, int, bool, bool, bool, bool) {
  m_heroInfos = heroInfos;
  engine::log::Info("gacha", "GachaPopupUI.ShowGachaResult");
}
void GachaPopupUI::ShowOptionCardGachaResult(const std::vector<int>&, int, engine::GameObject*) {
  engine::log::Info("gacha", "GachaPopupUI.ShowOptionCardGachaResult");
}
void GachaPopupUI::ShowJGachaResult(int, int, lobby::JGachaType) {
  engine::log::Info("gacha", "GachaPopupUI.ShowJGachaResult");
}
void GachaPopupUI::ShowItemGachaResult(const std::vector<std::string>&, int, int, engine::GameObject*) {
  engine::log::Info("gacha", "GachaPopupUI.ShowItemGachaResult");
}
void GachaPopupUI::ShowItemBoxGachaResult(const std::string&, int, const engine::Value&, engine::GameObject*,
                                          const std::string&) {
  engine::log::Info("gacha", "GachaPopupUI.ShowItemBoxGachaResult");
}
void GachaPopupUI::Hide() { m_heroInfos.clear(); }
void GachaPopupUI::UnlockRetry() {}

}  // namespace gacha
