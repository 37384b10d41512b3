/*
 * Checks the shape of a parsed scenario and stops at the first thing that is wrong, with an error
 * that names the place, such as "step 3, expect, timers, timer 1". The small functions at the top
 * turn a place text into the io readers' own type and add the checks for counts, lists and codes.
 * The class then walks the JSON from the top level down through the host set-up and each step to
 * the step's events and expectations. It builds no model of the scenario: values are read for
 * their checks and mostly dropped. What it keeps is the number of copies, which has to be read
 * before the start codes and the steps that are measured against it.
 */
#include "ScenarioSchema.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "CommandLine.h"
#include "io/CheckedJson.h"

namespace host {
namespace {

using io::Json;
using io::Quoted;

// The schema names each place as one text ("step 3, expect"), given to the checked readers as a
// place of one part.
io::Place At(const std::string& where) { return io::Place{where}; }

// Does not return, so the checks below go on after a call to it as if their condition held. Step,
// for example, takes the first action straight after failing on an empty list.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { io::Fail(At(where), what); }
void CheckObject(const Json& value, const std::string& where) { io::CheckObject(value, At(where)); }
// The context is passed through to the io check for its message, as in " for a panel step".
void CheckKeys(const Json& object, const std::string& where, const std::vector<std::string>& allowed,
               const std::string& context = "") {
  io::CheckKeys(object, At(where), allowed, context);
}
// The call inside goes to the io reader and not back to this function, because its third argument
// is an io::Place and not a text. The other readers below forward in the same way.
bool ReadBool(const Json& object, const char* key, const std::string& where, bool fallback) {
  return ReadBool(object, key, At(where), fallback);
}
int32_t ReadInteger(const Json& value, const std::string& where, const std::string& what) {
  return ReadInteger(value, At(where), what);
}
std::string ReadText(const Json& value, const std::string& where, const std::string& what) {
  return ReadText(value, At(where), what);
}
std::string ReadText(const Json& object, const char* key, const std::string& where, const std::string& fallback) {
  return ReadText(object, key, At(where), fallback);
}
io::Numbers ReadNumbers(const Json& value, const std::string& where, const std::string& what,
                        std::initializer_list<size_t> sizes) {
  return ReadNumbers(value, At(where), what, sizes);
}

// Each step must hold exactly one of these. The names are repeated in the "no action" message in
// Step and in kPrintedActions of ScenarioReplies.cpp, so a new action has to be added in all
// three: ActionLine gives an empty line for an action it doesn't list.
const std::vector<std::string> kStepActions = {"script", "panel", "notify", "ticks", "select", "stop", "reload"};

// The keys the native format writes for art and layers: what an "art" check can name.
const std::vector<std::string> kWrittenArtKeys = {
    "type",          "uuid",           "name",       "note",       "selected",   "locked",
    "hidden",        "clipMask",       "dictionary", "hostTags",   "tags",       "clipped",
    "envelope",      "intertwined",    "children",   "fill",       "stroke",     "strokeWidth",
    "evenOdd",       "points",         "rect",       "closed",     "guide",      "text",
    "paragraphs",    "threadAfter",    "frame",      "path",       "matrix",     "file",
    "characters",    "storyDirection", "textWrap",   "wrapOffset", "wrapInside", "appearance",
    "symbol",        "visible",        "printed",    "preview",    "template",   "dimPlacedImages",
    "dimmedPercent", "color",          "sublayers",  "art",        "pixels",     "embedded",
    "placeMethod",   "placeAlignment", "placeClip"};

// Adds one level to a place text: "step 3" with "events" gives "step 3, events", and Events then
// makes "step 3, events, event 2" of it.
std::string Place(const std::string& where, const std::string& part) { return where + ", " + part; }

// The value is read as a 32-bit integer and then widened, so an accepted count lies between the
// least value and 2147483647. Most callers pass 0; "times" and "current" pass -1, which lets that
// one negative value through.
int64_t ReadCount(const Json& value, const std::string& where, const std::string& what, int64_t least) {
  const int64_t count = ReadInteger(value, where, what);
  if (count < least) Fail(where, what + " must be " + std::to_string(least) + " or more");
  return count;
}

void CheckList(const Json& value, const std::string& where, const std::string& what) {
  if (!value.is_array()) Fail(where, what + " must be a list");
}

// A list whose every item is of one kind (is_string, is_boolean ...).
bool IsListOf(const Json& value, bool (Json::*is)() const noexcept) {
  // The array test has to come first, because iterating a JSON object visits its values, and {"a":
  // "x"} would otherwise pass as a list of texts. An empty list passes, since all_of holds when
  // there is nothing to test.
  return value.is_array() && std::all_of(value.begin(), value.end(), [is](const Json& item) { return (item.*is)(); });
}

void CheckTexts(const Json& value, const std::string& where, const std::string& what) {
  if (!IsListOf(value, &Json::is_string)) Fail(where, what + " must be a list of texts");
}

// Codes are four-character texts or 32-bit numbers.
void CheckCode(const Json& value, const std::string& where, const std::string& what) {
  // The size is counted in bytes, so a text with a letter outside ASCII needs fewer than four
  // characters to fit. A text of any other length falls through to the number test and fails
  // there.
  if (value.is_string() && value.get<std::string>().size() == 4) return;
  if (!value.is_number_integer()) Fail(where, what + " must be a four-character code or a number");
  // The number itself is dropped; the call is made for the checks of the integer reader.
  ReadInteger(value, where, what);
}

void CheckTextOrNull(const Json& value, const std::string& where, const std::string& what) {
  if (!value.is_string() && !value.is_null()) Fail(where, what + " must be a text or null");
}

// Holds the checks for one scenario. Check is the way in; most of the others are static because
// they need only the JSON and its place, while StartCodes, Step and Action also use the number of
// copies.
class ScenarioSchema {
 public:
  // Goes through the top level in an order that matters in one place: "copies" is read before
  // "startCodes" and "steps", which are both checked against it.
  void Check(const Json& scenario) {
    if (!scenario.is_object()) Fail("scenario", "a scenario is a JSON object with \"steps\"");
    // A "format" key marks a document. This is tested before the key check so that someone who
    // passes a document by mistake is told how to open it, and doesn't just get a complaint about
    // a key.
    if (scenario.contains("format")) {
      throw io::FormatError(
          "a document, not a scenario: open a document with --open, or list it in a scenario's \"documents\"");
    }
    CheckKeys(scenario, "scenario",
              {"description", "copies", "host", "documents", "swatchLibraries", "workFolder", "startCodes", "steps"});
    const Json* steps = io::Find(scenario, "steps");
    if (steps == nullptr) Fail("scenario", "\"steps\" is missing");
    // Read for its type alone; the text is not used here.
    ReadText(scenario, "description", "scenario", "");
    if (const Json* copies = io::Find(scenario, "copies")) copies_ = ReadCount(*copies, "scenario", "\"copies\"", 0);
    if (const Json* host = io::Find(scenario, "host")) Host(*host);
    for (const char* key : {"documents", "swatchLibraries"})
      if (const Json* files = io::Find(scenario, key)) CheckTexts(*files, "scenario", Quoted(key));
    if (const Json* work = io::Find(scenario, "workFolder")) WorkFolderFiles(*work);
    if (const Json* codes = io::Find(scenario, "startCodes")) StartCodes(*codes);
    CheckList(*steps, "scenario", "\"steps\"");
    // Steps are counted from 1 in messages, as PrintStepOutput's "step N" suggests to a reader of
    // both, while the index into the list starts at 0.
    for (size_t i = 0; i < steps->size(); ++i) Step((*steps)[i], "step " + std::to_string(i + 1));
  }

 private:
  void StartCodes(const Json& codes) {
    CheckList(codes, "scenario", "\"startCodes\"");
    // Without a "copies" key the count is 1, so the list must hold one code. With "copies" at 3 a
    // list of two fails with "2 for 3", and with 0 only an empty list passes.
    if (int64_t(codes.size()) != copies_)
      Fail("scenario", "\"startCodes\" must hold one code per copy: " + std::to_string(codes.size()) + " for " +
                           std::to_string(copies_));
    for (const Json& code : codes) CheckCode(code, "scenario", "\"startCodes\"");
  }

  // Names in the work folder: relative paths that stay inside it, each with its source's path.
  static void WorkFolderFiles(const Json& files) {
    CheckObject(files, "workFolder");
    for (const auto& [name, source] : files.items()) {
      if (!InsideFolder(name)) Fail("workFolder", Quoted(name) + " must be a relative path inside the folder");
      if (!source.is_string()) Fail("workFolder", Quoted(name) + " must name its source file");
    }
  }

  static bool InsideFolder(const std::string& name) {
    // Normalizing works on the text alone and doesn't touch the disk. "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused by the loop over the parts.
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    // The empty name needs its own test: it is not absolute and has no parts, so the loop would
    // let it through.
    if (name.empty() || path.is_absolute()) return false;
    for (const auto& part : path)
      if (part == "..") return false;
    return true;
  }

  static void Host(const Json& host) {
    CheckObject(host, "host");
    CheckKeys(host, "host",
              {"panelLibrary", "withhold", "nullSuites", "faults", "theme", "preferences", "seed", "clock", "home",
               "cloud", "computerName", "userName", "temp"});
    // These are optional texts; the calls check the type and drop the value.
    for (const char* key : {"home", "cloud", "computerName", "userName", "temp"}) ReadText(host, key, "host", "");
    ReadBool(host, "panelLibrary", "host", true);
    for (const char* key : {"withhold", "nullSuites"})
      if (const Json* suites = io::Find(host, key)) CheckTexts(*suites, "host", Quoted(key));
    if (const Json* faults = io::Find(host, "faults")) {
      CheckList(*faults, "host", "\"faults\"");
      for (size_t i = 0; i < faults->size(); ++i) Fault((*faults)[i], "host, fault " + std::to_string(i + 1));
    }
    if (const Json* theme = io::Find(host, "theme")) Theme(*theme);
    if (const Json* preferences = io::Find(host, "preferences")) Preferences(*preferences, "host");
    const Json* seed = io::Find(host, "seed");
    // JSON integers of 0 or more are parsed as unsigned, so -1 and 1.5 fail the first test. The
    // value is compared as 64 bits, so that 4294967296 is refused and not cut down to 0.
    if (seed && !(seed->is_number_unsigned() && seed->get<uint64_t>() <= UINT32_MAX))
      Fail("host", "\"seed\" must be a whole number from 0 to 4294967295");
    if (const Json* clock = io::Find(host, "clock")) Clock(*clock);
  }

  static void Fault(const Json& fault, const std::string& where) {
    CheckObject(fault, where);
    CheckKeys(fault, where, {"suite", "function", "code", "skip", "times"});
    // The fallback is an empty text, so a fault without "suite" and one with "suite": "" get the
    // same message.
    if (ReadText(fault, "suite", where, "").empty()) Fail(where, "\"suite\" is missing");
    ReadText(fault, "function", where, "");
    if (const Json* code = io::Find(fault, "code")) CheckCode(*code, where, "\"code\"");
    if (const Json* skip = io::Find(fault, "skip")) ReadCount(*skip, where, "\"skip\"", 0);
    if (const Json* times = io::Find(fault, "times")) ReadCount(*times, where, "\"times\"", -1);
  }

  // Preferences by name: true or false, a 32-bit integer, a number, a text, or null for none.
  static void Preferences(const Json& preferences, const std::string& where) {
    // Used both for the host's preferences and for those a step expects, so a change here affects
    // both.
    CheckObject(preferences, where);
    for (const auto& [name, value] : preferences.items()) {
      const bool integer = value.is_number_integer();
      // Integers are tested for range and everything else for kind. The split is needed because
      // is_number also accepts integers: 3000000000 would pass the second test but fails the
      // first, while 2.5 is no integer and passes as a number.
      if (integer ? !(value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX)
                  : !(value.is_null() || value.is_boolean() || value.is_number() || value.is_string()))
        Fail(where,
             "preference " + Quoted(name) + " must be true or false, a 32-bit integer, a number, a text or null");
    }
  }

  static void Theme(const Json& theme) {
    CheckList(theme, "host", "\"theme\"");
    // Fewer than five colours are accepted, down to an empty list; each one given must have four
    // numbers.
    if (theme.size() > 5) Fail("host", "\"theme\" holds five colours at most");
    for (const Json& colour : theme) ReadNumbers(colour, "host", "a \"theme\" colour", {4});
  }

  static void Clock(const Json& clock) {
    try {
      // The parsed time is dropped; the call shows whether the text can be parsed. Only
      // std::invalid_argument is turned into the message about the time's form, and other
      // exceptions pass through.
      ParseIsoTime(ReadText(clock, "host", "\"clock\""));
    } catch (const std::invalid_argument&) {
      Fail("host", "\"clock\" must be a time like 2026-12-13T10:00:00Z");
    }
  }

  // Finds the step's one action first, because the keys the step may hold depend on it.
  void Step(const Json& step, const std::string& where) const {
    CheckObject(step, where);
    std::vector<std::string> actions;
    for (const std::string& action : kStepActions)
      if (step.contains(action)) actions.push_back(action);
    if (actions.empty())
      Fail(where, "no action (\"script\", \"panel\", \"notify\", \"ticks\", \"select\", \"stop\" or \"reload\")");
    // With three or more actions the message names the first two, in the order of kStepActions and
    // not of the file.
    if (actions.size() > 1) Fail(where, "two actions, " + Quoted(actions[0]) + " and " + Quoted(actions[1]));
    const std::string& action = actions.front();
    // The allowed keys start with those common to all steps and grow by action. A "copy" on a
    // panel step therefore fails the key check, and Action can look for every optional key without
    // asking again which action it has.
    std::vector<std::string> keys = {action, "events", "expect"};
    if (action == "script") keys.insert(keys.end(), {"request", "copy", "reply", "replyKeys", "answered", "code"});
    if (action == "panel") keys.insert(keys.end(), {"request", "extensionId"});
    if (action == "notify") keys.push_back("results");
    CheckKeys(step, where, keys, " for a " + action + " step");
    Action(step, action, where);
    if (const Json* events = io::Find(step, "events")) Events(*events, Place(where, "events"));
    if (const Json* expect = io::Find(step, "expect")) Expect(*expect, Place(where, "expect"));
  }

  void Action(const Json& step, const std::string& action, const std::string& where) const {
    // Indexing a const JSON object requires the key to exist. Step has already found it there.
    const Json& value = step[action];
    const std::string what = Quoted(action);
    if (action == "script" || action == "panel" || action == "notify") ReadText(value, where, what);
    if (action == "ticks" || action == "reload") ReadCount(value, where, what, 0);
    if (action == "select") CheckTexts(value, where, what);
    // Compared as JSON values, so neither 1 nor the text "true" is accepted.
    if (action == "stop" && value != Json(true)) Fail(where, "\"stop\" must be true");
    // Copies are numbered from 0: with "copies" at 2, a step may name 0 or 1.
    if (const Json* copy = io::Find(step, "copy"); copy && ReadCount(*copy, where, "\"copy\"", 0) >= copies_)
      Fail(where, "\"copy\" must name a loaded copy, from 0 to " + std::to_string(copies_ - 1));
    ReadBool(step, "answered", where, false);
    if (const Json* keys = io::Find(step, "replyKeys")) CheckObject(*keys, Place(where, "replyKeys"));
    if (const Json* code = io::Find(step, "code")) CheckCode(*code, where, "\"code\"");
    if (const Json* extension = io::Find(step, "extensionId")) CheckTextOrNull(*extension, where, "\"extensionId\"");
    if (const Json* results = io::Find(step, "results")) {
      CheckList(*results, where, "\"results\"");
      for (const Json& code : *results) CheckCode(code, where, "\"results\"");
    }
  }

  // Every key of an event is optional here, and "dataJson" may hold any JSON value because nothing
  // looks at it beyond its name.
  static void Events(const Json& events, const std::string& where) {
    CheckList(events, where, "the events");
    for (size_t i = 0; i < events.size(); ++i) {
      const Json& event = events[i];
      const std::string place = Place(where, "event " + std::to_string(i + 1));
      CheckObject(event, place);
      CheckKeys(event, place, {"type", "scope", "appId", "extensionId", "data", "dataJson"});
      ReadText(event, "type", place, "");
      ReadText(event, "appId", place, "");
      if (const Json* scope = io::Find(event, "scope")) ReadInteger(*scope, place, "\"scope\"");
      // These two may be null, unlike "type" and "appId"; a PanelEvent holds both as optional
      // values, too.
      for (const char* key : {"extensionId", "data"})
        if (const Json* text = io::Find(event, key)) CheckTextOrNull(*text, place, Quoted(key));
    }
  }

  // Checks the form of what a step expects, not whether it holds. Each key is optional, and those
  // with inner parts get a longer place, so that an error points into them.
  static void Expect(const Json& expect, const std::string& where) {
    CheckObject(expect, where);
    CheckKeys(expect, where, {"listeners",   "timers",         "notifiers",   "contexts", "locked",     "undoKind",
                              "selected",    "hostTags",       "art",         "bounds",   "order",      "layers",
                              "artboards",   "activeArtboard", "undoSteps",   "modified", "document",   "current",
                              "preferences", "saved",          "interaction", "files",    "expandCalls"});
    if (const Json* calls = io::Find(expect, "expandCalls")) ExpandCalls(*calls, Place(where, "expandCalls"));
    if (const Json* level = io::Find(expect, "interaction")) ReadInteger(*level, where, "\"interaction\"");
    if (const Json* files = io::Find(expect, "files")) ExpectedFiles(*files, Place(where, "files"));
    if (const Json* listeners = io::Find(expect, "listeners")) Listeners(*listeners, where);
    if (const Json* timers = io::Find(expect, "timers")) Timers(*timers, where);
    for (const char* key : {"notifiers", "selected", "order"})
      if (const Json* texts = io::Find(expect, key)) CheckTexts(*texts, where, Quoted(key));
    if (const Json* contexts = io::Find(expect, "contexts")) ReadCount(*contexts, where, "\"contexts\"", 0);
    if (const Json* document = io::Find(expect, "document")) ReadCount(*document, where, "\"document\"", 0);
    if (const Json* current = io::Find(expect, "current")) ReadCount(*current, where, "\"current\"", -1);
    if (const Json* layers = io::Find(expect, "layers")) Layers(*layers, Place(where, "layers"));
    if (const Json* locked = io::Find(expect, "locked"); locked && !IsListOf(*locked, &Json::is_boolean))
      Fail(where, "\"locked\" must be a list of true or false");
    if (const Json* kind = io::Find(expect, "undoKind")) ReadInteger(*kind, where, "\"undoKind\"");
    if (const Json* tags = io::Find(expect, "hostTags")) HostTags(*tags, Place(where, "hostTags"));
    if (const Json* art = io::Find(expect, "art")) Art(*art, Place(where, "art"));
    if (const Json* bounds = io::Find(expect, "bounds")) Bounds(*bounds, Place(where, "bounds"));
    if (const Json* preferences = io::Find(expect, "preferences")) Preferences(*preferences, where);
    // Only the kind of each entry is checked; the keys inside an artboard object are not looked at
    // here. The same goes for "saved" below.
    if (const Json* boards = io::Find(expect, "artboards"); boards && !IsListOf(*boards, &Json::is_object))
      Fail(where, "\"artboards\" must be a list of objects");
    if (const Json* active = io::Find(expect, "activeArtboard")) ReadCount(*active, where, "\"activeArtboard\"", 0);
    if (const Json* steps = io::Find(expect, "undoSteps")) {
      // The size is tested along with the kind, so [2, 0] passes and [2] does not; each of the two
      // counts must then be 0 or more.
      if (!steps->is_array() || steps->size() != 2) Fail(where, "\"undoSteps\" must be [past, future]");
      for (const Json& count : *steps) ReadCount(count, where, "\"undoSteps\"", 0);
    }
    ReadBool(expect, "modified", where, false);
    if (const Json* saved = io::Find(expect, "saved")) CheckObject(*saved, Place(where, "saved"));
  }

  // Expand calls: each [UUID, flags, steps].
  static void ExpandCalls(const Json& calls, const std::string& where) {
    CheckList(calls, where, "\"expandCalls\"");
    for (const Json& call : calls) {
      // The order of these tests matters: the elements may be indexed only once the value is known
      // to be an array of three.
      if (!call.is_array() || call.size() != 3 || !call[0].is_string() || !call[1].is_number_integer() ||
          !call[2].is_number_integer())
        Fail(where, "each expand call must be [UUID, flags, steps]");
    }
  }

  // Files by name: true (exists), false (absent) or the name of a file with the same bytes.
  static void ExpectedFiles(const Json& files, const std::string& where) {
    CheckObject(files, where);
    for (const auto& [name, value] : files.items()) {
      if (!value.is_boolean() && !value.is_string())
        Fail(where, Quoted(name) + " must be true, false or the name of a file with the same contents");
    }
  }

  // A layer tree: each layer {"name", "art": [UUID, ...], "sublayers": [...]}.
  static void Layers(const Json& layers, const std::string& where) {
    // Calls itself for sublayers, to whatever depth the file nests them. The place is passed on
    // unchanged, so an error in a sublayer is reported at the same place as one in a top layer.
    CheckList(layers, where, "a layer list");
    for (const Json& layer : layers) {
      CheckObject(layer, where);
      CheckKeys(layer, where, {"name", "art", "sublayers"});
      ReadText(layer, "name", where, "");
      if (const Json* art = io::Find(layer, "art")) CheckTexts(*art, where, "\"art\"");
      if (const Json* sublayers = io::Find(layer, "sublayers")) Layers(*sublayers, where);
    }
  }

  // Takes either one count, such as 3, or an object with a count for each type.
  static void Listeners(const Json& listeners, const std::string& where) {
    if (!listeners.is_object()) {
      ReadCount(listeners, where, "\"listeners\"", 0);
      return;
    }
    for (const auto& [type, count] : listeners.items()) ReadCount(count, where, "\"listeners\" of " + Quoted(type), 0);
  }

  static void Timers(const Json& timers, const std::string& where) {
    CheckList(timers, where, "\"timers\"");
    for (size_t i = 0; i < timers.size(); ++i) {
      const std::string place = Place(where, "timer " + std::to_string(i + 1));
      const Json& timer = timers[i];
      CheckObject(timer, place);
      CheckKeys(timer, place, {"name", "period", "active"});
      // All three keys are required, unlike most others in an expectation. This loop must run
      // before the reads below, which index the const object and need the keys to be there.
      for (const char* key : {"name", "period", "active"})
        if (!timer.contains(key)) Fail(place, Quoted(key) + " is missing");
      ReadText(timer["name"], place, "\"name\"");
      ReadInteger(timer["period"], place, "\"period\"");
      ReadBool(timer, "active", place, false);
    }
  }

  static void HostTags(const Json& tags, const std::string& where) {
    CheckObject(tags, where);
    for (const auto& [uuid, entries] : tags.items()) {
      // The size alone would not do, since an object with three members also has size 3; IsListOf
      // adds the array test. An empty list of entries passes.
      const bool triples = entries.is_array() && std::all_of(entries.begin(), entries.end(), [](const Json& entry) {
                             return entry.size() == 3 && IsListOf(entry, &Json::is_string);
                           });
      if (!triples) Fail(where, Quoted(uuid) + " must be a list of [name, type, value] texts");
    }
  }

  static void Bounds(const Json& bounds, const std::string& where) {
    CheckObject(bounds, where);
    for (const auto& [uuid, rect] : bounds.items()) {
      // Null is accepted in place of the four numbers.
      if (!rect.is_null()) ReadNumbers(rect, where, Quoted(uuid), {4});
    }
  }

  // Checks the names of the keys against kWrittenArtKeys and leaves their values alone, so a
  // misspelt key is refused here, but a value of the wrong kind is not. Null is accepted for a
  // UUID in place of an object.
  static void Art(const Json& art, const std::string& where) {
    CheckObject(art, where);
    for (const auto& [uuid, keys] : art.items()) {
      if (keys.is_null()) continue;
      const std::string place = Place(where, Quoted(uuid));
      CheckObject(keys, place);
      CheckKeys(keys, place, kWrittenArtKeys, " (the native format writes no such key)");
    }
  }

  // Stays 1 when the scenario has no "copies". Check sets it once, before the checks that compare
  // against it.
  int64_t copies_ = 1;
};

}  // namespace

// Uses a new ScenarioSchema for each call, so the copies of one scenario don't carry over to the
// next, and builds an io::Json from the argument because the io readers take that type.
void CheckScenario(const nlohmann::json& scenario) { ScenarioSchema().Check(Json(scenario)); }

}  // namespace host
