/*
 * Draws simple versions of the result screens' cells: a hero thumbnail, a guild war thumbnail and
 * a memory quest row. The makers registered at the end create a cell under a given parent, still
 * without widgets. Its setters call Build first, which makes the widgets once, then add a line to
 * calls, store the new state and update the widgets to match. Tests can therefore check the
 * recorded calls, the stored state or what is on the screen.
 */
#include "support/battle/ResultCellStandIns.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;

void HeroThumbStandIn::Build() {
  // i_objBody doubles as the mark that the cell is built; without this return each setter would
  // add another set of widgets.
  if (i_objBody) return;
  GameObject* root = &gameObject();
  i_objBody = &layerui::MakeSprite("Body", root, {0, 0, 0}, kSize, kSize, "team_thumb_bg",
                                   Color::FromBytes(0x2a, 0x32, 0x4a), 61)
                   ->gameObject();
  // Icon, level and HP bar hang under the body, so switching the body off hides them together. The
  // MVP mark hangs under the root and needs its own switch.
  i_spriteIcon = layerui::MakeSprite("Icon", i_objBody, {0, 4, 0}, kSize - 8, kSize - 8, "", Color::White(), 62);
  i_labelLevel = layerui::MakeLabel("Level", i_objBody, {0, -kSize / 2 + 10, 0}, kSize, 20, 16, 63,
                                    Color::FromBytes(0xe8, 0xec, 0xf4));
  i_sliderHP = layerui::MakeSprite("HP", i_objBody, {0, -kSize / 2 - 6, 0}, kSize - 6, 6, "result_bar",
                                   Color::FromBytes(0x6f, 0xd0, 0x5a), 63);
  // The Filled type is what lets SetHP show a share of the bar through the fill amount. The bar
  // stays hidden until SetHP is first called.
  i_sliderHP->SetType(engine::ui::SpriteType::Filled);
  i_sliderHP->gameObject().SetActive(false);
  i_objAce = &layerui::MakeLabel("Ace", root, {-kSize / 2 + 16, kSize / 2 - 10, 0}, 40, 22, 16, 64,
                                 Color::FromBytes(0xff, 0xd8, 0x6b))
                  ->gameObject();
  i_objAce->GetComponent<engine::ui::Label>()->SetText("MVP");
  i_objAce->SetActive(false);
}

void HeroThumbStandIn::SetAce() {
  Build();
  calls.push_back("SetAce");
  // SetHeroThumb and SetBlank both take the mark away again, so SetAce has to come after the hero
  // is set.
  m_isAce = true;
  i_objAce->SetActive(true);
}

void HeroThumbStandIn::SetBlank() {
  Build();
  calls.push_back("SetBlank");
  m_isBlank = true;
  m_isAce = false;
  m_nHeroId = 0;
  // Hides the icon, level and bar in one step, while the cell's own object stays active and can
  // take a hero later.
  i_objBody->SetActive(false);
  i_objAce->SetActive(false);
}

void HeroThumbStandIn::SetHeroThumb(const HeroInfo& heroInfo) {
  Build();
  calls.push_back(Format("SetHeroThumb {0}", heroInfo.nHeroId));
  m_isBlank = false;
  m_isAce = false;
  m_nHeroId = heroInfo.nHeroId;
  // Undoes an earlier SetBlank, so one cell can go from empty to filled.
  i_objBody->SetActive(true);
  i_objAce->SetActive(false);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, heroInfo.nType);
  // Set again after the thumbnail is assigned, so the icon keeps its inset whatever size the
  // picture brings.
  i_spriteIcon->SetSize(kSize - 8, kSize - 8);
  i_labelLevel->SetText(Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"),
                               CUtils::GetHeroLevelText(heroInfo.nHeroId, heroInfo.nLevel)));
}

void HeroThumbStandIn::SetHP(float fHP) {
  Build();
  // The record is rounded but m_fHP is not: 0.456 is logged as "SetHP 0.46" and kept as 0.456.
  calls.push_back(Format("SetHP {0:F2}", fHP));
  m_fHP = fHP;
  i_sliderHP->gameObject().SetActive(true);
  i_sliderHP->SetFillAmount(fHP);
  // The body fades at 0 or below, judged by the exact value: 0.004 is logged as 0.00 yet leaves
  // the body opaque.
  if (auto* body = i_objBody->GetComponent<engine::ui::Sprite>()) body->SetAlpha(fHP <= 0.0f ? 0.3f : 1.0f);
}

void GuildWarHeroThumbStandIn::Build() {
  // The background is made first and marks the cell as built. All parts hang directly under the
  // root here, so SetBlank switches them one by one.
  if (i_spriteBG) return;
  GameObject* root = &gameObject();
  i_spriteBG = layerui::MakeSprite("BG", root, {0, 0, 0}, kSize, kSize, "team_thumb_bg",
                                   Color::FromBytes(0x2a, 0x32, 0x4a), 61);
  i_spriteIcon = layerui::MakeSprite("Icon", root, {0, 4, 0}, kSize - 8, kSize - 8, "", Color::White(), 62);
  i_spriteGuide = layerui::MakeSprite("Guide", root, {kSize / 2 - 12, kSize / 2 - 12, 0}, 20, 20, "team_thumb_none",
                                      Color::White(), 63);
  i_labelLevel = layerui::MakeLabel("Level", root, {0, -kSize / 2 + 10, 0}, kSize, 20, 14, 63,
                                    Color::FromBytes(0xe8, 0xec, 0xf4));
  i_objDie = &layerui::MakeLabel("Die", root, {0, 0, 0}, kSize, 30, 20, 64, Color::FromBytes(0xff, 0x50, 0x50))
                  ->gameObject();
  i_objDie->GetComponent<engine::ui::Label>()->SetText("KO");
  i_objDie->SetActive(false);
}

void GuildWarHeroThumbStandIn::SetBlank() {
  Build();
  calls.push_back("SetBlank");
  m_isBlank = true;
  m_nHeroId = 0;
  // The background is left on, so a blank cell still shows as an empty slot.
  i_spriteIcon->gameObject().SetActive(false);
  i_labelLevel->gameObject().SetActive(false);
  // The same picture Build starts with, which replaces the property guide of an earlier hero.
  i_spriteGuide->SetSpriteName("team_thumb_none");
  i_objDie->SetActive(false);
}

void GuildWarHeroThumbStandIn::SetHeroThumb(const HeroInfo& heroInfo) {
  Build();
  calls.push_back(Format("SetHeroThumb {0}", heroInfo.nHeroId));
  m_isBlank = false;
  m_nHeroId = heroInfo.nHeroId;
  // Switches back on what SetBlank turned off. Whether the hero is alive is not touched here; that
  // comes through SetStatus.
  i_spriteIcon->gameObject().SetActive(true);
  i_labelLevel->gameObject().SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, heroInfo.nType);
  i_spriteIcon->SetSize(kSize - 8, kSize - 8);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(heroInfo.nProperty));
  i_labelLevel->SetText(Format("Lv.{0}", heroInfo.nLevel));
}

void GuildWarHeroThumbStandIn::SetStatus(bool isAlive) {
  Build();
  calls.push_back(Format("SetStatus {0}", isAlive ? 1 : 0));
  m_isAlive = isAlive;
  // A fallen hero gets a dimmed background and the KO mark; a later call with true reverses both.
  i_spriteBG->SetAlpha(isAlive ? 1.0f : 0.4f);
  i_objDie->SetActive(!isAlive);
}

void MemoryQuestButtonStandIn::Build() {
  // The label serves as the built mark, since no pointer to the background is kept.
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
  // Status 2 counts as complete and any other value hides the OK mark. A quest of type 3 with data
  // 5 and status 2 is recorded as "SetQuest 3 5 2" and shows OK.
  m_isComplete = quest.nStatus == 2;
  // The label shows the type by its enum name, while the record above holds its number.
  i_labelQuest->SetText(Format("{0} {1}", EnumName(quest.nQuestType), quest.nQuestData));
  i_objComplete->SetActive(m_isComplete);
}

namespace testsupport {

// Has to run before a screen creates its cells, as the makers set here decide which class a new
// cell gets.
void InstallResultCellStandIns() {
  HeroThumbScript::SetMaker([](GameObject& parent, const std::string& name) -> MazeHeroThumbScript* {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    // The component is added once the object hangs under its parent. Build is not called here, so
    // the cell has no widgets until its first setter.
    return o->AddComponent<HeroThumbStandIn>();
  });
  GuildWarHeroThumbScript::SetMaker([](GameObject& parent, const std::string& name) -> GuildWarHeroThumbScript* {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    return o->AddComponent<GuildWarHeroThumbStandIn>();
  });
  MemoryQuestButton::SetMaker([](GameObject& parent, const std::string& name) -> MemoryQuestButton* {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    return o->AddComponent<MemoryQuestButtonStandIn>();
  });
}

}  // namespace testsupport
