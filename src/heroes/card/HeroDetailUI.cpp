/*
 * Builds the hero card's widgets in code, opens the card in one of many modes and closes it again.
 * The opening methods go through OpenCommon, which refuses while a card is showing, copies the
 * hero and receiver into members and sets up the figure; they then choose a button type and end in
 * ShowInfo or the collection routine. The Refresh methods swap the hero in place without the
 * opening steps. Hide undoes what OpenCommon did, then calls the receiver and the listeners.
 * Update runs the back key and a short delay before closing.
 */
#include "heroes/card/HeroDetailUI.h"

#include <functional>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/PlayerInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/CommonExtensionGame.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/HeroCellOwner.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {

// Has to match the routine name registered in Bind and the one SetHero starts, or the stop calls
// would miss the running animation.
const engine::RoutineName kAutoAnimation("ShowAutoAnimation");

// Searches depth first, the root included, and looks at hidden objects too. The first match wins,
// so a name used more than once, such as Button_3 in button sets 0 and 2, gives just one of them.
GameObject* FindDeep(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (GameObject* c : root->transform().children())
    if (GameObject* f = FindDeep(c, name)) return f;
  return nullptr;
}

GameObject* Group(const char* name, GameObject* parent, engine::Vec3 pos = {0, 0, 0}) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  return o;
}

engine::ui::Label* Text(const char* name, GameObject* parent, engine::Vec3 pos, int w, int fontSize = 22) {
  // The box is 8 higher than the font size, so the default 22 makes a box 30 high.
  return layerui::MakeLabel(name, parent, pos, w, fontSize + 8, fontSize, 6);
}

// The stat's icon to the left of the number that a stat label at `labelPos` shows centred.
void StatIcon(const char* sprite, GameObject* parent, engine::Vec3 labelPos, float gap = 52, int size = 30) {
  layerui::MakeSprite(sprite, parent, {labelPos.x - gap, labelPos.y, 0}, size, size, sprite, Color::White(), 6);
}

// The grey word before a number.
void Caption(const char* key, GameObject* parent, engine::Vec3 pos, int w) {
  // The localisation key doubles as the object's name, so a lookup by name finds the caption under
  // "POWER" or "COST".
  layerui::MakeLabel(key, parent, pos, w, 26, 18, 6, Color::FromBytes(0xa8, 0xb4, 0xc8))
      ->SetText(Localization::Get(key));
}

// The power with its word, then attack, defence and HP each after its icon, on one page.
struct StatRow {
  engine::ui::Label* power;
  engine::ui::Label* attack;
  engine::ui::Label* defense;
  engine::ui::Label* hp;
};
StatRow MakeStatRow(GameObject* page) {
  Caption("POWER", page, {-255, 150, 0}, 80);
  // The braces fill StatRow by position, so the labels must be made in the order its members are
  // declared: power, attack, defence, HP.
  StatRow row{Text("Power", page, {-170, 150, 0}, 120, 30), Text("Attack", page, {-190, 100, 0}, 140),
              Text("Defense", page, {10, 100, 0}, 140), Text("HP", page, {210, 100, 0}, 140)};
  StatIcon("hero_detail_icon_attack", page, {-190, 100, 0});
  StatIcon("hero_detail_icon_defense", page, {10, 100, 0});
  StatIcon("hero_detail_icon_hp", page, {210, 100, 0});
  return row;
}

}  // namespace

HeroDetailUI::SidePanels& HeroDetailUI::Panels() {
  // One set of hooks shared by all cards. A hook may be empty, so callers test it before the call.
  static SidePanels panels;
  return panels;
}

void HeroDetailUI::Bind(engine::ClassBinder<HeroDetailUI>& b) {
  using T = HeroDetailUI;
  // These strings are how messages and routine starts reach the methods: Update sends
  // "OnClickClose" and SetHero starts "ShowAutoAnimation". Renaming one here means changing its
  // senders as well.
  b.Method("OnClickButton", &T::OnClickButton);
  b.Method("OnClickClose", &T::OnClickClose);
  b.Method("Hide", &T::Hide);
  b.Method("Sell", &T::Sell);
  b.Method("ShowForum", &T::ShowForum);
  b.Method("Refresh", &T::Refresh);
  b.Method("RefreshReceiver", &T::RefreshReceiver);
  b.Method("OnClickLeft", &T::OnClickLeft);
  b.Method("OnClickRight", &T::OnClickRight);
  b.Method("OnClickHero", &T::OnClickHero);
  b.Routine("ShowAutoAnimation", &T::ShowAutoAnimation);
}

const HeroInfo* HeroDetailUI::HeroOf(GameObject* object) {
  auto* card = object ? object->GetComponent<HeroDetailUI>() : nullptr;
  // Points into the card's own copy of the hero, so what it shows changes with the next hero and
  // it must not outlive the card. Null comes back for a null object or one without a card.
  return card ? &card->m_heroInfo : nullptr;
}

int HeroDetailUI::AddDidHide(std::function<void(HeroDetailUI&)> listener) {
  // Listeners serve one closing: Hide empties the list, and so does disabling the card. The number
  // returned is for RemoveDidHide, and the counter only goes up, so an old number does not hit a
  // newer listener.
  m_didHide.push_back({m_nextListener, std::move(listener)});
  return m_nextListener++;
}

void HeroDetailUI::RemoveDidHide(int id) {
  std::erase_if(m_didHide, [id](const Listener& l) { return l.id == id; });
}

// --- Creation ---

void HeroDetailUI::Awake() {
  auto& settings = engine::StoredSettings::Current();
  // Defaults are written only where the key is absent, so a stored choice survives the next start.
  if (!settings.HasKey("hero_option_sort")) settings.SetString("hero_option_sort", "RARITY");
  if (!settings.HasKey("hero_option_card_sort_order")) settings.SetInt("hero_option_card_sort_order", 0);
  // The layout must exist before the next line, which uses an object made in it. MakeLayout is
  // meant for one run, since it appends the stars and help bubbles to their lists.
  MakeLayout();
  i_objOptionCardInven->SetActive(false);
}

void HeroDetailUI::OnEnable() {
  // The stored number is cast straight to the sorting enum, so its values must keep their meaning
  // between runs. The fallback of 0 equals the default Awake writes.
  SharedSortFilter::ResetFilter(static_cast<tavrik::SortingOrderTypes>(
      engine::StoredSettings::Current().GetInt("hero_option_card_sort_order", 0)));
}

// Drops the listeners without calling them; only Hide on a visible card does that.
void HeroDetailUI::OnDisable() { m_didHide.clear(); }

GameObject* HeroDetailUI::MakeLayout() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  auto* blocker = layerui::MakeSprite("Blocker", root, {0, 0, 0}, 2560, 2560, "hero_detail_blocker",
                                      Color{0, 0, 0, 0.7f}, 0);
  // The blocker can be touched but has no click handler, so a tap beside the window does not close
  // the card.
  blocker->SetTouchable(true);
  i_objBody = Group("Body", root);
  i_tweenScale = i_objBody->AddComponent<engine::ui::TweenScale>();
  i_tweenScale->from = {0.9f, 0.9f, 1};
  i_tweenScale->to = {1, 1, 1};
  i_tweenScale->duration = 0.2f;
  GameObject* body = i_objBody;
  layerui::MakeSprite("Window", body, {0, 0, 0}, 680, 1180, "hero_detail_window", Color{0.16f, 0.18f, 0.26f, 1}, 1);

  // Header: frame, name, element, class, stars, level and cost.
  i_spriteTessar = layerui::MakeSprite("Tessar", body, {-250, 500, 0}, 110, 110, "tessar_frame_a_04",
                                       Color{0.55f, 0.45f, 0.2f, 1}, 3);
  i_labelName = Text("Name", body, {-20, 540, 0}, 340, 30);
  i_spritePropertyBG = layerui::MakeSprite("PropertyBG", body, {-250, 500, 0}, 90, 90, "tessar_bg_a_00",
                                           Color{0.3f, 0.3f, 0.3f, 1}, 4);
  i_spriteGuideProperty = layerui::MakeSprite("PropertyRing", body, {-250, 500, 0}, 96, 96, "tessar_ring_00",
                                              Color{0.9f, 0.9f, 0.9f, 0.4f}, 5);
  i_spriteProperty = layerui::MakeSprite("Property", body, {-120, 490, 0}, 40, 40, "tessar_icon_attribute_none",
                                         Color::White(), 6);
  i_spriteProperty->SetTouchable(true);
  i_spriteProperty->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnClickProperty(); });
  i_labelProperty = Text("PropertyName", body, {-60, 490, 0}, 100, 18);
  i_spriteUnitType = layerui::MakeSprite("UnitType", body, {10, 490, 0}, 40, 40, "tessar_class_01", Color::White(), 6);
  i_spriteUnitType->SetTouchable(true);
  i_spriteUnitType->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnClickUnitType(); });
  i_labelUnitType = Text("UnitTypeName", body, {70, 490, 0}, 100, 18);
  GameObject* stars = Group("Stars", body, {-100, 450, 0});
  i_gridRarity = stars->AddComponent<engine::ui::Grid>();
  // The same 34 as in the star positions below, so the grid and the starting places agree.
  i_gridRarity->cellWidth = 34;
  for (int i = 0; i < kStarSlots; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", stars, {34.0f * static_cast<float>(i), 0, 0}, 28, 28,
                                                 "tessar_icon_star2", Color{1, 0.85f, 0.2f, 1}, 6));
  // The level and its cap read as one "1/50": the level ends where the cap's "/" begins.
  i_labelLv = Text("Level", body, {135, 450, 0}, 110, 22);
  // The two boxes meet at x 190: the level is 110 wide around 135, and the cap 80 wide around 230.
  // Right alignment on one and left on the other bring the texts together there.
  i_labelLv->SetAlignment(engine::ui::TextAlign::Right);
  i_labelMaxLv = Text("MaxLevel", body, {230, 450, 0}, 80, 20);
  i_labelMaxLv->SetAlignment(engine::ui::TextAlign::Left);
  // The cost with its word, left of the close button.
  Caption("COST", body, {148, 540, 0}, 70);
  i_labelCost = Text("Cost", body, {210, 540, 0}, 50, 24);
  i_objHelperName = Group("HelperName", body, {0, 410, 0});
  i_labelHelperName = Text("Label", i_objHelperName, {0, 0, 0}, 400, 20);

  // The figure in the middle, tappable.
  GameObject* hero = Group("Hero", body, {-150, 260, 0});
  i_hero = hero->AddComponent<engine::figure::Figure>();
  i_hero->radius = 90.0f;
  i_hero->timeScale = 1.0f;
  auto* heroTouch = layerui::MakeSprite("Touch", hero, {0, 0, 0}, 200, 200, "hero_detail_touch", Color{0, 0, 0, 0}, 2);
  heroTouch->SetTouchable(true);
  heroTouch->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnClickHero(); });
  for (int i = 0; i < 4; ++i) {
    // Four layers over one another, from yellow towards red as the green part falls from 0.9 to
    // 0.3. OpenCommon hides them when asked to, which the gacha and evolution results do not ask
    // for.
    i_objEffects[i] = &layerui::MakeSprite("Effect", hero, {0, 0, 0}, 240, 240, "hero_detail_effect",
                                           Color{1, 0.9f - 0.2f * static_cast<float>(i), 0.3f, 0.25f}, 1)
                           ->gameObject();
  }

  // The weapon corner.
  leftWeaponInfoObject = Group("LeftWeaponInfo", body, {-280, 340, 0});
  auto* weapon = layerui::MakeSprite("WeaponIcon", leftWeaponInfoObject, {0, 0, 0}, 64, 64, "weapon_icon_empty",
                                     Color{0.5f, 0.5f, 0.6f, 1}, 6);
  weapon->SetTouchable(true);
  weapon->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { Handle_WeaponEquipClick(); });

  // Top strip: rental or owned count, master mark; forum rating strip.
  i_objTopInfo = Group("TopInfo", body, {120, 380, 0});
  i_objRentBG = Group("RentBG", i_objTopInfo);
  layerui::MakeSprite("BG", i_objRentBG, {0, 0, 0}, 260, 34, "hero_detail_rent", Color{0.5f, 0.3f, 0.1f, 1}, 5);
  i_labelCount = Text("CountLabel", i_objTopInfo, {0, 0, 0}, 260, 18);
  i_objMaster = Group("Master", i_objTopInfo, {160, 0, 0});
  Text("Label", i_objMaster, {0, 0, 0}, 90, 18)->SetText("Master");
  i_objTopInfoGPA = Group("TopInfoGPA", body, {120, 380, 0});
  engine::ui::Button* like = layerui::MakeButton("Like", body, {280, 380, 0}, 56, 56, "", [] {});
  // The mark draws in its own colours: the buttons' blue tint made the locked and the unlocked
  // marks look the same.
  like->SetDefaultColor(engine::Color::White());
  i_objButtonLike = &like->gameObject();
  i_spriteLikeStatus = i_objButtonLike->GetComponent<engine::ui::Sprite>();

  // Right column: evolution, pieces, skin, image; it stands clear of the browsing arrows (x 295 on).
  constexpr float kColumnX = 245;
  // Buttons 90 wide around 245 end at 290, short of the browsing arrow, which is 50 wide around
  // 320 and starts at 295. The column steps down by 60 per button.
  i_objEvolutionBtn = &layerui::MakeButton("Evolution", body, {kColumnX, 300, 0}, 90, 50,
                                           Localization::Get("HERO_DETAIL_EVOLUTION"), [this] { OnClickEvolution(); })
                           ->gameObject();
  i_objPieceBtn = &layerui::MakeButton("Piece", body, {kColumnX, 240, 0}, 90, 50,
                                       Localization::Get("HERO_DETAIL_PIECE"), [this] { OnClickPiece(); })
                       ->gameObject();
  // The owned pieces stand left of their button, clear of the skin button below it.
  i_labelPieceCount = Text("PieceCount", i_objPieceBtn, {-82, 0, 0}, 64, 16);
  i_labelPieceCount->SetAlignment(engine::ui::TextAlign::Right);
  engine::ui::Label* skinCaption = nullptr;
  i_objSkinBtn = &layerui::MakeButton(
                      "Skin", body, {kColumnX, 180, 0}, 90, 50, Localization::Get("HERO_DETAIL_SKIN"), [] {},
                      &skinCaption)
                      ->gameObject();
  i_spriteSkinIcon = i_objSkinBtn->GetComponent<engine::ui::Sprite>();
  // The button wears the skin icon, which says what it opens: no caption wider than it on top.
  if (skinCaption) skinCaption->gameObject().SetActive(false);
  i_objImageBtn = &layerui::MakeButton("Image", body, {kColumnX, 120, 0}, 90, 50,
                                       Localization::Get("HERO_DETAIL_IMAGE"), [this] { OnClickImage(); })
                       ->gameObject();
  i_spriteImageIcon = i_objImageBtn->GetComponent<engine::ui::Sprite>();
  engine::ui::Label* forumCaption = nullptr;
  auto* forum = layerui::MakeButton(
      "Forum", body, {kColumnX, 60, 0}, 90, 50, Localization::Get("HERO_DETAIL_FORUM"), [this] { OnClickForum(); },
      &forumCaption);
  i_spriteForumIcon = forum->gameObject().GetComponent<engine::ui::Sprite>();
  // The button wears the forum's chat icon, which says what it opens: no caption drawn over it
  // (and none under it, where the forum page's sort buttons stand).
  if (forumCaption) forumCaption->gameObject().SetActive(false);

  // Pages.
  for (int n = 0; n < 5; ++n) i_objSubBody[n] = Group(("SubBody" + std::to_string(n + 1)).c_str(), body, {0, -120, 0});
  // Page 1: stats and skills in front, the stat sheet behind.
  i_objSubBody1Front = Group("Front", i_objSubBody[0]);
  i_objSubBody1Back = Group("Back", i_objSubBody[0]);
  GameObject* f = i_objSubBody1Front;
  // Pages 1 and 2 build this row with the same function, so a change of position there moves both.
  const StatRow stats = MakeStatRow(f);
  i_labelPower = stats.power;
  i_labelAttack = stats.attack;
  i_labelDefense = stats.defense;
  i_labelHP = stats.hp;
  // The potential reached stands on the power's row, a little low: the forum button of the right
  // column ends just above it.
  i_spritePotential = layerui::MakeSprite("Potential", f, {120, 140, 0}, 40, 40, "icon_potential_01", Color::White(),
                                          6);
  i_labelPotential = Text("PotentialLabel", f, {230, 140, 0}, 180, 18);
  i_labelSkinCount = Text("SkinCount", f, {-60, 150, 0}, 60, 18);
  i_labelExpTitle = Text("ExpTitle", f, {0, 50, 0}, 600, 20);
  auto* bar = layerui::MakeSprite("ExpBar", f, {0, 20, 0}, 560, 14, "bar_exp", Color{0.3f, 0.7f, 1, 1}, 5);
  i_sliderExp = bar->gameObject().AddComponent<engine::ui::ProgressBar>();
  i_sliderExp->SetForeground(bar);
  i_labelSkillTitle = Text("SkillTitle", f, {-60, -30, 0}, 480, 22);
  i_labelSkillCoolTime = Text("SkillCoolTime", f, {205, -30, 0}, 50, 20);
  i_labelSkillMana = Text("SkillMana", f, {285, -30, 0}, 50, 20);
  StatIcon("hero_detail_icon_cooltime", f, {205, -30, 0}, 34, 24);
  StatIcon("hero_detail_icon_mana", f, {285, -30, 0}, 40, 24);
  // A long skill text takes a second line in the room above the next title.
  i_labelSkillDesc = Text("SkillDesc", f, {0, -70, 0}, 600, 18);
  i_labelSkillDesc->SetGrowLimit(0, 44);
  i_objNoBlizt = Group("NoBlizt", f, {260, -70, 0});
  i_objAccuracy = Group("Accuracy", f, {260, -100, 0});
  i_labelLeaderSkillTitle = Text("LeaderSkillTitle", f, {0, -130, 0}, 600, 22);
  i_labelLeaderSkillDesc = Text("LeaderSkillDesc", f, {0, -170, 0}, 600, 18);
  i_labelLeaderSkillDesc->SetGrowLimit(0, 44);
  // The four option slots themselves are the option-slot part's, built into this deck.
  i_objOptionDeck = Group("OptionDeck", f, {0, -245, 0});
  layerui::MakeButton("OptionSort", i_objOptionDeck, {0, -76, 0}, 120, 36, Localization::Get("HERO_DETAIL_SORT"),
                      [this] { OnClickOptionSortPopup(); });
  i_objSummonInfo = Group("SummonInfo", f, {0, -230, 0});
  i_labelPowderCost = Text("PowderCost", i_objSummonInfo, {-100, 0, 0}, 200, 22);
  auto* summon = layerui::MakeButton("Summon", i_objSummonInfo, {120, 0, 0}, 180, 60,
                                     Localization::Get("HERO_DETAIL_SUMMON"), [this] { HeroSummon(); });
  i_spriteSummon = summon->gameObject().GetComponent<engine::ui::Sprite>();
  // The flip button belongs to the page, not to its front side. ShowSheet hides the front, and a
  // button inside it would vanish with it, leaving no way to turn back.
  layerui::MakeButton("Flip", i_objSubBody[0], {-270, 200, 0}, 90, 44, Localization::Get("HERO_DETAIL_STAT"),
                      [this] { OnClickFlip(); });
  // The stat sheets behind pages 1 and 2: a background of 40 per line and three columns.
  const auto makeSheet = [](GameObject* back, GameObject* front) {
    HeroStatSheetWidgets w;
    w.back = back;
    w.front = front;
    // The height of 400 is only a start; ShowSheet sets it from the line count.
    w.background = layerui::MakeSprite("SheetBG", back, {0, 0, 0}, 620, 400, "hero_detail_sheet",
                                       Color{0.1f, 0.12f, 0.18f, 1}, 3);
    // ShowSheet looks this child up by name. The three labels hang below it, while the background
    // stays outside.
    GameObject* scroll = Group("ScrollView", back);
    w.centre = layerui::MakeLabel("Centre", scroll, {0, 0, 0}, 600, 600, 18, 6);
    w.left = layerui::MakeLabel("Left", scroll, {-150, 0, 0}, 280, 600, 18, 6);
    w.right = layerui::MakeLabel("Right", scroll, {150, 0, 0}, 280, 600, 18, 6);
    back->SetActive(false);
    return w;
  };
  m_sheet1 = makeSheet(i_objSubBody1Back, i_objSubBody1Front);
  // Page 2: the collection page, with the where-to-get lines and reward rows.
  i_objSubBody2Front = Group("Front", i_objSubBody[1]);
  i_objSubBody2Back = Group("Back", i_objSubBody[1]);
  GameObject* c = i_objSubBody2Front;
  const StatRow rewardStats = MakeStatRow(c);
  i_labelRewardPower = rewardStats.power;
  i_labelRewardSkinCount = Text("SkinCount", c, {-60, 150, 0}, 60, 18);
  i_labelRewardAttack = rewardStats.attack;
  i_labelRewardDefense = rewardStats.defense;
  i_labelRewardHP = rewardStats.hp;
  i_labelRewardSkillTitle = Text("SkillTitle", c, {-60, 50, 0}, 480, 22);
  i_labelRewardSkillCoolTime = Text("SkillCoolTime", c, {205, 50, 0}, 50, 20);
  i_labelRewardSkillMana = Text("SkillMana", c, {285, 50, 0}, 50, 20);
  StatIcon("hero_detail_icon_cooltime", c, {205, 50, 0}, 34, 24);
  StatIcon("hero_detail_icon_mana", c, {285, 50, 0}, 40, 24);
  i_labelRewardSkillDesc = Text("SkillDesc", c, {0, 10, 0}, 600, 18);
  i_labelRewardSkillDesc->SetGrowLimit(0, 44);
  i_objRewardNoBlizt = Group("NoBlizt", c, {260, 10, 0});
  i_objRewardAccuracy = Group("Accuracy", c, {260, -20, 0});
  i_labelRewardLeaderSkillTitle = Text("LeaderSkillTitle", c, {0, -40, 0}, 600, 22);
  i_labelRewardLeaderSkillDesc = Text("LeaderSkillDesc", c, {0, -70, 0}, 600, 18);
  i_labelRewardLeaderSkillDesc->SetGrowLimit(0, 44);
  for (int i = 0; i < kGetInfoLines; ++i) {
    // The lines run down from y -110 in steps of 30, so the third stands at -170.
    i_objGetInfo[i] = Group("GetInfo", c, {0, -110.0f - 30.0f * static_cast<float>(i), 0});
    i_labelGetInfo[i] = Text("Label", i_objGetInfo[i], {0, 0, 0}, 600, 18);
  }
  for (int k = 0; k < 2; ++k) {
    // The first reward stands at x -150 and the second at 150.
    i_objReward[k] = Group("Reward", c, {-150.0f + 300.0f * static_cast<float>(k), -260, 0});
    i_labelRewardTitle[k] = Text("Title", i_objReward[k], {0, 40, 0}, 260, 18);
    i_spriteReward[k] = layerui::MakeSprite("Icon", i_objReward[k], {-40, 0, 0}, 50, 50, "icon_gem", Color::White(), 6);
    i_labelRewardCount[k] = Text("Count", i_objReward[k], {40, 0, 0}, 100, 20);
    i_spriteComplete[k] = Group("Complete", i_objReward[k]);
    Text("Label", i_spriteComplete[k], {0, 0, 0}, 120, 18)->SetText("OK");
    i_objRewardEffect[k] = Group("Glow", i_objReward[k]);
  }
  m_sheet2 = makeSheet(i_objSubBody2Back, i_objSubBody2Front);
  i_objSelect = Group("Select", i_objSubBody[1], {0, 200, 0});
  Text("Label", i_objSubBody[2], {0, 0, 0}, 500, 22)->SetText(Localization::Get("HERO_DETAIL_FORUM"));
  i_objOptionCardInfo = Group("OptionCardInfo", root);
  // Must start hidden: Update ignores the back key for as long as this panel is active.
  i_objOptionCardInfo->SetActive(false);
  // Awake hides this one right after the layout is built. Like the panel above it hangs from the
  // root, not the body, so neither the body's scaling nor the name lookups below reach it.
  i_objOptionCardInven = Group("OptionCardInven", root);

  // Browsing arrows, the continue control, help bubbles.
  i_objArrow = Group("Arrow", body);
  layerui::MakeButton("Left", i_objArrow, {-320, 260, 0}, 50, 90, "<", [this] { OnClickLeft(); });
  layerui::MakeButton("Right", i_objArrow, {320, 260, 0}, 50, 90, ">", [this] { OnClickRight(); });
  i_objNext = Group("Next", body, {0, -560, 0});
  for (int i = 0; i < 2; ++i) {
    GameObject* help = Group("Help", body, {-100.0f + 160.0f * static_cast<float>(i), 430, 0});
    help->SetActive(false);
    i_textHelp.push_back(help);
  }

  // The bottom button rows: set 0 team edits, set 1 helper and versus, set 2 the pickers'
  // join, move and release, set 3 the potential list; the plain close bar.
  const auto addButton = [this](const char* name, GameObject* parent, float x, const char* key) {
    auto* b = layerui::MakeButton(name, parent, {x, 0, 0}, 150, 64, Localization::Get(key), [] {});
    GameObject* o = &b->gameObject();
    // The handler is added after the button is made because it passes the button's own object,
    // which does not exist earlier. That lets all these buttons share OnClickButton.
    b->AddOnClick([this, o] { OnClickButton(o); });
    return o;
  };
  GameObject* buttons = Group("Buttons", body, {0, -500, 0});
  i_objButtonBar = buttons;
  for (int k = 0; k < 4; ++k) i_objButtonSet[k] = Group(("ButtonSet" + std::to_string(k)).c_str(), buttons);
  // With centres 160 apart and a width of 150, four buttons fill the row with gaps of 10.
  i_objButtonTeam = addButton("Button_3", i_objButtonSet[0], -240, "HERO_DETAIL_JOIN");
  i_objButtonChange = addButton("Button_4", i_objButtonSet[0], -80, "HERO_DETAIL_CHANGE");
  i_objButtonRelease = addButton("Button_5", i_objButtonSet[0], 80, "HERO_DETAIL_RELEASE");
  i_objButtonSell = addButton("Button_6", i_objButtonSet[0], 240, "HERO_DETAIL_SELL");
  i_spriteSell = i_objButtonSell->GetComponent<engine::ui::Sprite>();
  // The training button stands in the card's left column, under the browse arrow and over the
  // stat flip, in the side buttons' size: above the bottom row it would cover the option
  // deck's sort button and the option slots.
  GameObject* training = addButton("Button_T", i_objButtonSet[0], 0, "HERO_DETAIL_TRAINING");
  // The position is relative to the button bar at y -500, so 640 puts the button at 140 in the
  // body. It spans 118 to 162 there, between the arrow's lower edge at 215 and the flip button's
  // upper edge at 102.
  training->transform().SetLocalPosition({-270, 640, 0});
  training->GetComponent<engine::ui::Sprite>()->SetSize(90, 44);
  auto* trainingCaption = training->transform().Find("Caption")->gameObject().GetComponent<engine::ui::Label>();
  trainingCaption->SetSize(84, 28);
  trainingCaption->SetFontSize(18);  // "Training" fits the small button
  addButton("Button_8", i_objButtonSet[1], -160, "HERO_DETAIL_HELPER_SELECT");
  addButton("Button_9", i_objButtonSet[1], 160, "HERO_DETAIL_VS");
  addButton("Button_3", i_objButtonSet[2], -240, "HERO_DETAIL_JOIN");
  addButton("Button_10", i_objButtonSet[2], -80, "HERO_DETAIL_CHANGE");
  addButton("Button_11", i_objButtonSet[2], 80, "HERO_DETAIL_RELEASE");
  addButton("Button_7", i_objButtonSet[2], 240, "BASIC_CLOSE");
  addButton("Button_15", i_objButtonSet[3], -160, "HERO_DETAIL_POTENTIAL");
  addButton("Button_16", i_objButtonSet[3], 160, "HERO_DETAIL_MEMORY");
  for (GameObject* set : i_objButtonSet) set->SetActive(false);
  // The plain bar starts hidden: only the modes that show it (helper, plain views) turn it on.
  i_objButtonNone = Group("ButtonNone", buttons);
  addButton("Button_7", i_objButtonNone, 0, "BASIC_CLOSE");
  i_objButtonNone->SetActive(false);
  // These two belong to the forum page and come and go with it, while Update hides the bottom bar.
  // addButton places at y 0, so the position is set again afterwards.
  addButton("Button_13", i_objSubBody[2], 0, "HERO_DETAIL_FORUM_WRITE")->transform().SetLocalPosition({0, -200, 0});
  addButton("Button_14", i_objSubBody[2], 0, "BASIC_CLOSE")->transform().SetLocalPosition({200, -200, 0});
  layerui::MakeButton("Close", body, {290, 560, 0}, 60, 60, "X", [this] { OnClickClose(); });
  // The card starts closed, and the name lookups still work because they do not ask whether an
  // object is active.
  i_objBody->SetActive(false);
  return root;
}

// Searches from the body down and gives null when no object has the name.
GameObject* HeroDetailUI::button(const std::string& name) const { return FindDeep(i_objBody, name); }

engine::ui::Label* HeroDetailUI::label(const std::string& name) const {
  GameObject* o = FindDeep(i_objBody, name);
  // Null has two causes here: no object of that name, or a first match that carries no label. The
  // search does not go on to a second object with the same name.
  return o ? o->GetComponent<engine::ui::Label>() : nullptr;
}

engine::ui::Sprite* HeroDetailUI::sprite(const std::string& name) const {
  GameObject* o = FindDeep(i_objBody, name);
  return o ? o->GetComponent<engine::ui::Sprite>() : nullptr;
}

// --- Opening ---

bool HeroDetailUI::OpenCommon(const HeroInfo& hero, GameObject* receiver, bool hideEffects, bool isGacha) {
  // An open card is left untouched and the caller learns it from the false result, so callers must
  // stop there: going on would change the mode of the card already on screen.
  if (IsVisible()) return false;
  ShowCamera(true);
  // On top first, so the cover takes every camera below the card's new depth.
  ModalLayerRules::SetCameraToTop(RootCamera());
  // Paired with EnableCollision(true) in Hide. The body stays inactive from here on, so after a
  // true result the caller has to go on to ShowInfo or the collection routine.
  EnableCollision(false);
  i_objBody->SetActive(false);
  if (hideEffects)
    for (GameObject* e : i_objEffects) e->SetActive(false);
  i_objHelperName->SetActive(false);
  // The card keeps its own copy, so the caller's hero may change or go away while the card is
  // open.
  m_heroInfo = hero;
  m_objReceiver = receiver;
  m_isGachaResult = isGacha;
  i_objNext->SetActive(false);
  // Comes after the copy so that the figure and the weapon corner are built from the hero the card
  // holds.
  SetHero(m_heroInfo);
  return true;
}

void HeroDetailUI::OpenMode(const HeroInfo& hero, GameObject* receiver, ButtonType type, bool optionsChangeable) {
  if (!OpenCommon(hero, receiver, true, false)) return;
  // Set only after OpenCommon agreed, so a refused call cannot change whether the open card's
  // options can be swapped.
  m_isEnableChangeOptionCard = optionsChangeable;
  ShowInfo(0.1f, type, false, false, false, true);
}

lobby::HeroCellOwner* HeroDetailUI::Owner() const {
  // The receiver may have gone since the card opened, so it is fetched anew each time. Null also
  // means a receiver without a HeroCellOwner, and callers then use the player's current team.
  GameObject* r = m_objReceiver.Get();
  return r ? r->GetComponent<lobby::HeroCellOwner>() : nullptr;
}

namespace {
bool Holds(const std::vector<int>& team, int id) { return std::find(team.begin(), team.end(), id) != team.end(); }
}  // namespace

void HeroDetailUI::ShowTeamPanelMode(const HeroInfo& hero, GameObject* receiver, bool isHideArrow) {
  if (!OpenCommon(hero, receiver, true, false)) return;
  // Owner reads the receiver that OpenCommon has just stored, so it cannot be asked earlier.
  auto* owner = Owner();
  const std::vector<int> team = owner ? owner->CurrentTeam() : CUtils::GetCurrentTeam();
  m_isEnableChangeOptionCard = true;
  // The team decides the buttons: with a team of 11, 12 and 13, hero 12 opens as TYPE2 and hero 14
  // as TYPE1.
  ShowInfo(0.1f, Holds(team, hero.nId) ? ButtonType::TYPE2 : ButtonType::TYPE1, false, false, isHideArrow, true);
}

void HeroDetailUI::RefreshTeamPanelMode(const HeroInfo& hero, GameObject* receiver) {
  // Swaps the hero without OpenCommon, which would refuse because the card is already showing.
  // Camera and collision stay as they are, and the last argument of ShowInfo is false where the
  // opening call passes true.
  m_heroInfo = hero;
  m_objReceiver = receiver;
  // Clears the mark of a draw result, so that closing the card does not call the stored method on
  // the new receiver.
  m_isGachaResult = false;
  i_objHelperName->SetActive(false);
  i_objNext->SetActive(false);
  SetHero(m_heroInfo);
  auto* owner = Owner();
  const std::vector<int> team = owner ? owner->CurrentTeam() : CUtils::GetCurrentTeam();
  m_isEnableChangeOptionCard = true;
  ShowInfo(0.1f, Holds(team, hero.nId) ? ButtonType::TYPE2 : ButtonType::TYPE1, false, false, false, false);
}

// The openers from here to ShowAWarMode differ only in the button type and let the option cards be
// changed. The raid and potential openers below pass false.
void HeroDetailUI::ShowStageMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::STAGE, true); }
void HeroDetailUI::ShowPVPMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::PVP, true); }
void HeroDetailUI::ShowFMatchMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::FMATCH, true); }
// The trailing underscore matters: INFINITY is a macro of the C math header and would be replaced
// before the compiler sees the name.
void HeroDetailUI::ShowInfinityMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::INFINITY_, true); }
void HeroDetailUI::ShowMemoryMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::MEMORY, true); }
void HeroDetailUI::ShowArenaMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::ARENA, true); }
void HeroDetailUI::ShowGuildWarMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::GUILD_WAR, true); }
void HeroDetailUI::ShowMazeMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::MAZE, true); }
void HeroDetailUI::ShowAWarMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::AWAR, true); }
void HeroDetailUI::ShowRaidMode(const HeroInfo& h, GameObject* r) { OpenMode(h, r, ButtonType::RAID, false); }
void HeroDetailUI::ShowPortentailMode(const HeroInfo& h, GameObject* r) {
  OpenMode(h, r, ButtonType::POTENTIAL, false);
}

void HeroDetailUI::ShowMode(const HeroInfo& hero, GameObject* receiver, bool isMine) {
  HeroInfo copy = CGameManager::Instance().GenerateHeroInfoData(hero);
  // An id of 0 marks a hero the player does not own: SetHero then hides the weapon corner, and
  // Handle_WeaponEquipClick returns at once.
  if (!isMine) copy.nId = 0;
  OpenMode(copy, receiver, ButtonType::NONE, false);
}

void HeroDetailUI::ShowHelperInfo(const HelperHeroInfo& helper, GameObject* receiver) {
  if (!OpenCommon(CGameManager::Instance().GenerateHeroInfoData(helper), receiver, true, false)) return;
  // Has to follow OpenCommon, which hides the helper's name for all modes. The text joins the
  // level word, level and user name, as in "Lv.35 Name".
  i_objHelperName->SetActive(true);
  i_labelHelperName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), helper.nHelperLevel,
                                    helper.nHelperUserName));
  m_isEnableChangeOptionCard = false;
  ShowInfo(0.1f, ButtonType::TYPE3, false, false, false, true);
}

void HeroDetailUI::ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount) {
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(row.nHeroId, level, fusionCount, 0, 1, 1, 1, true,
                                                                      0, 0, 0, 0, 0, "", 0);
  // There is no receiver, so Owner gives null and Hide has nobody to call back.
  OpenMode(hero, nullptr, ButtonType::SHOP, false);
}

void HeroDetailUI::ShowTempleHero(const HeroInfo& hero, GameObject* receiver, int index) {
  if (!OpenCommon(hero, receiver, true, false)) return;
  // The temple shares this index with the collection page, so it holds the place in whichever list
  // opened the card last.
  m_nCollectionListIdx = index;
  m_isEnableChangeOptionCard = false;
  ShowInfo(0.1f, ButtonType::TEMPLE, false, false, false, true);
}

void HeroDetailUI::ShowGachaResult(const HeroInfo& hero, GameObject* receiver, const std::string& method) {
  if (!OpenCommon(hero, receiver, false, true)) return;
  // Stored after OpenCommon has agreed, so a refused call does not replace the method an open card
  // will call. Hide calls it by name on the receiver.
  m_strMethod = method;
  m_isEnableChangeOptionCard = false;
  ShowInfo(0.7f, ButtonType::NONE, true, false, false, true);
  const int r = hero.nRarity;
  // Rarities 1 and 2 play the first sound, 3 the second and 4 to 6 the third; other values play
  // none.
  if (r >= 4 && r <= 6) CSoundManager::Instance().PlayUISound(UISound::GACHA_RESULT_3);
  else if (r == 1 || r == 2) CSoundManager::Instance().PlayUISound(UISound::GACHA_RESULT_1);
  else if (r == 3) CSoundManager::Instance().PlayUISound(UISound::GACHA_RESULT_2);
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // Starts the tutorial step only during the tutorial and when no step is on screen, so a running
  // one is not replaced.
  if (CUserData::Instance().userInfoData.isTutorial && !tutorial.IsShowing()) tutorial.ShowTutorial(2401);
}

void HeroDetailUI::ShowEvolutionResult(const HeroInfo& hero) {
  if (IsVisible()) return;
  // Hide leaves the receiver in place, so the one from the last opening is read back here and
  // handed to OpenCommon again, which would otherwise overwrite it.
  GameObject* keep = m_objReceiver.Get();
  if (!OpenCommon(hero, keep, false, false)) return;
  m_isEnableChangeOptionCard = false;
  ShowInfo(0.2f, ButtonType::NONE, true, false, false, true);
  CSoundManager::Instance().PlayUISound(UISound::EVOLUTION_SUCCESS);
}

HeroInfo HeroDetailUI::CollectionHero(const HeroBaseInfo& row) {
  // A row with a trans design counts its rarity twice: rarity 5 gives 10, and 5 without one. The
  // level is fixed at 60, so the collection shows all heroes on equal terms.
  const int fusion = row.nTransDesignId != 0 ? row.nRarity * 2 : row.nRarity;
  return CGameManager::Instance().GenerateHeroInfoData(row.nHeroId, 60, fusion, 0, 0, 20, 20, true, 0, 0, 0, 0, 0, "",
                                                       0);
}

void HeroDetailUI::ShowCollectionHero(const HeroBaseInfo& row, GameObject* receiver, int index) {
  if (!OpenCommon(CollectionHero(row), receiver, true, false)) return;
  m_nCollectionListIdx = index;
  // This path does not pass a button type to ShowInfo, so the type is set by hand; otherwise the
  // one from the last opening would remain.
  m_buttonType = ButtonType::NONE;
  m_isEnableChangeOptionCard = false;
  StartRoutine(ShowCollectionRoutine(true));
}

void HeroDetailUI::RefreshCollectionHero(const HeroBaseInfo& row, GameObject* receiver, int index) {
  // Counterpart of ShowCollectionHero for a card that is already open: it skips OpenCommon and
  // starts the routine with false instead of true. The ban on changing option cards stays as the
  // opening set it.
  m_heroInfo = CollectionHero(row);
  m_objReceiver = receiver;
  m_nCollectionListIdx = index;
  m_buttonType = ButtonType::NONE;
  SetHero(m_heroInfo);
  StartRoutine(ShowCollectionRoutine(false));
}

// --- Figure and weapon corner ---

void HeroDetailUI::SetHero(const HeroInfo& hero) {
  herofigure::Setup(*i_hero, hero,
                    {.skin = CUtils::GetHeroSkinName(&hero, true), .renderQueue = 2700, .outlineWidth = 0.002f});
  if (hero.nId < 1) {
    leftWeaponInfoObject->SetActive(false);
  } else {
    const UserInfo& u = CUserData::Instance().userInfoData;
    // An owned hero shows the corner only if the weapon list has an entry for its nHeroId. The
    // guard above and the one in the tap handler test nId instead, the number of the owned hero.
    leftWeaponInfoObject->SetActive(u.weaponHeroList.Find(hero.nHeroId) != nullptr);
    // The weapon icon reads the owned hero's weapon text when it is drawn; the tap opens the
    // equip popup (Handle_WeaponEquipClick).
  }
  // Stopped before it is started again, because each hero change comes through here and the old
  // routine would otherwise run beside the new one.
  StopRoutine(kAutoAnimation);
  StartRoutine("ShowAutoAnimation");
}

void HeroDetailUI::Handle_WeaponEquipClick() {
  if (m_heroInfo.nId < 1) return;
  SidePanels& p = Panels();
  // The popup may call back after the card is gone, so the callback holds this reference rather
  // than the card itself and looks the card up again before refreshing it.
  engine::Ref<GameObject> self(&gameObject());
  const auto onChange = [self] {
    if (auto* card = self.Get() ? self.Get()->GetComponent<HeroDetailUI>() : nullptr) card->Refresh();
  };
  // Without an installed popup the tap leaves only a log line.
  if (p.showWeaponEquip) p.showWeaponEquip(*this, m_heroInfo.nId, onChange);
  else engine::log::Info("heroes", "WeaponEquipUI.Show " + std::to_string(m_heroInfo.nId));
}

// --- Closing ---

void HeroDetailUI::Hide() {
  if (IsVisible()) {
    StopRoutine(kAutoAnimation);
    for (GameObject* h : i_textHelp) h->SetActive(false);
    // Gives back what OpenCommon took: collision first, then body and camera. The callbacks follow
    // once the card is down, so they find it closed.
    EnableCollision(true);
    i_objBody->SetActive(false);
    ShowCamera(false);
    GameObject* receiver = m_objReceiver.Get();
    // Only a draw result calls back by name, and only while the receiver still exists and a method
    // was given.
    if (m_isGachaResult && receiver && !m_strMethod.empty())
      ModalLayerRules::CallByName(m_objReceiver, m_strMethod, {});
    // Listeners run from a copy, because one that adds or removes listeners would otherwise change
    // the list being walked.
    const std::vector<Listener> listeners = m_didHide;
    m_didHide.clear();
    for (const Listener& l : listeners) l.fn(*this);
  }
  // On a card that is already hidden this is the only step that runs: waiting listeners are
  // dropped without a call.
  m_didHide.clear();
}

void HeroDetailUI::OnClickClose() {
  // Both the close button and the delayed back key come through here, so both play the sound. Code
  // that calls Hide directly closes silently.
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void HeroDetailUI::Update() {
  // The forum page has its own write and close buttons: the card's bottom bar steps aside
  // while it shows, so the card shows one close button.
  if (i_objButtonBar && i_objSubBody[2] && i_objButtonBar->activeSelf() == i_objSubBody[2]->activeSelf())
    i_objButtonBar->SetActive(!i_objSubBody[2]->activeSelf());
  // A negative delay means no closing is pending. From 0.1 with frames of 0.033 it passes 0.067,
  // 0.034 and 0.001 and falls below zero on the fourth frame, which sends the close once. Unscaled
  // time keeps it running while game time is stopped.
  if (m_fCloseDelay >= 0.0f) {
    m_fCloseDelay -= engine::Time::unscaledDeltaTime();
    if (m_fCloseDelay < 0.0f) gameObject().SendMessage("OnClickClose");
    // Skips the back key during the countdown, so a second press cannot start the delay over.
    return;
  }
  if (!BackKeyIsMine() || i_objOptionCardInfo->activeSelf() || ModalLayerRules::BackButtonLocked()) return;
  // One press closes one layer: with the option list open, the key closes the list and the card
  // stays.
  if (i_objOptionCardInven->activeSelf()) {
    i_objOptionCardInven->SetActive(false);
    if (Panels().hideOptionList) Panels().hideOptionList(*this);
    return;
  }
  // Starts the countdown that the next frames work off; the card does not close in this frame.
  m_fCloseDelay = 0.1f;
}

}  // namespace heroes
