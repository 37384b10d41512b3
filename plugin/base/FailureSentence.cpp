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
  } catch (const GeometryOutOfRange&) {
    return kGeometryOutOfRange;
  } catch (...) {
    return kCantCompleteRequest;
  }
}

const char* TakeBackGeometryRefusal() {
  sAIUndo->UndoChanges();
  return kGeometryOutOfRange;
}

const char* RequestFailureSentence() {
  try {
    throw;
  } catch (const GeometryOutOfRange&) {
    return TakeBackGeometryRefusal();
  } catch (...) {
    return FailureSentence();
  }
}
