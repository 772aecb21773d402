/*
 * Draws a quest row with its title, star, highlight and two reward places. Build creates the
 * widgets once; SetQuest sets the star and highlight from the quest's status and hands each
 * non-empty reward code to SetReward. SetReward lets Look turn the code into a plain description
 * before it touches the sprites. Look and TitleText are static and use no row state, so they work
 * without a row.
 */
#include "modes/pve/memory/MemoryQuestButton.h"

#include <vector>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr int kIconWidth = 56;
constexpr int kExpWidth = 46;
constexpr float kExpRaise = 6.0f;

// With start position 0, rfind can match only at the very beginning, so this is a prefix test that
// does not search the rest of the code.
bool Starts(const std::string& code, const char* prefix) { return code.rfind(prefix, 0) == 0; }

// The parts after the code's first character, split at "_" (missing parts read empty).
std::string Part(const std::vector<std::string_view>& parts, std::size_t i) {
  return i < parts.size() ? std::string(parts[i]) : std::string();
}

std::string Times(const std::string& n) { return Format("x{0}", n); }

}  // namespace

MemoryQuestButton* MemoryQuestButton::Make(GameObject& parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, &parent);
  return o->AddComponent<MemoryQuestButton>();
}

MemoryQuestButton::RewardLook MemoryQuestButton::Look(const std::string& code) {
  RewardLook look;
  if (code.empty()) return look;
  // The first letter is dropped before the cut, which needs the empty test above. "C0_500" gives
  // the parts "0" and "500" and so the label "x500"; "J12_30" gives hero 12 and "x30".
  const std::vector<std::string_view> p = OpponentTeamText::Cut(std::string_view(code).substr(1), '_');
  const std::string p0 = Part(p, 0), p1 = Part(p, 1), p2 = Part(p, 2);
  // The table sends every code starting with "J" to the HERO row and no other code there, so piece
  // and Icon::HERO always go together. SetReward relies on this when it shows the frame and fills
  // the icon inside it.
  look.piece = code[0] == 'J';
  // The first matching row decides: "GACHA" before "G", "EXP" after "F" and "G".
  if (Starts(code, "C")) {
    look.icon = Icon::ETC, look.name = "coin", look.label = Times(p1);
  } else if (Starts(code, "GACHA")) {
    look.icon = Icon::ETC;
    // "GACHA_5_10" without its first letter is cut into "ACHA", "5" and "10". The kind is
    // therefore p1 and the count p2, one part later than in the short codes; "OP" codes are read
    // the same way.
    look.name = p1 == "5" ? "item_thumbnail_96" : p1 == "4" ? "item_thumbnail_99" : "00_hero_icon";
    look.label = Times(p2);
  } else if (Starts(code, "OP")) {
    look.icon = Icon::ETC;
    if (p1 == "102" || p1 == "1") look.name = "item_cardpack_p";
    else if (p1 == "103") look.name = "item_cardpack_p56";
    else if (p1 == "2" || p1 == "101") look.name = "item_cardpack46";
    else if (p1 == "15") look.name = "item_cardpack15";
    else look.name = "item_cardpack";
    look.label = Times(p2);
  } else if (Starts(code, "G")) {
    look.icon = Icon::ETC, look.name = "gem", look.label = Times(p1);
  } else if (Starts(code, "F")) {
    look.icon = Icon::ETC, look.name = "heart", look.label = Times(p1);
  } else if (Starts(code, "EXP")) {
    look.icon = Icon::ETC, look.name = "00_exp_icon", look.raised = true, look.label = Format("+{0}", p1);
  } else if (Starts(code, "J")) {
    look.icon = Icon::HERO, look.id = CUtils::ParseInt(p0), look.label = Times(p1);
  } else if (Starts(code, "P")) {
    look.icon = Icon::ITEM, look.id = CUtils::ParseInt(p0), look.label = Times(p1);
  }
  return look;
}

// The text key comes from the quest type's enum name, so renaming an enum value also changes the
// key looked up. For FIXED_LEADER the quest data is a hero id and is shown as a name; for other
// types the number itself goes into the text.
std::string MemoryQuestButton::TitleText(const StageQuest& q) {
  const std::string key = "MEMORY_MISSION_" + std::string(EnumName(q.nQuestType));
  if (q.nQuestType == StageQuestType::FIXED_LEADER)
    return Format(Localization::Get(key), CUtils::GetBasicHeroName(q.nQuestData));
  return Format(Localization::Get(key), q.nQuestData);
}

void MemoryQuestButton::Build() {
  // The title label doubles as the mark that the row is built. Awake, SetQuest and SetReward all
  // call Build, so the widgets exist whichever runs first, and later calls must not add a second
  // set.
  if (i_labelTitle) return;
  GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 56, "quest_bg", Color::FromBytes(0x2a, 0x32, 0x4a), 61);
  i_objEffect = &layerui::MakeSprite("Effect", root, {0, 0, 0}, 604, 60, "quest_effect", Color{1, 0.85f, 0.3f, 0.35f},
                                     62)
                     ->gameObject();
  i_objEffect->SetActive(false);
  i_spriteStar = layerui::MakeSprite("Star", root, {-272, 0, 0}, 36, 36, "icon_star",
                                     Color::FromBytes(0xff, 0xd8, 0x6b), 63);
  i_tweenStar = i_spriteStar->gameObject().AddComponent<engine::ui::TweenScale>();
  i_tweenStar->from = {1.6f, 1.6f, 1};
  i_tweenStar->to = {1, 1, 1};
  i_tweenStar->duration = 0.3f;
  // The tween stays off until SetQuest meets a quest of status 2; the star shrinks from 1.6 times
  // its size to its normal size.
  i_tweenStar->SetEnabled(false);
  i_spriteStar->gameObject().SetActive(false);
  i_labelTitle = layerui::MakeLabel("Title", root, {-80, 0, 0}, 340, 48, 18, 63, Color::FromBytes(0xe8, 0xec, 0xf4));
  i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  for (int i = 0; i < kRewards; ++i) {
    const std::string n = "Reward" + std::to_string(i);
    GameObject* item = GameObject::Create(n, root);
    item->transform().SetLocalPosition({140.0f + 110.0f * static_cast<float>(i), 0, 0});
    GameObject* bg = GameObject::Create("BG", item);
    bg->transform().SetLocalPosition({-26, 0, 0});
    i_spriteIcons[i] = layerui::MakeSprite("Icon", bg, {0, 0, 0}, kIconWidth, kIconWidth, "", Color::White(), 64);
    // Each reward place has two pictures on the same spot, the plain icon and this frame with an
    // icon of its own. SetReward shows one of them.
    i_objPieces[i] = &layerui::MakeSprite("Piece", bg, {0, 0, 0}, kIconWidth, kIconWidth, "piece_frame",
                                          Color::FromBytes(0x80, 0x60, 0xc0), 64)
                          ->gameObject();
    i_spritePieceIcons[i] = layerui::MakeSprite("Icon", i_objPieces[i], {0, 0, 0}, 48, 48, "", Color::White(), 65);
    i_labelRewards[i] = layerui::MakeLabel("Label", item, {28, 0, 0}, 56, 30, 16, 65);
    i_labelRewards[i]->SetOverflow(engine::ui::Overflow::ShrinkContent);
    i_objRewards[i] = item;
  }
}

void MemoryQuestButton::SetQuest(const StageQuest& quest) {
  Build();
  if (i_objEffect) i_objEffect->SetActive(quest.nStatus == 2);
  // Status 1 shows a still star; status 2 adds the highlight and plays the star. Any other status
  // hides both.
  i_spriteStar->gameObject().SetActive(quest.nStatus == 1 || quest.nStatus == 2);
  if (quest.nStatus == 2) {
    i_tweenStar->SetEnabled(true);
    // Rewinding makes a row that is filled again play from the large star, not from where the last
    // run ended.
    i_tweenStar->ResetToBeginning();
    i_tweenStar->PlayForward();
  }
  i_labelTitle->SetText(TitleText(quest));
  for (int i = 0; i < kRewards; ++i) {
    const std::string& code = quest.strRewards[static_cast<std::size_t>(i)];
    i_objRewards[i]->SetActive(!code.empty());
    if (!code.empty()) SetReward(code, i);
  }
}

void MemoryQuestButton::SetReward(const std::string& code, int i) {
  Build();
  if (i < 0 || i >= kRewards) return;
  engine::ui::Sprite* icon = i_spriteIcons[i];
  // An earlier experience reward may have left this icon 6 units up, so the position is reset
  // before the new code is drawn.
  icon->transform().SetLocalPosition({0, 0, 0});
  const RewardLook look = Look(code);
  icon->gameObject().SetActive(!look.piece);
  i_objPieces[i]->SetActive(look.piece);
  // A code that matches no row stops here, with the plain icon switched on and its picture and
  // label left as they were.
  if (look.icon == Icon::NONE) return;
  auto& thumbs = CThumbnailManager::Instance();
  switch (look.icon) {
    case Icon::ETC: thumbs.SetEtcThumb(icon, look.name); break;
    case Icon::ITEM: thumbs.SetItemThumb(icon, look.id); break;
    case Icon::HERO: {
      // The hero picture goes into the icon inside the frame, not into the plain icon that the
      // other kinds use.
      engine::ui::Sprite* hero = i_spritePieceIcons[i];
      thumbs.SetHeroThumb(hero, CUtils::GetHeroRealSpriteName(look.id), 0);
      CUtils::ResizeSprite(*hero, kIconWidth, false);
      hero->SetMirror(true);
      break;
    }
    default: break;
  }
  if (look.icon != Icon::HERO) {
    // This comes before the resize so that the width given to ResizeSprite is the one that stays:
    // 46 for the raised experience icon, 56 for the others.
    icon->MakePixelPerfect();
    if (look.raised) {
      icon->transform().SetLocalPosition({0, kExpRaise, 0});
      CUtils::ResizeSprite(*icon, kExpWidth, false);
    } else {
      CUtils::ResizeSprite(*icon, kIconWidth, false);
    }
  }
  i_labelRewards[i]->SetText(look.label);
}

}  // namespace modes
