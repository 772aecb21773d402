// Fixture: a screen that parses server texts itself. json::parse(answer) in a comment is no call.
/* nlohmann::json::parse(text) neither */
inline auto kPlanted = nlohmann::json::parse(answer, nullptr, false);
inline const char* kText = "json::parse(answer)";  // a text naming the call calls nothing
inline auto kAgain = net::answer::Parse(answer);
inline auto kSpaced = json :: parse (answer);
inline auto kObject = net::answer::ParseObject(answer);
inline auto kOther = myjson::parse(answer);  // another parser of that name is not the JSON one
inline auto kFine = net::lobby::ReadAlarm(answer);
