/*
 * Drives loaded plug-in copies through a run and reads or writes the current document around them.
 * Load adds copies, Start puts those that accept the start-up message in started_, and Script,
 * Reload and Stop work from that list. Work that may reach the plug-ins after start-up, by script,
 * panel event, notification, timer or selection, passes through Request, which brackets it as one
 * undo step and gathers the panel events sent meanwhile. Saving, rendering and the action log
 * bypass Request, and failures there surface as exceptions.
 */
#include "HostSession.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <stdexcept>

#include <utf8.h>

#include "AINotifier.h"
#include "FixtureTags.h"
#include "UserSelection.h"
#include "io/NativeFormat.h"
#include "io/OutputFile.h"
#include "io/PngWriter.h"
#include "io/Renderer.h"
#include "model/SelectionWatch.h"

namespace host {
namespace {

// A script's text from the bytes a caller gave: valid UTF-8 as its characters, and each byte of
// a sequence that is not valid UTF-8 as an unpaired surrogate (U+DC80 to U+DCFF), as a script's
// text can hold, so that the plug-in is handed a text that is not valid Unicode rather than one in
// which U+FFFD silently stands for those bytes.
ai::UnicodeString ScriptText(const std::string& bytes) {
  std::u16string units;
  // Alternates between copying the valid run up to the first bad byte and mapping that one byte.
  // The bytes 61 FF 62 become U+0061, U+DCFF, U+0062.
  auto rest = bytes.begin();
  while (rest != bytes.end()) {
    const auto invalid = utf8::find_invalid(rest, bytes.end());
    utf8::utf8to16(rest, invalid, std::back_inserter(units));
    if (invalid == bytes.end()) break;
    units += char16_t(0xDC00 + static_cast<unsigned char>(*invalid));
    // Steps over one byte only, so valid text right after a broken sequence survives: C3 28 gives
    // U+DCC3 and then "(".
    rest = invalid + 1;
  }
  return ai::UnicodeString(std::move(units));
}

// The digits of a whole number, the largest doubles included.
std::string WholeNumber(double number) {
  // The largest double has 309 digits before the point, so with no decimals even that and a sign
  // fit in 320 characters.
  std::array<char, 320> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, 0);
  return std::string(text.data(), written.ptr);
}

std::string ImageSize(const io::RenderSettings& settings) {
  const io::PixelExtent size = io::AreaPixels(settings);
  // A side that rounds to no pixel may come out as -0.
  return "the image would be " + WholeNumber(std::max(0.0, size.width)) + " x " +
         WholeNumber(std::max(0.0, size.height)) + " pixels";
}

// Why the renderer refuses the image's size: its size and the renderer's limits. For a valid
// resolution the only refusal besides a too large image is a side with no pixel.
std::string RefusedSize(const io::RenderSettings& settings, AIErr refusal) {
  if (refusal == kOutOfMemoryErr)
    return ImageSize(settings) + "; the renderer draws at most " +
           std::to_string(io::LargestRenderedPixels(settings.space)) + " pixels, and " +
           std::to_string(io::kLargestRenderedSide) + " on a side";
  return ImageSize(settings) + "; the renderer draws at least 1 pixel on a side";
}

}  // namespace

HostSession::~HostSession() { Stop(); }

void HostSession::Open(const std::string& path) { OpenDocument(path); }

void HostSession::SaveCurrent(const std::string& path) {
  DocumentObject* document = App().documents.Current();
  if (document == nullptr) throw std::runtime_error("no document to save to " + path);
  // Commit comes last, so an exception while the document is being written skips it.
  io::OutputFile file(path);
  io::WriteDocument(*document, [&file](std::string_view text) { file.Write(text); });
  file.Commit();
}

void HostSession::WriteActionLog(const std::string& path) {
  std::string lines;
  for (const ActionPlay& play : App().actionPlays) lines += ActionPlayLine(play) + "\n";
  io::WriteOutput(path, lines);
}

void HostSession::RenderCurrent(const std::string& path, double resolution, std::optional<size_t> artboard) {
  const DocumentObject* document = App().documents.Current();
  if (document == nullptr) throw std::runtime_error("no document to render to " + path);
  // Zero has to be refused here, because the subtraction below would wrap it round to a huge
  // index.
  if (artboard && (*artboard == 0 || *artboard > document->artboards.size()))
    throw std::runtime_error("no artboard " + std::to_string(*artboard) + " to render to " + path +
                             " (the document has " + std::to_string(document->artboards.size()) + ")");
  // A negative active index turns into a huge size_t in the cast, so the single comparison below
  // catches it as well as a document without artboards.
  const size_t board = artboard ? *artboard - 1 : static_cast<size_t>(document->activeArtboard);
  if (board >= document->artboards.size()) throw std::runtime_error("no artboard to render to " + path);
  io::RenderSettings settings;
  settings.area = document->artboards[board].rect;
  settings.resolution = resolution;
  uint32_t width = 0;
  uint32_t height = 0;
  // Asked before any drawing, so that a refused size is reported with its pixel dimensions rather
  // than as a bare code.
  if (AIErr refusal = io::RenderSize(settings, width, height))
    throw std::runtime_error("can't render " + path + ": " + RefusedSize(settings, refusal));
  RasterPixels pixels;
  if (AIErr err = io::RenderDocument(*document, settings, App().colors, pixels))
    throw std::runtime_error("can't render " + path + " (code " + std::to_string(err) + ")");
  io::WriteOutput(path, io::EncodePng(pixels, resolution));
}

void HostSession::Load(const std::string& modulePath) { App().plugins.Load(modulePath); }

std::vector<PluginObject*> HostSession::Copies() const {
  std::vector<PluginObject*> copies;
  for (const auto& plugin : App().plugins.All()) copies.push_back(plugin.get());
  return copies;
}

std::vector<AIErr> HostSession::Start() {
  std::vector<AIErr> codes;
  // The codes cover all loaded copies, but started_ takes only the successful ones. If the first
  // of three copies fails, codes has three entries and copy 0 in Script and Reload means the
  // second one loaded.
  for (PluginObject* plugin : Copies()) {
    SPInterfaceMessage message;
    AIErr code = SendMessage(*plugin, kSPInterfaceCaller, kSPStartupSelector, &message.d, &message);
    codes.push_back(code);
    if (code != kNoErr) {
      // A copy that failed to start is gone: nothing it registered stays behind.
      App().notifiers.RemoveOwnedBy(plugin);
      App().timers.RemoveOwnedBy(plugin);
      continue;
    }
    plugin->started = true;
    started_.push_back(plugin);
  }
  App().notifiers.Notify(kAIApplicationStartedNotifier);
  App().notifiers.Notify(kAICSXSPlugPlugSetupCompleteNotifier);
  // Has to follow the start-up loop: the tags are written through Script, which asks only copies
  // in started_.
  ApplyFixtureTags(*this);
  return codes;
}

void HostSession::Stop() {
  for (auto plugin = started_.rbegin(); plugin != started_.rend(); ++plugin) {
    SPInterfaceMessage message;
    // The reply is ignored: a copy that reports an error still loses its notifiers and timers.
    SendMessage(**plugin, kSPInterfaceCaller, kSPShutdownSelector, &message.d, &message);
    (*plugin)->started = false;
    App().notifiers.RemoveOwnedBy(*plugin);
    App().timers.RemoveOwnedBy(*plugin);
  }
  // Emptying the list makes a second Stop harmless, such as the destructor's after an explicit
  // call.
  started_.clear();
}

AIErr HostSession::Reload(int copy) {
  // The sign is tested first, since a negative number cast to size_t would no longer look
  // negative.
  if (copy < 0 || size_t(copy) >= started_.size()) return kBadParameterErr;
  SPInterfaceMessage message;
  return SendMessage(*started_[copy], kSPAccessCaller, kSPReloadSelector, &message.d, &message);
}

template <typename Action>
std::vector<PanelEvent> HostSession::Request(Action action) {
  // Kept as a count, not an iterator, because the list may reallocate as it grows. With 5 events
  // before, 2 sent by the action and 1 by the selection handlers, the last 3 are returned.
  size_t before = App().panel.Sent().size();
  App().documents.BeginRequest();
  bool selectionChanged = false;
  {
    SelectionWatch watch(App().documents.Current());
    action();
    // Compared before EndRequest, against whichever document is current by then, as the action may
    // have switched it.
    selectionChanged = watch.Changed(App().documents.Current());
  }
  App().documents.EndRequest();
  if (selectionChanged) {
    // Anything the handlers change is a step of its own.
    App().documents.BeginRequest();
    // No watch surrounds this call, so a handler that changes the selection again does not set off
    // another notification from here.
    App().notifiers.Notify(kAIArtSelectionChangedNotifier);
    App().documents.EndRequest();
  }
  const auto& sent = App().panel.Sent();
  return {sent.begin() + before, sent.end()};
}

ScriptReply HostSession::Script(const std::string& selector, const std::string& input, int copy,
                                const std::string& pluginName) {
  ScriptReply reply;
  for (size_t i = 0; i < started_.size(); ++i) {
    PluginObject* plugin = started_[i];
    // With a copy number given, the name is not looked at; otherwise only the name decides.
    if (copy >= 0 ? int(i) != copy : plugin->name != pluginName) continue;
    AIScriptMessage message;
    message.input = ScriptText(input);
    // Each copy asked gets a request of its own, so a silent copy's changes are not joined with
    // those of the next.
    Request([&] { reply.code = SendMessage(*plugin, kAIScriptCaller, selector.c_str(), &message.d, &message); });
    // A silent copy passes the question on only when no copy was singled out. If none writes
    // output, the reply stays unanswered and holds the code of the last copy asked, or kNoErr if
    // none matched.
    if (message.output.empty() && copy < 0) continue;
    reply.answered = !message.output.empty();
    reply.output = message.output.as_UTF8();
    break;
  }
  return reply;
}

std::vector<PanelEvent> HostSession::Panel(const std::string& name, const std::string* data, const char* extensionId) {
  const std::string type = "com.zelvo.event." + name;
  // The event borrows the characters of type and data, which stay alive because Request runs the
  // action before it returns.
  return Request([&] {
    csxs::event::Event event;
    event.type = type.c_str();
    event.scope = csxs::event::kEventScope_Application;
    event.appId = "ILST";
    event.extensionId = extensionId;
    event.data = data ? data->c_str() : nullptr;
    App().panel.Deliver(event);
  });
}

std::vector<PanelEvent> HostSession::Notify(const std::string& type, std::vector<NotifyResult>* results) {
  return Request([&] {
    auto answers = App().notifiers.Notify(type);
    if (results) *results = std::move(answers);
  });
}

std::vector<PanelEvent> HostSession::AdvanceTicks(int64_t ticks) {
  // However many timers fire during these ticks, their changes fall into one request.
  return Request([&] { App().timers.Advance(ticks); });
}

std::vector<PanelEvent> HostSession::Select(const std::vector<std::string>& uuids) {
  DocumentObject* document = App().documents.Current();
  if (document == nullptr) throw std::runtime_error("no document to select in");
  std::vector<ArtObject*> art;
  // All UUIDs are resolved before the request begins, so an unknown one throws with the selection
  // still untouched.
  for (const std::string& uuid : uuids) {
    ArtObject* found = FindArtByUUID(*document, uuid);
    if (found == nullptr) throw std::runtime_error("no art with the UUID \"" + uuid + "\" to select");
    art.push_back(found);
  }
  return Request([&] { SelectExactly(*document, art); });
}

}  // namespace host
