// The encoding stage of a barcode request: which symbology, which options of the barcode library,
// and the text to encode. Encoding fills the library's symbol record with its vector output.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct zint_symbol;

class BarcodeSettings {
 public:
  // Every key is optional; a missing key or one of another type keeps its default. `ok` is
  // always set.
  BarcodeSettings(const nlohmann::json& request, bool& ok);

  // Applies the settings to the record and encodes. Writes "format", "variant" and "content" into
  // the reply, and the library's "warning" or "error" text, or an "error" sentence of our own for
  // a symbology this build can't draw or an EAN main part longer than its symbol. False when
  // nothing was encoded (a null record writes nothing).
  bool AddToSymbol(zint_symbol* symbol, nlohmann::json& reply) const;

  // Symbology names as requests give them, to the library's numbers.
  static const std::map<std::string, uint32_t>& Symbologies();

 private:
  std::string format;
  std::string variant;
  std::string data;
  std::optional<char> ecLevel;
  std::optional<bool> addHRT;
  std::optional<bool> addQuietZones;
  bool gs1 = false;
};
