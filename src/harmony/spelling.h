// Notes as musicians write them: a letter and its accidentals. A scale has one
// letter per degree, so each of its notes is spelled from the tonic's letter
// and the note's interval above the tonic, never from a table of scales.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "harmony/notes.h"

// A letter, 0 to 6 for C D E F G A B, and its accidentals: -1 a flat, 2 a
// double sharp, 0 none.
struct Spelled {
  int letter = 0;
  int alteration = 0;
};

// An interval: its number (3 for a third, 9 for a ninth) and its size in
// semitones (4 for a major third).
struct Interval {
  int number;
  int semitones;
};

// An interval as musicians name it ("b3", "#11", "13"); false for none.
constexpr bool IntervalleDuNom(std::string_view nom, Interval& interval) {
  int alteration = 0;
  while (!nom.empty() && (nom.front() == 'b' || nom.front() == '#')) {
    alteration += nom.front() == '#' ? 1 : -1;
    nom.remove_prefix(1);
  }
  int number = 0;
  for (char c : nom) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
    if (number > 13) return false;
  }
  if (number < 1) return false;
  interval = {number, kMajorScale[(number - 1) % 7] + 12 * ((number - 1) / 7) +
                          alteration};
  return true;
}

// A chord's intervals above its root, read once from their names ("1 3 5 7").
struct Intervals {
  Interval steps[7] = {};
  int count = 0;

  constexpr explicit Intervals(std::string_view names) {
    while (!names.empty() && count < 7) {
      std::size_t blank = 0;
      while (blank < names.size() && names[blank] != ' ') ++blank;
      Interval interval{1, 0};
      IntervalleDuNom({names.data(), blank}, interval);
      steps[count++] = interval;
      names.remove_prefix(blank == names.size() ? blank : blank + 1);
    }
  }
};

// The pitch class of a spelled note, 0 (C) to 11 (B).
int PitchOf(Spelled note);

// The note `interval` above `root`, its letter counted from the root's.
Spelled Above(Spelled root, Interval interval);

// A name as the name tables hold it: lower case, "é" (and è, ê, in UTF-8 or
// in Latin-1 and its Windows code page) as "e", combining accents (U+0300 to
// U+036F after a letter) dropped; written to `buffer`. Empty for a name
// longer than `buffer`, which no table holds.
std::string_view NomSimple(std::string_view name, std::span<char> buffer);

// The spelling of a note name as the command line takes it (lower case,
// without accents: "c", "f#", "bb", "do", "sib"); false for none.
bool OrthographeDuNom(std::string_view nom, Spelled& note);

// Whether a name that OrthographeDuNom reads is a solfege one ("sol#", "re").
bool EnSolfege(std::string_view nom);

// An interval's name against the major scale's: number 1 to 7, alteration
// -2 to 2 ("b3", "#4", "bb7").
std::string_view NomDeLIntervalle(int number, int alteration);

// `note` moved as `from` moves to `to`: the same interval above it, its
// letter counted as much further ("G", from C to D, is "A"; from C to Db,
// "Ab").
Spelled NoteTransposee(Spelled note, Spelled from, Spelled to);

// A note's name, in letters ("F#", "Bbb") or in solfege ("fa#", "ré", in
// UTF-8), into `out`, which it returns; at most kNameSize bytes (room for a
// numeral too).
inline constexpr std::size_t kNameSize = 8;
std::string_view NomEcrit(Spelled note, bool solfege, char (&out)[kNameSize]);

// A scale, spelled: its notes from the tonic (five, six or seven), the
// interval number and the size in semitones of each above the tonic, and,
// for a seven-note scale of a family, the degree of the family's mother scale
// (the parent major key for the menus' modes) on which the tonic lies (0 for
// the first); -1 for the pentatonics and the blues.
struct Scale {
  std::int32_t mode;  // the scale's number (scales.h): 1 to 7 the menus'
  int size;
  Spelled notes[7];
  int numbers[7];
  int semitones[7];
  int degree_in_parent;
};

// The scale number `mode` (1 to kScaleCount) on `tonic`: one letter a
// degree for the seven-note scales, each note spelled by its interval from
// the tonic.
Scale Gamme(Spelled tonic, std::int32_t mode);

// The tonic of `tonalite` (1 to 12) in scale `mode`: a white key's letter, or
// of the two names of a black key the one whose scale has fewer accidentals,
// the sharp one on a tie.
Spelled ToniqueDe(std::int32_t tonalite, std::int32_t mode);

// The interval of degree `index` (0 to size - 1) above the tonic, against the
// major scale's: "1", "b3", "#4", "bb7".
std::string_view IntervalleDe(const Scale& scale, int index);

// The parent major key's tonic (for a menu mode) or the mother scale's (for
// the other seven-note scales of a family), spelled within the scale; the
// tonic itself for the pentatonics and the blues.
Spelled ParenteDe(const Scale& scale);

// The chord of thirds on degree `index` (0 to 6) of a scale: its triad, its
// seventh chord and their notes (root, third, fifth, seventh).
enum class Triad { kMajor, kMinor, kDiminished, kAugmented };
struct DegreeChord {
  int index;
  Triad triad;
  int seventh;     // semitones from the root up to the seventh
  int alteration;  // the degree's root against the major scale's: -1, 0, 1
  Spelled notes[4];
};
// REQUIRES: a seven-note scale.
DegreeChord AccordDuDegre(const Scale& scale, int index);

// The Roman numeral of a degree chord: upper case for a major triad, lower
// case for a minor or diminished one, with "°" (UTF-8) after a diminished
// one and "+" after an augmented one, and "b" or "#" in front where the
// degree lies below or above the major scale's: "bIII", "vi°", "#iv°".
std::string_view ChiffreRomain(const DegreeChord& chord,
                               char (&out)[kNameSize]);

// The symbols that follow the root's name: "", "m", "dim" or "aug" for the
// triad; "maj7", "7", "m7", "m7b5" and the like for the seventh chord.
std::string_view SymboleDeTriade(const DegreeChord& chord);
std::string_view SymboleDeSeptieme(const DegreeChord& chord);

// The degree (0 to 6) of the scale whose note has pitch class `pitch` (0 for
// C to 11 for B); -1 when the scale has none.
int DegreDeLaHauteur(const Scale& scale, int pitch);

// The notes that the MIDI file and the score play, as MIDI note numbers (60
// is middle C): the scale up from its tonic, in the octave that starts at
// middle C, to its octave; then, for a seven-note scale, each degree's
// seventh chord, root, third, fifth and seventh, built up from its root as
// it lies in the scale.
inline constexpr int kMiddleC = 60;
struct PlayedNotes {
  int scale[8];
  int scale_count;  // the scale's notes and its octave
  int chords[7][4];
  int chord_count;  // 7, or 0 for a scale of five or six notes
};
PlayedNotes NotesJouees(const Scale& scale);

// The octave, as scores number them (middle C starts octave 4), of `note`
// spelled so that it sounds as MIDI note `midi`: B#3 sounds as C4, Cb5 as B4.
int OctaveDe(Spelled note, int midi);
