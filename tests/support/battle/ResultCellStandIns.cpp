#include "support/battle/ResultCellStandIns.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;

void GuildWarHeroThumbStandIn::Build() {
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
  i_spriteIcon->gameObject().SetActive(false);
  i_labelLevel->gameObject().SetActive(false);
  i_spriteGuide->SetSpriteName("team_thumb_none");
  i_objDie->SetActive(false);
}

void GuildWarHeroThumbStandIn::SetHeroThumb(const HeroInfo& heroInfo) {
  Build();
  calls.push_back(Format("SetHeroThumb {0}", heroInfo.nHeroId));
  m_isBlank = false;
  m_nHeroId = heroInfo.nHeroId;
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
  i_spriteBG->SetAlpha(isAlive ? 1.0f : 0.4f);
  i_objDie->SetActive(!isAlive);
}

namespace testsupport {

void InstallResultCellStandIns() {
  GuildWarHeroThumbScript::SetMaker([](GameObject& parent, const std::string& name) -> GuildWarHeroThumbScript* {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    return o->AddComponent<GuildWarHeroThumbStandIn>();
  });
}

}  // namespace testsupport
