#include "BarcodeSettings.h"

#include <zint.h>

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"

using nlohmann::json;

namespace {

// Numbers the library of this build has no constant for: the EAN symbols are drawn through its
// EAN/UPC symbology, DX Film Edge not at all.
constexpr uint32_t kEan8 = 10;
constexpr uint32_t kEan2 = 11;
constexpr uint32_t kEan5 = 12;
constexpr uint32_t kEan13 = 15;
constexpr uint32_t kCode128 = BARCODE_CODE128;
constexpr int kQrCodeLevelUnset = -1;

// An EAN symbol of one length: digits beyond `padTo` must end in a valid check digit.
struct EanShape {
  uint32_t number;
  const char* name;
  size_t padTo;
  size_t withCheckDigit;  // 0: the symbol has no check digit
};
constexpr std::array<EanShape, 4> kEanShapes = {{
    {kEan8, "EAN-8", 7, 8},
    {kEan13, "EAN-13", 12, 13},
    {kEan2, "EAN-2", 2, 0},
    {kEan5, "EAN-5", 5, 0},
}};

// What the library is asked to encode, or why it is not asked at all.
struct Encoding {
  int symbology = kCode128;
  std::string data;
  std::string error;
};

const EanShape* FindEanShape(uint32_t number) {
  const auto* found = std::find_if(kEanShapes.begin(), kEanShapes.end(),
                                   [number](const EanShape& shape) { return shape.number == number; });
  return found != kEanShapes.end() ? found : nullptr;
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// EAN/UPC picks its symbol by the main part's length, so a main part shorter than the asked
// symbol is padded to its length, and one of the full length with a check digit goes to the
// symbology that verifies it. An add-on after "+" passes through; what the library can't encode
// (no data, letters, a wrong check digit) it refuses in its own words. A longer main part, or an
// add-on to an add-on symbol, the library would draw as another symbol without complaint, so
// those are refused here.
Encoding EanEncoding(const EanShape& shape, const std::string& data) {
  if (data.empty()) return {BARCODE_EANX, data, ""};
  const size_t plus = data.find('+');
  const std::string main = data.substr(0, plus);
  const std::string addOn = plus == std::string::npos ? "" : data.substr(plus);
  const std::string name = shape.name;
  if (!addOn.empty() && shape.withCheckDigit == 0) return {kCode128, "", name + " data can't carry an add-on"};
  const size_t longest = std::max(shape.padTo, shape.withCheckDigit);
  if (main.size() > longest)
    return {kCode128, "", name + " data must have at most " + std::to_string(longest) + " digits before an add-on"};
  if (!AllDigits(main)) return {BARCODE_EANX, data, ""};
  if (main.size() == shape.withCheckDigit) return {BARCODE_EANX_CHK, data, ""};
  return {BARCODE_EANX, std::string(shape.padTo - main.size(), '0') + main + addOn, ""};
}

std::string NameOfNumber(uint32_t number) {
  for (const auto& [name, value] : BarcodeSettings::Symbologies())
    if (value == number) return name;
  return std::to_string(number);
}

Encoding ChooseEncoding(uint32_t number, const std::string& data) {
  if (const EanShape* shape = FindEanShape(number)) return EanEncoding(*shape, data);
  if (ZBarcode_ValidID(static_cast<int>(number)) == 0)
    return {kCode128, "", NameOfNumber(number) + " barcodes are not available in this build"};
  return {static_cast<int>(number), data, ""};
}

// The first of variant, "format variant" and format that names a symbology.
std::optional<uint32_t> LookUpSymbology(const std::string& format, const std::string& variant) {
  std::vector<std::string> candidates;
  if (!variant.empty()) candidates.push_back(variant);
  if (!format.empty() && !variant.empty()) candidates.push_back(format + " " + variant);
  if (!format.empty()) candidates.push_back(format);
  const auto& table = BarcodeSettings::Symbologies();
  for (const std::string& name : candidates)
    if (auto found = table.find(name); found != table.end()) return found->second;
  return std::nullopt;
}

int QrCodeLevel(std::optional<char> letter) {
  static const std::map<char, int> levels = {{'L', 1}, {'M', 2}, {'Q', 3}, {'H', 4}};
  if (!letter) return kQrCodeLevelUnset;
  const auto found = levels.find(*letter);
  return found != levels.end() ? found->second : kQrCodeLevelUnset;
}

}  // namespace

const std::map<std::string, uint32_t>& BarcodeSettings::Symbologies() {
  static const std::map<std::string, uint32_t> table = {
      {"QR Code", 58},
      {"Code 128", 20},
      {"EAN-8", kEan8},
      {"EAN-13", kEan13},
      {"EAN/UPC", 13},
      {"UPC-A", 34},
      {"UPC-E", 37},
      {"ISBN", 69},
      {"Data Matrix", 71},
      {"PDF417", 55},
      {"Micro QR Code", 97},
      {"Aztec Code", 92},
      {"Aztec Rune", 128},
      {"Aztec", 92},
      {"Codabar", 18},
      {"Code 32", 129},
      {"Code 39 Extended", 9},
      {"Code 39 Standard", 8},
      {"Code 39", 8},
      {"Code 93", 25},
      {"Compact PDF417", 56},
      {"DataBar Expanded Stacked", 81},
      {"DataBar Expanded", 31},
      {"DataBar Limited", 30},
      {"DataBar Omni", 29},
      {"DataBar Stacked Omni", 80},
      {"DataBar Stacked", 79},
      {"DataBar", 29},
      {"DX Film Edge", 147},
      {"EAN-2", kEan2},
      {"EAN-5", kEan5},
      {"ITF-14", 89},
      {"ITF", 3},
      {"MicroPDF417", 84},
      {"Pharmazentralnummer", 52},
      {"rMQR Code", 145},
      {"rMQR", 145},
  };
  return table;
}

BarcodeSettings::BarcodeSettings(const json& request, bool& ok) {
  SafeReadFromJSON(request, "format", format);
  SafeReadFromJSON(request, "variant", variant);
  SafeReadFromJSON(request, "data", data);
  if (std::string letter; SafeReadFromJSON(request, "ecLevel", letter) && letter.size() == 1) ecLevel = letter[0];
  SafeReadOptional(request, "addHRT", addHRT);
  SafeReadOptional(request, "addQuietZones", addQuietZones);
  SafeReadFromJSON(request, "gs1", gs1);
  ok = true;
}

bool BarcodeSettings::AddToSymbol(zint_symbol* symbol, json& reply) const {
  if (symbol == nullptr) return false;
  symbol->input_mode += gs1 ? HEIGHTPERROW_MODE | GS1_MODE : HEIGHTPERROW_MODE;
  const uint32_t number = LookUpSymbology(format, variant).value_or(static_cast<uint32_t>(symbol->symbology));
  reply["format"] = format;
  reply["variant"] = variant;
  reply["content"] = data;

  // The library reads the data up to its first NUL.
  const Encoding encoding = ChooseEncoding(number, std::string(data.c_str()));
  if (!encoding.error.empty()) {
    reply["error"] = encoding.error;
    return false;
  }
  symbol->symbology = encoding.symbology;
  if (symbol->symbology == BARCODE_QRCODE && QrCodeLevel(ecLevel) != kQrCodeLevelUnset)
    symbol->option_1 = QrCodeLevel(ecLevel);
  if (addHRT) symbol->show_hrt = *addHRT ? 1 : 0;
  if (addQuietZones) symbol->output_options += *addQuietZones ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;

  const auto* bytes = reinterpret_cast<const unsigned char*>(encoding.data.c_str());
  const int result = ZBarcode_Encode_and_Buffer_Vector(symbol, bytes, 0, 0);
  if (result == 0) return true;
  reply[result >= ZINT_ERROR ? "error" : "warning"] = std::string(symbol->errtxt);
  return result < ZINT_ERROR;
}
