// Lookups over the current document's layers and artboards: a layer by number or title, the
// content group of a layer, the top-level art of all layers, an artboard by name, and the
// paint-order value of a location name. Every host error counts as not found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ArtTrees.h"

// Every layer and sublayer in pre-order (a layer, its sublayers, the next layer); a host error
// ends the list where it stands.
std::vector<AILayerHandle> LayersInPreOrder();
// The layer at the number (from 1, layers in pre-order: a layer, its sublayers, the next
// layer); when there is none at that number, the first layer of the title; else null.
AILayerHandle GetLayer(int number, const std::string& title);
// The layer at the number in pre-order, without the title fall-back; null below 1.
AILayerHandle GetLayerByPaintOrder(int number);

// The layer's content group; null for a null layer or on a host error.
AIArtHandle GetLayerArt(AILayerHandle layer);
AIArtHandle GetFirstLayerArt();
// The bottom top-level layer; null without layers or on a host error.
AILayerHandle GetLastLayer();
// Whether the layer is the one whose content holds the art directly (a sublayer's art lies on
// the sublayer); false on a host error.
bool LiesOnLayer(AIArtHandle art, AILayerHandle layer);

// "above" 1, "below" 2, "insideOnTop" 3, "insideOnBottom" 4, "aboveAll" 5, "belowAll" 6
// (exact, case-sensitive); any other text 0, the host's default placement.
int16_t GetNumLocation(const std::string& location);

// The 0-based index of the first artboard of the name (byte for byte), or -1.
int GetArtboardNumber(const std::string& name);

// The objects directly inside the layers' and sublayers' content groups, sublayer groups
// themselves excluded; handle order.
ArtSet GetTopObjects();
