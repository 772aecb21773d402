// Fixture: the answers' home parses them.
inline auto kHome = nlohmann::json::parse(answer, nullptr, false);
