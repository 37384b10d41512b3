/*
 * Encodes JSON requests with the Zint library and checks the symbol record and the JSON reply that
 * come out. Encode takes a request through both steps: the BarcodeSettings constructor reads the
 * JSON, then AddToSymbol fills a fresh record and puts the outcome in the reply. Tables of cases
 * pin down the choice of symbology, the padding of EAN data, the refusals and their wording, and
 * the options handed to the library.
 */
#include <gtest/gtest.h>
#include <zint.h>

#include <string>

#include <nlohmann/json.hpp>

#include "barcode/BarcodeSettings.h"
#include "barcode/SymbolRecord.h"

using nlohmann::json;

namespace {

// The outcome of one request. Each object creates its own record, so options or text left by one
// case can't reach the next.
struct Encoded {
  bool ok = false;
  json reply = json::object();
  SymbolRecord symbol = CreateSymbolRecord();
};

// Reading is expected to succeed even for requests that are refused later, such as one without
// data or with a number as data: the refusal comes from AddToSymbol, not from the constructor.
Encoded Encode(const json& request) {
  Encoded encoded;
  bool read = false;
  const BarcodeSettings settings(request, read);
  EXPECT_TRUE(read);
  encoded.ok = settings.AddToSymbol(encoded.symbol.get(), encoded.reply);
  return encoded;
}

// Zint keeps the readable text as unsigned char, hence the cast. It stays empty for matrix symbols
// such as QR Code and Aztec.
std::string EncodedText(const Encoded& encoded) { return reinterpret_cast<const char*>(encoded.symbol->text); }

// The symbology is the first of variant, "format variant" and format that the table knows; EAN
// symbols go through EAN/UPC with their main part padded to their length, or checked when it
// carries its check digit, and an add-on passed on.
TEST(BarcodeSettings, ChoosesTheSymbologyAndItsData) {
  struct Case {
    json request;
    int symbology;
    const char* text;  // what the library encoded, check digits added
  };
  // EAN-13 "123" is padded to 000000000123; weighting from the right gives 3*3 + 2*1 + 1*3 = 14,
  // so the check digit is 6 and the text 0000000001236. Thirteen digits already include the check
  // digit and select BARCODE_EANX_CHK instead. In the last case the literal is split after \0
  // because "\034" would be a single octal escape, and the length 5 keeps the characters behind
  // the NUL.
  const Case cases[] = {
      {{{"format", "DataBar"}, {"variant", "Expanded"}, {"data", "[01]12345678901231"}},
       BARCODE_DBAR_EXP,
       "(01)12345678901231"},
      {{{"format", "QR Code"}, {"data", "hi"}}, BARCODE_QRCODE, ""},
      {{{"format", "Code 39"}, {"variant", "Extended"}, {"data", "ab"}}, BARCODE_EXCODE39, "ab"},
      {{{"format", "Aztec"}, {"data", "x"}}, BARCODE_AZTEC, ""},
      {{{"variant", "Aztec Code"}, {"data", "x"}}, BARCODE_AZTEC, ""},
      {{{"format", "Nope"}, {"variant", "Nothing"}, {"data", "x"}}, BARCODE_CODE128, "x"},
      {{{"format", "code 128"}, {"data", "x"}}, BARCODE_CODE128, "x"},
      {{{"variant", "EAN-13"}, {"data", "123"}}, BARCODE_EANX, "0000000001236"},
      {{{"variant", "EAN-13"}, {"data", "4006381333931"}}, BARCODE_EANX_CHK, "4006381333931"},
      {{{"format", "EAN-8"}, {"data", "5"}}, BARCODE_EANX, "00000055"},
      {{{"format", "EAN-8"}, {"data", "1234567"}}, BARCODE_EANX, "12345670"},
      {{{"format", "EAN-8"}, {"data", "12345670"}}, BARCODE_EANX_CHK, "12345670"},
      {{{"format", "EAN-2"}, {"data", "5"}}, BARCODE_EANX, "05"},
      {{{"format", "EAN-5"}, {"data", "123"}}, BARCODE_EANX, "00123"},
      {{{"format", "EAN-13"}, {"data", "400638133393+12"}}, BARCODE_EANX, "4006381333931+12"},
      {{{"format", "EAN-13"}, {"data", "4006381333931+12345"}}, BARCODE_EANX_CHK, "4006381333931+12345"},
      {{{"format", "EAN-13"}, {"data", "123+12"}}, BARCODE_EANX, "0000000001236+12"},
      {{{"format", "EAN-8"}, {"data", "1234567+1"}}, BARCODE_EANX, "12345670+01"},
      {{{"format", "EAN-8"}, {"data", "+12"}}, BARCODE_EANX, "00000000+12"},
      {{{"format", "Code 128"},
        {"data", std::string("12\0"
                             "34",
                             5)}},
       BARCODE_CODE128,
       "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.dump());
    const Encoded encoded = Encode(c.request);
    EXPECT_TRUE(encoded.ok) << encoded.reply.dump();
    EXPECT_EQ(encoded.symbol->symbology, c.symbology);
    // This compares up to the first NUL, so the last case confirms just "12"; the content check
    // below compares the whole string.
    EXPECT_EQ(EncodedText(encoded), c.text);
    // The two defaults differ on purpose: a key the request lacks must still be in the reply, as
    // an empty string, or "?" would show up here.
    EXPECT_EQ(encoded.reply.value("format", "?"), c.request.value("format", ""));
    EXPECT_EQ(encoded.reply.value("variant", "?"), c.request.value("variant", ""));
    EXPECT_EQ(encoded.reply.value("content", "?"), c.request.value("data", ""));
    EXPECT_FALSE(encoded.reply.contains("error"));
  }
}

// Refusals give "error" and false: the library's words for what it can't encode, ours for what it
// would draw as another symbol.
TEST(BarcodeSettings, RefusesWhatItCannotDraw) {
  // The check digit of 1234567 is 0 and that of 400638133393 is 1, so 12345671 and
  // 4006381333932+12 fail on their last main digit. 123456789+12 has nine digits before the add-on
  // where EAN-8 takes eight.
  const json refused[] = {
      {{"format", "DX Film Edge"}, {"data", "12"}},
      {{"format", "EAN-13"}, {"data", "12345678901234"}},
      {{"format", "EAN-13"}, {"data", "12a"}},
      {{"format", "EAN-8"}, {"data", ""}},
      {{"format", "EAN-2"}, {"data", "123"}},
      {{"format", "EAN-8"}, {"data", "12345671"}},
      {{"format", "EAN-8"}, {"data", "123456789+12"}},
      {{"format", "EAN-5"}, {"data", "12+34"}},
      {{"format", "EAN-13"}, {"data", "4006381333932+12"}},
      {{"format", "EAN-13"}, {"data", "400638133393+1a"}},
      {{"format", "Code 39"}, {"data", std::string(86, 'A')}},
      {{"format", "QR Code"}, {"data", "abc"}, {"gs1", true}},
      {{"format", "Code 128"}},
      {{"format", "Code 128"}, {"data", 12}},
  };
  for (const json& request : refused) {
    SCOPED_TRACE(request.dump());
    const Encoded encoded = Encode(request);
    EXPECT_FALSE(encoded.ok);
    EXPECT_TRUE(encoded.reply.value("error", "").size() > 0) << encoded.reply.dump();
  }
  EXPECT_EQ(Encode({{"format", "DX Film Edge"}, {"data", "12"}}).reply.at("error"),
            "DX Film Edge barcodes are not available in this build");
  struct Words {
    json request;
    const char* error;
  };
  // Messages starting with "Error" and a number are the library's. The others are needed because
  // EANX picks the symbol from the number of digits: "123" would not fail there but come out as
  // something other than EAN-2.
  const Words words[] = {
      {{{"format", "EAN-13"}, {"data", "12a"}}, "Error 284: Invalid character in data (digits and \"+\" only)"},
      {{{"format", "EAN-8"}, {"data", ""}}, "Error 778: No input data"},
      {{{"format", "EAN-2"}, {"data", "123"}}, "EAN-2 data must have at most 2 digits before an add-on"},
      {{{"format", "EAN-13"}, {"data", "12345678901234+12"}},
       "EAN-13 data must have at most 13 digits before an add-on"},
      {{{"format", "EAN-5"}, {"data", "12+34"}}, "EAN-5 data can't carry an add-on"},
  };
  for (const Words& w : words) EXPECT_EQ(Encode(w.request).reply.value("error", ""), w.error) << w.request.dump();
}

TEST(BarcodeSettings, AWarningStillEncodes) {
  // The right check digit for 1234567890123 is 1, so the final 4 is wrong. With GS1 data in a Data
  // Matrix this gives a warning, and the symbol is still made.
  const Encoded encoded = Encode({{"format", "Data Matrix"}, {"data", "[01]12345678901234"}, {"gs1", true}});
  EXPECT_TRUE(encoded.ok);
  EXPECT_TRUE(encoded.reply.value("warning", "").size() > 0) << encoded.reply.dump();
  EXPECT_FALSE(encoded.reply.contains("error"));
  EXPECT_NE(encoded.symbol->vector, nullptr);
}

TEST(BarcodeSettings, SetsTheLibraryOptions) {
  struct Case {
    json request;
    int level;
    int showText;
    int outputOptions;
    int inputMode;
  };
  // An option_1 of -1 leaves the error correction level to the library. Only an exact "H" gives 4
  // here: "h" and "LM" are passed over without an error, and Code 128 has no use for a level. An
  // addHRT that isn't a boolean, such as "no", leaves the text shown.
  const Case cases[] = {
      {{{"format", "QR Code"}, {"data", "x"}, {"ecLevel", "H"}}, 4, 1, 0, HEIGHTPERROW_MODE},
      {{{"format", "QR Code"}, {"data", "x"}, {"ecLevel", "h"}}, -1, 1, 0, HEIGHTPERROW_MODE},
      {{{"format", "QR Code"}, {"data", "x"}, {"ecLevel", "LM"}}, -1, 1, 0, HEIGHTPERROW_MODE},
      {{{"format", "Code 128"}, {"data", "x"}, {"ecLevel", "H"}}, -1, 1, 0, HEIGHTPERROW_MODE},
      {{{"data", "x"}, {"addHRT", false}, {"addQuietZones", true}}, -1, 0, BARCODE_QUIET_ZONES, HEIGHTPERROW_MODE},
      {{{"data", "x"}, {"addHRT", "no"}, {"addQuietZones", false}}, -1, 1, BARCODE_NO_QUIET_ZONES, HEIGHTPERROW_MODE},
      {{{"format", "QR Code"}, {"data", "[01]12345678901231"}, {"gs1", true}}, -1, 1, 0, HEIGHTPERROW_MODE | GS1_MODE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.dump());
    const Encoded encoded = Encode(c.request);
    EXPECT_TRUE(encoded.ok) << encoded.reply.dump();
    EXPECT_EQ(encoded.symbol->option_1, c.level);
    EXPECT_EQ(encoded.symbol->show_hrt, c.showText);
    // Quiet zones have three outcomes: true and false each set a flag of their own, and a missing
    // key sets neither, which leaves the library's default for the symbology.
    EXPECT_EQ(encoded.symbol->output_options & (BARCODE_QUIET_ZONES | BARCODE_NO_QUIET_ZONES), c.outputOptions);
    EXPECT_EQ(encoded.symbol->input_mode, c.inputMode);
  }
}

TEST(BarcodeSettings, ANullRecordWritesNothing) {
  bool read = false;
  const BarcodeSettings settings({{"data", "x"}}, read);
  json reply = json::object();
  EXPECT_FALSE(settings.AddToSymbol(nullptr, reply));
  // Unlike a refusal, a missing record doesn't even add an "error", so the caller has to report
  // it.
  EXPECT_EQ(reply, json::object());
}

}  // namespace
