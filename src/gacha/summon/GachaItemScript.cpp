#include "gacha/summon/GachaItemScript.h"

#include "engine/objects/GameObject.h"

namespace gacha {

GachaItemScript* GachaItemScript::Create(engine::GameObject& parent, GachaType kind) {
  engine::GameObject* object = engine::GameObject::Create("GachaItem", &parent);
  auto* tile = object->AddComponent<GachaItemScript>();
  tile->m_nType = kind;
  return tile;
}

void GachaItemScript::SetInfo(int nId, const std::string& strName, const std::vector<int>&, int,
                              engine::GameObject* objReceiver, int, bool, long long) {
  m_nId = nId;
  gameObject().SetName(strName);
  m_objReceiver = objReceiver;
}
void GachaItemScript::RefreshPoint() {}
void GachaItemScript::Refresh(int nEventPrice) {
  RefreshPoint();
  CheckSale(nEventPrice);
}
void GachaItemScript::CheckSale(int) {}
bool GachaItemScript::PremiumGachaFree() const { return false; }
void GachaItemScript::SetPremiumGachaFree(bool) {}
bool GachaItemScript::PremiumGachaFreeNotifyVisible() const { return false; }
void GachaItemScript::SetPremiumGachaFreeNotifyVisible(bool) {}

}  // namespace gacha
