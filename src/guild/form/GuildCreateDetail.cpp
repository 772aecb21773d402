/*
 * Builds one form in Awake and switches it between founding a guild and editing one.
 * ShowCreateMode or ShowEditMode fills the fields and stores the receiver and the function to call
 * on it. OnClickOK then checks the input, sends a creation or a status request, and the reply
 * comes back by name to Complete or Error. Complete informs the receiver and hides the popup,
 * while Error shows the refusal and leaves the form open. The mode flag, ribbon number and join
 * type are the state that the buttons change and OnClickOK reads.
 */
#include "guild/form/GuildCreateDetail.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "guild/GuildRecords.h"
#include "net/CWWWConnect.h"
#include "net/account/NameRules.h"
#include "net/commands/GuildFormCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {

constexpr const char* kPriceCode = "GUILD_CREATE";
constexpr const char* kTypeOff = "00_button_silver_gray_s";
constexpr const char* kTypeOn = "00_button_silver_brown_s";
constexpr int kMaxWeighted = 20;  // a name's length with wide characters counted twice
// Ten wide characters weigh 20, so a field limit of 10 still lets a name of wide characters reach
// its full weight.
constexpr int kMinLimit = 10;
constexpr int kMinName = 4;
constexpr int kDescLimit = 40;

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

int WideCount(const std::vector<char32_t>& codePoints) {
  return static_cast<int>(std::count_if(codePoints.begin(), codePoints.end(), account::IsWide));
}

// A name the OK check takes: 4 to 20 characters, each of the language's check set, with wide
// characters counted twice no longer than 20.
bool NameFits(const std::string& name, const std::string& language) {
  // Text that doesn't decode as UTF-8 is refused like an empty name, and the length below counts
  // code points, not bytes.
  const auto codePoints = account::DecodeUtf8(name);
  if (!codePoints || codePoints->empty()) return false;
  const int length = static_cast<int>(codePoints->size());
  if (length < kMinName || length > kMaxWeighted) return false;
  for (char32_t c : *codePoints)
    if (!account::IsAllowedInName(c, language)) return false;
  // Each wide character adds one more to the length: 12 characters with 8 wide ones weigh 20 and
  // pass, while 11 wide ones weigh 22 and fail.
  return length + WideCount(*codePoints) <= kMaxWeighted;
}

}  // namespace

void GuildCreateDetail::Bind(engine::ClassBinder<GuildCreateDetail>& b) {
  // Complete and Error are passed to the connection as strings in OnClickOK, so these names must
  // match the ones used there.
  b.Method("Complete", &GuildCreateDetail::Complete);
  b.Method("Error", &GuildCreateDetail::Error);
  b.Method("OnClickOK", &GuildCreateDetail::OnClickOK);
  b.Method("OnClickType", &GuildCreateDetail::OnClickType);
}

void GuildCreateDetail::Register() {
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::GUILD_CREATE, PopupUI::PageBuilder<GuildCreateDetail>(Menu::GUILD_CREATE));
}

// Read afresh on each call, so the name rules follow the world the player is currently on.
std::string GuildCreateDetail::Language() { return CWWWConnect::m_currentServer.strLanguage; }

void GuildCreateDetail::Awake() {
  GameObject* self = &gameObject();
  i_spriteBG = layerui::MakeSprite("Background", self, {0, 0, 0}, 640, static_cast<int>(kCreateHeight), "popup_frame",
                                   Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", self, {0, 400, 0}, 520, 56, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  layerui::MakeButton("Close", self, {270, 400, 0}, 64, 64, "X", [this] { OnClickClose(); });

  // The name: a field in create mode, the current name with its change button in edit mode.
  i_objNameBlock = GameObject::Create("NameBlock", self);
  engine::ui::Sprite* field = layerui::MakeSprite("NameField", i_objNameBlock, {0, 300, 0}, 500, 72, "input_field",
                                                  Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelName = layerui::MakeLabel("NameText", &field->gameObject(), {0, 0, 0}, 480, 60, 28, 12);
  i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The input sits on the field's sprite object and writes into the child label, which therefore
  // has to be made first.
  i_inputName = field->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputName->characterLimit = kMaxWeighted;
  i_inputName->defaultText = Localization::Get("GUILD_CREATE_NAME_INPUT");
  i_inputName->SetLabel(i_labelName);
  i_inputName->onValidate = [this](const std::string& text, int position, char32_t typed) {
    return Validate(text, position, typed);
  };
  i_objNameEditBlock = GameObject::Create("NameEditBlock", self);
  i_labelNameEdit = layerui::MakeLabel("NameEdit", i_objNameEditBlock, {-80, 300, 0}, 380, 60, 28, 12);
  i_labelNameEdit->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("NameEditButton", i_objNameEditBlock, {200, 300, 0}, 170, 60,
                      Localization::Get("GUILD_NAME_CHANGE_BUTTON"), [this] { OnClickNameEdit(); });

  // The ribbon and the button that turns to the next one.
  i_spriteRibbon = layerui::MakeSprite("Ribbon", self, {-120, 170, 0}, 90, 120, "guild_ribbon_1", Color::White(), 12);
  layerui::MakeButton("RibbonButton", self, {110, 170, 0}, 240, 64, Localization::Get("GUILD_RIBBON_CHANGE"),
                      [this] { OnClickRibbonChange(); });

  // The join types, named "1" to "3".
  layerui::MakeLabel("TypeTitle", self, {0, 70, 0}, 560, 36, 22, 12)->SetText(Localization::Get("GUILD_TYPE_TITLE"));
  for (int i = 0; i < 3; ++i) {
    // The callback captures this string by value, because the local is gone by the time the button
    // is tapped. OnClickType tells the three buttons apart by it.
    const std::string name = std::to_string(i + 1);
    engine::ui::Button* b = layerui::MakeButton(name.c_str(), self, {-190.0f + 190.0f * static_cast<float>(i), 20, 0},
                                                180, 60, Localization::Get(Format("GUILD_TYPE_{0}", i + 1)),
                                                [this, name] { OnClickType(name); });
    i_spriteTypes[i] = b->GetComponent<engine::ui::Sprite>();
    // A button without a sprite on its own object gets a separate face, so OnClickType can use the
    // three entries without testing for null.
    if (!i_spriteTypes[i])
      i_spriteTypes[i] = layerui::MakeSprite("Face", &b->gameObject(), {0, 0, 0}, 180, 60, kTypeOff, Color::White(),
                                             19);
  }

  // The description.
  layerui::MakeLabel("DescTitle", self, {0, -60, 0}, 560, 36, 22, 12)->SetText(Localization::Get("GUILD_DESC_TITLE"));
  engine::ui::Sprite* desc = layerui::MakeSprite("DescField", self, {0, -130, 0}, 560, 90, "input_field",
                                                 Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelDesc = layerui::MakeLabel("DescText", &desc->gameObject(), {0, 0, 0}, 540, 80, 22, 12);
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_inputDesc = desc->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputDesc->characterLimit = kDescLimit;
  i_inputDesc->defaultText = Localization::Get("GUILD_CREATE_DESC_INPUT");
  i_inputDesc->SetLabel(i_labelDesc);

  // The price, then the OK and second buttons.
  i_objPrice = GameObject::Create("PriceBlock", self);
  layerui::MakeSprite("Gem", i_objPrice, {-60, -240, 0}, 44, 44, "icon_gem", Color::FromBytes(0x6f, 0xd0, 0xff), 12);
  i_labelPrice = layerui::MakeLabel("Price", i_objPrice, {30, -240, 0}, 140, 44, 26, 12);
  i_objButtons = GameObject::Create("Buttons", self);
  // The captions start empty and their labels are kept, since the two modes write different texts
  // on the same two buttons.
  layerui::MakeButton(
      "OkButton", i_objButtons, {-140, -360, 0}, 240, 80, "", [this] { OnClickOK(); }, &i_labelOk);
  layerui::MakeButton(
      "SecondButton", i_objButtons, {140, -360, 0}, 240, 80, "", [this] { OnPressCancel(); }, &i_labelSecond);
}

void GuildCreateDetail::Update() {
  // Leaving with the back key sends nothing and doesn't call the receiver.
  if (PopupUI::PageBackKeyPressed()) PopupUI::Instance().Hide();
}

// --- Modes ---

void GuildCreateDetail::ShowCreateMode(GameObject* receiver, const std::string& okFunction) {
  m_isCreateMode = true;
  m_guildInfo = {};
  m_objReceiver = receiver;
  m_strOkFunction = okFunction;
  i_objPrice->SetActive(true);
  i_objButtons->transform().SetLocalPosition({0, 0, 0});
  i_spriteBG->SetHeight(static_cast<int>(kCreateHeight));
  i_labelTitle->SetText(Localization::Get("GUILD_CREATE_TITLE"));
  i_objNameBlock->SetActive(true);
  i_objNameEditBlock->SetActive(false);
  // Validate may have lowered the limit for an earlier name, so it goes back to 20 along with the
  // emptied field.
  i_inputName->characterLimit = kMaxWeighted;
  i_inputName->SetValue("");
  i_inputDesc->characterLimit = kDescLimit;
  i_inputDesc->SetValue("");
  i_labelPrice->SetText(std::to_string(CUtils::GetPriceBuyCode(kPriceCode)));
  i_labelOk->SetText(Localization::Get("GUILD_CREATE_BUTTON"));
  i_labelSecond->SetText(Localization::Get("BUTTON_CANCEL"));
  m_nRibbonType = engine::Random::Range(1, kRibbonCount + 1);
  ShowRibbon();
  // Goes through the tap handler so that the stored type and the highlighted button start out in
  // agreement, here on type 0.
  OnClickType("1");
}

void GuildCreateDetail::ShowEditMode(const popupmenu::GuildFormGuild& guild, GameObject* receiver,
                                     const std::string& okFunction) {
  m_isCreateMode = false;
  m_guildInfo = guild;
  m_objReceiver = receiver;
  m_strOkFunction = okFunction;
  i_objPrice->SetActive(false);
  // The hidden price row frees its space: the buttons move from -360 up to -260, close to the -240
  // where the price stood, and the background shrinks by the same 100, from 920 to 820.
  i_objButtons->transform().SetLocalPosition({0, 100, 0});
  i_spriteBG->SetHeight(static_cast<int>(kEditHeight));
  i_labelTitle->SetText(Localization::Get("GUILD_EDIT_TITLE"));
  i_objNameBlock->SetActive(false);
  i_objNameEditBlock->SetActive(true);
  // A temporary record with just the name and colour lets ShownGuildName format the name as it
  // does for the list rows.
  GuildInfo shown;
  shown.strGuildName = guild.name;
  shown.nNameColor = guild.colour;
  i_labelNameEdit->SetText(ShownGuildName(shown));
  i_labelPrice->SetText("");
  i_inputName->SetValue(guild.name);
  // The guild's saved description is shown and sent back whole, even when it is longer than a
  // typed one may be: the limit only stops more typing.
  i_inputDesc->characterLimit = std::max<int>(kDescLimit, static_cast<int>(engine::ui::Utf8Length(guild.desc)));
  i_inputDesc->SetValue(guild.desc);
  // Ribbons run from 1 to 17, so a saved symbol of 0 is shown as 1 and one of 20 as 17. The
  // clamped number is also what OK sends.
  m_nRibbonType = std::clamp(guild.symbol, 1, kRibbonCount);
  ShowRibbon();
  // Statuses count from 0 and button names from 1: status 2 presses "3", which stores type 2
  // again. A status outside 0 to 2 matches no button and leaves type 0 with none highlighted.
  OnClickType(std::to_string(guild.status + 1));
  i_labelOk->SetText(Localization::Get("GUILD_EDIT_BUTTON"));
  i_labelSecond->SetText(Localization::Get("GUILD_OUT"));
}

void GuildCreateDetail::ShowRibbon() { i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", m_nRibbonType)); }

// --- The parts ---

void GuildCreateDetail::OnClickType(const std::string& buttonName) {
  // The three buttons are switched off first so that at most one stays lit, and an unknown name
  // ends with type 0.
  for (engine::ui::Sprite* s : i_spriteTypes) s->SetSpriteName(kTypeOff);
  m_nType = 0;
  const int index = buttonName == "1" ? 0 : buttonName == "2" ? 1 : buttonName == "3" ? 2 : -1;
  if (index < 0) return;
  m_nType = index;
  i_spriteTypes[index]->SetSpriteName(kTypeOn);
}

void GuildCreateDetail::OnClickRibbonChange() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Wraps round after the last ribbon: 16 becomes 17, and 17 becomes 1.
  m_nRibbonType = m_nRibbonType >= kRibbonCount ? 1 : m_nRibbonType + 1;
  ShowRibbon();
}

char32_t GuildCreateDetail::Validate(const std::string& text, int, char32_t typed) {
  const auto codePoints = account::DecodeUtf8(text);
  // The text doesn't yet hold the typed character, so a wide one is added by hand on the next
  // line. Text that doesn't decode counts as having no wide characters.
  int wide = codePoints ? WideCount(*codePoints) : 0;
  if (account::IsWide(typed)) ++wide;
  // With 3 wide characters in the text and a fourth being typed, the limit becomes 16: sixteen
  // characters, four of them wide, weigh exactly 20. From 10 wide characters on it stays at 10.
  i_inputName->characterLimit = std::clamp(kMaxWeighted - wide, kMinLimit, kMaxWeighted);
  return account::IsAllowedWhileTyping(typed, Language()) ? typed : 0;
}

// --- OK, cancel, close ---

void GuildCreateDetail::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Trimmed before the checks, so they judge the same name that the creation request carries.
  const std::string name = account::TrimName(i_inputName->value());
  // Edit mode skips these checks because its request carries neither a name nor a price. In create
  // mode the first failing check ends the attempt, and nothing has been sent by then.
  if (m_isCreateMode) {
    if (!CUtils::CheckBadWord(name, true)) {
      Toast("NO_USE_WORD");
      return;
    }
    if (!NameFits(name, Language())) {
      Toast("INSERT_GUILD_NAME");
      return;
    }
    // Comes last, so the purchase check runs just for a name that has already passed.
    if (!CUtils::CheckBeforeBuyCode(kPriceCode)) return;
  }
  // Unlike the name, a description with bad words isn't refused; the filter's result is sent in
  // its place, in both modes.
  const std::string desc = CUtils::BadWordFilter(account::TrimName(i_inputDesc->value()));
  const std::string text = m_isCreateMode ? net::guild::CreationText(name, m_nRibbonType, m_nType, desc,
                                                                     CUtils::GetPriceBuyCode(kPriceCode))
                                          : net::guild::SetStatusText(m_nRibbonType, m_nType, desc);
  // The form stays open while the request runs, and its input is still there if Error answers.
  CWWWConnect::Instance().Connect(text, &gameObject(), "Complete", "Error");
}

void GuildCreateDetail::Complete(const std::string& answer) {
  // An unreadable answer is logged and nothing more: the receiver is still called and the popup
  // still closes, because the reply came through the success path.
  if (const auto read = net::guild::ReadGuildForm(answer); !read)
    engine::log::Warning("guild", "the guild form's answer: " + read.error());
  if (!m_strOkFunction.empty())
    if (GameObject* receiver = m_objReceiver.Get())
      receiver->SendMessage(m_strOkFunction, engine::Value(std::string()));
  PopupUI::Instance().Hide();
}

void GuildCreateDetail::Error(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// The second button ends here in both modes; the popup decides what follows, so this class holds
// no separate code for cancelling and for leaving the guild.
void GuildCreateDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
void GuildCreateDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }

void GuildCreateDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Hide();
}

void GuildCreateDetail::OnClickNameEdit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI& popup = PopupUI::Instance();
  // The name page belongs to the same popup, so this page is hidden before the other is shown. It
  // gets the same receiver and function, which lets a name change report back as an edit does.
  popup.Hide();
  popup.ShowGuildnameEditPopup(m_guildInfo.name, m_guildInfo.colour, m_guildInfo.freeNameChange, m_objReceiver.Get(),
                               m_strOkFunction);
}

}  // namespace guild
