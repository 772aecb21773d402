// The `tessar --open` routes of the result screens that can be seen from the lobby: a stage's
// quick pass sent to the server and shown in its popup ("quick-pass"), and the battle
// statistics popup over sample statistics ("result-detail").
#pragma once

namespace app {

void RegisterResultRoutes();

}  // namespace app
