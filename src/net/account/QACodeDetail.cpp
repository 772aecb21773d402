/*
 * Logs only the length of an entered code, never its text, and answers each one with the same
 * toast.
 */
#include "net/account/QACodeDetail.h"

#include "core/ui/ToastUI.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"

void QACodeDetail::Send(const std::string& code) {
  engine::log::Info("qa code entered (" + std::to_string(code.size()) + " characters); no QA server in this client");
  ToastUI::Instance().Show(engine::ui::Localization::Get("ERROR_NOT_READY"));
}
