/*
 * Sorts the exception in flight by rethrowing it, so FailureSentence and RequestFailureSentence
 * work only inside a catch block: a bare throw with nothing in flight ends the program.
 */
#include "FailureSentence.h"

#include <nlohmann/json.hpp>

#include "AIUndo.h"
#include "BadInput.h"
#include "GeometryLimit.h"

const char* FailureSentence() {
  try {
    throw;
  } catch (const nlohmann::json::exception&) {
    return kCantReadRequest;
  } catch (const BadInput&) {
    return kCantReadRequest;
  } catch (const RequestRefusal& refusal) {
    return refusal.Sentence();
  } catch (...) {
    return kCantCompleteRequest;
  }
}

const char* TakeBackRefusal(const RequestRefusal& refusal) {
  sAIUndo->UndoChanges();
  return refusal.Sentence();
}

const char* TakeBackGeometryRefusal() { return TakeBackRefusal(GeometryOutOfRange()); }

const char* RequestFailureSentence() {
  try {
    throw;
  } catch (const RequestRefusal& refusal) {
    return TakeBackRefusal(refusal);
  } catch (...) {
    // This handler keeps the same exception current, so the nested call can rethrow it.
    return FailureSentence();
  }
}
