/*
 * Builds a hidden popup of eight rows with nine thumbnails each, then refills the same widgets for
 * every ranking shown. GetUserRankList sets the title and sends the request; the answer comes back
 * by method name to ShowMasterRankList or ShowErrorCode. The row labels, thumbnails, heroes and
 * listener ids are parallel tables with the same row index, and Make has to fill them before an
 * answer arrives. Opening and closing are both reported through onShown.
 */
#include "modes/arena/sky/SkyArenaMasterRankPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/LobbyHooks.h"
#include "modes/popups/ArenaTeamText.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void SkyArenaMasterRankPopup::Bind(engine::ClassBinder<SkyArenaMasterRankPopup>& b) {
  // The names have to match the strings given to Connect and SendMessage, which find the methods
  // by them.
  b.Method("ShowMasterRankList", &SkyArenaMasterRankPopup::ShowMasterRankList);
  b.Method("ShowErrorCode", &SkyArenaMasterRankPopup::ShowErrorCode);
  b.Method("Hide", &SkyArenaMasterRankPopup::Hide);
}

SkyArenaMasterRankPopup* SkyArenaMasterRankPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SkyArenaMasterRankPopup", &parent);
  auto* p = o->AddComponent<SkyArenaMasterRankPopup>();
  constexpr int kDepth = 44;
  p->i_objArenaMasterRankPopup = GameObject::Create("Body", o);
  GameObject* body = p->i_objArenaMasterRankPopup;
  layerui::MakeSprite("Frame", body, {0, -40, 0}, 660, 900, "popup_frame", Color::FromBytes(0x1c, 0x22, 0x34), kDepth);
  p->i_labelTitle = layerui::MakeLabel("Title", body, {0, 370, 0}, 560, 44, 28, kDepth + 2);
  for (int i = 0; i < kRows; ++i) {
    // Rows step down by 90: row 0 stands at 300, row 7 at -330.
    const float y = 300.0f - 90.0f * static_cast<float>(i);
    engine::ui::Label* row = layerui::MakeLabel(("Row" + std::to_string(i)).c_str(), body, {0, y + 22, 0}, 600, 34, 22,
                                                kDepth + 2);
    row->SetOverflow(engine::ui::Overflow::ShrinkContent);
    p->i_rowLabels.push_back(row);
    // The line-up under the name: nine small thumbnails named by their place.
    GameObject* heroes = GameObject::Create(("Heroes" + std::to_string(i)).c_str(), body);
    heroes->transform().SetLocalPosition({-256, y - 18, 0});
    heroes->transform().SetLocalScale({0.42f, 0.42f, 1});
    std::vector<heroes::HeroThumbScript*> thumbs;
    for (int k = 0; k < kThumbs; ++k) {
      // The cell's name is its place counted from 1, and OnClickHero parses it back; another
      // naming scheme would break the taps.
      heroes::HeroThumbScript* t = heroes::HeroThumbScript::MakeCell(*heroes, std::to_string(k + 1));
      // The offset is scaled by the container's 0.42, so cells stand about 64 apart and the ninth
      // ends up near x 255.
      t->gameObject().transform().SetLocalPosition({152.0f * static_cast<float>(k), 0, 0});
      thumbs.push_back(t);
    }
    p->i_thumbs.push_back(std::move(thumbs));
    // Nine blank heroes and nine zero listener ids per row keep these tables in step with the
    // thumbnails.
    p->m_heroInfo.emplace_back(kThumbs, HeroInfo{});
    p->m_thumbListeners.emplace_back(kThumbs, 0);
  }
  engine::Ref<GameObject> me(o);
  layerui::MakeButton(
      "Close", body, {0, -440, 0}, 220, 64, Localization::Get("BASIC_CLOSE"),
      [me] {
        if (GameObject* g = me.Get()) g->SendMessage("Hide");
      },
      nullptr, kDepth + 4);
  // Only the body is switched off, not the object that carries the component; IsShown reads the
  // body's state.
  body->SetActive(false);
  return p;
}

void SkyArenaMasterRankPopup::GetUserRankList(int league) {
  // League 2 is silver and 1 is gold; another value gets the general arena title.
  const char* key = league == 2 ? "ARENA_LEVEL_SILVER" : league == 1 ? "ARENA_LEVEL_GOLD" : "ARENA_MODE";
  i_labelTitle->SetText(Format("{0} {1}", Localization::Get(key), Localization::Get("MASTER_RANK_TITLE")));
  // Nothing is opened here: the popup appears once a readable answer with at least one row has
  // come back.
  CWWWConnect::Instance().Connect(net::sky::RankText(league), &gameObject(), "ShowMasterRankList", "ShowErrorCode");
}

void SkyArenaMasterRankPopup::ShowMasterRankList(const std::string& answer) {
  const auto rows = net::sky::ReadRank(answer);
  if (!rows) {
    engine::log::Warning("sky arena", "the ranking cannot be read: " + rows.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // Like the unreadable answer above, an empty one returns before the stored list or a row is
  // touched, so the former contents stay.
  if (rows->empty()) {
    ToastUI::Instance().Show(Localization::Get("MASTER_RANK_NODATA"));
    return;
  }
  m_arenaMasterRankInfoList = *rows;
  // All eight rows are walked even for a shorter ranking. With three ranked players, rows 3 to 7
  // get an empty text and hidden cells, which clears what an earlier, longer ranking left there.
  // Players beyond the eighth stay in the list but are not drawn.
  for (int i = 0; i < kRows; ++i) {
    i_rowLabels[i]->SetText(rowText(i));
    const bool filled = i < static_cast<int>(m_arenaMasterRankInfoList.size());
    const std::vector<std::string> entries = filled
                                                 ? TeamEntries(
                                                       m_arenaMasterRankInfoList[static_cast<std::size_t>(i)].strTeam)
                                                 : std::vector<std::string>{};
    std::vector<HeroInfo>& places = m_heroInfo[static_cast<std::size_t>(i)];
    places.assign(kThumbs, HeroInfo{});
    for (std::size_t k = 0; k < static_cast<std::size_t>(kThumbs); ++k) {
      heroes::HeroThumbScript* t = i_thumbs[static_cast<std::size_t>(i)][k];
      t->gameObject().SetActive(filled);
      // A place past the end of the entries, or an entry that yields no hero, is drawn blank and
      // keeps the default HeroInfo assigned above.
      const std::optional<HeroInfo> hero = k < entries.size() ? TeamHero(entries[k]) : std::nullopt;
      if (hero) {
        places[k] = *hero;
        t->SetHeroThumb(*hero);
      } else {
        t->SetBlank();
      }
      // A hidden cell drops its listeners; keep exactly one per fill.
      int& listener = m_thumbListeners[static_cast<std::size_t>(i)][k];
      // An id of 0 means that no listener has been added yet, as on the first fill.
      if (listener) t->RemoveDidClick(listener);
      listener = t->AddDidClick([this, i](heroes::HeroThumbScript& tapped) {
        OnClickHero(i, tapped.gameObject().name());
      });
    }
  }
  Show();
}

std::string SkyArenaMasterRankPopup::rowText(int i) const {
  // Asking for a row past the ranking's end is allowed and gives an empty text; the fill relies on
  // this to clear unused rows.
  if (i < 0 || i >= static_cast<int>(m_arenaMasterRankInfoList.size())) return "";
  const net::sky::RankRow& r = m_arenaMasterRankInfoList[static_cast<std::size_t>(i)];
  return Format("{0}   {1}.{2} {3}", r.nRank, Localization::Get("BASIC_LV"), r.nUserLv, r.strUserName);
}

void SkyArenaMasterRankPopup::OnClickHero(int row, const std::string& name) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int place = CUtils::ParseInt(name);
  // Places 1 to 9 map to indexes 0 to 8, so the bounds are tested before the subtraction below.
  if (row < 0 || row >= kRows || place < 1 || place > kThumbs) return;
  const HeroInfo& hero = m_heroInfo[static_cast<std::size_t>(row)][static_cast<std::size_t>(place - 1)];
  // Blank places hold no hero id, so a tap on one is logged and opens no card.
  if (hero.nHeroId <= 0) {
    engine::log::Trace("sky arena", Format("place {0} of ranking row {1} holds no hero", place, row + 1));
    return;
  }
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, false);
}

void SkyArenaMasterRankPopup::ShowErrorCode(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  // The body is closed and onShown told false even when the popup was not open, so the listener
  // ends in the closed state after a refusal.
  i_objArenaMasterRankPopup->SetActive(false);
  if (onShown) onShown(false);
}

void SkyArenaMasterRankPopup::Show() {
  i_objArenaMasterRankPopup->SetActive(true);
  if (onShown) onShown(true);
}

void SkyArenaMasterRankPopup::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objArenaMasterRankPopup->SetActive(false);
  if (onShown) onShown(false);
}

bool SkyArenaMasterRankPopup::IsShown() const { return i_objArenaMasterRankPopup->activeSelf(); }

}  // namespace modes
