/*
 * Turns the command line into a RunnerOptions, with one table of value flags behind the parsing,
 * the help text and the error messages. Parse first joins each value flag to the argument after
 * it, lets CLI11 sort the words, and then runs the table's own checks on the collected texts.
 * Plain switches are bound straight to their fields. Parse returns its options even when it fails,
 * so a caller must look at `error`, which is empty on success.
 */
#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iterator>

#include "app/headless/MessageText.h"
#include "app/headless/ScriptTiming.h"
#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMaker.h"

#ifndef PLUGS_VERSION
// Stands in when the build defines no version, so VersionLine still has something to print.
#define PLUGS_VERSION "unknown"
#endif

namespace app {

namespace {

// The whole text must be one finite number: "0.5s" fails because characters are left over, and
// "inf" and "nan" parse but are refused by isfinite.
bool ToDouble(const std::string& s, double& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Leftover characters, an empty text and a number too large for T all fail. A minus sign is
// accepted only when T is signed, so the same text can pass for one field and fail for another.
template <class T>
bool ToInteger(const std::string& s, T& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An option with a value: how help shows it, what its absence is told, and how
// its value is checked and stored. Messages say what was given, quoted.
struct ValueFlag {
  const char* name;
  const char* type;
  // Completes the message "<flag> needs ..." when the flag is the last argument and has no value.
  const char* needs;
  const char* help;
  // Stores the checked value in `o`, or returns false with `error` set. The table's lambdas
  // capture nothing, which is what lets them convert to this plain function pointer.
  bool (*take)(const std::string& value, RunnerOptions& o, std::string& error);
};

// The match is exact, so "none" is refused where "None" is known. `names` is the readable form of
// `known` for the message; the two must be changed together.
bool TakeModule(const char* flag, const char* names, std::initializer_list<const char*> known,
                const std::string& v, std::string& out, std::string& error) {
  for (const char* name : known)
    if (v == name) {
      out = v;
      return true;
    }
  error = std::string(flag) + " needs " + names + ", got " + MessageText::Quoted(v);
  return false;
}

// Row order matters: a row's index also picks its text in `values`, and Parse checks rows in this
// order. With both --dt and --seed wrong, --dt is reported, whichever came first.
const ValueFlag kValueFlags[] = {
    {"--dt", "SECONDS", "a frame time in seconds",
     "length of every frame, 0.0001 to 1 (default 1/120)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       if (ToDouble(v, o.dt) && ScriptTiming::IsFrameTimeAccepted(o.dt)) return true;
       error = "--dt needs seconds from 0.0001 to 1, got " + MessageText::Quoted(v);
       return false;
     }},
    {"--seed", "N", "a whole number", "seed of the random generator (default 1)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       // The seed is unsigned, so "-4" is refused here without a separate range test.
       if (ToInteger(v, o.seed)) return true;
       error = "--seed needs a whole number 0 or more, got " + MessageText::Quoted(v);
       return false;
     }},
    {"--prefs", "PATH", "a file path", "preferences database (default: the player's data folder)",
     [](const std::string& v, RunnerOptions& o, std::string&) {
       o.prefsPath = v;
       return true;
     }},
    {"--size", "WxH", "WxH, for example 1080x1920",
     "screen and window size in pixels (default 1080x1920)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       // Splits at the first x, so "1080x1920x2" leaves "1920x2" as the height and is refused. The
       // missing x is tested first because the height's substr needs a real position. Width and
       // height are stored only once both pass.
       const auto x = v.find('x');
       int w = 0;
       int h = 0;
       if (x == std::string::npos || !ToInteger(v.substr(0, x), w) ||
           !ToInteger(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
         error = "--size needs WxH in pixels, for example 1080x1920, got " + MessageText::Quoted(v);
         return false;
       }
       o.width = w;
       o.height = h;
       o.sizeGiven = true;
       return true;
     }},
    {"--script", "FILE|-", "a file path or -",
     "run the commands of FILE (- reads standard input); drawn unless --headless",
     [](const std::string& v, RunnerOptions& o, std::string&) {
       o.scriptPath = v;
       return true;
     }},
    {"--scene", "PATH", "a scene file path", "scene file to load (default: the main scene)",
     [](const std::string& v, RunnerOptions& o, std::string&) {
       o.scenePath = v;
       return true;
     }},
    {"--content", "DIR", "a folder", "content folder (default: the installed one)",
     [](const std::string& v, RunnerOptions& o, std::string&) {
       o.contentDir = v;
       return true;
     }},
    {"--sdk", "NAME", "None, MD or Osprey",
     "analytics module: None, MD or Osprey (default: settings.json)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       return TakeModule("--sdk", "None, MD or Osprey", {"None", "MD", "Osprey"}, v, o.sdk, error);
     }},
    {"--ad", "NAME", "None or MaxAd", "advert module: None or MaxAd (default: settings.json)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       return TakeModule("--ad", "None or MaxAd", {"None", "MaxAd"}, v, o.ad, error);
     }},
    {"--lang", "CODE", "a language such as de, fr, es, ja or zh_CN",
     "language of the game's texts: de, fr, es, ja, zh_CN, en (default: the locale)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       // Only the length and the characters are checked here; whether a string table serves the
       // language is decided in GameLanguage::Install, once the content folder is known.
       const bool plain = !v.empty() && v.size() <= 32 &&
                          v.find_first_not_of(
                              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                              "0123456789_-.@") == std::string::npos;
       if (plain) {
         o.language = v;
         return true;
       }
       error = "--lang needs a language such as de or zh_CN, got " + MessageText::Quoted(v);
       return false;
     }},
    {"--level-code", "CODE", "a level code such as 1N0M4-7P8KG",
     "play the made level of CODE first (its code is on its success panel)",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       const game::LevelCodeReading reading = game::LevelCode::Read(v, game::LevelMaker::kVersion);
       if (!reading.value) {
         error = "--level-code: " + reading.problem;
         return false;
       }
       // Stores the code as LevelCode writes it from the value read, not the text as typed.
       o.levelCode = game::LevelCode::Write(*reading.value);
       return true;
     }},
    {"--frames", "N", "a whole number of frames above 0",
     "close the window by itself after N frames",
     [](const std::string& v, RunnerOptions& o, std::string& error) {
       // Zero is refused because it is the field's default and means that the window runs until it
       // is closed.
       if (ToInteger(v, o.frames) && o.frames >= 1) return true;
       error = "--frames needs a whole number of frames above 0, got " + MessageText::Quoted(v);
       return false;
     }},
};

// Only the bare flag matches. "--seed=5" is not found, so Parse passes it on unchanged as one
// word.
const ValueFlag* FindValueFlag(const std::string& arg) {
  for (const ValueFlag& flag : kValueFlags)
    if (arg == flag.name) return &flag;
  return nullptr;
}

// The table as the parser sees it; `values` receives each value flag's text.
void Describe(CLI::App& cli, RunnerOptions& o, std::vector<std::string>& values) {
  // Removes CLI11's built-in help flag, which would end the parse with an exception; the -h,--help
  // flag added below just sets a field.
  cli.set_help_flag();
  // Unknown words are collected instead of thrown, so Parse can report them in its own wording.
  cli.allow_extras();
  cli.get_formatter()->column_width(24);
  cli.get_formatter()->label("OPTIONS", "OPTIONS");
  cli.add_flag("--headless", o.headless, "run without a window");
  // Sized before any option is added: each option keeps a reference to its element, and a later
  // resize could move them. For the same reason `values` and `o` must outlive the parser's use.
  values.resize(std::size(kValueFlags));
  // A repeated flag is allowed and its last value counts, so "--seed 1 --seed 2" gives 2.
  for (std::size_t i = 0; i < std::size(kValueFlags); ++i)
    cli.add_option(kValueFlags[i].name, values[i], kValueFlags[i].help)
        ->type_name(kValueFlags[i].type)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  cli.add_flag("--trace-events", o.traceEvents, "print every event sent on the bus");
  cli.add_flag("--version", o.version, "print the version and exit");
  cli.add_flag("-h,--help", o.help, "the options and the script commands, on standard output");
}

}  // namespace

std::string RunnerOptions::VersionLine() {
  return std::string("plugpuzzle ") + PLUGS_VERSION;
}

std::string RunnerOptions::Usage() {
  RunnerOptions o;
  std::vector<std::string> values;
  CLI::App cli("Plug Puzzle: drag the plugs into the power strips' sockets.", "plugpuzzle");
  Describe(cli, o, values);
  return cli.help();
}

RunnerOptions RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  error.clear();
  // A value is the argument after its flag, whatever it looks like ("-4", "--x"),
  // as scripts have always passed them: each pair goes to the parser as one word.
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const ValueFlag* flag = FindValueFlag(args[i]);
    if (!flag) {
      words.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs " + flag->needs;
      return o;
    }
    // The pair "--seed", "-4" becomes "--seed=-4", which keeps the parser from taking -4 for an
    // option. The extra step of `i` then skips the value, so it is not looked up as a flag itself.
    words.push_back(args[i] + "=" + args[i + 1]);
    ++i;
  }
  std::vector<std::string> values;
  CLI::App cli("", "plugpuzzle");
  Describe(cli, o, values);
  // CLI11 takes a vector of arguments from its back, so the words must be handed over last to
  // first.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return o;
  }
  if (const std::vector<std::string> extra = cli.remaining(); !extra.empty()) {
    error = "unknown option " + MessageText::Quoted(extra.front());
    return o;
  }
  // Flags that were not given are skipped, which keeps their defaults and avoids checking an empty
  // text. The first refused value ends the parse, with the rows before it already stored.
  for (std::size_t i = 0; i < std::size(kValueFlags); ++i)
    if (cli.get_option(kValueFlags[i].name)->count() > 0 &&
        !kValueFlags[i].take(values[i], o, error))
      return o;
  return o;
}

}  // namespace app
