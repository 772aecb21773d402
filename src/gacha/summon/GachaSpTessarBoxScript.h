// The special token box (gacha ids 262, 280-284, 290-298), whose featured heroes change from
// line-up to line-up: its tile in the summon screen's list. The line-ups of the last gacha-event
// answer ("H" block) live in this class's static lists, so the detail header
// (GachaSpTessarBoxDetailScript) and the help popup show what the tile last received;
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

class GachaSpTessarBoxHelpPopup;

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

// The drawing the tile and the detail header share.
namespace sptessar {
// Figures and next-line-up cells from the static lists (a line-up shorter than its widgets hides
// the rest); the background takes the tint of the current line-up's first hero.
void DrawLineUps(const std::vector<engine::ui::Sprite*>& figures, const std::vector<engine::ui::Sprite*>& next,
                 engine::ui::Sprite* bg);
// The base hero name of a hero id, empty when the design table lacks it.
std::string BaseName(int heroId);
std::string Trim(std::string s);
void SetTitle(engine::ui::Sprite* sprite, engine::ui::Label* caption, int index);
}  // namespace sptessar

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
  engine::ui::Label* i_labelTitle = nullptr;  // the title picture's words
  std::vector<engine::ui::Sprite*> heroSkeletonAniList;
  std::vector<engine::ui::Sprite*> nextHeroThumbs;
  engine::ui::Label* rewardLabel = nullptr;

 private:
  engine::Ref<engine::GameObject> m_receiver;
  GachaSpTessarBoxHelpPopup* helpPopup = nullptr;
};

}  // namespace tavrik
