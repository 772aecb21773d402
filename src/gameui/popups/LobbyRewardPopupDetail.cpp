/*
 * Runs a small game of nine tokens over a list of reward codes. A tap and the delayed routine both
 * go through the same opening step, which reads the first letter of the code at a shared index;
 * the index moves on by one after each opening, so no code comes out twice. The list has to be set
 * before the first tap, since a missing code counts as a bomb. Setting a new list stops a running
 * routine and resets the counters and tokens for another game.
 */
#include "gameui/popups/LobbyRewardPopupDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Localization.h"
#include "gameui/GameUiHooks.h"

using namespace engine;
using namespace engine::ui;

namespace {
// An empty code yields the null character, which matches no reward letter and so ends up as a
// bomb.
char Letter(const std::string& code) { return code.empty() ? '\0' : code[0]; }
std::string Rest(const std::string& code) { return code.empty() ? std::string() : code.substr(1); }
bool IsPlainReward(char c) { return c == 'H' || c == 'C' || c == 'G' || c == 'F' || c == 'P' || c == 'J'; }

// Opens a token as a hero, currency, item or piece code.
void OpenPlain(DropTessarScript& token, const std::string& code) {
  // The letter selects the face and the remainder is its value: "C500" becomes a coin token of
  // 500, while P and J pass the remainder on as text.
  switch (Letter(code)) {
    case 'H': token.SetHeroTessar(CUtils::ParseInt(Rest(code)), true, 0); break;
    case 'C': token.SetCoinTessar(CUtils::ParseInt(Rest(code))); break;
    case 'G': token.SetGemTessar(CUtils::ParseInt(Rest(code))); break;
    case 'F': token.SetFPointTessar(CUtils::ParseInt(Rest(code))); break;
    case 'P': token.SetItemTessar(Rest(code), 1.0f); break;
    case 'J': token.SetPieceTessar(Rest(code), 1.0f); break;
    default: break;
  }
}
}  // namespace

void LobbyRewardPopupDetail::Awake() {
  GameObject& page = gameObject();
  layerui::MakeSprite("BG", &page, {0, 0, 0}, 660, 820, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 5);
  i_labelDesc = layerui::MakeLabel("Desc", &page, {0, 330, 0}, 600, 80, 26, 12);
  i_labelDesc->SetText(Localization::Get("REWARD_POPUP_DESC"));
  for (int i = 0; i < kTokenCount; ++i) {
    GameObject* o = GameObject::Create("Tessar" + std::to_string(i), &page);
    // Three columns and three rows: token 5 has column 5 % 3 = 2 and row 5 / 3 = 1, which puts it
    // at x 180, y 0.
    o->transform().SetLocalPosition({-180.0f + 180.0f * (i % 3), 170.0f - 170.0f * (i / 3), 0});
    auto* token = o->AddComponent<DropTessarScript>();
    token->onClick = [this](DropTessarScript& t) { OnClickTessar(t); };
    dropTessars.push_back(token);
  }
  i_objNext = GameObject::Create("Next", &page);
  layerui::MakeButton("Ok", i_objNext, {0, -340, 0}, 240, 80, Localization::Get("BASIC_OK"), [this] { OnPressOk(); });
  // The OK button stays hidden until the remaining tokens have opened, so it cannot be used to
  // close the page in mid-game.
  i_objNext->SetActive(false);
}

void LobbyRewardPopupDetail::SetDrops(const std::vector<std::string>& codes) {
  StopAllRoutines();  // a game still opening on this page ends here
  m_isFail = false;
  m_nValue = 0;
  m_nSuccessCount = 0;
  // Each game reports only the currencies its own taps brought out.
  m_isCoin = false;
  m_isGem = false;
  i_objNext->SetActive(false);
  m_listDropList = codes;
  for (DropTessarScript* token : dropTessars) token->SetNone();
}

std::string LobbyRewardPopupDetail::CurrentCode() const {
  return m_nValue >= 0 && m_nValue < static_cast<int>(m_listDropList.size()) ? m_listDropList[m_nValue] : std::string();
}

bool LobbyRewardPopupDetail::OpenToken(DropTessarScript& token, const std::string& code, bool tapped) {
  const char c = Letter(code);
  // W and O are rewards too, but they are kept out of the plain letters because their faces are
  // set by calls of their own.
  const bool reward = IsPlainReward(c) || c == 'W' || c == 'O';
  if (tapped) CSoundManager::Instance().PlayUISound(reward ? UISound::REWARD_CLICK : UISound::REWARD_CLICK_BOMB);
  if (!reward) {
    token.ShowFailEffect();
    token.SetBomb();
    return false;
  }
  if (c != 'W') token.ShowSuccessEffect();  // a weapon shows the effect of its rarity once its face is set
  if (tapped) {
    token.ShowSelectEffect();
    ++m_nSuccessCount;
  }
  if (c == 'W') {
    token.SetWeaponTessar(Rest(code), 1.0f, false);
    token.ShowSuccessWeaponEffect();
  } else if (c == 'O') {
    // Unlike the other kinds, an option card gets the whole code with its leading letter.
    token.SetOptionCardTessar(code, false);
  } else {
    OpenPlain(token, code);
    if (tapped && c == 'C') m_isCoin = true;
    if (tapped && c == 'G') m_isGem = true;
  }
  return true;
}

void LobbyRewardPopupDetail::OnClickTessar(DropTessarScript& token) {
  // Also covers the second before the automatic opening: after a bomb or the fourth reward further
  // taps do nothing, so the routine is started once per game.
  if (m_isFail || token.m_isOpen || m_nSuccessCount == kMaxRewards) return;
  if (!OpenToken(token, CurrentCode(), true)) {
    m_isFail = true;
    StartRoutine(CO_OpenRest());
  }
  if (const auto& warnHaptic = GameUiHooks::Current().warnHaptic) warnHaptic();
  // Moves on after a bomb as well. With a bomb at index 2 the index becomes 3, and the six tokens
  // left show codes 3 to 8.
  ++m_nValue;
  if (!m_isFail && m_nSuccessCount == kMaxRewards) StartRoutine(CO_OpenRest());  // this tap was the fourth
}

Routine LobbyRewardPopupDetail::CO_OpenRest() {
  co_await WaitSeconds(1.0f);
  for (DropTessarScript* token : dropTessars) {
    if (token->m_isOpen) continue;
    // Opened without a tap, so there is no sound and the success count and currency flags stay as
    // the player's taps left them.
    OpenToken(*token, CurrentCode(), false);
    ++m_nValue;
  }
  i_objNext->SetActive(true);
  if (const auto& currencyEvent = GameUiHooks::Current().currencyEvent) {
    if (m_isGem) currencyEvent("GET_GEM", "MESSAGE_BONUS_GEM");
    if (m_isCoin) currencyEvent("GET_COIN", "MESSAGE_BONUS_COIN");
  }
}

void LobbyRewardPopupDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void LobbyRewardPopupDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
void LobbyRewardPopupDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }
