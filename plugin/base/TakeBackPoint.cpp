#include "TakeBackPoint.h"

#include "AIUndo.h"
#include "TolvUtilsPlugin.h"

TakeBackPoint::TakeBackPoint() {
  if (sAIAppContext->PushAppContext(gPlugin->GetPluginRef(), &context_) != kNoErr) context_ = nullptr;
}

TakeBackPoint::~TakeBackPoint() {
  if (context_ != nullptr) sAIAppContext->PopAppContext(context_);
}

void TakeBackPoint::TakeBack() const {
  if (context_ != nullptr) sAIUndo->UndoChanges();
}
