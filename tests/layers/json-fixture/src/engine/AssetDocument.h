// Fixture: a file named as reading a local document.
inline auto kAsset = nlohmann::json::parse(assetText, nullptr, false);
