/*
 * Each constructor suspends the document current at that moment and remembers it, so the closing
 * call resumes that same document. A null handle marks a step that did not happen or is already
 * undone, and later calls test for it. SuspendedContext keeps its handles after Resume, so call
 * that once.
 */
#include "ContextScopes.h"

#include "AIDocument.h"
#include "TolvUtilsPlugin.h"

namespace {

AIDocumentHandle CurrentDocument() {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr) return nullptr;
  return document;
}

}  // namespace

SuspendedContext::SuspendedContext() : document_(CurrentDocument()) {
  if (document_ == nullptr) return;
  if (sAIAppContext->SuspendDocumentContext(document_, &appContext_) != kNoErr) appContext_ = nullptr;
}

void SuspendedContext::Resume() {
  if (document_ == nullptr || appContext_ == nullptr) return;
  sAIAppContext->ResumeDocumentContext(document_, appContext_);
}

InnerContext::InnerContext() : document_(CurrentDocument()) {
  if (document_ == nullptr) return;
  if (sAIAppContext->SuspendDocumentContext(document_, &suspended_) != kNoErr) {
    suspended_ = nullptr;
    return;
  }
  if (sAIAppContext->PushAppContext(gPlugin->GetPluginRef(), &pushed_) == kNoErr) return;
  pushed_ = nullptr;
  // Undone here because Off does nothing for a scope that isn't active.
  sAIAppContext->ResumeDocumentContext(document_, suspended_);
  suspended_ = nullptr;
}

bool InnerContext::IsActive() const { return document_ != nullptr && suspended_ != nullptr && pushed_ != nullptr; }

void InnerContext::Off() {
  if (!IsActive()) return;
  // Reverse order of the constructor; after a failed pop the scope stays active and Off can be
  // called again.
  if (sAIAppContext->PopAppContext(pushed_) != kNoErr) return;
  pushed_ = nullptr;
  if (sAIAppContext->ResumeDocumentContext(document_, suspended_) != kNoErr) return;
  suspended_ = nullptr;
}
