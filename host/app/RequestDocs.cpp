/*
 * Turns the Markdown page into a list of requests in one pass over its lines, followed by a pass
 * over the sections found. PageReader remembers where it is (code block, introduction, table
 * header, key column, open paragraph) and files keys and text under the newest section. Links
 * between sections are resolved at the end, as a section can link to a later one. The embedded
 * page is parsed at the first lookup and the result kept for the life of the program, so pointers
 * to its requests stay valid.
 */
#include "RequestDocs.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace host {

// docs/requests.md as the build embedded it (EmbedText.cmake).
extern const char kRequestsPage[];

namespace {

// The lines are views into the page, not copies. A newline at the end adds no empty last line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// Every `name` in backquotes whose text is a name (no blanks, quotes or punctuation).
std::vector<std::string> QuotedNames(std::string_view text) {
  std::vector<std::string> names;
  size_t open = text.find('`');
  while (open != std::string_view::npos) {
    const size_t close = text.find('`', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (!inside.empty() && std::all_of(inside.begin(), inside.end(), IsNameCharacter)) names.emplace_back(inside);
    // Goes on behind the closing quote, or the text between two names would be read as quoted.
    open = text.find('`', close + 1);
  }
  return names;
}

// The anchors of the links "[text](#anchor)" of a line.
std::vector<std::string> LinkedAnchors(std::string_view line) {
  std::vector<std::string> anchors;
  size_t at = line.find("](#");
  while (at != std::string_view::npos) {
    const size_t end = line.find(')', at);
    if (end == std::string_view::npos) break;
    // The match begins at the "]", so the anchor starts three characters on:
    // "[duplicate](#duplicate)" gives "duplicate".
    anchors.emplace_back(line.substr(at + 3, end - at - 3));
    at = line.find("](#", end);
  }
  return anchors;
}

// A heading's anchor as the page's links write it: lower case, blanks as "-", other punctuation
// dropped.
std::string Anchor(std::string_view title) {
  // "Set tags (all)" gives "set-tags-all".
  std::string anchor;
  for (char c : title) {
    if (c == ' ') anchor += '-';
    else if (IsNameCharacter(c)) anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return anchor;
}

// The cells of a table row; "\|" inside a cell is no border.
std::vector<std::string_view> Cells(std::string_view row) {
  // Cells keep their blanks, and text behind the last border is dropped: "| key | type |" gives "
  // key " and " type ".
  std::vector<std::string_view> cells;
  size_t start = 1;  // after the leading "|"
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i] != '|' || row[i - 1] == '\\') continue;
    cells.push_back(row.substr(start, i - start));
    start = i + 1;
  }
  return cells;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The column of a table header that names keys, or npos.
size_t KeyColumn(std::string_view header) {
  const std::vector<std::string_view> cells = Cells(header);
  for (size_t i = 0; i < cells.size(); ++i) {
    const std::string_view name = Trimmed(cells[i]);
    if (name == "key" || name == "keys" || name == "field") return i;
  }
  return std::string_view::npos;
}

bool IsRequestTitle(std::string_view title) {
  return !title.empty() && std::islower(static_cast<unsigned char>(title.front())) &&
         std::all_of(title.begin(), title.end(), IsNameCharacter);
}

// The text as read: "[text](#anchor)" as its text, without backquotes and emphasis.
std::string PlainText(std::string_view markdown) {
  std::string plain;
  for (size_t i = 0; i < markdown.size(); ++i) {
    const char c = markdown[i];
    if (c == '`' || c == '*' || c == '[') continue;
    if (c == ']' && markdown.substr(i).starts_with("](")) {
      // Jumps to the ")", and the loop's ++i goes on behind it. Without a ")" find gives npos, and
      // the minimum ends the loop at the last character.
      i = std::min(markdown.find(')', i), markdown.size() - 1);
      continue;
    }
    plain += c;
  }
  return plain;
}

// A paragraph's first sentence up to its first colon or semicolon outside brackets: a line of a
// listing.
std::string Summary(std::string_view paragraph) {
  std::string plain = PlainText(paragraph);
  int depth = 0;
  // The mark must have a blank behind it, so "1.5" doesn't end the text. "Sets tags (a; b) on art;
  // more." gives "Sets tags (a; b) on art.", as the first semicolon is at depth 1.
  for (size_t i = 0; i + 1 < plain.size(); ++i) {
    if (plain[i] == '(') ++depth;
    else if (plain[i] == ')') --depth;
    else if (depth == 0 && plain[i + 1] == ' ' && std::string_view(".:;").find(plain[i]) != std::string_view::npos)
      return plain.substr(0, i) + ".";
  }
  return plain;
}

// One level-3 section (a request or another) while the page is read.
struct Section {
  std::string anchor;
  bool request = false;
  // Keys are gathered for sections that are no requests too, since a "Keys:" paragraph may link to
  // them.
  DocumentedRequest documented;
  std::vector<std::string> inheritedAnchors;  // from "Keys:" paragraphs
  std::string paragraph;                      // the first paragraph, while it is read
  bool paragraphDone = false;
};

class PageReader {
 public:
  std::vector<DocumentedRequest> Read(std::string_view page) {
    for (std::string_view line : Lines(page)) ReadLine(line);
    FinishParagraph();
    return Resolved();
  }

 private:
  void ReadLine(std::string_view line) {
    // Flipped before the test below, so that headings and tables inside a code block are passed
    // over; the closing fence itself is caught by the second condition.
    if (line.starts_with("```")) inCode_ = !inCode_;
    if (inCode_ || line.starts_with("```")) {
      FinishParagraph();
      return;
    }
    if (line.starts_with("## ")) return StartPart();
    if (line.starts_with("### ")) return StartSection(line.substr(4));
    if (line.starts_with("|")) return ReadTableRow(line);
    // A line that gets this far is no table row and ends the table, so the next row is taken as a
    // header.
    keyColumn_ = std::string_view::npos;
    tableHeader_ = true;
    if (Trimmed(line).empty()) return FinishParagraph();
    if (sections_.empty() || inPartIntroduction_) return;
    Section& section = sections_.back();
    if (line.starts_with("Keys:")) inKeysParagraph_ = true;
    // Stays set until the paragraph ends, so names and links on its further lines count too.
    if (inKeysParagraph_) {
      for (std::string& name : QuotedNames(line)) section.documented.keys.insert(std::move(name));
      for (std::string& anchor : LinkedAnchors(line)) section.inheritedAnchors.push_back(std::move(anchor));
    }
    if (section.paragraphDone || line.starts_with("<!--")) return;
    if (!section.paragraph.empty()) section.paragraph += ' ';
    section.paragraph += Trimmed(line);
  }

  void StartPart() {
    FinishParagraph();
    partKeys_.clear();
    inPartIntroduction_ = true;
  }

  void StartSection(std::string_view title) {
    FinishParagraph();
    inPartIntroduction_ = false;
    Section section;
    section.anchor = Anchor(title);
    section.request = IsRequestTitle(title);
    section.documented.name = title;
    // The keys are copied when the heading is met, so the introduction's tables must have been
    // read by then. A section that is no request gets none of them.
    if (section.request) section.documented.keys = partKeys_;
    sections_.push_back(std::move(section));
  }

  void ReadTableRow(std::string_view row) {
    FinishParagraph();
    if (tableHeader_) {
      keyColumn_ = KeyColumn(row);
      tableHeader_ = false;
      return;
    }
    if (keyColumn_ == std::string_view::npos) return;
    const std::vector<std::string_view> cells = Cells(row);
    // Passes over rows too short for the key column and the line of dashes under the header.
    if (keyColumn_ >= cells.size() || cells[keyColumn_].starts_with("---")) return;
    for (std::string& name : QuotedNames(cells[keyColumn_])) AddKey(std::move(name));
  }

  void AddKey(std::string name) {
    if (inPartIntroduction_) {
      partKeys_.insert(name);
      return;
    }
    if (!sections_.empty()) sections_.back().documented.keys.insert(std::move(name));
  }

  void FinishParagraph() {
    inKeysParagraph_ = false;
    if (sections_.empty() || inPartIntroduction_) return;
    Section& section = sections_.back();
    // Blank lines ahead of the first paragraph don't close it, as nothing has been gathered yet.
    if (!section.paragraph.empty()) section.paragraphDone = true;
  }

  // The requests with the keys of the sections their "Keys:" paragraphs link to.
  std::vector<DocumentedRequest> Resolved() {
    std::map<std::string, const Section*> byAnchor;
    // The pointers into sections_ hold because it no longer grows. Of two sections with the same
    // anchor the first is found.
    for (const Section& section : sections_) byAnchor.emplace(section.anchor, &section);
    std::vector<DocumentedRequest> requests;
    for (const Section& section : sections_) {
      if (!section.request) continue;
      DocumentedRequest request = section.documented;
      request.summary = Summary(section.paragraph);
      // Links are followed one step: the linked section gives the keys it holds itself, not those
      // it inherits. The insertions go to a copy, so the order of the requests doesn't matter.
      for (const std::string& anchor : section.inheritedAnchors) {
        const auto found = byAnchor.find(anchor);
        if (found != byAnchor.end())
          request.keys.insert(found->second->documented.keys.begin(), found->second->documented.keys.end());
      }
      requests.push_back(std::move(request));
    }
    return requests;
  }

  std::vector<Section> sections_;
  std::set<std::string> partKeys_;
  bool inPartIntroduction_ = false;
  bool inCode_ = false;
  bool inKeysParagraph_ = false;
  bool tableHeader_ = true;
  size_t keyColumn_ = std::string_view::npos;
};

}  // namespace

std::vector<DocumentedRequest> ParseRequestDocs(std::string_view page) { return PageReader().Read(page); }

const std::vector<DocumentedRequest>& DocumentedRequests() {
  static const std::vector<DocumentedRequest> requests = ParseRequestDocs(kRequestsPage);
  return requests;
}

const DocumentedRequest* FindDocumentedRequest(std::string_view name) {
  const auto& requests = DocumentedRequests();
  const auto found = std::find_if(requests.begin(), requests.end(),
                                  [name](const DocumentedRequest& request) { return request.name == name; });
  return found == requests.end() ? nullptr : &*found;
}

}  // namespace host
