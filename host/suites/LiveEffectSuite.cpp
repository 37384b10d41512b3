// "AI Live Effect Suite": the application's effects. The stand-in's appearance model draws no
// effect, so the list only names them; it is fixed for the life of the application.
#include <algorithm>
#include <array>
#include <string>

#include "AILiveEffect.h"
#include "HostSuites.h"
#include "LiveEffects.h"
#include "model/Handles.h"
#include "runtime/SuiteRegistry.h"

// Deriving from the opaque type lets the address of a list entry serve directly as the handle that
// plug-ins hold.
struct LiveEffectObject : AILiveEffectOpaque {
  const char* name;
};

// Tells ObjectOf which type stands behind the opaque handle. It has to come before the first use
// of ObjectOf on an effect handle in this source.
template <>
struct host::HandleTraits<AILiveEffectOpaque> {
  using Object = LiveEffectObject;
};

namespace host {
namespace {

constexpr const char* kLiveEffectSuiteName = kAILiveEffectSuite.name;

// The effects whose parameters the plug-in knows, then the one that draws aligned strokes.
constexpr std::array<LiveEffectObject, 22> kLiveEffects{{
    {{}, "Adobe Shape Effects"},      {{}, "Adobe Punk and Bloat"}, {{}, "Adobe Roughen"},
    {{}, "Adobe Scribble and Tweak"}, {{}, "Adobe Twirl"},          {{}, "Adobe Zigzag"},
    {{}, "Adobe Offset Path"},        {{}, "Adobe Outline Type"},   {{}, "Adobe Pathfinder"},
    {{}, "Adobe Round Corners"},      {{}, "Adobe Trim Marks"},     {{}, "Adobe Transform"},
    {{}, "Adobe Outline Stroke"},     {{}, "Adobe Rasterize"},      {{}, "Adobe Drop Shadow"},
    {{}, "Adobe Fuzzy Mask"},         {{}, "Adobe Inner Glow"},     {{}, "Adobe Outer Glow"},
    {{}, "Adobe Scribble Fill"},      {{}, "Adobe Deform"},         {{}, "Adobe PSL Gaussian Blur"},
    {{}, "Adobe Stroke Offset"},
}};

// Compares addresses and does not read through the handle, so a null or stray pointer simply
// matches no entry.
bool IsLiveEffect(AILiveEffectHandle effect) {
  return std::any_of(kLiveEffects.begin(), kLiveEffects.end(), [&](const auto& live) { return &live == effect; });
}

AIErr CountLiveEffects(int32_t* count) {
  if (AIErr err = Fault(kLiveEffectSuiteName, "CountLiveEffects")) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(kLiveEffects.size());
  return kNoErr;
}

AIErr GetNthLiveEffect(int32_t index, AILiveEffectHandle* effect) {
  if (AIErr err = Fault(kLiveEffectSuiteName, "GetNthLiveEffect")) return err;
  // std::ssize gives a signed size, so the comparison with index stays signed. With 22 entries, 0
  // to 21 are accepted, and 22 or -1 gives kBadParameterErr.
  if (effect == nullptr || index < 0 || index >= std::ssize(kLiveEffects)) return kBadParameterErr;
  *effect = &kLiveEffects[static_cast<size_t>(index)];
  return kNoErr;
}

AIErr GetLiveEffectName(AILiveEffectHandle effect, ai::UnicodeString* name) {
  if (AIErr err = Fault(kLiveEffectSuiteName, "GetLiveEffectName")) return err;
  // Must come before ObjectOf(effect)->name, which reads through the handle.
  if (!IsLiveEffect(effect)) return kInvalidHandleErr;
  if (name == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(std::string(ObjectOf(effect)->name));
  return kNoErr;
}

const AILiveEffectSuite kLiveEffectSuite = {CountLiveEffects, GetNthLiveEffect, GetLiveEffectName};

}  // namespace

// The comparison is between a C string and a std::string, so it is by content and exact, including
// case.
AILiveEffectHandle FindLiveEffect(const std::string& name) {
  auto found =
      std::find_if(kLiveEffects.begin(), kLiveEffects.end(), [&](const auto& live) { return live.name == name; });
  // Points into the constant list itself, so the handle stays valid without being released and
  // equal names give the same handle.
  return found == kLiveEffects.end() ? nullptr : &*found;
}

// The check guards the read of the name, since the conditional evaluates ObjectOf(effect)->name
// only for a listed effect.
std::string LiveEffectName(AILiveEffectHandle effect) { return IsLiveEffect(effect) ? ObjectOf(effect)->name : ""; }

void RegisterLiveEffectSuites(SuiteRegistry& registry) { registry.Register(kAILiveEffectSuite, &kLiveEffectSuite); }

}  // namespace host
