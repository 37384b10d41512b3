/*
 * Carries an art object's whole-object settings between JSON, a record of optionals and the host.
 * One constructor fills the record from art and the other from JSON; WriteJson and AddToObject
 * take it the other way. An unset optional means "not known" or "not asked for", so it writes no
 * JSON key and changes nothing on the art. Rotation is in radians in the record and in the art's
 * dictionary, but in degrees in JSON. Image map, URL and rotation are dictionary entries, while
 * the other settings go through calls on the art, path and layer suites.
 */
#include "ObjectAttributes.h"

#include <cctype>
#include <charconv>
#include <iomanip>
#include <locale>
#include <numbers>
#include <sstream>
#include <string_view>

#include "AIArt.h"
#include "AILayer.h"
#include "AIPath.h"
#include "DictionaryRefGuard.h"
#include "base/GeometryLimit.h"
#include "base/JsonReaders.h"

namespace {

// The flags fetched in one call by the constructor that reads art. A flag tested there has to be
// in this mask as well.
constexpr int32_t kReadMask = kArtSelected | kArtLocked | kArtHidden | kArtIsClipMask | kArtIsTextWrap;
constexpr const char* kImageMapKey = "AdobeImageMap";
constexpr const char* kUrlKey = "AdobeURL";
constexpr const char* kRotationKey = "BBAccumRotation";
// The integers kept under the image map key. Any other number found there leaves imageMap unset.
constexpr int32_t kRectangleMap = 1;
constexpr int32_t kPolygonMap = 2;

// Half a turn, pi radians, gives 180.
double ToDegrees(double radians) { return radians / std::numbers::pi * 180; }
double ToRadians(double degrees) { return degrees / 180 * std::numbers::pi; }

// The accumulated rotation as the host keeps it: radians, six decimals, in any locale.
std::string RotationText(double radians) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  // A quarter turn, 90 in JSON, is stored as "1.570796".
  stream << std::fixed << std::setprecision(6) << radians;
  return stream.str();
}

// The longest prefix that forms a decimal number ("1e" is 1, "0x10" is 0), after leading white
// space, in any locale. "nan", "inf" and numbers beyond the double range, which the C reader
// would take, leave the rotation unset: none of them can turn art.
std::optional<double> ParseRotation(std::string_view text) {
  // from_chars does not skip white space itself, so it is cut off here.
  const size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  // from_chars takes a minus sign but no plus sign.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // Used for the check alone; text keeps its minus sign for from_chars. Requiring a digit or a
  // point next rejects "nan" and "-inf", which from_chars would accept, and also "--5" and "+-5",
  // whose plus was left in place above.
  const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
  if (magnitude.empty() || !(std::isdigit(static_cast<unsigned char>(magnitude.front())) || magnitude.front() == '.'))
    return std::nullopt;
  double radians = 0;
  // The end pointer is not looked at, so trailing text is allowed: "1.5abc" gives 1.5. A lone "."
  // passes the check above but fails here, as does a number out of range.
  if (std::from_chars(text.data(), text.data() + text.size(), radians).ec != std::errc{}) return std::nullopt;
  return radians;
}

// An absent key leaves the optional unset. A key holding null counts as present, so get throws the
// library's type error for it.
template <typename T>
void ReadDirectly(const nlohmann::json& json, const char* key, std::optional<T>& out) {
  if (json.contains(key)) out = json.at(key).get<T>();
}

// Reads the three entries independently: one that is missing or fails to read leaves its attribute
// unset and does not stop the others.
void ReadDictionary(AIDictionaryRef dictionary, ObjectAttributes& attributes) {
  auto known = [&](const char* key) {
    bool isKnown = false;
    return sAIDictionary->IsKnown(dictionary, DictionaryKey(key), &isKnown) == kNoErr && isKnown;
  };
  int32_t map = 0;
  if (known(kImageMapKey) && sAIDictionary->GetIntegerEntry(dictionary, DictionaryKey(kImageMapKey), &map) == kNoErr) {
    if (map == kRectangleMap) attributes.imageMap = "Rectangle";
    if (map == kPolygonMap) attributes.imageMap = "Polygon";
  }
  // Shared by the two string reads; it is used only after the call that filled it has succeeded,
  // and the URL is copied into the record at once.
  const char* text = nullptr;
  if (known(kUrlKey) && sAIDictionary->GetStringEntry(dictionary, DictionaryKey(kUrlKey), &text) == kNoErr)
    attributes.url = text;
  if (known(kRotationKey) && sAIDictionary->GetStringEntry(dictionary, DictionaryKey(kRotationKey), &text) == kNoErr)
    attributes.rotation = ParseRotation(text);
}

// Asks first, so that removing an entry the dictionary does not have makes no delete call.
void DeleteIfKnown(AIDictionaryRef dictionary, const char* key) {
  bool known = false;
  if (sAIDictionary->IsKnown(dictionary, DictionaryKey(key), &known) == kNoErr && known)
    sAIDictionary->DeleteEntry(dictionary, DictionaryKey(key));
}

// An unset optional equals none of the strings, so it falls through without a change. The names
// are compared exactly: "rectangle" neither sets nor removes the entry.
void WriteDictionary(AIDictionaryRef dictionary, const ObjectAttributes& attributes) {
  if (attributes.imageMap == "Rectangle" || attributes.imageMap == "Polygon")
    sAIDictionary->SetIntegerEntry(dictionary, DictionaryKey(kImageMapKey),
                                   attributes.imageMap == "Rectangle" ? kRectangleMap : kPolygonMap);
  else if (attributes.imageMap == "None") DeleteIfKnown(dictionary, kImageMapKey);
  // An empty URL is stored as an empty string; it does not remove the entry.
  if (attributes.url) sAIDictionary->SetStringEntry(dictionary, DictionaryKey(kUrlKey), attributes.url->c_str());
  if (!attributes.rotation) return;
  // Zero is expressed by having no entry, so art set to 0 reads back with its rotation unset.
  if (*attributes.rotation == 0) DeleteIfKnown(dictionary, kRotationKey);
  else
    sAIDictionary->SetStringEntry(dictionary, DictionaryKey(kRotationKey), RotationText(*attributes.rotation).c_str());
}

// The first flag argument says which bit may change, the second gives its new state, so the art's
// other attributes stay as they are.
void SetHidden(AIArtHandle art, bool hidden) { sAIArt->SetArtUserAttr(art, kArtHidden, hidden ? kArtHidden : 0); }

// The host takes offset and side together, so a setting that is not given is filled from the art's
// current one: with wrapOffset 6 alone, the current inside flag is written back beside it. When
// the current pair can't be read, there is nothing to fill from and both must be given.
void ApplyTextWrap(AIArtHandle art, const ObjectAttributes& attributes) {
  AIReal offset = 0;
  bool inside = false;
  if (sAIArt->GetArtTextWrapProperty(art, &offset, &inside) == kNoErr)
    sAIArt->SetArtTextWrapProperty(art, attributes.wrapOffset.value_or(offset), attributes.wrapInside.value_or(inside));
  else if (attributes.wrapOffset && attributes.wrapInside)
    sAIArt->SetArtTextWrapProperty(art, *attributes.wrapOffset, *attributes.wrapInside);
}

// The flag is reused, so its value is taken only when the call just made succeeded.
void ReadPath(AIArtHandle art, ObjectAttributes& attributes) {
  bool flag = false;
  if (sAIPath->GetPathClosed(art, &flag) == kNoErr) attributes.closed = flag;
  if (sAIPath->GetPathGuide(art, &flag) == kNoErr) attributes.guides = flag;
}

}  // namespace

// Each group of host calls stands alone, so a failure leaves its own attributes unset and reading
// goes on with the next group. The dictionary comes last because the constructor returns early
// when there is none.
ObjectAttributes::ObjectAttributes(AIArtHandle const& art) {
  int32_t flags = 0;
  if (sAIArt->GetArtUserAttr(art, kReadMask, &flags) == kNoErr) {
    hidden = (flags & kArtHidden) != 0;
    locked = (flags & kArtLocked) != 0;
    selected = (flags & kArtSelected) != 0;
    clipping = (flags & kArtIsClipMask) != 0;
    wrapped = (flags & kArtIsTextWrap) != 0;
  }
  ai::UnicodeString text;
  bool isDefault = true;
  // A name the host reports as its default is not recorded, so writing the record back does not
  // turn it into a given one.
  if (sAIArt->GetArtName(art, &text, &isDefault) == kNoErr && !isDefault) name = text.as_UTF8();
  AIReal offset = 0;
  bool inside = false;
  // False also when the flags could not be read, since an unset optional does not equal true.
  if (wrapped == true && sAIArt->GetArtTextWrapProperty(art, &offset, &inside) == kNoErr) {
    wrapOffset = offset;
    wrapInside = inside;
  }
  AILayerHandle artLayer = nullptr;
  if (sAIArt->GetLayerOfArt(art, &artLayer) == kNoErr && artLayer != nullptr &&
      sAILayer->GetLayerTitle(artLayer, &text) == kNoErr)
    layer = text.as_UTF8();
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) == kNoErr && type == kPathArt) ReadPath(art, *this);
  bool has = false;
  if (sAIArt->HasNote(art, &has) == kNoErr && has && sAIArt->GetNote(art, &text) == kNoErr) note = text.as_UTF8();
  AIDictionaryRef dictionary = nullptr;
  // HasDictionary is asked first because GetDictionary makes a dictionary when there is none, and
  // reading must not change the art.
  if (sAIArt->HasDictionary(art, &has) != kNoErr || !has || sAIArt->GetDictionary(art, &dictionary) != kNoErr) return;
  const DictionaryRefGuard held(dictionary);
  ReadDictionary(dictionary, *this);
}

// Anything but an object gives an empty record. A type error thrown part way leaves the
// constructor, so no half-read record results. pixelAligned is not taken from JSON.
ObjectAttributes::ObjectAttributes(const nlohmann::json& json) {
  if (!json.is_object()) return;
  // JSON says visible where the record says hidden. The separate optional keeps hidden unset when
  // the key is absent.
  std::optional<bool> visible;
  ReadDirectly(json, "visible", visible);
  if (visible) hidden = !*visible;
  ReadDirectly(json, "locked", locked);
  ReadDirectly(json, "selected", selected);
  ReadDirectly(json, "clipping", clipping);
  ReadDirectly(json, "wrapped", wrapped);
  double degrees = 0;
  if (SafeReadFromJSON(json, "rotation", degrees)) rotation = ToRadians(degrees);
  ReadDirectly(json, "name", name);
  if (json.contains("wrapOffset")) wrapOffset = ToNumber(json.at("wrapOffset"));
  ReadDirectly(json, "wrapInside", wrapInside);
  ReadDirectly(json, "layer", layer);
  ReadDirectly(json, "closed", closed);
  ReadDirectly(json, "guides", guides);
  ReadDirectly(json, "note", note);
  ReadDirectly(json, "imageMap", imageMap);
  ReadDirectly(json, "url", url);
}

// Starts as null and turns into an object at the first key written.
nlohmann::json ObjectAttributes::WriteJson() const {
  nlohmann::json json;
  if (hidden) json["visible"] = !*hidden;
  if (locked) json["locked"] = *locked;
  if (selected) json["selected"] = *selected;
  if (clipping) json["clipping"] = *clipping;
  if (wrapped) json["wrapped"] = *wrapped;
  if (rotation) json["rotation"] = ToDegrees(*rotation);
  if (name) json["name"] = *name;
  if (wrapOffset) json["wrapOffset"] = *wrapOffset;
  if (wrapInside) json["wrapInside"] = *wrapInside;
  if (layer) json["layer"] = *layer;
  if (pixelAligned) json["pixelAligned"] = *pixelAligned;
  if (closed) json["closed"] = *closed;
  if (guides) json["guides"] = *guides;
  if (note) json["note"] = *note;
  if (imageMap) json["imageMap"] = *imageMap;
  if (url) json["url"] = *url;
  return json;
}

// Walks the direct members and flags the group itself last. If the walk breaks off at a failing
// sibling call, the group is still flagged and the result is true.
bool ObjectAttributes::SetGroupVisibility(AIArtHandle art, bool hide) {
  AIArtHandle member = nullptr;
  if (sAIArt->GetArtFirstChild(art, &member) != kNoErr || member == nullptr) return false;
  for (; member != nullptr;) {
    SetHidden(member, hide);
    if (sAIArt->GetArtSibling(member, &member) != kNoErr) break;
  }
  SetHidden(art, hide);
  return true;
}

void ObjectAttributes::AddToObject(AIArtHandle& art) const {
  if (art == nullptr) return;
  // Checked before the first host call that changes anything, so a refused offset leaves the art
  // as it was.
  RequireWithinLimit(!wrapOffset || IsWithinLimit(*wrapOffset));
  int16_t type = kUnknownArt;
  const bool typeRead = sAIArt->GetArtType(art, &type) == kNoErr;
  // The type decides how to hide: a compound path has its members flagged along with itself.
  // Without a known type, visibility is left alone.
  if (hidden && typeRead) {
    if (type == kCompoundPathArt) SetGroupVisibility(art, *hidden);
    else SetHidden(art, *hidden);
  }
  if (locked) sAIArt->SetArtUserAttr(art, kArtLocked, *locked ? kArtLocked : 0);
  if (selected) sAIArt->SetArtUserAttr(art, kArtSelected, *selected ? kArtSelected : 0);
  if (wrapped) sAIArt->SetArtUserAttr(art, kArtIsTextWrap, *wrapped ? kArtIsTextWrap : 0);
  if (name) {
    const ai::UnicodeString text(*name);
    sAIArt->SetArtName(art, &text);
  }
  // Follows the wrap flag set above. An offset or side given without wrapped being true is not
  // applied.
  if (wrapped == true) ApplyTextWrap(art, *this);
  if (typeRead && type == kPathArt) {
    if (closed) sAIPath->SetPathClosed(art, *closed);
    if (guides) sAIPath->SetPathGuide(art, *guides);
  }
  if (note) {
    const ai::UnicodeString text(*note);
    sAIArt->SetNote(art, &text);
  }
  // The entries need the art's dictionary, which getting it makes when the art has none yet.
  AIDictionaryRef dictionary = nullptr;
  // The dictionary is fetched only when one of its entries is to be written, so other edits don't
  // give the art one. Steps added below this line are skipped for records without these three.
  if (!(imageMap || url || rotation) || sAIArt->GetDictionary(art, &dictionary) != kNoErr) return;
  const DictionaryRefGuard held(dictionary);
  WriteDictionary(dictionary, *this);
}
