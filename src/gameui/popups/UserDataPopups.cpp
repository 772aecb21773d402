/*
 * Keeps waiting notices in one first-in, first-out queue and fills the service hooks that feed it
 * and the other popups. A pushed notice is pumped at once, so it need not wait for the next frame;
 * while an error popup is up, the per-frame hook keeps trying until it closes.
 */
#include "gameui/popups/UserDataPopups.h"

#include <deque>

#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "engine/application/Engine.h"

namespace {

std::deque<std::string>& Queue() {
  static std::deque<std::string> queue;
  return queue;
}

}  // namespace

void NoticeQueue::Push(const std::string& text) { Queue().push_back(text); }

void NoticeQueue::Pump() {
  auto& q = Queue();
  if (q.empty() || ErrorPopupUI::IsVisible()) return;
  // Copied before the pop, which would leave a reference to the front element dangling.
  const std::string text = q.front();
  q.pop_front();
  ErrorPopupUI::Instance().Show("", text, 1);
}

std::size_t NoticeQueue::Pending() { return Queue().size(); }
void NoticeQueue::Clear() { Queue().clear(); }

void InstallUserDataPopups(UserDataServices& s, std::function<engine::GameObject*()> logoutReceiver) {
  // The receiver is asked for when the restriction appears, so it need not exist at install time.
  s.showRestriction = [logoutReceiver](const std::string& text) {
    ErrorPopupUI::Instance().ShowForce("", text, 1, logoutReceiver ? logoutReceiver() : nullptr, "LogOut");
  };
  s.queueNotice = [](const std::string& text) {
    NoticeQueue::Push(text);
    NoticeQueue::Pump();
  };
  s.addAlert = [](const std::string& text, bool important) { AlertUI::Instance().Add(text, important); };
  s.setAlertRefresh = [] { AlertUI::Instance().SetRefreshCall(); };
  s.setAlertStatRefresh = [] { AlertUI::Instance().SetStatRefreshCall(); };
  if (engine::Engine* e = engine::Engine::Current())
    e->AddHook(engine::FramePhase::Update, [] { NoticeQueue::Pump(); });
}
