/*
 * Ties a push of the host's application context to an object's lifetime, popping it only when the
 * push succeeded.
 */
#include "AppContext.h"

AppContext::AppContext(SPPluginRef pluginRef) {
  if (sAIAppContext == nullptr) return;
  fPushed = sAIAppContext->PushAppContext(pluginRef, &fContext) == kNoErr;
}

AppContext::~AppContext() {
  if (fPushed && sAIAppContext != nullptr) sAIAppContext->PopAppContext(fContext);
}
