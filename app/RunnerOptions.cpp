/*
 * Command-line words become a RunnerOptions value in one pass from left to right. Parse starts
 * from the defaults, overwrites a field per recognised option and stops at the first mistake, so
 * `error` has to be looked at before the returned options are used. The two number helpers insist
 * on consuming the whole text, which turns trailing characters into errors. When an option is
 * repeated, the later value replaces the earlier one.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>

#include "app/headless/MessageText.h"
#include "app/headless/ScriptTiming.h"

namespace app {

namespace {

// The end-pointer test refuses "0.5s", where from_chars would stop after 0.5 and still report
// success. The isfinite test is needed because from_chars also reads "inf" and "nan".
bool ToDouble(const std::string& s, double& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// The range comes from T: a number too large for it is refused, and so is "-1" when T is unsigned,
// as for the seed. Empty text and a leading plus sign fail too.
template <class T>
bool ToInteger(const std::string& s, T& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

const char* RunnerOptions::Usage() {
  return "usage: plugpuzzle [--headless] [--dt SECONDS] [--seed N] [--prefs PATH]\n"
         "                  [--size WxH] [--script FILE|-] [--trace-events]\n"
         "                  [--scene PATH] [--content DIR] [--sdk None|MD|Osprey]\n"
         "                  [--ad None|MaxAd] [--help]\n"
         "  --headless        run without a window\n"
         "  --dt SECONDS      length of every frame, 0.0001 to 1 (default 1/120)\n"
         "  --seed N          seed of the random generator (default 1)\n"
         "  --prefs PATH      preferences database (default: the player's data folder)\n"
         "  --size WxH        screen size in pixels (default 1080x1920): the window's or\n"
         "                    the offscreen surface's size too\n"
         "  --script FILE|-   read script commands from FILE, or - for standard input;\n"
         "                    without --headless the run is drawn (a window, or none with\n"
         "                    SDL_VIDEODRIVER=offscreen) and screenshot saves its frames\n"
         "  --trace-events    print every event sent on the bus\n"
         "  --scene PATH      scene file to load\n"
         "  --content DIR     content folder\n"
         "  --sdk NAME        analytics module: None, MD or Osprey (default: settings.json\n"
         "                    beside the prefs, else the scene's)\n"
         "  --ad NAME         advert module: None or MaxAd (same defaults)\n";
}

RunnerOptions RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  // Cleared first so that an old message cannot be mistaken for a failure of this call.
  error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and advances the loop's own index, so the loop does not
    // read the value again as an option. The next word is taken whatever it looks like, which is
    // how "-" reaches --script. On null the message is already in `error` and the caller just
    // returns.
    const auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace-events") {
      o.traceEvents = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--dt") {
      const std::string* v = value("a frame time in seconds");
      if (!v) return o;
      if (!ToDouble(*v, o.dt) || !ScriptTiming::IsFrameTimeAccepted(o.dt)) {
        error = "--dt needs seconds from 0.0001 to 1, got " + MessageText::Quoted(*v);
        return o;
      }
    } else if (a == "--seed") {
      const std::string* v = value("a whole number");
      if (!v) return o;
      if (!ToInteger(*v, o.seed)) {
        error = "--seed needs a whole number 0 or more, got " + MessageText::Quoted(*v);
        return o;
      }
    } else if (a == "--prefs") {
      const std::string* v = value("a file path");
      if (!v) return o;
      o.prefsPath = *v;
    } else if (a == "--script") {
      const std::string* v = value("a file path or -");
      if (!v) return o;
      o.scriptPath = *v;
    } else if (a == "--scene") {
      const std::string* v = value("a scene file path");
      if (!v) return o;
      o.scenePath = *v;
    } else if (a == "--content") {
      const std::string* v = value("a folder");
      if (!v) return o;
      o.contentDir = *v;
    } else if (a == "--sdk" || a == "--ad") {
      // Both module options share this branch; the flag picks the list of names, the message and
      // the field to fill. Names are matched exactly, including case.
      const bool analytics = a == "--sdk";
      const std::string* v = value(analytics ? "None, MD or Osprey" : "None or MaxAd");
      if (!v) return o;
      const bool known = analytics ? (*v == "None" || *v == "MD" || *v == "Osprey")
                                   : (*v == "None" || *v == "MaxAd");
      if (!known) {
        error = a + " needs " + (analytics ? "None, MD or Osprey" : "None or MaxAd") + ", got " +
                MessageText::Quoted(*v);
        return o;
      }
      (analytics ? o.sdk : o.ad) = *v;
    } else if (a == "--size") {
      const std::string* v = value("WxH, for example 1080x1920");
      if (!v) return o;
      // The split is at the first x: "1080x1920" has it at index 4, giving 1080 and 1920. In
      // "10x20x30" the second part is "20x30", which ToInteger refuses.
      const auto x = v->find('x');
      int w = 0;
      int h = 0;
      // The npos test has to come first, because x + 1 would wrap to 0 without a separator. Signed
      // integers let "-5" through the parser, so the sign is tested here, along with a limit of
      // 16384 on either side.
      if (x == std::string::npos || !ToInteger(v->substr(0, x), w) ||
          !ToInteger(v->substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        error = "--size needs WxH in pixels, for example 1080x1920, got " + MessageText::Quoted(*v);
        return o;
      }
      // Stored together after both passed, so a bad size leaves the default pair intact.
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option " + MessageText::Quoted(a);
      return o;
    }
  }
  return o;
}

}  // namespace app
