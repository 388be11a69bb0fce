// A scale as sheet music: a MusicXML document that score editors open
// (MuseScore, LilyPond's musicxml2ly, Finale, Sibelius, Dorico, music21),
// its notes spelled as --gamme spells them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "harmony/description.h"

// The largest document ScoreDocument writes (a seven-note scale).
inline constexpr std::size_t kScoreSize = 24 * 1024;

// A MusicXML 3.1 score-partwise document, UTF-8: one piano part, treble
// clef, 4/4, the scale's name as its title; the key signature of the parent
// major key for the menus' modes, of the natural minor on the mother scale's
// tonic for the harmonic and melodic families, of the major or the natural
// minor on the tonic for the pentatonics and the blues, and none where that
// key would need more than seven sharps or flats; the scale up from its
// tonic to its octave in quarter notes, then, for a seven-note scale, each
// degree's seventh chord as a whole note with its chord symbol and its Roman
// numeral as a lyric, as --degres writes them; a final barline. The pitches
// are those of the MIDI file (NotesJouees). Returns the document's size, 0
// for one that would not fit (none does: check-score writes every scale).
std::size_t ScoreDocument(const Description& d,
                          std::span<char, kScoreSize> out);

// `text` with what XML text and attribute values need escaped (& < > " ')
// as entities, appended to `out` at `used`; false when it does not fit.
bool AppendEscaped(std::string_view text, std::span<char> out,
                   std::size_t& used);
