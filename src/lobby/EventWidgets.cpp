/*
 * Fills two event widgets from the account's event list and answers taps on the first of them.
 * Refresh takes the first active event of interest, writes what it shows, and shows or hides the
 * widget through its alpha. Enabling prepares the taps before it refreshes. Nothing here polls: a
 * shown time or event stands until Refresh runs again, which is why a tap that needs the event's
 * value looks the event up anew.
 */
#include "lobby/EventWidgets.h"

#include <algorithm>
#include <cctype>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/EventInfoPopup.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace {

// List order decides between several active events of one kind. The result points into the
// account's own list, so use it before that list can change; null means none is running.
const EventInfo* FirstActive(GameEventType type) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return &e;
  return nullptr;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter keeps tolower defined for bytes above 127, which may be negative
  // as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Cuts blanks from both ends: for " 3h " a is 1 and b is 2, so substr(1, 2) gives "3h". Blank or
// empty text has no such position and gives an empty string.
std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

Widget* WidgetOf(Component& c, Widget* given) { return given ? given : c.gameObject().GetComponent<Widget>(); }

}  // namespace

void EventUIInfo::Bind(ClassBinder<EventUIInfo>& b) {
  b.Method("Refresh", &EventUIInfo::Refresh);
  b.Method("OnClick", &EventUIInfo::OnClick);
}

void EventUIInfo::Refresh() {
  Widget* w = WidgetOf(*this, i_widget);
  const EventInfo* e = FirstActive(i_eventType);
  if (!e) {
    if (w) w->SetAlpha(0.0f);
    return;
  }
  const std::string v = e->strValue2;
  const int seconds = CUtils::GetEventActiveByEventInfo(*e);
  const std::string kind = Lower(GameEventTypeName(i_eventType));
  if (i_spriteEvent) {
    if (i_eventType == GameEventType::OPTION_GACHA_EVENT) {
      CThumbnailManager::Instance().SetEtcThumb(i_spriteEvent, Format("{0}_{1}", kind, v));
      i_spriteEvent->MakePixelPerfect();
    } else if (i_eventType == GameEventType::EVENT_STAGE_HUNT) {
      // Here the value is a hero id. An id absent from the table, or one with an empty entry,
      // leaves the sprite's picture as it was.
      const auto* hero = CGameManager::Instance().GameData().dicHeroDesc.Find(CUtils::ParseInt(v));
      if (hero && *hero) CThumbnailManager::Instance().SetHeroThumb(i_spriteEvent, (*hero)->nDesignId, 1);
    } else {
      i_spriteEvent->SetSpriteName(Format("{0}_{1}", kind, v));
      i_spriteEvent->MakePixelPerfect();
    }
  }
  if (i_eventType == GameEventType::PURCHASE_DOUBLE) {
    if (i_labelEvent)
      i_labelEvent->SetText(Format(Localization::Get("MESSAGE_REMAIN_TIME"),
                                   Trimmed(CTimerManager::GetVeryShortTimeString(seconds))));
  } else if (i_labelEvent) {
    // A value of "2" reads "EVENT x2".
    i_labelEvent->SetText(Format("EVENT x{0}", v));
  }
  if (w) w->SetAlpha(1.0f);
}

// Called at each enabling, but the flag lets the work happen once, so the relay below is not added
// twice.
void EventUIInfo::TakeTaps() {
  if (m_takesTaps) return;
  Widget* w = WidgetOf(*this, i_widget);
  if (!w) return;  // nothing shows yet: a later enabling tries again
  m_takesTaps = true;
  w->SetTouchable(true);
  GameObject& o = w->gameObject();
  if (o.GetComponent<Button>()) return;
  auto* button = o.AddComponent<Button>();
  // A tap sends "OnClick" to the object it lands on: on this component's own object that
  // message reaches OnClick already, and a second call would act twice; a widget elsewhere
  // relays its taps.
  if (&o == &gameObject()) return;
  // The button may outlive this component, so the callback holds a Ref and does nothing once the
  // component is gone.
  Ref<EventUIInfo> self(this);
  button->AddOnClick([self] {
    if (EventUIInfo* p = self.Get()) p->OnClick();
  });
}

void EventUIInfo::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_eventType == GameEventType::OPTION_GACHA_EVENT) {
    const EventInfo* e = FirstActive(i_eventType);
    if (!e) {
      log::Info("event info", Format("no {0} event running", GameEventTypeName(i_eventType)));
      return;
    }
    const std::string kind(GameEventTypeName(i_eventType));
    const std::string picture = EventInfoPopup::PictureName(kind, e->strValue2);
    // The picture is loaded before the popup is asked for: when that fails, the tap is only logged
    // and no page opens.
    if (CAssetBundleManager::Instance().Load(picture, assets::AssetKind::Image, ASSETPATH::TEXTURE))
      PopupUI::Instance().ShowEventInfoPopup(kind, e->strValue2);
    else log::Info("event info", "no picture '" + picture + "'");
  } else if (i_eventType == GameEventType::EVENT_STAGE_HUNT) {
    // The hunt popup asks the hunt information; its answer opens it (or says the event ended).
    if (const auto& open = LobbyHooks::Current().showHuntInfo) open();
    else log::Info("event info", "hunt event information: no hunt popup installed");
  } else {
    log::Trace("event info", Format("a {0} widget opens nothing", GameEventTypeName(i_eventType)));
  }
}

void EventMarkInfo::Refresh() {
  Widget* w = WidgetOf(*this, i_widget);
  const EventInfo* found = nullptr;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::SELL_HERO_ADD_ITEM && e.strValue1 == "P25" &&
        CUtils::IsEventActiveByEventInfo(e)) {
      found = &e;
      break;
    }
  if (!found || !i_labelEvent) {
    if (w) w->SetAlpha(0.0f);
    return;
  }
  if (w) w->SetAlpha(1.0f);
  // The label's object may be switched off, and then the widget's alpha alone would not show it.
  i_labelEvent->gameObject().SetActive(true);
  i_labelEvent->SetText(Format("{0} x{1}", Localization::Get("BASIC_EVENT"), found->strValue2));
}
