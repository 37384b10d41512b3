// Lengths in named units and the document's own lengths. A document length is a length in
// points divided by the document's scale factor. Unit names are compared exactly
// (case-sensitive); "current" names the document's ruler unit.
#pragma once

#include <string>

// From a length in the unit to a document length. An unknown unit counts as points. When the
// document's scale cannot be read (or is 0) the length comes back unchanged, whatever the unit.
double LenUnitsToPoints(double length, const std::string& unit);

// From a length in the document's ruler unit to a document length; unchanged when `convert` is
// false. A scale that cannot be read (or is 0) counts as 1.
double CurUnitsToPoints(double length, bool convert);

// From a document length to a length in the unit ("current" or "Current" for the ruler unit);
// unchanged for an unknown unit or when the document's scale cannot be read (or is 0).
double PointsToLenUnits(double length, const std::string& unit);

// The name of the document's ruler unit ("inches", "millimeters", ...); empty when it has none.
std::string GetDocumentLenUnits();

// The length in fixed-point notation with that many decimals (a fraction cut, at most
// kMaxTextWidth; -1 or below, or NaN: the unit's default, 4 for an unknown unit), a point as decimal
// separator, no unit.
std::string LenToString(double length, const std::string& unit, double decimals);
// LenToString of PointsToLenUnits.
std::string PointsToLenUnitsString(double length, const std::string& unit, double decimals);

// The document's scale factor; 1 when it cannot be read or is 0 or below.
double GetDocumentScale();
