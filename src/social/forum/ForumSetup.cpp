#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "lobby/LobbyHooks.h"
#include "social/SocialSetup.h"
#include "social/forum/ForumGradePopup.h"
#include "social/forum/ForumHero.h"
#include "social/forum/ForumOption.h"
#include "social/forum/ForumWritePopup.h"

using engine::GameObject;
using heroes::HeroDetailUI;

namespace social {
namespace {

constexpr float kHeroButtonsY = -300.0f;  // under the list, over the card's bottom bar

// Opens the hero card on the account's first hero (or the item card on option card 12320) and,
// a second later, its forum tab, for the `forum:hero` and `forum:option` routes.
class ForumHeroRoute : public engine::Component {
  ENGINE_COMPONENT(ForumHeroRoute, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ForumHeroRoute>&) {}
  bool option = false;

 protected:
  void Update() override {
    waited_ += engine::Time::unscaledDeltaTime();
    if (!opened_ && option) {
      LobbyHooks::Current().neighbours.ItemDetailUI().ShowCardInfo("12320", false, 1, nullptr);
      opened_ = true;
      openedAt_ = waited_;
      return;
    }
    if (!opened_) {
      const auto& heroes = CUserData::Instance().userInfoData.heroList;
      if (heroes.size() == 0) {
        engine::log::Warning("forum", "forum route: the account has no hero");
        GameObject::Destroy(&gameObject());
        return;
      }
      HeroDetailUI::Instance().ShowMode(CGameManager::Instance().GenerateHeroInfoData(heroes.begin()->second), nullptr,
                                        true);
      opened_ = true;
      openedAt_ = waited_;
      return;
    }
    if (waited_ - openedAt_ < 1.0f) return;
    if (option) {
      LobbyHooks::Current().neighbours.ItemDetailUI().OpenForum();
      engine::log::Trace("forum", "the item card shows the forum of option card 12320");
      GameObject::Destroy(&gameObject());
      return;
    }
    HeroDetailUI::Instance().OnClickForum();
    engine::log::Trace("forum", "the hero card shows the forum of hero " +
                                    std::to_string(HeroDetailUI::Instance().HeroData().nBaseHeroId));
    GameObject::Destroy(&gameObject());
  }

 private:
  float waited_ = 0.0f, openedAt_ = 0.0f;
  bool opened_ = false;
};

// The view on the card's forum page, first made: the page's own title gives way to the list, and
// the write and close buttons move under it.
ForumHero& HeroForum(GameObject& page) {
  if (auto* f = page.GetComponentInChildren<ForumHero>(true)) return *f;
  for (GameObject* child : page.transform().children()) {
    GameObject& o = *child;
    if (o.name() == "Label") o.SetActive(false);
    if (o.name() == "Button_13" || o.name() == "Button_14") {
      engine::Vec3 at = o.transform().localPosition();
      at.y = kHeroButtonsY;
      o.transform().SetLocalPosition(at);
    }
  }
  return ForumHero::On(page);
}

}  // namespace

void InstallForum() {
  ForumWritePopup::RegisterPopupMenu();
  ForumGradePopup::RegisterPopupMenu();
  // The hero card's forum page (its third page) holds the hero forum view.
  HeroDetailUI::SidePanels& panels = HeroDetailUI::Panels();
  panels.setForum = [](HeroDetailUI& card, int baseHeroId) {
    if (GameObject* page = card.page(3)) HeroForum(*page).SetForum(baseHeroId, &card.gameObject());
  };
  panels.closeForum = [](HeroDetailUI& card) { heroes::HeroCardParts::Of(card).slots->CloseForum(); };
  // The side panels' switch reopens the forum after the skin page.
  heroes::OptionCardScreens::Current().setForum = [](int baseHeroId) {
    HeroDetailUI& card = HeroDetailUI::Instance();
    if (GameObject* page = card.page(3)) HeroForum(*page).SetForum(baseHeroId, &card.gameObject());
  };
  // The item card's forum page holds the option-card forum view.
  LobbyHooks::Current().neighbours.itemCardForum = [](GameObject& page, int forumId, GameObject* card) {
    ForumOption::On(page).SetForum(forumId, card);
  };
  LobbyRoutes::Register("forum:hero",
                        [](GameObject&) { GameObject::Create("ForumHeroRoute")->AddComponent<ForumHeroRoute>(); });
  LobbyRoutes::Register("forum:option", [](GameObject&) {
    GameObject::Create("ForumOptionRoute")->AddComponent<ForumHeroRoute>()->option = true;
  });
}

}  // namespace social
