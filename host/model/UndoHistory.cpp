/*
 * Keeps applied and undone steps in one list, split at `done_`: those below it can be undone, the
 * rest redone. Recording opens a step when needed and cuts off the redo part, which is held aside
 * in case the whole request is taken back. Changes are self-inverse closures, so undo, redo and
 * reverting just call them, and the order of the calls is what matters. Sequence numbers shared by
 * all documents tell which changes are newer than a given point.
 */
#include "UndoHistory.h"

#include <iterator>

namespace host {

UndoHistory::Step& UndoHistory::OpenStep() {
  if (open_) return steps_[done_ - 1];
  // A new change drops what could have been redone, kept aside until the request ends.
  dropped_ = {{std::make_move_iterator(steps_.begin() + static_cast<std::ptrdiff_t>(done_)),
               std::make_move_iterator(steps_.end())},
              settings_->lastSequence,
              done_};
  steps_.resize(done_);
  // Appending needs an applied step to append to; with none, a new step is made even for the
  // append kind.
  bool append = settings_->undoKind == kAppendUndoKind && done_ > 0;
  if (!append) {
    steps_.emplace_back();
    ++done_;
  }
  open_ = true;
  return steps_[done_ - 1];
}

namespace {
uint64_t modelEdits = 0;
}  // namespace

uint64_t ModelEdits() { return modelEdits; }
void NoteModelEdit() { ++modelEdits; }

void UndoHistory::Record(Change change, const void* key) {
  if (!IsRecording()) return;
  // The step is opened before the number is raised, so the `after` noted with dropped redo steps
  // is the number preceding this change.
  OpenStep().changes.push_back({++settings_->lastSequence, std::move(change), key});
}

UndoHistory::Change* UndoHistory::LastChangeOf(const void* key) {
  if (!IsRecording() || !open_ || key == nullptr) return nullptr;
  auto& changes = steps_[done_ - 1].changes;
  if (changes.empty()) return nullptr;
  Recorded& last = changes.back();
  // A record from any document raises the shared number, and a mark at or above this change closes
  // it. Joining later changes to it would otherwise put them behind the mark, where a revert to
  // that mark could not take them back.
  const bool untouched = last.sequence == settings_->lastSequence && last.sequence > settings_->markedSequence;
  return last.key == key && untouched ? &last.change : nullptr;
}

void UndoHistory::ReplaceLastChange(Change change, const void* key) {
  Recorded& last = steps_[done_ - 1].changes.back();
  last.change = std::move(change);
  last.key = key;
}

bool UndoHistory::Undo() {
  open_ = false;
  dropped_ = {};
  if (done_ == 0) return false;
  --done_;
  NoteModelEdit();
  auto& changes = steps_[done_].changes;
  // Runs backwards because a later change may have been made on top of the state left by an
  // earlier one.
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) change->change();
  return true;
}

bool UndoHistory::Redo() {
  open_ = false;
  dropped_ = {};
  if (done_ == steps_.size()) return false;
  NoteModelEdit();
  for (auto& change : steps_[done_++].changes) change.change();
  return true;
}

int UndoHistory::PastCount() const { return static_cast<int>(done_) - (open_ ? 1 : 0); }

int UndoHistory::FutureCount() const { return static_cast<int>(steps_.size() - done_); }

void UndoHistory::TagCurrentStep(const std::string& text, int32_t number) {
  if (!IsRecording()) return;
  Step& step = OpenStep();
  step.tag = text;
  step.tagNumber = number;
}

const UndoHistory::Step* UndoHistory::StepAt(int position) const {
  if (position == 0) return open_ ? &steps_[done_ - 1] : nullptr;
  if (position < -PastCount() || position > FutureCount()) return nullptr;
  // Past steps end at the one before the open step; future steps start right after done_.
  size_t index = position < 0 ? static_cast<size_t>(PastCount() + position) : done_ + position - 1;
  return &steps_[index];
}

std::optional<std::string> UndoHistory::TagAt(int position) const {
  // Position 0 answers with an empty text when no step is open, where other positions without a
  // step give nullopt.
  if (position == 0) return open_ ? steps_[done_ - 1].tag : std::string();
  const Step* step = StepAt(position);
  if (step == nullptr) return std::nullopt;
  return step->tag;
}

// Steps hold their changes in the order they were recorded, redo steps included: whatever is
// undone is dropped before anything newer is recorded.
uint64_t UndoHistory::NewestChangeFrom(size_t firstStep) const {
  // Steps without changes, such as ones that only carry a tag, are passed over; 0 means no change
  // was found.
  for (size_t index = steps_.size(); index-- > firstStep;)
    if (!steps_[index].changes.empty()) return steps_[index].changes.back().sequence;
  return 0;
}

void UndoHistory::RevertSince(uint64_t sequence) {
  // Changes made since and then undone are forgotten with the redo steps that hold them.
  if (NewestChangeFrom(done_) > sequence) steps_.resize(done_);
  if (NewestChangeFrom(0) <= sequence) return;
  NoteModelEdit();
  TakeBackSince(sequence);
  // All of the request's changes are gone and the step count is back where it was. A new step kept
  // for its tag leaves `done_` one higher, so the redo steps then stay dropped.
  const bool changedNothing = sequence <= dropped_.after && done_ == dropped_.done && steps_.size() == done_;
  if (changedNothing && !dropped_.steps.empty()) {
    std::move(dropped_.steps.begin(), dropped_.steps.end(), std::back_inserter(steps_));
    open_ = false;
    dropped_ = {};
  }
}

void UndoHistory::TakeBackSince(uint64_t sequence) {
  for (size_t index = done_; index-- > 0;) {
    Step& step = steps_[index];
    while (!step.changes.empty() && step.changes.back().sequence > sequence) {
      step.changes.back().change();
      step.changes.pop_back();
    }
    if (!step.changes.empty()) return;  // older steps hold only older changes
    // A tagged step stays even when emptied, and the search goes on into older steps.
    if (!step.tag.empty()) continue;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index));
    // Equal only when the erased step was the last applied one. With `done_` 3, erasing index 2
    // closes the request's step; erasing index 1 beneath a kept tagged step leaves it open.
    if (--done_ == index) open_ = false;
  }
}

}  // namespace host
