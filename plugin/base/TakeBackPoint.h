// A point that the work after it can be taken back to, on its own: an application context of the
// plug-in's, pushed while the point lives, so that taking back reaches no change made before it.
// Once every change of a request is taken back, the host gives back the redo steps its first
// change dropped: work refused after it opened layers for itself and closed them again, or made a
// colour on the way, then leaves the documents and their undo and redo as they were.
#pragma once

#include "AIAppContext.h"

class TakeBackPoint {
 public:
  TakeBackPoint();
  ~TakeBackPoint();
  TakeBackPoint(const TakeBackPoint&) = delete;
  TakeBackPoint& operator=(const TakeBackPoint&) = delete;

  // Takes back, in every document, the changes made since the point. When the host could not push
  // the point's context nothing is taken back, since the host would reach further.
  void TakeBack() const;

 private:
  AIAppContextHandle context_ = nullptr;
};
