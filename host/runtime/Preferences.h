// Host preferences: typed values named by prefix and suffix.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace host {

class Preferences {
 public:
  using Value = std::variant<bool, int32_t, double, std::string>;

  template <typename T>
  std::optional<T> Get(const std::string& prefix, const std::string& suffix) const {
    auto found = values_.find(Key(prefix, suffix));
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }
  void Put(const std::string& prefix, const std::string& suffix, Value value) {
    values_[Key(prefix, suffix)] = std::move(value);
  }
  bool Has(const std::string& prefix, const std::string& suffix) const {
    return values_.count(Key(prefix, suffix)) != 0;
  }
  void Remove(const std::string& prefix, const std::string& suffix) { values_.erase(Key(prefix, suffix)); }
  const std::map<std::string, Value>& All() const { return values_; }

  // Preferences are keyed "prefix/suffix" (an empty prefix gives "/suffix").
  static std::string Key(const std::string& prefix, const std::string& suffix) { return prefix + "/" + suffix; }

 private:
  std::map<std::string, Value> values_;
};

// The preferences a freshly installed host holds, each without prefix: the bounds and corner
// settings of the transform tools and the warnings shown while opening documents.
Preferences HostPreferences();

}  // namespace host
