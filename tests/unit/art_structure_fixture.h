// A document of small fixtures for the structure helpers, and a short text of the art tree
// ("a b g(c d)") to check structure against: names front-most first, group children in
// parentheses, a clipped group's mask starred.
#pragma once

#include <string>
#include <vector>

#include "art/ArtTrees.h"

#include "AIArt.h"
#include "AIGroup.h"
#include "AILayer.h"
#include "plugin_document_fixture.h"

// Gives the structure tests one document and turns its art into text. Tree writes one object and
// asks Children for what is inside, Children calls Tree for each child, and Layer starts the walk
// at a layer's group. Handles go stale when art is disposed of, so look objects up again by name
// after a change.
class ArtStructureTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    // The first layer reads "a b trio(p1 p2 p3) clip!(mask* c1) clip3!(mask3* d1 d2) pdf(inner!(m*
    // e1)) image". Tests compare the start of this text by length, so new art placed in front
    // shifts what they see.
    Open(R"([{"name": "one", "art": [
      {"type": "path", "name": "a", "rect": [0, 10, 10, 0]},
      {"type": "path", "name": "b", "rect": [5, 15, 15, 5]},
      {"type": "group", "name": "trio", "children": [
        {"type": "path", "name": "p1", "rect": [100, 10, 110, 0]},
        {"type": "path", "name": "p2", "rect": [120, 10, 130, 0]},
        {"type": "path", "name": "p3", "rect": [140, 10, 150, 0]}]},
      {"type": "group", "name": "clip", "clipped": true, "children": [
        {"type": "path", "name": "mask", "clipMask": true, "rect": [0, 50, 50, 0]},
        {"type": "path", "name": "c1", "rect": [-10, 60, 60, -10]}]},
      {"type": "group", "name": "clip3", "clipped": true, "children": [
        {"type": "path", "name": "mask3", "clipMask": true, "rect": [0, 50, 50, 0]},
        {"type": "path", "name": "d1", "rect": [0, 20, 20, 0]},
        {"type": "path", "name": "d2", "rect": [30, 20, 50, 0]}]},
      {"type": "group", "name": "pdf", "children": [
        {"type": "group", "name": "inner", "clipped": true, "children": [
          {"type": "path", "name": "m", "clipMask": true, "rect": [0, 50, 50, 0]},
          {"type": "path", "name": "e1", "rect": [0, 20, 20, 0]}]}]},
      {"type": "placed", "name": "image", "file": "x.png", "rect": [0, 10, 10, 0]}]},
      {"name": "two", "art": [{"type": "path", "name": "other", "rect": [0, 10, 10, 0]}]}])");
  }

  static std::string Tree(AIArtHandle art) {
    std::string text = Label(art);
    AIArtHandle child = nullptr;
    // An object without children, an empty group included, is written as its label alone, without
    // parentheses.
    if (sAIArt->GetArtFirstChild(art, &child) != kNoErr || child == nullptr) return text;
    int16_t type = kUnknownArt;
    sAIArt->GetArtType(art, &type);
    // Children are written for groups and compound paths; other art that has some shows its label
    // alone.
    if (type != kGroupArt && type != kCompoundPathArt) return text;
    text += '(';
    text += Children(art);
    text += ')';
    return text;
  }

  // The content of a layer group or group, front-most first.
  static std::string Children(AIArtHandle parent) {
    std::string text;
    AIArtHandle child = nullptr;
    sAIArt->GetArtFirstChild(parent, &child);
    // The call reads the current child and overwrites it with the next one; null after the last
    // ends the loop.
    for (; child != nullptr; sAIArt->GetArtSibling(child, &child)) {
      if (!text.empty()) text += ' ';
      text += Tree(child);
    }
    return text;
  }

  static std::string Layer(int index = 0) {
    AILayerHandle layer = nullptr;
    sAILayer->GetNthLayer(index, &layer);
    AIArtHandle group = nullptr;
    // The first art of a layer is the group that holds its content, so the text starts with that
    // group's children and leaves the group out.
    sAIArt->GetFirstArtOfLayer(layer, &group);
    return Children(group);
  }

  static ArtList List(const std::vector<const char*>& names) {
    ArtList arts;
    // Keeps order and repeats as given, which the grouping tests depend on.
    for (const char* name : names) arts.push_back(Named(name));
    return arts;
  }

  static bool Alive(AIArtHandle art) {
    // Starts as false, so a failed call also counts as not alive.
    bool valid = false;
    sAIArt->ValidArt(art, true, &valid);
    return valid;
  }

 private:
  static std::string Label(AIArtHandle art) {
    ai::UnicodeString name;
    bool isDefault = false;
    sAIArt->GetArtName(art, &name, &isDefault);
    // Art without a name of its own is written as "?", whatever default name the host reports.
    std::string text = isDefault ? std::string("?") : name.as_UTF8();
    int32_t attributes = 0;
    sAIArt->GetArtUserAttr(art, kArtIsClipMask, &attributes);
    if ((attributes & kArtIsClipMask) != 0) text += "*";
    bool clipped = false;
    // The call may fail for art that is not a group; then no "!" is added.
    if (sAIGroup->GetGroupClipped(art, &clipped) == kNoErr && clipped) text += "!";
    return text;
  }
};
