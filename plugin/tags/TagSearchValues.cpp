/*
 * Empties a moved-from tokenSet through std::exchange, since a plain std::u32string move leaves
 * its source's content unspecified.
 */
#include "TagSearchValues.h"

#include <utility>

tokenSet::tokenSet(tokenSet&& other) noexcept
    : text(std::exchange(other.text, {})), valid(other.valid), ids(std::exchange(other.ids, {})) {}

tokenSet& tokenSet::operator=(tokenSet&& other) noexcept {
  text = std::exchange(other.text, {});
  valid = other.valid;
  ids = std::exchange(other.ids, {});
  return *this;
}
