/*
 * Turns the part of an answer that tells what a box drew into a typed BoxDraw. The reward key's
 * head decides the kind, the kind decides which list is read, and the kind again decides which
 * member of the result is filled. ReadDraw reports no errors: bad or missing data gives an emptier
 * draw. A new kind has to be added to each switch here as well as to KindOf.
 */
#include "net/commands/BoxDraws.h"

#include <nlohmann/json.hpp>

#include "net/commands/AnswerFields.h"

namespace net::box {

// Only the head counts, with case: "RGACHA5" gives R_PIECE, and an empty key gives NONE.
DrawKind KindOf(const std::string& key) {
  // "JGACHA", "RGACHA" and "EGACHA" do not begin with "GACHA"; each is its own head.
  auto starts = [&key](const char* head) { return key.rfind(head, 0) == 0; };
  if (starts("GACHA")) return DrawKind::HEROES;
  if (starts("OP")) return DrawKind::OPTION_CARDS;
  if (starts("JGACHA")) return DrawKind::J_PIECE;
  if (starts("RGACHA")) return DrawKind::R_PIECE;
  if (starts("EGACHA")) return DrawKind::E_PIECE;
  return DrawKind::NONE;
}

// Null for NONE, so a caller must test the result before using it as a key, as ReadDraw does.
const char* ListKeyOf(DrawKind kind) {
  switch (kind) {
    case DrawKind::HEROES: return "gacha_list";
    case DrawKind::OPTION_CARDS: return "op_gacha_list";
    case DrawKind::J_PIECE: return "j_gacha_list";
    case DrawKind::R_PIECE: return "r_gacha_list";
    case DrawKind::E_PIECE: return "e_gacha_list";
    case DrawKind::NONE: break;
  }
  return nullptr;
}

// Unlike ListKeyOf this never returns null, which lets ToString build a string straight from it.
const char* KindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::HEROES: return "heroes";
    case DrawKind::OPTION_CARDS: return "cards";
    case DrawKind::J_PIECE: return "J-pieces";
    case DrawKind::R_PIECE: return "R-pieces";
    case DrawKind::E_PIECE: return "E-pieces";
    case DrawKind::NONE: break;
  }
  return "none";
}

int PieceTypeOf(DrawKind kind) {
  switch (kind) {
    case DrawKind::J_PIECE: return 0;
    case DrawKind::R_PIECE: return 1;
    case DrawKind::E_PIECE: return 2;
    default: return -1;
  }
}

std::string ToString(const BoxDraw& draw) {
  std::string out = KindName(draw.kind);
  for (int id : draw.heroes) out += " " + std::to_string(id);
  for (const std::string& card : draw.cards) out += " " + card;
  // The piece is optional: a piece kind whose list was empty prints just its name.
  if (draw.piece) out += " " + draw.piece->key + "x" + std::to_string(draw.piece->count);
  return out;
}

BoxDraw ReadDraw(const nlohmann::json& answer, const std::string& rewardKey) {
  BoxDraw out;
  out.kind = KindOf(rewardKey);
  const char* listKey = ListKeyOf(out.kind);
  const nlohmann::json* list = listKey ? answer::Field(answer, listKey) : nullptr;
  // The kind is already set at this point, so a draw with a missing list still tells what sort of
  // box it was.
  if (!list || !list->is_array()) return out;
  switch (out.kind) {
    case DrawKind::HEROES:
      for (const nlohmann::json& e : *list) {
        // Each element through the one field reader, so a hero sent as its text reads as well.
        const nlohmann::json wrapped = {{"id", e}};
        // An unreadable hero stays in the list as 0, so the number of heroes matches the answer;
        // unreadable cards below are left out instead.
        out.heroes.push_back(answer::IntOr(wrapped, "id", 0));
      }
      break;
    case DrawKind::OPTION_CARDS:
      for (const nlohmann::json& e : *list)
        if (e.is_string()) out.cards.push_back(e.get<std::string>());
      break;
    case DrawKind::J_PIECE:
    case DrawKind::R_PIECE:
    case DrawKind::E_PIECE:
      // The empty test must come before [0], because indexing past the end of a const json array
      // is undefined. Later entries are ignored.
      if (!list->empty() && (*list)[0].is_object())
        out.piece = Piece{answer::TextOr((*list)[0], "key"), answer::IntOr((*list)[0], "value", 0)};
      break;
    case DrawKind::NONE: break;
  }
  return out;
}

}  // namespace net::box
