// The special token box's detail header: the current line-up's figures and names, the next
// line-up, the featured prizes left (GachaBoxGacha::RemainCount) and the time left, redrawn
// from GachaSpTessarBoxScript's static lists; after a box change it waits for the next answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class GachaSpTessarBoxHelpPopup;

// The detail page's header.
class GachaSpTessarBoxDetailScript : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxDetailScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaSpTessarBoxDetailScript>& b);
  static GachaSpTessarBoxDetailScript* Create(engine::GameObject& parent);

  void SetInfo(int index, const std::string& itemName, GachaSpTessarBoxHelpPopup* popup);
  void UpdateInfo();
  // After a box change: waits for the next gacha-event answer, then redraws.
  void Refresh();
  void OnShowHelpPopup();

  int Index = 0;
  std::vector<std::string> heroNames;
  int updates() const { return m_nUpdates; }

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteTitle = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;  // the title picture's words
  engine::ui::Label* descLabel = nullptr;
  std::vector<engine::ui::Sprite*> heroSkeletonAniList;
  std::vector<engine::ui::Sprite*> nextHeroThumbs;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  GachaSpTessarBoxHelpPopup* helpPopup = nullptr;
  int m_handler = 0;   // our DidUpdateInfo handler, 0 when none
  int m_nUpdates = 0;  // UpdateInfo runs (read by tests)
};

}  // namespace tavrik
