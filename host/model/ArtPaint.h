// The paint of art objects as colour walks see it.
#pragma once

#include "Document.h"
#include "Tree.h"
#include "model/text/Story.h"

namespace host {

// The art's own paint: a path's or compound path's, a group's, a text frame's; null for art that
// takes none.
PathStyle* OwnPaint(ArtObject& art);

// The story of a text frame that starts its thread (the frames after it show the same story),
// whose characters it paints; null for other art.
StoryObject* CharacterStory(ArtObject& art);

// Calls `visit` with the own paint (a PathStyle&) and the story whose characters it paints (a
// StoryObject&) of the top art and of every art below it, in pre-order; with a null top, of every
// art of the document, symbol definitions included. Stops when `visit` answers false; the result
// tells whether the walk ran to its end.
template <typename Visit>
bool ForEachPaint(DocumentObject& document, ArtObject* top, Visit visit) {
  auto walk = [&](ArtObject& from) {
    for (ArtObject* art = &from; art != nullptr; art = NextInPreOrder(art, &from)) {
      PathStyle* paint = OwnPaint(*art);
      if (paint != nullptr && !visit(*paint)) return false;
      StoryObject* characters = CharacterStory(*art);
      if (characters != nullptr && !visit(*characters)) return false;
    }
    return true;
  };
  if (top != nullptr) return walk(*top);
  if (!walk(document.Root())) return false;
  for (SymbolObject* symbol : document.symbols.items)
    if (symbol->definition != nullptr && !walk(*symbol->definition)) return false;
  return true;
}

// Lets one walk take a visitor for each kind: Overloaded{[](PathStyle&) {...}, [](StoryObject&) {...}}.
template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace host
