// What an item box drew, as every answer that opens one carries it (a purchase, a mail claim,
// the TEAM menu's box opening, the gold box): the box's reward key names its kind by its head
// ("GACHA" heroes, "OP" option cards, "JGACHA", "RGACHA" and "EGACHA" hero pieces) and the
// answer's list of that kind ("gacha_list", "op_gacha_list", "j_gacha_list", "r_gacha_list",
// "e_gacha_list") holds what it drew. The answer readers read the list once into a BoxDraw;
// the result screens receive it typed.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace net::box {

enum class DrawKind { NONE, HEROES, OPTION_CARDS, J_PIECE, R_PIECE, E_PIECE };

// The kind of a reward key; NONE for a key of no draw.
DrawKind KindOf(const std::string& rewardKey);
// The answer's list of a kind; null for NONE.
const char* ListKeyOf(DrawKind kind);
// A kind's name in logs: "heroes", "cards", "J-pieces", "R-pieces", "E-pieces", "none".
const char* KindName(DrawKind kind);
// The piece kinds as the result popup numbers them: J 0, R 1, E 2; -1 for the others.
int PieceTypeOf(DrawKind kind);

struct Piece {
  std::string key;  // "J101"
  int count = 0;
};

struct BoxDraw {
  DrawKind kind = DrawKind::NONE;
  std::vector<int> heroes;         // HEROES: inventory ids (numbers or their texts; others read 0)
  std::vector<std::string> cards;  // OPTION_CARDS: the cards' codes ("O10101"; other entries skipped)
  std::optional<Piece> piece;      // the piece kinds: the list's first entry ("key", "value")
};

// The draw in one line for logs: its kind's name, then the heroes, the cards or the piece
// ("heroes 11001 11002", "cards O5", "J-pieces J101x3", "none").
std::string ToString(const BoxDraw& draw);

// Reads the draw of the reward key from the answer object: the list of its kind, absent or ill
// typed reading as an empty draw of that kind.
BoxDraw ReadDraw(const nlohmann::json& answer, const std::string& rewardKey);

}  // namespace net::box
