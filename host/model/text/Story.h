// Stories: the text that one text frame, or a thread of text frames, shows. The text is held in
// UTF-16 code units, the unit of every text position. Layout (Layout.h) tells which frame shows
// which characters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "AITypes.h"
#include "CharacterFeatures.h"
#include "model/Counted.h"
#include "model/Handles.h"

namespace host {

// The paragraph features of one paragraph or named style; a value without one is unassigned.
struct ParaFeatures {
  std::optional<int32_t> composerEngine;      // 0 Latin and CJK, 1 Optyca, 2 adornment
  std::optional<int32_t> paragraphDirection;  // 0 left to right, 1 right to left
  std::optional<int32_t> justification;       // 0 left ... 6 full justify (ATE::ParagraphJustification)
  std::optional<double> firstLineIndent;
  std::optional<bool> everyLineComposer;
  std::optional<CharFeatures> defaultCharFeatures;
  friend bool operator==(const ParaFeatures&, const ParaFeatures&) = default;
};

}  // namespace host

namespace host {
struct LayoutCache;
}  // namespace host

struct StoryObject : ATEStoryOpaque, host::Counted<StoryObject> {
  DocumentObject* document = nullptr;
  std::u16string text;  // changed only through the journalled primitives of Edit.h
  // Local paragraph features by paragraph (ParagraphFeatures.h); paragraphs past the end have
  // none assigned.
  std::vector<host::ParaFeatures> paragraphs;
  // Named paragraph styles by paragraph (empty: none); paragraphs past the end have none.
  std::vector<std::u16string> paragraphStyles;
  // The characters' local features and named character styles (CharacterFeatures.h).
  host::CharRuns characters;
  // Reflow suspensions not yet resumed; while any is open, layout waits.
  int32_t reflowSuspensions = 0;
  // Thread order. Frames stay listed when they are disposed or stored in an entry (undo brings
  // the same frames back); a thread is made of the listed frames that sit in one tree.
  std::vector<ArtObject*> frames;
  // The live ranges over the story, moved along by every text edit (StoryEdits.h).
  std::unordered_set<TextRangeObject*> ranges;
  // The layout last made (Layout.h), with what it was made from.
  mutable std::shared_ptr<host::LayoutCache> layoutCache;
};

// A part of a story handed to plug-ins: the code units from start up to end. Made by NewRange,
// which lists it with its story.
struct TextRangeObject : ATETextRangeOpaque, host::Counted<TextRangeObject> {
  TextRangeObject() = default;
  TextRangeObject(const TextRangeObject&) = delete;
  TextRangeObject& operator=(const TextRangeObject&) = delete;
  ~TextRangeObject();

  host::Ref<StoryObject> story;
  int32_t start = 0;
  int32_t end = 0;
};

namespace host {

// A story of one frame.
Ref<StoryObject> NewStory(ArtObject& frame, std::u16string text = {});

// The listed frames of the story that sit in the tree of `top` (the document's root for the
// frames a plug-in sees), in thread order.
std::vector<ArtObject*> ThreadIn(const StoryObject& story, const ArtObject& top);
// The frame before the text frame in its thread; null for the first.
const ArtObject* PreviousInThread(const ArtObject& frame);

// The part of its story the text frame shows, as [start, end) (Layout.h).
std::pair<int32_t, int32_t> FrameSpan(const ArtObject& frame);

// Continues the thread whose last frame is `last` into `next`, which must head a story without
// text of its own; false, with nothing changed, otherwise (a loop included).
bool ContinueThread(ArtObject& last, ArtObject& next);

// A copied frame gets a story of its own, holding the text its source frame shows, the
// paragraph features and styles of that text and its characters' features.
void GiveOwnStory(ArtObject& copy, const ArtObject& source);

}  // namespace host
