// "AI Document Suite", "AI Document List Suite" and "AI Artboard Suite".
#include <filesystem>
#include <stdexcept>

#include "AIArtboard.h"
#include "AIDocument.h"
#include "AIDocumentList.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "io/NativeFormat.h"
#include "model/Edit.h"

namespace host {
namespace {

// Answers one question about (or makes one change to) the current document.
template <typename Act>
AIErr WithDocument(const SuiteId& suite, const char* function, Act act) {
  if (AIErr err = Fault(suite.name, function)) return err;
  DocumentObject* document = CurrentDocument();
  // The act is not run without a current document, so it can take a reference and need not test
  // for null.
  if (document == nullptr) return kNoDocumentErr;
  return act(*document);
}

// The null test sits inside the act, so with no document open the answer is kNoDocumentErr even
// when `out` is null too.
template <typename Out, typename Read>
AIErr Ask(const SuiteId& suite, const char* function, Out* out, Read read) {
  return WithDocument(suite, function, [&](DocumentObject& document) {
    if (out == nullptr) return kBadParameterErr;
    *out = read(document);
    return kNoErr;
  });
}

// ---- the current document

bool KnownColorModel(int16_t model) { return model >= kDocGrayColor && model <= kDocCMYKColor; }

// 7 is refused by its own test, apart from the range.
bool KnownRulerUnits(int16_t units) { return units >= kInches && units <= kFeet && units != 7; }

AIErr GetDocumentFilePath(AIDocumentHandle document, ai::UnicodeString* path) {
  if (AIErr err = Fault(kAIDocumentSuite.name, "GetDocumentFilePath")) return err;
  // A null handle stands for the current document. The two ways to fail are kept apart: a handle
  // that is not live gives kInvalidHandleErr, no open document gives kNoDocumentErr.
  DocumentObject* found = document ? LiveDocument(document) : CurrentDocument();
  if (found == nullptr) return document ? kInvalidHandleErr : kNoDocumentErr;
  if (path == nullptr) return kBadParameterErr;
  *path = ai::UnicodeString(found->filePath);
  return kNoErr;
}

// The modified flag says whether the document changed since it was opened or saved; setting it
// is bookkeeping, not a change of the document, and is not recorded.
AIErr SetDocumentModified(bool modified) {
  return WithDocument(kAIDocumentSuite, "SetDocumentModified", [&](DocumentObject& d) {
    d.modified = modified;
    return kNoErr;
  });
}

AIErr SetDocumentColorModel(int16_t model) {
  return WithDocument(kAIDocumentSuite, "SetDocumentColorModel", [&](DocumentObject& d) {
    // The number is checked before the cast, so a value outside the known models does not get into
    // the document.
    if (!KnownColorModel(model)) return kBadParameterErr;
    // Set records the change, so Undo can take it back.
    Set(&d, d.colorModel, static_cast<ColorModel>(model));
    return kNoErr;
  });
}

AIErr SetDocumentRulerUnits(int16_t units) {
  return WithDocument(kAIDocumentSuite, "SetDocumentRulerUnits", [&](DocumentObject& d) {
    if (!KnownRulerUnits(units)) return kBadParameterErr;
    Set(&d, d.rulerUnits, units);
    return kNoErr;
  });
}

AIErr SetDocumentXMP(const char* xmp) {
  return WithDocument(kAIDocumentSuite, "SetDocumentXMP", [&](DocumentObject& d) {
    if (xmp == nullptr) return kBadParameterErr;
    // The text is copied into a string of its own, so the caller's buffer need not outlive the
    // call.
    Set(&d, d.xmp, std::string(xmp));
    return kNoErr;
  });
}

// The history answers false when it can't undo, which becomes kCantHappenErr; Redo works the same
// way.
AIErr Undo() {
  return WithDocument(kAIDocumentSuite, "Undo",
                      [](DocumentObject& d) { return d.history.Undo() ? kNoErr : kCantHappenErr; });
}

AIErr Redo() {
  return WithDocument(kAIDocumentSuite, "Redo",
                      [](DocumentObject& d) { return d.history.Redo() ? kNoErr : kCantHappenErr; });
}

// Nothing is drawn without a screen; the host counts the requests.
AIErr RedrawDocument() {
  return WithDocument(kAIDocumentSuite, "RedrawDocument", [](DocumentObject&) {
    ++App().documents.redraws;
    return kNoErr;
  });
}

// Every writer name writes the native format: it is the only format this host writes itself.
AIErr WriteDocument(const ai::UnicodeString* path, const char* fileFormat, bool) {
  return WithDocument(kAIDocumentSuite, "WriteDocument", [&](DocumentObject& d) {
    // The format name only has to be present; its text is not looked at.
    if (path == nullptr || fileFormat == nullptr) return kBadParameterErr;
    // A failed save is thrown as a std::runtime_error and turned into an error code here, so that
    // it does not travel on into the caller.
    try {
      io::SaveDocument(d, path->as_UTF8());
    } catch (const std::runtime_error&) {
      return kCantHappenErr;
    }
    return kNoErr;
  });
}

// The table is positional. Simple getters are written in place through Ask, each with the name
// that the fault check sees, while the functions that check arguments or change something stand
// above.
const AIDocumentSuite kDocumentSuite = {
    [](AIDocumentHandle* document) {
      return Ask(kAIDocumentSuite, "GetDocument", document, [](DocumentObject& d) { return &d; });
    },
    GetDocumentFilePath,
    [](bool* modified) {
      return Ask(kAIDocumentSuite, "GetDocumentModified", modified, [](DocumentObject& d) { return d.modified; });
    },
    SetDocumentModified,
    [](double* scale) {
      return Ask(kAIDocumentSuite, "GetDocumentScale", scale, [](DocumentObject& d) { return d.scale; });
    },
    [](int16_t* model) {
      return Ask(kAIDocumentSuite, "GetDocumentColorModel", model,
                 [](DocumentObject& d) { return static_cast<int16_t>(d.colorModel); });
    },
    SetDocumentColorModel,
    [](int16_t* units) {
      return Ask(kAIDocumentSuite, "GetDocumentRulerUnits", units, [](DocumentObject& d) { return d.rulerUnits; });
    },
    SetDocumentRulerUnits,
    [](AIDictionaryRef* dictionary) {
      // The dictionary is lent with a count of its own, so the caller gives it back with the
      // dictionary suite's Release.
      return Ask(kAIDocumentSuite, "GetDictionary", dictionary,
                 [](DocumentObject& d) { return HandOut(d.dictionary.get()); });
    },
    [](const char** xmp) {
      return Ask(kAIDocumentSuite, "GetDocumentXMP", xmp, [](DocumentObject& d) { return d.XmpPacket().c_str(); });
    },
    SetDocumentXMP,
    Undo,
    Redo,
    RedrawDocument,
    WriteDocument,
};

// ---- the document list

AIErr Count(int32_t* count) {
  // Does not go through WithDocument, because an empty list is a valid answer: with nothing open
  // the count is 0, not kNoDocumentErr.
  if (AIErr err = Fault(kAIDocumentListSuite.name, "Count")) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(App().documents.All().size());
  return kNoErr;
}

AIErr GetNthDocument(int32_t index, AIDocumentHandle* document) {
  if (AIErr err = Fault(kAIDocumentListSuite.name, "GetNthDocument")) return err;
  const auto& open = App().documents.All();
  // Indexes run from 0 to one less than the count; negatives are refused before the cast to an
  // unsigned type.
  if (document == nullptr || index < 0 || size_t(index) >= open.size()) return kBadParameterErr;
  *document = open[index].get();
  return kNoErr;
}

AIErr New(int16_t colorModel, AIReal width, AIReal height, AIDocumentHandle* document) {
  if (AIErr err = Fault(kAIDocumentListSuite.name, "New")) return err;
  // Written as !(x > 0) so that a NaN is refused too; x <= 0 would let it through.
  if (!KnownColorModel(colorModel) || !(width > 0) || !(height > 0)) return kBadParameterErr;
  DocumentObject& made = App().documents.New(static_cast<ColorModel>(colorModel), width, height);
  // The out pointer is optional here: the document is made either way.
  if (document != nullptr) *document = &made;
  return kNoErr;
}

// Tells two failures apart: kNotFoundErr when the path is not a regular file, kCantOpenErr when
// the file is there but OpenDocument throws.
AIErr OpenFile(const std::string& path, int16_t colorModel, bool asCopy, DocumentObject** opened) {
  if (!std::filesystem::is_regular_file(path)) return kNotFoundErr;
  try {
    *opened = &OpenDocument(path);
  } catch (const std::runtime_error&) {
    return kCantOpenErr;
  }
  // Without a path the copy is no longer tied to the file it came from, so a later Open of that
  // file does not take the copy for it.
  if (asCopy) (*opened)->filePath.clear();
  // -1 keeps the model the file was saved with. Open has already refused other unknown numbers, so
  // the cast relies on that check.
  if (colorModel != -1) (*opened)->colorModel = static_cast<ColorModel>(colorModel);  // part of opening
  return kNoErr;
}

AIErr Open(const ai::UnicodeString* path, int16_t colorModel, int32_t, bool asCopy, AIDocumentHandle* document) {
  if (AIErr err = Fault(kAIDocumentListSuite.name, "Open")) return err;
  if (path == nullptr || (colorModel != -1 && !KnownColorModel(colorModel))) return kBadParameterErr;
  std::string file = path->as_UTF8();
  // The path is made absolute and normalised before the search, so with /w as the working
  // directory a/../b.ai is looked up as /w/b.ai. A copy skips the search and is read from disk
  // even when the file is already open.
  DocumentObject* opened =
      asCopy ? nullptr : App().documents.FindByPath(std::filesystem::absolute(file).lexically_normal().string());
  // A file that is already open is brought to the front instead of being read again; its colour
  // model is then left as it is, whatever `colorModel` asks for.
  if (opened != nullptr) App().documents.MakeCurrent(*opened);
  else if (AIErr err = OpenFile(file, colorModel, asCopy, &opened)) return err;
  if (document != nullptr) *document = opened;
  return kNoErr;
}

// The second argument is accepted but not used.
AIErr Activate(AIDocumentHandle document, bool) {
  if (AIErr err = Fault(kAIDocumentListSuite.name, "Activate")) return err;
  DocumentObject* found = LiveDocument(document);
  if (found == nullptr) return kInvalidHandleErr;
  App().documents.MakeCurrent(*found);
  return kNoErr;
}

// The modified flag is not consulted here, so a caller who wants to keep changes has to write the
// document first.
AIErr Close(AIDocumentHandle document) {
  if (AIErr err = Fault(kAIDocumentListSuite.name, "Close")) return err;
  DocumentObject* found = LiveDocument(document);
  if (found == nullptr) return kInvalidHandleErr;
  App().documents.Close(*found);
  return kNoErr;
}

const AIDocumentListSuite kDocumentListSuite = {Count, GetNthDocument, New, Open, Activate, Close};

// ---- artboards

// Changes the artboard list as one recorded change.
template <typename Change>
AIErr EditArtboards(const char* function, Change change) {
  return WithDocument(kAIArtboardSuite, function, [&](DocumentObject& d) {
    // The change works on a copy. If it answers an error the copy is dropped, so the document
    // keeps its old list and nothing is recorded.
    std::vector<Artboard> artboards = d.artboards;
    if (AIErr err = change(artboards)) return err;
    Set(&d, d.artboards, std::move(artboards));
    return kNoErr;
  });
}

// Reads one artboard, with the index and `out` checked in the same test, so `read` gets an
// existing artboard.
template <typename Out, typename Read>
AIErr AskArtboard(const char* function, int32_t index, Out* out, Read read) {
  return WithDocument(kAIArtboardSuite, function, [&](DocumentObject& d) {
    if (out == nullptr || index < 0 || size_t(index) >= d.artboards.size()) return kBadParameterErr;
    *out = read(d.artboards[index]);
    return kNoErr;
  });
}

// The braces fill the struct by position, so the order must match its declaration. The artboard's
// name is not part of it and has its own getter.
AIArtboardProperties PropertiesOf(const Artboard& a) {
  return {a.rect, a.rulerOrigin, a.pixelAspectRatio, a.showCenter, a.showCrossHairs, a.showSafeAreas};
}

// The counterpart of PropertiesOf; a property added to one must be added to the other. The name is
// left alone, so setting properties does not rename the artboard.
void CopyProperties(const AIArtboardProperties& p, Artboard& a) {
  a.rect = p.rect;
  a.rulerOrigin = p.rulerOrigin;
  a.pixelAspectRatio = p.pixelAspectRatio;
  a.showCenter = p.showCenter;
  a.showCrossHairs = p.showCrossHairs;
  a.showSafeAreas = p.showSafeAreas;
}

AIErr SetArtboardProperties(int32_t index, const AIArtboardProperties* properties) {
  return EditArtboards("SetArtboardProperties", [&](std::vector<Artboard>& artboards) {
    if (properties == nullptr || index < 0 || size_t(index) >= artboards.size()) return kBadParameterErr;
    CopyProperties(*properties, artboards[index]);
    return kNoErr;
  });
}

AIErr SetArtboardName(int32_t index, const ai::UnicodeString* name) {
  return EditArtboards("SetArtboardName", [&](std::vector<Artboard>& artboards) {
    if (name == nullptr || index < 0 || size_t(index) >= artboards.size()) return kBadParameterErr;
    artboards[index].name = name->as_UTF8();
    return kNoErr;
  });
}

AIErr SetActiveArtboard(int32_t index) {
  return WithDocument(kAIArtboardSuite, "SetActiveArtboard", [&](DocumentObject& d) {
    if (index < 0 || size_t(index) >= d.artboards.size()) return kBadParameterErr;
    // The active artboard is document state set through Set, so a switch is recorded like an edit.
    Set(&d, d.activeArtboard, index);
    return kNoErr;
  });
}

AIErr InsertArtboard(const AIArtboardProperties* properties, const ai::UnicodeString* name, int32_t* index) {
  return EditArtboards("InsertArtboard", [&](std::vector<Artboard>& artboards) {
    if (properties == nullptr || index == nullptr) return kBadParameterErr;
    int32_t count = static_cast<int32_t>(artboards.size());
    // `index` is read and then written: -1 means append, and on success it holds the place used.
    // With 3 artboards, -1 becomes 3, and 0 to 3 are accepted.
    int32_t at = *index == -1 ? count : *index;
    // `at` may equal the count, which is the place after the last one. A full list is refused
    // wherever the new artboard would go.
    if (at < 0 || at > count || count >= kMaxArtboards) return kBadParameterErr;
    Artboard artboard;
    CopyProperties(*properties, artboard);
    // Without a name the number comes from the count, not the position: inserting at 0 among 3
    // artboards gives "Artboard 4".
    artboard.name = name ? name->as_UTF8() : "Artboard " + std::to_string(count + 1);
    artboards.insert(artboards.begin() + at, artboard);
    *index = at;
    return kNoErr;
  });
}

// Removes the artboards from `first` to `last`, both included, and moves the active index to
// match. It uses WithDocument rather than EditArtboards because two fields of the document change.
AIErr DeleteArtboards(int32_t first, int32_t last) {
  return WithDocument(kAIArtboardSuite, "DeleteArtboards", [&](DocumentObject& d) {
    int32_t count = static_cast<int32_t>(d.artboards.size());
    // The last condition keeps at least one artboard: of 3, deleting 0 to 1 is accepted and 0 to 2
    // is refused.
    bool valid = first >= 0 && first <= last && last < count && last - first + 1 < count;
    if (!valid) return kBadParameterErr;
    std::vector<Artboard> artboards = d.artboards;
    artboards.erase(artboards.begin() + first, artboards.begin() + last + 1);
    // With 5 artboards and 1 to 2 deleted, active 4 becomes 2, active 2 becomes 1 and active 0
    // stays. The min matters when the tail goes: deleting 3 to 4 leaves three, so active 4 becomes
    // 2, not 3.
    int32_t active = d.activeArtboard > last     ? d.activeArtboard - (last - first + 1)
                     : d.activeArtboard >= first ? std::min(first, int32_t(artboards.size()) - 1)
                                                 : d.activeArtboard;
    // The list is moved from here, so the new active index, which needs its size, has to be worked
    // out before this.
    Set(&d, d.artboards, std::move(artboards));
    Set(&d, d.activeArtboard, active);
    return kNoErr;
  });
}

// Filled by position like the tables above. The getters that take an index go through AskArtboard,
// the others through Ask.
const AIArtboardSuite kArtboardSuite = {
    [](int32_t* count) {
      return Ask(kAIArtboardSuite, "CountArtboards", count,
                 [](DocumentObject& d) { return static_cast<int32_t>(d.artboards.size()); });
    },
    [](int32_t index, AIArtboardProperties* properties) {
      return AskArtboard("GetArtboardProperties", index, properties, PropertiesOf);
    },
    SetArtboardProperties,
    [](int32_t index, ai::UnicodeString* name) {
      return AskArtboard("GetArtboardName", index, name, [](const Artboard& a) { return ai::UnicodeString(a.name); });
    },
    SetArtboardName,
    [](int32_t* index) {
      return Ask(kAIArtboardSuite, "GetActiveArtboard", index, [](DocumentObject& d) { return d.activeArtboard; });
    },
    SetActiveArtboard,
    InsertArtboard,
    DeleteArtboards,
};

}  // namespace

// Connects the three tables to their suite ids; a new suite in this file needs its own line here
// to be found.
void RegisterDocumentSuites(SuiteRegistry& registry) {
  registry.Register(kAIDocumentSuite, &kDocumentSuite);
  registry.Register(kAIDocumentListSuite, &kDocumentListSuite);
  registry.Register(kAIArtboardSuite, &kArtboardSuite);
}

}  // namespace host
