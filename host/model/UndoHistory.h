// A document's undo history: a list of steps, each a list of recorded changes.
//
// A change is a closure that swaps a piece of the model with the state it holds. Applying it
// once makes the change, applying it again takes it back, and so on; undo applies the changes
// of a step backwards, redo forwards. Since every change to the model is recorded this way
// (Edit.h), undo and redo bring back the very same objects, not copies.
//
// Steps and requests: the host opens a step lazily, at the first change (or step tag) of a
// request. With the undo kind 0 that is a new step; with the undo kind 2 the request appends to
// the step before. The rest of the request records into that step, whatever kind is set later:
// one step per request. Positions: 0 is the step the running request records into (none before
// its first change), -1 the most recent finished step, -past the oldest, +1 the step that redo
// would redo next and +future the newest undone one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the undo suite sets for the running request, shared by all documents.
struct UndoSettings {
  int32_t undoKind = 0;       // 0 a standard step, 2 append to the step before
  uint64_t lastSequence = 0;  // every recorded change gets the next number, across documents
  // The newest number taken as a point to revert to (RevertSince): no change recorded up to it
  // may take in later changes.
  uint64_t markedSequence = 0;
  uint64_t Mark() { return markedSequence = lastSequence; }
};

inline constexpr int32_t kAppendUndoKind = 2;

// Counts every change applied to a model, also by undo and redo, so that what is worked out from
// a document (text layout) can tell whether it still holds.
uint64_t ModelEdits();
void NoteModelEdit();

class UndoHistory {
 public:
  using Change = std::function<void()>;

  // Until a document is open, its history records nothing (a document being loaded).
  void Attach(UndoSettings* settings) { settings_ = settings; }
  bool IsRecording() const { return settings_ != nullptr; }

  // Keeps a change that has just been applied. A change may name the state it swaps by a key, so
  // that later changes of that state can join it (LastChangeOf).
  void Record(Change change, const void* key = nullptr);
  // The change recorded last, while it has the key and nothing has been recorded or marked since
  // (in any document) within the running request: the one record that a series of changes of
  // one state can share. Null otherwise.
  Change* LastChangeOf(const void* key);
  // Gives the change recorded last (see LastChangeOf) another form and key.
  void ReplaceLastChange(Change change, const void* key);
  // Ends the running request: its step, if any, is finished, and what its first change dropped
  // can no longer come back.
  void EndRequest() {
    open_ = false;
    dropped_ = {};
  }

  bool Undo();
  bool Redo();
  int PastCount() const;
  int FutureCount() const;

  void TagCurrentStep(const std::string& text, int32_t number);
  // The tag text of the step at a position; nullopt when there is no step there.
  std::optional<std::string> TagAt(int position) const;

  // Takes back, newest first, every applied change recorded after the sequence number, and
  // forgets them (they cannot be redone). Steps left empty and untagged disappear. A history
  // holding no such change is left exactly as it is, redo included; one whose changes of the
  // running request are all taken back gets back the steps its first change dropped from redo,
  // since the request then changed nothing.
  void RevertSince(uint64_t sequence);

 private:
  struct Recorded {
    uint64_t sequence;
    Change change;
    const void* key;
  };
  struct Step {
    std::vector<Recorded> changes;
    std::string tag;
    int32_t tagNumber = 0;
  };
  Step& OpenStep();
  const Step* StepAt(int position) const;
  void TakeBackSince(uint64_t sequence);
  uint64_t NewestChangeFrom(size_t firstStep) const;

  // The redo steps the running request's first change dropped, while it may still take back
  // every change it made: `after` is the last sequence number before that change, `done` the
  // count of applied steps then.
  struct Dropped {
    std::vector<Step> steps;
    uint64_t after = 0;
    size_t done = 0;
  };

  UndoSettings* settings_ = nullptr;
  std::vector<Step> steps_;
  size_t done_ = 0;    // steps applied; the others are the future
  bool open_ = false;  // the last applied step belongs to the running request
  Dropped dropped_;
};

}  // namespace host
