#include "modes/arena/sky/SkyArenaMasterRankPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void SkyArenaMasterRankPopup::Bind(engine::ClassBinder<SkyArenaMasterRankPopup>& b) {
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
    engine::ui::Label* row = layerui::MakeLabel(("Row" + std::to_string(i)).c_str(), body,
                                                {0, 290.0f - 90.0f * static_cast<float>(i), 0}, 600, 40, 24,
                                                kDepth + 2);
    row->SetOverflow(engine::ui::Overflow::ShrinkContent);
    p->i_rowLabels.push_back(row);
  }
  engine::Ref<GameObject> me(o);
  layerui::MakeButton(
      "Close", body, {0, -440, 0}, 220, 64, Localization::Get("BASIC_CLOSE"),
      [me] {
        if (GameObject* g = me.Get()) g->SendMessage("Hide");
      },
      nullptr, kDepth + 4);
  body->SetActive(false);
  return p;
}

void SkyArenaMasterRankPopup::GetUserRankList(int league) {
  const char* key = league == 2 ? "ARENA_LEVEL_SILVER" : league == 1 ? "ARENA_LEVEL_GOLD" : "ARENA_MODE";
  i_labelTitle->SetText(Format("{0} {1}", Localization::Get(key), Localization::Get("MASTER_RANK_TITLE")));
  CWWWConnect::Instance().Connect(net::sky::RankText(league), &gameObject(), "ShowMasterRankList", "ShowErrorCode");
}

void SkyArenaMasterRankPopup::ShowMasterRankList(const std::string& answer) {
  const auto rows = net::sky::ReadRank(answer);
  if (!rows) {
    engine::log::Warning("sky arena", "the ranking cannot be read: " + rows.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  if (rows->empty()) {
    ToastUI::Instance().Show(Localization::Get("MASTER_RANK_NODATA"));
    return;
  }
  m_arenaMasterRankInfoList = *rows;
  for (int i = 0; i < kRows; ++i) i_rowLabels[i]->SetText(rowText(i));
  Show();
}

std::string SkyArenaMasterRankPopup::rowText(int i) const {
  if (i < 0 || i >= static_cast<int>(m_arenaMasterRankInfoList.size())) return "";
  const net::sky::RankRow& r = m_arenaMasterRankInfoList[static_cast<std::size_t>(i)];
  return Format("{0}   {1}.{2} {3}", r.nRank, Localization::Get("BASIC_LV"), r.nUserLv, r.strUserName);
}

void SkyArenaMasterRankPopup::ShowErrorCode(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  ToastUI::Instance().Show(Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
  i_objArenaMasterRankPopup->SetActive(false);
}

void SkyArenaMasterRankPopup::Show() { i_objArenaMasterRankPopup->SetActive(true); }

void SkyArenaMasterRankPopup::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objArenaMasterRankPopup->SetActive(false);
}

bool SkyArenaMasterRankPopup::IsShown() const { return i_objArenaMasterRankPopup->activeSelf(); }

}  // namespace modes
