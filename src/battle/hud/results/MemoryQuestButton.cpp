#include "battle/hud/results/MemoryQuestButton.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;

namespace {

MemoryQuestButton::Maker& InstalledMaker() {
  static MemoryQuestButton::Maker maker;
  return maker;
}

}  // namespace

void MemoryQuestButton::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

MemoryQuestButton* MemoryQuestButton::Create(GameObject& parent, const std::string& name) {
  if (InstalledMaker()) {
    if (MemoryQuestButton* cell = InstalledMaker()(parent, name)) return cell;
  }
  GameObject* o = GameObject::Create(name);
  o->transform().SetParent(&parent.transform(), false);
  return o->AddComponent<MemoryQuestButtonStandIn>();
}

void MemoryQuestButtonStandIn::Build() {
  if (i_labelQuest) return;
  GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 560, 44, "quest_bg", Color::FromBytes(0x2a, 0x32, 0x4a), 61);
  i_labelQuest = layerui::MakeLabel("Quest", root, {0, 0, 0}, 540, 40, 20, 62, Color::FromBytes(0xe8, 0xec, 0xf4));
  i_objComplete = &layerui::MakeLabel("Complete", root, {240, 0, 0}, 60, 40, 20, 63, Color::FromBytes(0xff, 0xd8, 0x6b))
                       ->gameObject();
  i_objComplete->GetComponent<engine::ui::Label>()->SetText("OK");
  i_objComplete->SetActive(false);
}

void MemoryQuestButtonStandIn::SetQuest(const StageQuest& quest) {
  Build();
  const int type = static_cast<int>(quest.nQuestType);
  calls.push_back(Format("SetQuest {0} {1} {2}", type, quest.nQuestData, quest.nStatus));
  m_isComplete = quest.nStatus == 2;
  i_labelQuest->SetText(Format("{0} {1}", EnumName(quest.nQuestType), quest.nQuestData));
  i_objComplete->SetActive(m_isComplete);
}
