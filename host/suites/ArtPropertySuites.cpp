// Suites over single properties of art objects: "AI Group Suite" (clip switch), "AI Path Suite"
// (segments, closed, guide), "AI Transform Art Suite", "AI UUID Suite" and "AI Tag Suite".
#include <algorithm>
#include <cstring>
#include <string_view>

#include "AIGroup.h"
#include "AIPath.h"
#include "AITag.h"
#include "AITransformArt.h"
#include "AIUUID.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "model/Transform.h"

namespace host {
namespace {

// The content of live art of one kind, or the error to answer.
template <typename Content>
AIErr LiveContent(AIArtHandle art, ArtObject** live, Content** content) {
  *live = LiveArt(art);
  // The two errors tell the caller what is wrong: an invalid handle means the art is not live, a
  // bad parameter means it is live but of another kind, for which get_if answers null.
  if (*live == nullptr) return kInvalidHandleErr;
  *content = std::get_if<Content>(&(*live)->content);
  return *content ? kNoErr : kBadParameterErr;
}

// Reads a field of one kind's content.
template <typename Content, typename Out, typename Read>
AIErr Get(const SuiteId& suite, const char* function, AIArtHandle art, Out* out, Read read) {
  // The checks run in a fixed order: fault, handle, kind, output pointer. A dead handle passed
  // with a null output is thus reported as an invalid handle. The reader is a callable and not a
  // member pointer because some answers, such as the segment count, are computed.
  if (AIErr err = Fault(suite.name, function)) return err;
  ArtObject* live;
  Content* content;
  if (AIErr err = LiveContent(art, &live, &content)) return err;
  if (out == nullptr) return kBadParameterErr;
  *out = read(*content);
  return kNoErr;
}

// Sets a field of one kind's content, recorded for undo.
template <typename Content, typename T>
AIErr Put(const SuiteId& suite, const char* function, AIArtHandle art, T Content::*field, T value) {
  if (AIErr err = Fault(suite.name, function)) return err;
  ArtObject* live;
  Content* content;
  if (AIErr err = LiveContent(art, &live, &content)) return err;
  // The write goes through Set with the owning document, which is what records it; assigning the
  // field directly would leave the change out of undo.
  Set(live->document, content->*field, value);
  return kNoErr;
}

// ---- groups

const AIGroupSuite kGroupSuite = {
    [](AIArtHandle art, bool* clipped) {
      // The content type has to be spelled out, as it can't be deduced from the lambda. Put needs
      // no such help, because its member pointer names the type.
      return Get<GroupContent>(kAIGroupSuite, "GetGroupClipped", art, clipped,
                               [](GroupContent& g) { return g.clipped; });
    },
    [](AIArtHandle art, bool clipped) {
      return Put(kAIGroupSuite, "SetGroupClipped", art, &GroupContent::clipped, clipped);
    },
};

// ---- paths

bool InRange(const PathContent& path, int32_t first, int32_t count) {
  // The sum is taken in size_t after both signs are checked, so it can't overflow: first
  // 2147483647 with count 1 gives 2147483648 and is refused. In a path of 4 segments, first 4 with
  // count 0 passes and covers nothing, while first 3 with count 2 is refused.
  return first >= 0 && count >= 0 && size_t(first) + size_t(count) <= path.segments.size();
}

AIErr GetPathSegments(AIArtHandle art, int32_t first, int32_t count, AIPathSegment* segments) {
  if (AIErr err = Fault(kAIPathSuite.name, "GetPathSegments")) return err;
  ArtObject* live;
  PathContent* path;
  if (AIErr err = LiveContent(art, &live, &path)) return err;
  // The range is checked as a whole before the copy begins, so the caller's array is either filled
  // for all of count or not written.
  if (segments == nullptr || !InRange(*path, first, count)) return kBadParameterErr;
  for (int32_t i = 0; i < count; ++i) {
    const Segment& s = path->segments[first + i];
    // The members are filled by position: anchor, then the in and out points.
    segments[i] = {s.anchor, s.in, s.out};
  }
  return kNoErr;
}

// Overwrites existing segments only; the path can't grow here, so a caller adding segments calls
// SetPathSegmentCount first.
AIErr SetPathSegments(AIArtHandle art, int32_t first, int32_t count, const AIPathSegment* segments) {
  if (AIErr err = Fault(kAIPathSuite.name, "SetPathSegments")) return err;
  ArtObject* live;
  PathContent* path;
  if (AIErr err = LiveContent(art, &live, &path)) return err;
  if (segments == nullptr || !InRange(*path, first, count)) return kBadParameterErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  // The edit is made on a copy of the whole list, which then replaces the old one in a single
  // recorded change. Writing into the live list would bypass the undo record.
  std::vector<Segment> changed = path->segments;
  for (int32_t i = 0; i < count; ++i) changed[first + i] = {segments[i].p, segments[i].in, segments[i].out};
  Set(live->document, path->segments, std::move(changed));
  return kNoErr;
}

AIErr SetPathSegmentCount(AIArtHandle art, int32_t count) {
  if (AIErr err = Fault(kAIPathSuite.name, "SetPathSegmentCount")) return err;
  ArtObject* live;
  PathContent* path;
  if (AIErr err = LiveContent(art, &live, &path)) return err;
  if (count < 0) return kBadParameterErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  std::vector<Segment> changed = path->segments;
  // New segments repeat the last one: a path of 3 set to 5 gets its third segment twice more, and
  // set to 1 it keeps just the first. An empty path has no last segment and grows by default ones.
  Segment last = changed.empty() ? Segment{} : changed.back();
  changed.resize(count, last);
  Set(live->document, path->segments, std::move(changed));
  return kNoErr;
}

// Simple fields go through Get and Put; the segment functions stand on their own because they
// check ranges and whether the art may be edited. The entries are positional, and the closed and
// guide pairs share signatures, so a swap would compile.
const AIPathSuite kPathSuite = {
    [](AIArtHandle art, int32_t* count) {
      return Get<PathContent>(kAIPathSuite, "GetPathSegmentCount", art, count,
                              [](PathContent& p) { return static_cast<int32_t>(p.segments.size()); });
    },
    SetPathSegmentCount,
    GetPathSegments,
    SetPathSegments,
    [](AIArtHandle art, bool* closed) {
      return Get<PathContent>(kAIPathSuite, "GetPathClosed", art, closed, [](PathContent& p) { return p.closed; });
    },
    [](AIArtHandle art, bool closed) { return Put(kAIPathSuite, "SetPathClosed", art, &PathContent::closed, closed); },
    [](AIArtHandle art, bool* guide) {
      return Get<PathContent>(kAIPathSuite, "GetPathGuide", art, guide, [](PathContent& p) { return p.guide; });
    },
    [](AIArtHandle art, bool guide) { return Put(kAIPathSuite, "SetPathGuide", art, &PathContent::guide, guide); },
};

// ---- transforms

AIErr TransformArt(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags) {
  if (AIErr err = Fault(kAITransformArtSuite.name, "TransformArt")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) live = LiveFramePath(art);  // reshaping a frame reshapes its text's area
  if (live == nullptr) return kInvalidHandleErr;
  if (matrix == nullptr) return kBadParameterErr;
  // The qualified name picks the model's function, which does the work and supplies the answer;
  // this wrapper of the same name only resolves the handle and checks the matrix.
  return host::TransformArt(*live, *matrix, lineScale, static_cast<uint32_t>(flags));
}

// Here the plain name means the wrapper above, which is found first in the unnamed namespace.
const AITransformArtSuite kTransformArtSuite = {TransformArt};

// ---- UUIDs

AIErr GetArtUUID(AIArtHandle art, AIUUIDRef* uuid) {
  // The answered reference is the art's UUID pointer cast to an opaque type. GetUUIDText accepts
  // it as long as it is an interned UUID, without needing the art again.
  if (AIErr err = Fault(kAIUUIDSuite.name, "GetArtUUID")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (uuid == nullptr) return kBadParameterErr;
  *uuid = reinterpret_cast<AIUUIDRef>(live->uuid);
  return kNoErr;
}

AIErr GetUUIDText(AIUUIDRef uuid, ai::UnicodeString* text) {
  if (AIErr err = Fault(kAIUUIDSuite.name, "GetUUIDText")) return err;
  // The reference comes from the caller, so it is looked up among the interned UUIDs before it is
  // cast back and followed.
  if (!IsInternedUUID(uuid)) return kInvalidHandleErr;
  if (text == nullptr) return kBadParameterErr;
  *text = ai::UnicodeString(reinterpret_cast<const InternedUUID*>(uuid)->text());
  return kNoErr;
}

const AIUUIDSuite kUUIDSuite = {GetArtUUID, GetUUIDText};

// ---- the host's tag storage

using Tags = std::vector<TagEntry>;

// A plug-in reading every entry passes back the name GetNthTagName gave it: that text itself is
// found without comparing a character.
Tags::const_iterator FindTag(const Tags& tags, const char* name) {
  // The first pass compares addresses only. A name the caller built itself matches no address and
  // falls through to the comparison by text below, so both kinds of caller get the same entry.
  const auto given =
      std::find_if(tags.begin(), tags.end(), [&](const TagEntry& tag) { return tag.name.c_str() == name; });
  if (given != tags.end()) return given;
  const std::string_view wanted(name);
  return std::find_if(tags.begin(), tags.end(), [&](const TagEntry& tag) { return tag.name == wanted; });
}

// Live art and a non-null name, or the error to answer.
AIErr TagTarget(const char* function, AIArtHandle art, const char* name, ArtObject** live) {
  // The order of answers is fault, dead art, missing name. Callers check their own further
  // arguments only after this has succeeded.
  if (AIErr err = Fault(kAITagSuite.name, function)) return err;
  *live = LiveArt(art);
  if (*live == nullptr) return kInvalidHandleErr;
  return name ? kNoErr : kBadParameterErr;
}

AIErr SetTag(AIArtHandle art, const char* name, const char* type, const char* value) {
  ArtObject* live;
  if (AIErr err = TagTarget("SetTag", art, name, &live)) return err;
  if (type == nullptr || value == nullptr) return kBadParameterErr;
  // Exactly the room the entries need: an object keeps its list, and most objects carry a few.
  Tags changed;
  // Room for one more entry is reserved before the copy, so that the push_back of a new tag does
  // not reallocate.
  changed.reserve(live->tags.size() + 1);
  changed.assign(live->tags.begin(), live->tags.end());
  TagEntry entry{name, type, value};
  auto found = FindTag(changed, name);
  // A new tag goes to the end. A tag with the same name is replaced where it stands, so names stay
  // unique and the indexes of GetNthTagName do not shift. The position is turned into an index
  // because FindTag answers a const iterator.
  if (found == changed.end()) changed.push_back(entry);
  else changed[found - changed.begin()] = entry;
  Set(live->document, live->tags, std::move(changed));
  return kNoErr;
}

AIErr GetTag(AIArtHandle art, const char* name, const char* type, const char** value) {
  ArtObject* live;
  if (AIErr err = TagTarget("GetTag", art, name, &live)) return err;
  if (type == nullptr || value == nullptr) return kBadParameterErr;
  auto found = FindTag(live->tags, name);
  if (found == live->tags.end()) return kNotFoundErr;
  // The caller must ask with a type that the stored type reads as; a tag that exists under another
  // type is a parameter error, not a missing tag.
  if (!ReadsAs(found->type.text(), type)) return kBadParameterErr;
  *value = found->value.c_str();
  return kNoErr;
}

AIErr RemoveTag(AIArtHandle art, const char* name) {
  ArtObject* live;
  if (AIErr err = TagTarget("RemoveTag", art, name, &live)) return err;
  auto found = FindTag(live->tags, name);
  if (found == live->tags.end()) return kNotFoundErr;
  Tags changed = live->tags;
  // The position was found in the live list, so it is carried over to the copy as an offset; an
  // iterator of one vector can't be used on the other.
  changed.erase(changed.begin() + (found - live->tags.begin()));
  Set(live->document, live->tags, std::move(changed));
  return kNoErr;
}

// Together with GetNthTagName this lets a caller walk the tags, with indexes from 0 to the count
// less one. Removing a tag moves the later ones down by one.
AIErr CountTags(AIArtHandle art, int32_t* count) {
  if (AIErr err = Fault(kAITagSuite.name, "CountTags")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(live->tags.size());
  return kNoErr;
}

AIErr GetNthTagName(AIArtHandle art, int32_t index, const char** name) {
  if (AIErr err = Fault(kAITagSuite.name, "GetNthTagName")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  // The sign is tested before the cast, as a negative index would otherwise turn into a huge
  // size_t.
  if (name == nullptr || index < 0 || size_t(index) >= live->tags.size()) return kBadParameterErr;
  *name = live->tags[index].name.c_str();
  return kNoErr;
}

const AITagSuite kTagSuite = {SetTag, GetTag, RemoveTag, CountTags, GetNthTagName};

}  // namespace

// Each suite identifier is bound to its table of functions, and the tables are static constants
// whose addresses do not change.
void RegisterArtPropertySuites(SuiteRegistry& registry) {
  registry.Register(kAIGroupSuite, &kGroupSuite);
  registry.Register(kAIPathSuite, &kPathSuite);
  registry.Register(kAITransformArtSuite, &kTransformArtSuite);
  registry.Register(kAIUUIDSuite, &kUUIDSuite);
  registry.Register(kAITagSuite, &kTagSuite);
}

}  // namespace host
