#include "TakeBackPoint.h"

#include "AIUndo.h"
#include "TolvUtilsPlugin.h"

TakeBackPoint::TakeBackPoint() {
  // Without a context of its own, taking back would reach changes made before the point.
  if (sAIAppContext->PushAppContext(gPlugin->GetPluginRef(), &context_) != kNoErr) throw NoPointToGoBackTo();
}

TakeBackPoint::~TakeBackPoint() { sAIAppContext->PopAppContext(context_); }

void TakeBackPoint::TakeBack() const { sAIUndo->UndoChanges(); }
