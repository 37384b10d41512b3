// What a document defines beside its art: swatches, symbols and named art styles. Each kind is
// kept in a ResourceList: the list allocates its objects and never moves them while the document
// is open, so a plug-in's handle is the object's address; the ordered list of live objects
// changes only through Set (Edit.h), so undo brings back the same objects.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "AICustomColor.h"
#include "Handles.h"
#include "Paint.h"

struct SwatchObject : AISwatchOpaque {
  std::string name;
  host::Color color;  // space None: the swatch paints nothing
};

// A named colour definition: four-colour, three-colour or Lab values, spot or global process.
struct CustomColorObject : AICustomColorOpaque {
  std::string name;
  AICustomColor definition;
};

// A pattern is a named paint; what it draws is not modelled.
struct PatternObject : AIPatternOpaque {
  std::string name;
};

// A colour of a gradient at a position from 0 (its start) to 1 (its end).
struct GradientStop {
  double position = 0;
  host::Color color;
};

// A linear gradient: its stops in rising position, all of one colour space (grey, RGB or CMYK).
// A gradient without stops is only a name: what it draws is not known.
struct GradientObject : AIGradientOpaque {
  std::string name;
  std::vector<GradientStop> stops;
};

struct SymbolObject : AISymbolOpaque {
  std::string name;
  // Unlisted symbols are defined but not shown in the document's symbol list; only queries
  // that ask for them see them.
  bool listed = true;
  // A detached group holding the symbol's art, front-most first; like stored art it is part of
  // the document but invisible to every art query.
  ArtObject* definition = nullptr;
};

struct ArtStyleObject : AIArtStyleOpaque {
  std::string name;
  host::PathStyle paint;  // what the style paints (the host's appearance is fill and stroke)
  // The document's basic style: a named style that the lists of styles meant for people leave out.
  bool isDefault = false;
};

namespace host {

template <typename T>
class ResourceList {
 public:
  // A new object, not yet in the list.
  T& Make(T value) { return store_.emplace_back(std::move(value)); }

  bool Contains(const T* object) const { return std::find(items.begin(), items.end(), object) != items.end(); }
  // The first live object of the name (exact, case-sensitive), or null.
  T* Find(const std::string& name) const {
    auto found = std::find_if(items.begin(), items.end(), [&](const T* object) { return object->name == name; });
    return found == items.end() ? nullptr : *found;
  }

  // The live objects in list order.
  std::vector<T*> items;

 private:
  std::deque<T> store_;
};

}  // namespace host
