/*
 * Builds a popup page with one button per training kind for a single hero, and turns a tap into a
 * switch to the training panel. Awake lays out the buttons from a static table; each button object
 * carries its row's name, and later steps find the row again by that name. SetTraining stores the
 * hero and repaints the buttons, so it needs Awake to have run. A tap uses the stored hero and the
 * account's room list to pick a room: with one it closes the popup and the hero card and passes on
 * room, kind and hero; without one it asks through the error popup.
 */
#include "teams/training/TrainingSelectPopup.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/training/TrainingLooks.h"

using namespace engine;
using namespace engine::ui;
using S = TRAINING_HERO_STATUS;

namespace {
constexpr const char* kTrainingSelectPopupArea = "training";
constexpr int kSetUpRoomLevel = 5;  // the statuses assume a room of this level
}  // namespace

void TrainingSelectPopup::Bind(ClassBinder<TrainingSelectPopup>& b) {
  b.Method("SetTraining", &TrainingSelectPopup::SetTraining);
  b.Method("OnClickButton", &TrainingSelectPopup::OnClickButton);
  // OnClickButtonNamed hands this same text to the error popup, so the two strings must change
  // together. The bound wrapper takes a Value and ignores it.
  b.Method("GoTraingRoom", &TrainingSelectPopup::GoTraingRoomByName);
  b.Method("OnClickClose", &TrainingSelectPopup::OnClickClose);
}

const std::vector<TrainingSelectPopup::KindButton>& TrainingSelectPopup::Buttons() {
  // Row order is screen order, since Awake places the buttons by index. A name serves three times:
  // as the button object's name, as the key ButtonOf looks up, and as the tail of the
  // TRAINING_SELECT_ text key.
  static const std::vector<KindButton> buttons = {
      {"EXP", TrainingType::EXP, 3, false},
      {"FUSION", TrainingType::FUSION, 4, false},
      {"SKILL", TrainingType::SKILL, 11, false},
      {"LEADER", TrainingType::LEADER, 13, true},
      {"MAX_EXP", TrainingType::MAX_EXP, 13, true},
      {"MAX_FUSION", TrainingType::MAX_FUSION, 13, true},
      {"EVOLUTION", TrainingType::EVOLUTION, 14, false},
      {"LIMIT_BREAK", TrainingType::LIMIT_BREAK, 70, true},
  };
  return buttons;
}

TrainingSelectPopup::KindButton TrainingSelectPopup::ButtonOf(const std::string& name) {
  for (const KindButton& b : Buttons())
    if (name == b.name) return b;
  return {"NONE", TrainingType::NONE, 0, false};
}

int TrainingSelectPopup::ChooseRoom(const std::vector<TrainingRoom>& rooms, const KindButton& kind, int rarity) {
  // The first fit in list order wins, not the closest one: for rarity 4, an idle level 5 room
  // listed before an idle level 3 room is taken.
  for (const TrainingRoom& r : rooms) {
    if (r.nRoomStatus != 0) continue;
    if (kind.special) {
      // The special room is matched by id alone, with no level test, and a special kind never
      // falls back to a numbered room.
      if (r.nRoomId == training::kSpecialRoomId) return r.nRoomId;
    } else if (r.nRoomId != training::kSpecialRoomId && r.nRoomLv + 1 >= rarity) {
      return r.nRoomId;
    }
  }
  return 0;
}

TRAINING_HERO_STATUS TrainingSelectPopup::StatusOf(const HeroInfo& hero, const KindButton& kind) {
  S status = CUtils::GetTrainingStatus(hero, kind.type, kSetUpRoomLevel);
  // The item check can only lower "enough" to "not enough", which leaves the button usable but
  // unmarked; a status that already rules the hero out passes through.
  if (status == S::TRAINING_ENOUGH_MATERIAL) {
    if (kind.type == TrainingType::MAX_FUSION && CUtils::GetItemCount(57) < 1) status = S::TRAINING_NOT_ENOUGH_MATERIAL;
    if (kind.type == TrainingType::MAX_EXP && CUtils::GetItemCount(58) < 1) status = S::TRAINING_NOT_ENOUGH_MATERIAL;
  }
  return status;
}

void TrainingSelectPopup::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 600, 640, "training_select_window", Color{0.28f, 0.26f, 0.36f, 1}, 1);
  layerui::MakeLabel("Title", page, {0, 270, 0}, 540, 40, 30, 3)->SetText(Localization::Get("TRAINING_SELECT_TITLE"));
  i_gridButtons = GameObject::Create("Buttons", page);
  // The click handlers are kept by the buttons after this call returns, so they hold a Ref and
  // test it before use instead of relying on this.
  Ref<TrainingSelectPopup> self(this);
  const auto& buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float x = i % 2 == 0 ? -135.0f : 135.0f;
    // Integer division puts two buttons on each row: index 5 lands at x 135, y 180 - 100 * 2 =
    // -20.
    const float y = 180.0f - 100.0f * static_cast<float>(i / 2);
    Button* b = layerui::MakeButton(
        buttons[i].name, i_gridButtons, {x, y, 0}, 250, 80, "",
        [self] {
          if (TrainingSelectPopup* p = self.Get()) p->OnClickButton();
        },
        nullptr, 4);
    std::string key = std::string("TRAINING_SELECT_") + buttons[i].name;
    layerui::MakeLabel("Name", &b->gameObject(), {0, 0, 0}, 230, 34, 24, 6)->SetText(Localization::Get(key));
    // SetButton finds these two holders by the names "Lock" and "New" and switches each as a
    // whole, picture and text together.
    GameObject* lock = GameObject::Create("Lock", &b->gameObject());
    layerui::MakeSprite("Padlock", lock, {-100, 0, 0}, 26, 30, "icon_lock", Color::FromBytes(0xc0, 0xc0, 0xc0), 7);
    GameObject* ready = GameObject::Create("New", &b->gameObject());
    layerui::MakeSprite("Mark", ready, {105, 28, 0}, 34, 22, "icon_new", Color::FromBytes(0xff, 0x50, 0x40), 7);
    layerui::MakeLabel("Text", ready, {105, 28, 0}, 40, 20, 14, 8)->SetText("N");
  }
  layerui::MakeButton("Close", page, {0, -270, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), [self] {
    if (TrainingSelectPopup* p = self.Get()) p->OnClickClose();
  });
}

Button* TrainingSelectPopup::ButtonNamed(const std::string& name) const {
  for (GameObject* child : i_gridButtons->transform().children())
    if (child->name() == name) return child->GetComponent<Button>();
  return nullptr;
}

void TrainingSelectPopup::SetTraining(int nInvenId) {
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(nInvenId);
  if (!mine) {
    engine::log::Warning(kTrainingSelectPopupArea,
                         Format("the training chooser for hero {0}, who is not owned", nInvenId));
    m_heroInfo = HeroInfo{};
  } else {
    m_heroInfo = CGameManager::Instance().GenerateHeroInfoData(*mine);
  }
  for (GameObject* child : i_gridButtons->transform().children()) {
    Button* b = child->GetComponent<Button>();
    if (!b) continue;
    const KindButton kind = ButtonOf(child->name());
    const bool open = CUtils::CheckUserLevel(kind.level, false);
    // For an id that isn't owned, every open button gets TRAINING_NONE and is disabled, so the
    // blank hero is never rated.
    const S status = open && mine ? StatusOf(m_heroInfo, kind) : S::TRAINING_NONE;
    SetButton(*b, status, !open);
  }
}

void TrainingSelectPopup::SetButton(Button& button, TRAINING_HERO_STATUS status, bool isLock) {
  GameObject& o = button.gameObject();
  // Undoes the disabling of an earlier call. A locked button returns below still enabled, so a tap
  // on it reaches the level check in OnClickButtonNamed.
  button.SetEnabled(true);
  Sprite* face = o.GetComponent<Sprite>();
  auto child = [&o](const char* name) -> GameObject* {
    for (GameObject* c : o.transform().children())
      if (c->name() == name) return c;
    return nullptr;
  };
  GameObject* lock = child("Lock");
  GameObject* ready = child("New");
  if (isLock) {
    if (face) face->SetSpriteName("00_button_silver_gray_s");
    if (lock) lock->SetActive(true);
    if (ready) ready->SetActive(false);
    return;
  }
  if (face) face->SetSpriteName("00_button_gold_blue_s");
  if (lock) lock->SetActive(false);
  // Missing material keeps the button tappable, only without the "New" mark; other statuses
  // disable it.
  if (status != S::TRAINING_ENOUGH_MATERIAL && status != S::TRAINING_NOT_ENOUGH_MATERIAL) button.SetEnabled(false);
  if (ready) ready->SetActive(status == S::TRAINING_ENOUGH_MATERIAL);
}

void TrainingSelectPopup::OnClickButton() {
  // The handler gets no argument, so the tapped kind comes from the current button's name; outside
  // a click there may be none, and nothing happens.
  Button* b = Button::current();
  if (!b) return;
  OnClickButtonNamed(b->gameObject().name());
}

void TrainingSelectPopup::OnClickButtonNamed(const std::string& name) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const KindButton kind = ButtonOf(name);
  if (!CUtils::CheckUserLevel(kind.level, true)) return;
  const int room = ChooseRoom(CUserData::Instance().userInfoData.trainingList, kind, m_heroInfo.nRarity);
  if (room == 0) {
    // The popup and the hero card stay open here; they close only if GoTraingRoom is called on
    // this object.
    ErrorPopupUI::Instance().Show("", Localization::Get("TRAINING_ROOM_NOT_READY"), 2, &gameObject(), "GoTraingRoom",
                                  "");
    return;
  }
  PopupUI::Instance().Hide();
  LobbyHooks::Current().neighbours.HeroCellScreens().HideCard();
  if (CLobbyUIManager* m = CLobbyUIManager::Find())
    m->ShowPanel(LobbyMenu::TRAINING, "SetTrainingHero",
                 Value::FromJson(nlohmann::json::array({room, static_cast<int>(kind.type), m_heroInfo.nId})));
}

void TrainingSelectPopup::GoTraingRoom() {
  PopupUI::Instance().Hide();
  LobbyHooks::Current().neighbours.HeroCellScreens().HideCard();
  // No message goes along, so the panel opens without a room, kind or hero passed to it.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(LobbyMenu::TRAINING);
}

void TrainingSelectPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void TrainingSelectPopup::Update() {
  // During the tutorial the back key is ignored, while the Close button keeps working.
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) OnClickClose();
}

namespace training {
void RegisterTrainingSelectPopup() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::TRAINING_SELECT,
                        PopupUI::PageBuilder<TrainingSelectPopup>(PopupUI::PopupMenu::TRAINING_SELECT));
}
}  // namespace training
