// A scripted player's script, as `tessar --play FILE` reads it: one step a line (tap, drag,
// type, back, wait, expect, shot), `#` comments, texts in double quotes, and an optional header line
// `# args: ...` with the options the script is played with. PlayRunner plays the steps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Result.h"

namespace app {

struct PlayStep {
  enum class Kind {
    Tap,          // tap "X" [in "Y"] [number N] [until text|trace "Z"]: press and release at the
                  // centre of what shows X; with until, again every half second while X shows, until
                  // a label shows Z (text) or a log line contains it (trace)
    Drag,         // drag "X" [in "Y"] [number N] DX DY [until ["Z"|text "Z"|trace "Z"]]: press at the
                  // centre of what shows X, move by (DX, DY) screen units over several frames and
                  // release; with until, again while Z (what a tap on Z would find) is not on the
                  // screen for a touch, or until a label shows Z (text) or a log line contains it
    Type,         // type "X": text typed on the keyboard, to the focused text input
    Back,         // back: the back key
    WaitTrace,    // wait trace "X": until a log or trace line containing X is printed
    WaitText,     // wait text "X": until a visible label shows X
    WaitSeconds,  // wait seconds N
    ExpectText,   // expect text "X": a visible label shows X now, else the play fails
    Shot,         // shot NAME: the screen as NAME.png in the shots folder
  };
  Kind kind = Kind::Back;
  std::string text;            // the quoted text, or the shot's name
  std::string under;           // tap's `in "Y"`: only what lies under an object named Y
  int number = 0;              // tap's `number N`: the Nth of the alike widgets in reading order; 0: the topmost
  std::string until;           // tap's or drag's `until`: the step goes on until Z shows or is printed
  bool untilTrace = false;     // until waits for a log line, not a label
  bool untilSeen = false;      // drag's `until "Z"`: until something a tap on Z finds can be touched
  float dx = 0.0f, dy = 0.0f;  // drag's move, in screen units (y up)
  float seconds = 0.0f;        // wait seconds' length; the time-out of a tap or a wait
  int line = 0;                // line number in the script, from 1
  std::string source;          // the step as written, without surrounding blanks
};

struct PlayScript {
  std::string file;               // the script's path, for messages
  std::vector<std::string> args;  // the header's options, in order
  std::vector<PlayStep> steps;
};

// A tap or a wait that gives no `within N` waits this many seconds of the client's clock.
inline constexpr float kPlayDefaultTimeout = 20.0f;

// Reads a script's text; an error names the file and line ("FILE:LINE: what is wrong").
engine::Result<PlayScript> ParsePlayScript(std::string_view text, const std::string& file);
// Reads the script file; an error names the file (and the line of a bad step).
engine::Result<PlayScript> LoadPlayScript(const std::string& path);

}  // namespace app
