// A point that the work after it can be taken back to, on its own: an application context of the
// plug-in's, pushed while the point lives, so that taking back reaches no change made before it.
// Once every change of a request is taken back, the host gives back the redo steps its first
// change dropped: work refused after it opened layers for itself and closed them again, or made a
// colour on the way, then leaves the documents and their undo and redo as they were.
#pragma once

#include "AIAppContext.h"

// Thrown where the host refuses the point's context: a request that could not take back what it
// changes must not start, so each sets its point before it changes anything, and is answered as
// a request that failed in an unforeseen way.
struct NoPointToGoBackTo {};

class TakeBackPoint {
 public:
  // Throws NoPointToGoBackTo when the host can't push the context.
  TakeBackPoint();
  ~TakeBackPoint();
  TakeBackPoint(const TakeBackPoint&) = delete;
  TakeBackPoint& operator=(const TakeBackPoint&) = delete;

  // Takes back, in every document, the changes made since the point.
  void TakeBack() const;

 private:
  AIAppContextHandle context_ = nullptr;
};
