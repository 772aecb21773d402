// The special token box (gacha ids 262, 280-284, 290-298), whose featured heroes change from
// line-up to line-up: its list tile, its detail header, its help popup with all three line-ups
// and their hero cells. The line-ups of the last gacha-event answer ("H" block) live in the
// tile class's static lists, so the header and the popup show what the tile last received;
// DidUpdateInfo tells the header when a new answer has arrived.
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

// A list of callbacks run on the main thread; a handler added or removed while the list runs
// takes effect from the next raise (the list runs on a copy).
class CallbackList {
 public:
  int Add(std::function<void()> fn);
  void Remove(int id);
  void Raise();
  bool Empty() const { return handlers_.empty(); }
  std::size_t Size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, std::function<void()>>> handlers_;
  int next_ = 1;
};

// The title sprite of a box: "gacha_title_{index}" when the "GachaUI" atlas holds it, else
// "gacha_title_sptessarbox".
std::string SpTessarTitleSprite(int index);

class GachaSpTessarBoxHelpPopup;

// One hero cell of the help popup.
class GachaSpTessarBoxHeroScript : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxHeroScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaSpTessarBoxHeroScript>& b);
  static GachaSpTessarBoxHeroScript* Create(engine::GameObject& parent, const std::string& name, engine::Vec3 pos);
  void SetHeroIcon(int heroId, bool isFusion);
  void OnClick();

  engine::ui::Sprite* heroIconSprite = nullptr;
  engine::ui::Sprite* frameOverlaySprite = nullptr;
  engine::ui::Sprite* unitTypeSprite = nullptr;
  engine::GameObject* rarityHolderObject = nullptr;
  HeroBaseInfo HeroInfo;
  bool IsFusion = false;
  bool hasHero = false;
};

// The list tile.
class GachaSpTessarBoxScript : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxScript, engine::Component)
 public:
  static constexpr int kFigures = 2;  // figures of the current line-up
  static constexpr int kNext = 3;     // cells of the next line-up

  static void Bind(engine::ClassBinder<GachaSpTessarBoxScript>& b);
  static GachaSpTessarBoxScript* Create(engine::GameObject& parent);

  void SetInfo(int index, const std::string& name, engine::GameObject* receiver, GachaSpTessarBoxHelpPopup* popup);
  void ShowInfo(const std::string& answer);
  void OnShowHelpPopup();

  int Index = 0;
  GachaType Type() const { return GachaType::GACHA_SP_TESSAR_BOX; }

  inline static std::vector<int> currentHeroes, nextHeroes, laterHeroes;
  inline static ::EventInfo EventInfo;
  inline static int RemainTime = 0;
  static CallbackList& DidUpdateInfo();

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteTitle = nullptr;
  std::vector<engine::ui::Sprite*> heroSkeletonAniList;
  std::vector<engine::ui::Sprite*> nextHeroThumbs;
  engine::ui::Label* rewardLabel = nullptr;

 private:
  engine::Ref<engine::GameObject> m_receiver;
  GachaSpTessarBoxHelpPopup* helpPopup = nullptr;
};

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

// The popup with the three line-ups.
class GachaSpTessarBoxHelpPopup : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxHelpPopup, engine::Component)
 public:
  static constexpr int kCells = 3;
  static void Bind(engine::ClassBinder<GachaSpTessarBoxHelpPopup>& b);
  static GachaSpTessarBoxHelpPopup* Make(engine::GameObject& parent);
  void ShowHelpPopup();
  void OnClickClose();

  std::vector<GachaSpTessarBoxHeroScript*> curHeroCardUis, nextHeroCardUis, laterHeroCardUis;
};

}  // namespace tavrik
