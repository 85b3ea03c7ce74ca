/*
 * Boots the game, runs a script of commands against it with a fixed time step, and reports the
 * outcome as output lines and an exit code of 0 or 2. Each command sets pending input, advances
 * frames or inspects the scene; input reaches the game only when a frame runs, so the order of
 * input calls and frames decides what the game sees. Two pending flags remember a button or key
 * release that no frame has seen yet. Script runs end either by syncing the saved preferences to
 * disk or, on a failed command or line, by undoing the run's own writes.
 */
#include "app/headless/HeadlessRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/ChallengeDump.h"
#include "app/headless/DumpExpectation.h"
#include "app/headless/GameStateDump.h"
#include "app/headless/MessageText.h"
#include "app/headless/ScriptLineReader.h"
#include "app/headless/ScriptParser.h"
#include "app/headless/ScriptTiming.h"
#include "engine/events/EventBus.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSpace.h"

namespace app {

namespace {

// The entry holds a variant; visiting it keeps the stored type, so an integer is dumped as an
// integer and a string as a string.
nlohmann::json PrefsValue(const engine::PrefsEntry& entry) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, entry.value);
}

std::string LineTooLongReason() {
  // Appended, not `"..." + std::to_string(...)`: GCC 12 at -O2 warns falsely about that form.
  std::string reason = "the line is longer than ";
  return reason.append(std::to_string(ScriptLineReader::kMaxLineBytes))
      .append(" bytes; no command is that long");
}

}  // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

HeadlessRunner::~HeadlessRunner() = default;

// A failed boot returns 2 before any script is read. After that an empty script path selects the
// inline script, `-` standard input and anything else a file.
int HeadlessRunner::Run() {
  std::string error;
  const bool booted = Boot(error);
  out_.flush();
  if (!booted) {
    err_ << "error: " << error << "\n";
    err_.flush();
    return 2;
  }
  if (options_.scriptPath.empty()) {
    std::istringstream commands(options_.inlineScript);
    return RunScriptStream(commands);
  }
  if (options_.scriptPath == "-") return RunScriptStream(std::cin);
  return RunScriptFile(options_.scriptPath);
}

bool HeadlessRunner::Boot(std::string& error) {
  GameBoot boot(options_);
  // Every log line becomes an output line; nothing goes to standard error.
  boot.SetLogSink([this](const engine::LogLine& line) { EchoLog(line); });
  boot.KeepWriteJournal();
  // Works on a copy of the front end, so frontEnd_ keeps its own prepare step and Screenshot can
  // still ask whether it has an open step.
  GameBoot::FrontEnd steps = frontEnd_;
  steps.prepare = [this, drawnPrepare = frontEnd_.prepare](engine::Engine& engine,
                                                           std::string& why) {
    // The tracer is set before the front end's own prepare step runs, so events raised during that
    // step are traced too.
    if (options_.traceEvents) {
      engine::EventBus::Current().SetTracer(
          [this](std::string_view typeName, std::string_view fields) {
            out_ << "event " << typeName << " " << fields << "\n";
          });
    }
    // A front end without a prepare step counts as prepared; otherwise its result and reason pass
    // through unchanged.
    return !drawnPrepare || drawnPrepare(engine, why);
  };
  boot.SetFrontEnd(std::move(steps));
  const bool booted = boot.Start(error);
  // The engine is taken over whether or not the start succeeded, which is why the result is saved
  // in booted first.
  engine_ = boot.TakeEngine();
  return booted;
}

int HeadlessRunner::RunScriptFile(const std::string& path) {
  std::error_code ec;
  // Tested separately because on some platforms opening a folder as a file stream succeeds and
  // only reading fails. The error_code overload does not throw; a missing path gives false here
  // and is reported by the open below.
  if (std::filesystem::is_directory(path, ec)) {
    err_ << "error: the script " << MessageText::Quoted(path)
         << " is a folder; give a script file, or - for standard input\n";
    return Finish(2);
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    err_ << "error: cannot read the script " << MessageText::Quoted(path) << "\n";
    return Finish(2);
  }
  // The whole file is checked before anything runs, so a typo late in a script
  // costs nothing.
  const ScriptParser parser(options_.dt);
  ScriptLineReader reader(file);
  std::vector<ScriptCommand> commands;
  std::string line;
  while (reader.Next(line)) {
    if (reader.LineTooLong()) return Fail(reader.LineNumber(), LineTooLongReason());
    ParsedLine parsed = parser.Parse(line, reader.LineNumber());
    if (!parsed.Ok()) return Fail(reader.LineNumber(), parsed.error);
    if (parsed.command) commands.push_back(std::move(*parsed.command));
  }
  // Commands carry their own line numbers, since by now the reader stands at the end of the file
  // and its number would name the wrong line.
  for (const auto& command : commands) {
    Next next = Next::Continue;
    if (auto problem = Execute(command, next)) return Fail(command.line, *problem);
    out_.flush();
    if (next == Next::Quit) return Finish(0);
  }
  DeliverPendingRelease();
  return Finish(0);
}

int HeadlessRunner::RunScriptStream(std::istream& in) {
  const ScriptParser parser(options_.dt);
  ScriptLineReader reader(in);
  std::string line;
  while (reader.Next(line)) {
    if (reader.LineTooLong()) return Fail(reader.LineNumber(), LineTooLongReason());
    ParsedLine parsed = parser.Parse(line, reader.LineNumber());
    if (!parsed.Ok()) return Fail(reader.LineNumber(), parsed.error);
    if (!parsed.command) continue;
    Next next = Next::Continue;
    if (auto problem = Execute(*parsed.command, next)) return Fail(reader.LineNumber(), *problem);
    out_.flush();
    if (next == Next::Quit) return Finish(0);
  }
  DeliverPendingRelease();
  return Finish(0);
}

void HeadlessRunner::EchoLog(const engine::LogLine& line) {
  out_ << "log " << (line.level == engine::LogLevel::Error ? "error " : "info ") << line.text
       << "\n";
}

void HeadlessRunner::DeliverPendingRelease() {
  // A script may end on `release` with no frame after it, and the game would never see the button
  // come up; one extra frame shows it. If a later press took the button down again there is no
  // release left to deliver, so no frame runs.
  if (releasePending_ && !engine_->input.PendingPrimaryHeld()) RunFrames(1);
  releasePending_ = false;
  out_.flush();
}

int HeadlessRunner::Fail(long long line, const std::string& reason) {
  // Output goes first so that, when both streams share a terminal, the error appears after the
  // lines that led to it.
  out_.flush();
  err_ << "error: line " << line << ": " << reason << "\n";
  err_.flush();
  // A failed run takes back what it wrote, and only that.
  if (engine_) engine::PrefsStore::Current().UndoOwnWrites();
  return 2;
}

int HeadlessRunner::Finish(int code) {
  if (engine_) engine::PrefsStore::Current().SyncToDisk();
  out_.flush();
  return code;
}

void HeadlessRunner::RunFrames(long long count) {
  // Any frame delivers the pending input, so both flags are cleared here and callers must set them
  // after their last frame. A count of 0 runs nothing and leaves them as they are.
  if (count > 0) {
    releasePending_ = false;
    keyUpPending_.reset();
  }
  for (long long i = 0; i < count; ++i) engine_->Frame(options_.dt);
}

engine::Vec2 HeadlessRunner::FromScriptScreen(double x, double y) const {
  // Scripts count pixels from the top-left corner; the engine from the bottom-left.
  return engine::Vec2(static_cast<float>(x), static_cast<float>(options_.height - y));
}

// Returns a problem text, or nothing with `out` filled in engine pixels from the bottom-left,
// ready for SetPointerPosition. On a problem `out` is not to be used.
std::optional<std::string> HeadlessRunner::ScreenPointOf(const std::string& path,
                                                         engine::Vec2& out) const {
  const engine::Node* node = engine_->GetScene().Find(path);
  if (!node) return "unknown path " + MessageText::Quoted(path);
  // An interface node lives on its canvas, not in the 3D world: aim at the
  // middle of its own rectangle on the screen.
  if (const engine::RectTransform* rect = engine::RectTransform::Of(*node)) {
    if (!engine::Canvas::RootCanvasOf(*node))
      return MessageText::Quoted(path) + " is an interface node outside any canvas";
    out = engine::UiSpace::LocalToScreenPoint(*rect, rect->GetRect().Center());
    if (!std::isfinite(out.x) || !std::isfinite(out.y))
      return MessageText::Quoted(path) + " has no point on the screen through its canvas";
    return std::nullopt;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return "no main camera to find " + MessageText::Quoted(path) + " on the screen";
  const engine::Vec3 screen = camera->WorldToScreenPoint(node->Position());
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || !(screen.z > 0.0f))
    return MessageText::Quoted(path) + " is not in front of the main camera";
  out = engine::Vec2(screen.x, screen.y);
  return std::nullopt;
}

// Without a surface this prints a note and succeeds, so the same script runs with and without a
// window. A capture that was tried and failed does fail the script.
std::optional<std::string> HeadlessRunner::Screenshot(const std::string& path) {
  // Only a front end that opens a surface draws pictures.
  if (!frontEnd_.open) {
    out_ << "screenshot " << MessageText::Quoted(path)
         << " not written: a headless run draws no picture; run the script without --headless "
            "to save one\n";
    return std::nullopt;
  }
  const engine::CaptureResult result =
      engine_->Service<engine::RenderService>().Backend().Capture(path);
  if (!result.written)
    return "screenshot " + MessageText::Quoted(path) + " failed: " + result.error +
           "; check that its folder exists and can be written";
  out_ << "screenshot " << MessageText::Quoted(path) << " " << engine_->screen.width << "x"
       << engine_->screen.height << "\n";
  return std::nullopt;
}

std::optional<std::string> HeadlessRunner::Click(const std::string& path) {
  engine::Node* node = engine_->GetScene().Find(path);
  if (!node) return "unknown path " + MessageText::Quoted(path);
  // A text field clicks like a button: the press gives it the keyboard.
  engine::Selectable* button = node->GetComponent<engine::Button>();
  if (!button) button = node->GetComponent<engine::InputField>();
  if (!button) return MessageText::Quoted(path) + " has no button or text field";
  // A wrong path is a script error, but a button that cannot be clicked right now only produces an
  // `ignored` line, and no input is sent or frame run.
  const std::string why = engine::UiQuery::WhyNotClickable(*button);
  if (!why.empty()) {
    out_ << "ignored: " << MessageText::Shown(path) << ": " << why << "\n";
    return std::nullopt;
  }
  auto& input = engine_->input;
  input.SetPointerPosition(engine::UiQuery::ButtonScreenCenter(*button));
  // The press and the release each get their own frame; setting both before one frame would leave
  // only the final, released state for the game to see. The click is complete on return, so
  // nothing stays pending.
  input.SetMouseButtonState(0, true);
  RunFrames(1);
  input.SetMouseButtonState(0, false);
  RunFrames(1);
  return std::nullopt;
}

std::optional<std::string> HeadlessRunner::Execute(const ScriptCommand& c, Next& next) {
  auto& input = engine_->input;
  switch (c.kind) {
    case CommandKind::Frames:
      RunFrames(c.count);
      return std::nullopt;
    case CommandKind::Wait:
      RunFrames(c.count);
      return std::nullopt;
    case CommandKind::Key:
      // The previous `key` command left this key's release undelivered. Without a frame here, the
      // new press would overwrite it and the game would see one long hold: two commands for the
      // same key run down, up, down. A different key needs no extra frame, because its own frame
      // delivers the release.
      if (keyUpPending_ == c.key) RunFrames(1);
      input.SetKeyState(c.key, true);
      RunFrames(1);
      input.SetKeyState(c.key, false);
      // Set after RunFrames, which clears it.
      keyUpPending_ = c.key;
      return std::nullopt;
    case CommandKind::Type:
      // Typed text is its own input, as a window's text events are: no key goes down.
      if (!input.TextEntryActive()) {
        out_ << "ignored: type: no text field has the keyboard; click or tap one first\n";
        return std::nullopt;
      }
      input.AddTypedText(c.value);
      RunFrames(1);
      return std::nullopt;
    case CommandKind::Pointer:
      input.SetPointerPosition(FromScriptScreen(c.x, c.y));
      return std::nullopt;
    case CommandKind::Press:
    case CommandKind::Tap: {
      engine::Vec2 at;
      if (auto problem = ScreenPointOf(c.path, at)) return problem;
      input.SetPointerPosition(at);
      input.SetMouseButtonState(0, true);
      // Press only sets the pending state and runs no frame. Tap shows the press for one frame and
      // leaves the release to whichever command next runs a frame.
      if (c.kind == CommandKind::Tap) {
        RunFrames(1);
        input.SetMouseButtonState(0, false);
      }
      return std::nullopt;
    }
    case CommandKind::Drag: {
      engine::Vec2 to;
      if (auto problem = ScreenPointOf(c.path, to)) return problem;
      // The drag starts from the last position set, even if no frame has seen it. The target was
      // worked out once above, so a node that moves during the drag is not followed.
      const engine::Vec2 from = input.PendingPointerPosition();
      const long long steps = c.count;
      for (long long i = 1; i <= steps; ++i) {
        // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the first frame has already moved and the
        // last lies on the target. The button stays down afterwards until a `release`.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.SetPointerPosition(from + (to - from) * t);
        input.SetMouseButtonState(0, true);
        RunFrames(1);
      }
      return std::nullopt;
    }
    case CommandKind::Release:
      // Must be read before the button is cleared on the next line. A release with no button held
      // leaves the flag alone.
      if (input.PendingPrimaryHeld()) releasePending_ = true;
      input.SetMouseButtonState(0, false);
      return std::nullopt;
    case CommandKind::Click:
      return Click(c.path);
    case CommandKind::Dump:
      // The store keeps any bytes; text that is not UTF-8 is shown with U+FFFD.
      out_ << "dump " << Dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << "\n";
      return std::nullopt;
    case CommandKind::Screenshot:
      return Screenshot(c.path);
    case CommandKind::Expect:
    case CommandKind::Absent: {
      std::string problem;
      const auto expectation =
          c.kind == CommandKind::Absent ? DumpExpectation::ParseAbsent(c.path, problem)
          : c.tolerance.empty()
              ? DumpExpectation::Parse(c.path, c.value, problem)
              : DumpExpectation::ParseWithin(c.path, c.value, c.tolerance, problem);
      if (!expectation) return problem;
      // Compares against a dump taken now; a mismatch message becomes the command's problem and
      // ends the script through Fail.
      return expectation->Check(Dump());
    }
    case CommandKind::Pause:
      // The game hears of the pause before the sync, so preferences it writes in response reach
      // the disk too.
      engine_->SendApplicationPause(true);
      engine::PrefsStore::Current().SyncToDisk();
      return std::nullopt;
    case CommandKind::Resume:
      engine_->SendApplicationPause(false);
      return std::nullopt;
    case CommandKind::Quit:
      // The last release is played out before the quit notice, so the game handles it while still
      // running. The caller then goes to Finish, whose sync covers what the game saves on
      // quitting.
      DeliverPendingRelease();
      engine_->SendApplicationQuit();
      next = Next::Quit;
      return std::nullopt;
  }
  return "unhandled command";
}

nlohmann::json HeadlessRunner::Dump() const {
  nlohmann::json dump = nlohmann::json::object();
  dump["frame"] = engine_->time.FrameCount();
  // Derived from the frame count and the fixed step rather than from a clock, so the same script
  // gives the same time on each run.
  dump["time"] = ScriptTiming::ElapsedSeconds(engine_->time.FrameCount(), options_.dt);

  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : engine::PrefsStore::Current().Entries())
    prefs[entry.key] = PrefsValue(entry);
  dump["prefs"] = prefs;

  nlohmann::json active = nlohmann::json::array();
  nlohmann::json texts = nlohmann::json::object();
  nlohmann::json buttons = nlohmann::json::object();
  // Texts and buttons are keyed by node path, so of two labels with the same path the later one
  // replaces the earlier. Roots are visited in scene order, which fixes the order of the active
  // list that scripts index by position.
  for (const auto& root : engine_->GetScene().Roots()) {
    for (const engine::UiPanel* panel : root->GetComponentsInChildren<engine::UiPanel>())
      active.push_back(panel->GetNode().Path());
    for (const engine::TextGraphic* label : engine::UiQuery::Labels(*root))
      texts[label->GetNode().Path()] = label->DisplayText();
    for (const engine::Button* button : engine::UiQuery::Buttons(*root))
      buttons[button->GetNode().Path()] = {{"interactable", button->IsInteractable()}};
  }
  dump["ui"] = {{"active", active}, {"texts", texts}, {"buttons", buttons}};
  // Only while a field has the keyboard, so every other dump stays as it was.
  if (const auto* events = engine_->FindService<engine::UiEventSystem>())
    if (const engine::InputField* field = events->TextFocus())
      dump["ui"]["focus"] = field->GetNode().Path();
  // These add their keys to the same object, after the runner's own; a key with the same name
  // would replace the one above.
  GameStateDump::AddTo(dump, options_.height);
  AddChallengeDump(dump);
  return dump;
}

}  // namespace app
