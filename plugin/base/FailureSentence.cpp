#include "FailureSentence.h"

#include <nlohmann/json.hpp>

#include "BadInput.h"

const char* FailureSentence() {
  try {
    throw;
  } catch (const nlohmann::json::exception&) {
    return kCantReadRequest;
  } catch (const BadInput&) {
    return kCantReadRequest;
  } catch (...) {
    return kCantCompleteRequest;
  }
}
