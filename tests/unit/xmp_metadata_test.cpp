// The XMP edit of an export job: the properties "metadata" writes into the first
// "rdf:Description", the packet's head and tail kept byte for byte, every failure handing the
// packet back as it was; and the packet read from and handed to the host.
#include <string>

#include <tinyxml2.h>
#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "export/XmpMetadata.h"
#include "plugin_document_fixture.h"

namespace {

using nlohmann::json;

// The begin attribute carries the UTF-8 byte order mark as three raw bytes, so comparing heads
// also covers bytes outside ASCII.
const std::string kHead = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
// The line of spaces before the end marker belongs to the tail, so an edit that trimmed this
// padding would fail the comparison in EditedDescription.
const std::string kTail = "\n                                \n<?xpacket end=\"w\"?>";

// A description that already has a rating (also as an attribute), two authors' elements and a title.
const std::string kElement =
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmp:Rating=\"1\"><xmp:Rating>4</xmp:Rating><dc:creator>old</dc:creator>"
    "<dc:creator>second</dc:creator><dc:title>t</dc:title></rdf:Description>"
    "<rdf:Description rdf:about=\"\"><xmp:Rating>2</xmp:Rating></rdf:Description></rdf:RDF></x:xmpmeta>";

// An element as "name(attributes)[text]{children}", attributes other than the description's own.
std::string Describe(const tinyxml2::XMLElement& element) {
  // Recurses depth first, so a whole subtree becomes one comparable line: a dc:subject holding a
  // bag of a and b reads dc:subject{rdf:Bag{rdf:li[a],rdf:li[b]}}.
  std::string text = element.Name();
  // The description's own attributes are left out to keep the expected strings short;
  // EditedDescription checks its rating attribute separately.
  if (element.FirstAttribute() != nullptr && std::string(element.Name()) != "rdf:Description") {
    text += "(";
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
      text += std::string(a->Name()) + "=" + a->Value();
    text += ")";
  }
  // GetText answers null for an element without leading text, so an emptied rating reads
  // xmp:Rating with no brackets, distinct from xmp:Rating[3].
  if (element.GetText() != nullptr) text += std::string("[") + element.GetText() + "]";
  if (element.FirstChildElement() == nullptr) return text;
  text += "{";
  for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement())
    text += Describe(*child) + (child->NextSiblingElement() != nullptr ? "," : "");
  return text + "}";
}

// The edited packet's first description, after checking that head and tail are unchanged; and
// the description's rating attribute and the second description, which no edit touches.
std::string EditedDescription(const json& metadata) {
  const std::optional<std::string> edited = EditXmpPacket(kHead + kElement + kTail, {{"metadata", metadata}});
  // No expected string equals this word, so a refusal shows up as an ordinary mismatch in the
  // calling test.
  if (!edited) return "refused";
  EXPECT_EQ(edited->substr(0, kHead.size()), kHead);
  // The head ends and the tail begins with a newline; without this size check, a result in which
  // the two overlap could satisfy both comparisons.
  EXPECT_GE(edited->size(), kHead.size() + kTail.size());
  EXPECT_EQ(edited->substr(edited->size() - kTail.size()), kTail);
  // What lies between head and tail must parse as XML by itself, which also shows that nothing
  // stray was left at either seam.
  const std::string element = edited->substr(kHead.size(), edited->size() - kHead.size() - kTail.size());
  tinyxml2::XMLDocument document;
  EXPECT_EQ(document.Parse(element.c_str()), tinyxml2::XML_SUCCESS) << element;
  const tinyxml2::XMLElement* description =
      document.FirstChildElement("x:xmpmeta")->FirstChildElement("rdf:RDF")->FirstChildElement("rdf:Description");
  // The attribute keeps its 1 even when the xmp:Rating element is replaced: the edit works on
  // child elements.
  EXPECT_STREQ(description->Attribute("xmp:Rating"), "1");
  EXPECT_EQ(Describe(*description->NextSiblingElement()), "rdf:Description{xmp:Rating[2]}");
  return Describe(*description);
}

TEST(XmpEditTest, PropertiesReplaceTheirFirstElementAndFollowTheOldChildren) {
  // The closing brace is left off these three prefixes so that a case can append the elements it
  // expects, or just the brace when nothing changes. Only the first dc:creator goes when the
  // author is replaced; the second stays.
  const std::string kept = "rdf:Description{xmp:Rating[4],dc:creator[old],dc:creator[second],dc:title[t]";
  const std::string withoutRating = "rdf:Description{dc:creator[old],dc:creator[second],dc:title[t]";
  const std::string withoutCreator = "rdf:Description{xmp:Rating[4],dc:creator[second],dc:title[t]";
  struct Case {
    json metadata;
    std::string description;
  };
  const Case cases[] = {
      {{{"rating", 3}}, withoutRating + ",xmp:Rating[3]}"},
      {{{"rating", 0}}, withoutRating + ",xmp:Rating}"},
      {{{"rating", 7}}, withoutRating + ",xmp:Rating}"},
      {{{"rating", -3}}, withoutRating + ",xmp:Rating}"},
      // Beyond 32 bits a rating must not wrap around into the range.
      {{{"rating", 4294967299U}}, withoutRating + ",xmp:Rating}"},
      {{{"rating", 4.0}}, kept + "}"},
      {{{"keywords", {"a", "b"}}}, kept + ",dc:subject{rdf:Bag{rdf:li[a],rdf:li[b]}}}"},
      {{{"description", {"x", "y"}}},
       kept + ",dc:description{rdf:Alt{rdf:li(xml:lang=x-default)[x],rdf:li(xml:lang=x-default)[y]}}}"},
      {{{"copyrightNotice", {"c"}}}, kept + ",dc:rights{rdf:Alt{rdf:li(xml:lang=x-default)[c]}}}"},
      {{{"author", {"Ann", "Bo"}}}, withoutCreator + ",dc:creator{rdf:Seq{rdf:li[Ann],rdf:li[Bo]}}}"},
      {{{"author", json::array()}}, withoutCreator + ",dc:creator}"},
      {{{"author", {"a", 1}}, {"rating", 2}},
       "rdf:Description{dc:creator[second],dc:title[t],dc:creator,xmp:Rating[2]}"},
      {{{"author", "Ann"}}, withoutCreator + ",dc:creator{rdf:Seq{rdf:li[Ann]}}}"},
      {{{"copyrightNotice", "c"}}, kept + ",dc:rights{rdf:Alt{rdf:li(xml:lang=x-default)[c]}}}"},
      {{{"copyrightStatus", true}}, kept + ",xmpRights:Marked[true]}"},
      {{{"copyrightStatus", false}}, kept + ",xmpRights:Marked[false]}"},
      {{{"copyrightStatus", "true"}}, kept + "}"},
      {{{"authorTitle", "a < b & c"}}, kept + ",photoshop:AuthorsPosition[a < b & c]}"},
      {{{"descriptionWriter", "W"}, {"copyrightInfoURL", "https://x.test/r"}},
       kept + ",xmpRights:WebStatement[https://x.test/r],photoshop:CaptionWriter[W]}"},
      {{{"authorTitle", 5}}, kept + "}"},
      {{{"title", "x"}}, kept + "}"},
      {json::object(), kept + "}"},
      {{{"author", {"A"}},
        {"authorTitle", "T"},
        {"copyrightInfoURL", "U"},
        {"copyrightNotice", {"N"}},
        {"copyrightStatus", true},
        {"description", {"D"}},
        {"descriptionWriter", "W"},
        {"keywords", {"K"}},
        {"rating", 5}},
       "rdf:Description{dc:creator[second],dc:title[t],dc:creator{rdf:Seq{rdf:li[A]}},"
       "photoshop:AuthorsPosition[T],xmpRights:WebStatement[U],dc:rights{rdf:Alt{rdf:li(xml:lang=x-default)[N]}},"
       "xmpRights:Marked[true],dc:description{rdf:Alt{rdf:li(xml:lang=x-default)[D]}},photoshop:CaptionWriter[W],"
       "dc:subject{rdf:Bag{rdf:li[K]}},xmp:Rating[5]}"},
  };
  // The dumped metadata names the failing case, since the cases carry no labels.
  for (const Case& c : cases) EXPECT_EQ(EditedDescription(c.metadata), c.description) << c.metadata.dump();
}

TEST(XmpEditTest, TheElementIsPrintedAgainInThePrintersIndentedLayout) {
  // tinyxml2 does not resolve namespaces, so these undeclared prefixes parse; the one-letter head
  // and tail keep the expected text readable.
  const std::string element =
      "<x:xmpmeta><rdf:RDF><rdf:Description a=\"1\"><dc:title>t</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
  // Elements that held no whitespace come out indented by four spaces per level, and the printer's
  // final newline lands between the closing tag and T. The comparison also fails if the edit
  // answers nullopt.
  EXPECT_EQ(EditXmpPacket("H" + element + "T", {{"metadata", {{"rating", 3}}}}),
            "H<x:xmpmeta>\n    <rdf:RDF>\n        <rdf:Description a=\"1\">\n            <dc:title>t</dc:title>\n"
            "            <xmp:Rating>3</xmp:Rating>\n        </rdf:Description>\n    </rdf:RDF>\n</x:xmpmeta>\nT");
}

TEST(XmpEditTest, PacketsAndJobsThatCantBeEditedAreRefused) {
  // This job is valid, so in the cases that use it directly the packet alone causes the refusal.
  const json job = {{"metadata", {{"rating", 3}}}};
  const std::string description = "<rdf:RDF><rdf:Description/></rdf:RDF>";
  struct Case {
    const char* what;
    std::string packet;
    json job;
  };
  // The first eight cases break the packet and the last three break the job. One character before
  // and after the element is enough for a head and a tail, so the two cases lacking H or T test
  // exactly that. json::array is spelled out to force an array where an object is required.
  const Case cases[] = {
      {"no opening tag", "H<x:meta>" + description + "</x:xmpmeta>T", job},
      {"no closing tag", "H<x:xmpmeta>" + description + "T", job},
      {"closing tag first", "H</x:xmpmeta><x:xmpmeta>" + description + "T", job},
      {"no head", "<x:xmpmeta>" + description + "</x:xmpmeta>T", job},
      {"no tail", "H<x:xmpmeta>" + description + "</x:xmpmeta>", job},
      {"not XML", "H<x:xmpmeta><rdf:RDF><rdf:Description></rdf:RDF></x:xmpmeta>T", job},
      {"no rdf:RDF", "H<x:xmpmeta><rdf:Description/></x:xmpmeta>T", job},
      {"no rdf:Description", "H<x:xmpmeta><rdf:RDF/></x:xmpmeta>T", job},
      {"job not an object", "H<x:xmpmeta>" + description + "</x:xmpmeta>T", json::array({job})},
      {"no metadata", "H<x:xmpmeta>" + description + "</x:xmpmeta>T", {{"rating", 3}}},
      {"metadata not an object",
       "H<x:xmpmeta>" + description + "</x:xmpmeta>T",
       {{"metadata", json::array({"rating"})}}},
  };
  for (const Case& c : cases) EXPECT_EQ(EditXmpPacket(c.packet, c.job), std::nullopt) << c.what;
}

class XmpHostTest : public PluginDocumentTest {
 protected:
  // Reads the packet straight from the simulated host, so WriteXAP can be checked without relying
  // on ReadXAP. A document must be open, because the current one is dereferenced.
  static std::string DocumentPacket() { return host::App().documents.Current()->xmp; }
};

TEST_F(XmpHostTest, ADocumentWithoutAPacketAnswersAMinimalOneThatTakesTheProperties) {
  Open(R"([{"art": []}])");
  const std::string packet = ReadXAP();
  // Asserted rather than expected: the edit below needs a description to write into.
  ASSERT_NE(packet.find("<rdf:Description rdf:about=\"\""), std::string::npos) << packet;
  // These are the prefixes of the elements that the metadata properties produce, so the minimal
  // packet has to declare them.
  for (const char* prefix : {"xmlns:dc=", "xmlns:photoshop=", "xmlns:xmp=", "xmlns:xmpRights="})
    EXPECT_NE(packet.find(prefix), std::string::npos) << prefix;
  std::string error;
  // The packet just read goes back in unchanged form, proving that the minimal packet is itself
  // editable.
  ASSERT_TRUE(WriteXAP(packet, {{"metadata", {{"author", {"Ann"}}}}}, error));
  EXPECT_EQ(error, "");
  EXPECT_NE(DocumentPacket().find("<rdf:li>Ann</rdf:li>"), std::string::npos) << DocumentPacket();
  EXPECT_EQ(ReadXAP(), DocumentPacket());
}

TEST_F(XmpHostTest, AFailedEditHandsThePacketBackAndOnlyTheHostsRefusalFails) {
  // The document starts with a packet of its own, so the checks below can tell a replaced packet
  // from an untouched one.
  Open(R"([{"art": []}])", R"(, "xmp": "kept")");
  std::string error;
  // With no rdf:Description the edit is refused, yet WriteXAP still succeeds and stores these
  // exact bytes, leaving the error empty.
  const std::string unusable = "H<x:xmpmeta><rdf:RDF/></x:xmpmeta>T";
  EXPECT_TRUE(WriteXAP(unusable, {{"metadata", {{"rating", 3}}}}, error));
  EXPECT_EQ(DocumentPacket(), unusable);
  EXPECT_EQ(error, "");
  // An empty packet is handed over as a null one, which this host refuses.
  EXPECT_FALSE(WriteXAP("", {{"metadata", {{"rating", 3}}}}, error));
  EXPECT_EQ(error, kCantSetMetadata);
  // The refused call leaves the packet from the previous successful write in place.
  EXPECT_EQ(DocumentPacket(), unusable);

  // Cleared so that the message checked next can only come from the second failure.
  error.clear();
  Fail("AI Document Suite", "SetDocumentXMP");
  // This packet and job can be edited, so the failure comes from the host's call and not from the
  // edit.
  EXPECT_FALSE(WriteXAP(kHead + kElement + kTail, {{"metadata", {{"rating", 3}}}}, error));
  EXPECT_EQ(error, kCantSetMetadata);
  EXPECT_EQ(DocumentPacket(), unusable);
  Fail("AI Document Suite", "GetDocumentXMP");
  // A failed read answers an empty string, even though the document still holds a packet.
  EXPECT_EQ(ReadXAP(), "");
}

}  // namespace
