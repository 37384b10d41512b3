// The character features of a story's text: local ones held in its runs, effective ones with the
// named character style underneath.
#pragma once

#include <utility>
#include <vector>

#include "Story.h"

// Character features handed to plug-ins.
struct CharFeaturesObject : ATECharFeaturesOpaque, host::Counted<CharFeaturesObject> {
  host::CharFeatures features;
};

namespace host {

// What a character takes where neither it nor its named style assigns a value: the default face
// at 12 pt with automatic leading.
const CharFeatures& DefaultCharFeatures();

CharFeatures LocalCharFeaturesAt(const StoryObject& story, int32_t position);
// The local features over those of the character's named style, over the defaults.
CharFeatures EffectiveCharFeaturesAt(const StoryObject& story, int32_t position);
std::u16string CharStyleAt(const StoryObject& story, int32_t position);

// The values that every character of [start, end) shares (an empty span: the character before
// it, or the first), local or effective.
CharFeatures UniqueCharFeatures(const StoryObject& story, int32_t start, int32_t end, bool localOnly);

// The runs of the characters [start, end), each cut to that span, in order, as [start, end): the
// stretches whose characters share local features and named style. None for an empty span.
std::vector<std::pair<int32_t, int32_t>> CharRunSpans(const StoryObject& story, int32_t start, int32_t end);

// Each as one undoable change of the characters [start, end): sets the values the features
// assign over the local ones; makes the features, and only those, the local ones; gives the
// named style (which the document must have).
void ReplaceOrAddLocalCharFeatures(StoryObject& story, int32_t start, int32_t end, const CharFeatures& features);
// Clears the local features of the characters [start, end); their named style stays.
void ClearLocalCharFeatures(StoryObject& story, int32_t start, int32_t end);
void SetLocalCharFeatures(StoryObject& story, int32_t start, int32_t end, const CharFeatures& features);
void SetCharStyle(StoryObject& story, int32_t start, int32_t end, const std::u16string& name);
// Sets the runs whole (after the colour walk, for instance).
void SetCharRuns(StoryObject& story, CharRuns runs);

}  // namespace host
