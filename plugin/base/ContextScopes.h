// Scopes in which a request may leave the current document: the document's application context
// is suspended so that other documents can be opened, changed and closed, and resumed after.
// Both end only by an explicit call, never by their destruction.
#pragma once

#include "AIAppContext.h"
#include "AITypes.h"

class SuspendedContext {
 public:
  // Suspends the current document's context; without a current document nothing happens.
  SuspendedContext();
  // Resumes the suspended context for the remembered document; nothing when there is none.
  void Resume();

 private:
  AIDocumentHandle document_ = nullptr;
  AIAppContextHandle appContext_ = nullptr;
};

class InnerContext {
 public:
  // Suspends the current document's context and pushes a fresh one for the plug-in. When the
  // push fails the document's context is resumed at once and the scope is not active.
  InnerContext();
  // True when the document, the suspended context and the pushed context are all held.
  bool IsActive() const;
  // Pops the pushed context and resumes the document's; a failing step ends it there.
  void Off();

 private:
  AIDocumentHandle document_ = nullptr;
  AIAppContextHandle suspended_ = nullptr;
  AIAppContextHandle pushed_ = nullptr;
};
