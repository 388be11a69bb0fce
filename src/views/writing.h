// What the views of a scale share: writing names, symbols and padding through
// the console layer, and each view's writer. For the views' own files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harmony/description.h"
#include "harmony/spelling.h"

// Texts in UTF-8, which the console writes for the locale (WriteText); the
// report alone keeps its own form (report.h).

// The columns that `text`, UTF-8, takes on the screen: one a character.
std::size_t Columns(std::string_view text);

// Writes blanks up to `width` columns after `written`.
void Pad(std::size_t written, std::size_t width);

// Writes a note's name; returns its width on the screen.
std::size_t WriteName(Spelled note, bool solfege);

// Writes a chord symbol, its root's name and then `symbol`; returns its width.
std::size_t WriteSymbol(Spelled root, std::string_view symbol, bool solfege);

// Writes `count` notes' names, a blank between two, and a line feed.
void WriteNotes(const Spelled* notes, int count, bool solfege);

// The mode's French name, as the views give it.
std::string_view FrenchModeName(std::int32_t mode);

// The views, one a function, in the files that bear their names.
void WriteScale(const Description& d, bool solfege);      // text.cc
void WriteDegrees(const Description& d, bool solfege);    // text.cc
void WriteChords(const Description& d, bool solfege);     // text.cc
void WriteKeyboard(const Description& d, bool solfege);   // drawings.cc
void WriteFretboard(const Description& d, bool solfege);  // drawings.cc
void WriteJson(const Description& d);                     // json.cc
