#pragma once
// One command of a runner script, parsed and checked, ready to run.

#include <string>

#include "engine/core/Input.h"

namespace app {

enum class CommandKind {
  Frames,      // frames N
  Wait,        // wait SECONDS
  Key,         // key NAME
  Type,        // type TEXT
  Pointer,     // pointer X Y
  Press,       // press PATH
  Drag,        // drag PATH [SECONDS]
  Release,     // release
  Tap,         // tap PATH
  Click,       // click PATH
  Dump,        // dump
  Pause,       // pause
  Resume,      // resume
  Quit,        // quit
  Screenshot,  // screenshot PATH
  Expect,      // expect KEY.PATH VALUE
  Absent,      // absent KEY.PATH
};

struct ScriptCommand {
  CommandKind kind = CommandKind::Frames;
  long long line = 0;
  long long count = 0;   // frames to run (frames, wait) or pointer steps (drag)
  double seconds = 0.0;  // wait, drag, as written
  engine::KeyCode key = engine::KeyCode::None;
  double x = 0.0;  // pointer
  double y = 0.0;
  std::string path;       // press, drag, tap, click; the picture file of screenshot; expect's keys
  std::string value;      // expect: the value as written; type: the text
  std::string tolerance;  // expect: the tolerance as written, empty for none
};

}  // namespace app
