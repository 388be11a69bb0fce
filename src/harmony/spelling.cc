/*
 * Spells notes as letters with accidentals, and builds spelled scales, degree chords, names and
 * MIDI note numbers from them. The pitch arithmetic goes through kNatural and Modulo. AlterationTo
 * turns a chosen letter and a target pitch class into an accidental, so Above, NoteTransposee and
 * Gamme fix the letter first and the sharps or flats follow from it. Gamme spells a Scale from the
 * intervals of GenreDeGamme's scale kind. IntervalleDe, ParenteDe, AccordDuDegre, DegreDeLaHauteur
 * and NotesJouees then read that Scale, and ChiffreRomain and the symbol functions read
 * AccordDuDegre's chord.
 */
#include "harmony/spelling.h"

#include <cstdlib>
#include <span>

#include "harmony/modes.h"
#include "harmony/notes.h"
#include "harmony/scales.h"

namespace {

// The pitch of each natural note, C to B: the major scale on C.
constexpr const int (&kNatural)[7] = kMajorScale;

constexpr std::string_view kLetters[7] = {"C", "D", "E", "F", "G", "A", "B"};
// "ré" takes three bytes in UTF-8, so NomEcrit copies bytes, not letters.
constexpr std::string_view kSyllables[7] = {"do",  "ré", "mi", "fa",
                                            "sol", "la", "si"};

struct NaturalName {
  std::string_view name;
  int letter;
};

// The natural notes by letter and by solfege syllable ("ut", the old name
// of do, among them).
constexpr NaturalName kNaturalNames[] = {
    {"c", 0},  {"d", 1},   {"e", 2},  {"f", 3},  {"g", 4},
    {"a", 5},  {"b", 6},   {"do", 0}, {"re", 1}, {"mi", 2},
    {"fa", 3}, {"sol", 4}, {"la", 5}, {"si", 6}, {"ut", 0},
};

struct Accidental {
  std::string_view sign;  // after the natural name, as a name holds it
  int alteration;
};

// The ways a sharp or a flat is written after a note's name: signs, the
// musical signs in UTF-8, and words ("mi bemol", "fa diese", "si b").
constexpr Accidental kAccidentals[] = {
    {"#", 1},  {"\xe2\x99\xaf", 1},  {" #", 1},  {" diese", 1},
    {"b", -1}, {"\xe2\x99\xad", -1}, {" b", -1}, {" bemol", -1},
};

// An exact, case-sensitive match on the whole name. When nothing matches, `letter` is left
// untouched.
bool Natural(std::string_view name, int& letter) {
  for (const NaturalName& natural : kNaturalNames) {
    if (natural.name == name) {
      letter = natural.letter;
      return true;
    }
  }
  return false;
}

// Interval names by alteration (-2 to 2) and number (1 to 7).
// clang-format off
constexpr std::string_view kIntervalNames[5][7] = {
    {"bb1", "bb2", "bb3", "bb4", "bb5", "bb6", "bb7"},
    {"b1",  "b2",  "b3",  "b4",  "b5",  "b6",  "b7"},
    {"1",   "2",   "3",   "4",   "5",   "6",   "7"},
    {"#1",  "#2",  "#3",  "#4",  "#5",  "#6",  "#7"},
    {"##1", "##2", "##3", "##4", "##5", "##6", "##7"},
};
// clang-format on

int Modulo(int value, int base) { return ((value % base) + base) % base; }

// The alteration that brings `letter` to `pitch`, from -6 to 5.
int AlterationTo(int letter, int pitch) {
  // Counts the steps up from the letter's natural pitch, 0 to 11, and reads more than 5 as flats.
  // E to pitch 3 gives 11, hence -1 (Eb); F to pitch 11 gives 6, hence -6.
  const int up = Modulo(pitch - kNatural[letter], 12);
  return up > 5 ? up - 12 : up;
}

// A double sharp counts as two; ToniqueDe compares spellings by this sum.
int Accidentals(const Scale& scale) {
  int count = 0;
  for (int i = 0; i < scale.size; ++i)
    count += std::abs(scale.notes[i].alteration);
  return count;
}

}  // namespace

int PitchOf(Spelled note) {
  // Modulo keeps the result in 0..11: B# gives 11 + 1 = 12, hence 0.
  return Modulo(kNatural[note.letter] + note.alteration, 12);
}

Spelled Above(Spelled root, Interval interval) {
  // The letter comes from the interval number alone and wraps past B; the alteration then makes up
  // the semitones. D# and {3, 4} give letter F and pitch 3 + 4 = 7, two above F's 5, hence F##.
  const int letter = (root.letter + interval.number - 1) % 7;
  return {letter, AlterationTo(letter, PitchOf(root) + interval.semitones)};
}

bool OrthographeDuNom(std::string_view nom, Spelled& note) {
  if (Natural(nom, note.letter)) {
    note.alteration = 0;
    return true;
  }
  for (const Accidental& accidental : kAccidentals) {
    // The size test keeps a sign alone from leaving an empty name, and the rest must be a whole
    // natural name, so "sib" and "bb" are B flat. "sol #" fails on "#", because "sol " is no name,
    // and then matches " #".
    if (nom.size() > accidental.sign.size() && nom.ends_with(accidental.sign) &&
        Natural({nom.data(), nom.size() - accidental.sign.size()},
                note.letter)) {
      note.alteration = accidental.alteration;
      return true;
    }
  }
  return false;
}

bool EnSolfege(std::string_view nom) {
  for (const NaturalName& natural : kNaturalNames)
    if (natural.name.size() > 1 && nom.starts_with(natural.name)) return true;
  return false;
}

std::string_view NomDeLIntervalle(int number, int alteration) {
  // Row alteration + 2 puts -2 at row 0, so (3, -1) reads [1][2], "b3".
  return kIntervalNames[alteration + 2][number - 1];
}

Spelled NoteTransposee(Spelled note, Spelled from, Spelled to) {
  // G from C to Db: the letter is 4 + 1 - 0 = 5 (A) and the pitch 7 + 1 - 0 = 8, one below A's 9,
  // hence Ab. AlterationTo reduces the unreduced sum itself.
  const int letter = Modulo(to.letter + note.letter - from.letter, 7);
  return {letter,
          AlterationTo(letter, PitchOf(to) + PitchOf(note) - PitchOf(from))};
}

std::string_view NomEcrit(Spelled note, bool solfege, char (&out)[kNameSize]) {
  const std::string_view base =
      solfege ? kSyllables[note.letter] : kLetters[note.letter];
  std::size_t size = 0;
  // Copies bytes up to kNameSize. The returned view carries the length, so `out` gets no
  // terminating zero.
  while (size < base.size() && size < kNameSize) {
    out[size] = base[size];
    ++size;
  }
  const char sign = note.alteration > 0 ? '#' : 'b';
  // One sign per unit of alteration, also cut at kNameSize.
  for (int n = std::abs(note.alteration); n > 0 && size < kNameSize; --n)
    out[size++] = sign;
  return {out, size};
}

Scale Gamme(Spelled tonic, std::int32_t mode) {
  const ScaleKind& kind = GenreDeGamme(mode);
  const Intervals intervals(kind.intervals);
  Scale scale{};
  scale.mode = mode;
  scale.size = intervals.count;
  scale.degree_in_parent = kind.degree_in_mother;
  for (int i = 0; i < scale.size; ++i) {
    scale.numbers[i] = intervals.steps[i].number;
    scale.semitones[i] = intervals.steps[i].semitones;
    scale.notes[i] = Above(tonic, intervals.steps[i]);
  }
  return scale;
}

Spelled ToniqueDe(std::int32_t tonalite, std::int32_t mode) {
  const int pitch = Modulo(tonalite - DO, 12);
  int letter = 0;
  while (letter < 6 && kNatural[letter + 1] <= pitch) ++letter;
  const Spelled sharp = {letter, pitch - kNatural[letter]};
  if (sharp.alteration == 0) return sharp;  // a white key keeps its letter
  const Spelled flat = {letter + 1, -1};
  // The flat name must have strictly fewer accidentals, so a tie keeps the sharp one. In major, Db
  // with five flats beats C# with seven sharps.
  return Accidentals(Gamme(flat, mode)) < Accidentals(Gamme(sharp, mode))
             ? flat
             : sharp;
}

std::string_view IntervalleDe(const Scale& scale, int index) {
  // Measures the gap from the major scale's degree of the same number: 3 semitones against
  // kNatural[2] = 4 gives -1, "b3".
  const int number = scale.numbers[index] - 1;
  return NomDeLIntervalle(number + 1,
                          scale.semitones[index] - kNatural[number]);
}

Spelled ParenteDe(const Scale& scale) {
  if (scale.degree_in_parent < 0) return scale.notes[0];
  // The tonic lies on degree d of the mother scale, so the mother's tonic is (7 - d) mod 7 above
  // it. Dorian on D, with d = 1, reads notes[6], C.
  return scale.notes[Modulo(-scale.degree_in_parent, 7)];
}

DegreeChord AccordDuDegre(const Scale& scale, int index) {
  DegreeChord chord{};
  chord.index = index;
  // Semitones up to the degree `step` above, wrapping past the octave: in C major from G to F, (5
  // - 7) mod 12 = 10.
  auto above_root = [&](int step) {
    return Modulo(scale.semitones[(index + step) % 7] - scale.semitones[index],
                  12);
  };
  const int third = above_root(2);
  const int fifth = above_root(4);
  // Any third other than 4 with a fifth of 6 is diminished, and everything else not major or
  // augmented falls to minor.
  chord.triad = third == 4   ? (fifth == 8 ? Triad::kAugmented : Triad::kMajor)
                : fifth == 6 ? Triad::kDiminished
                             : Triad::kMinor;
  chord.seventh = above_root(6);
  // Takes the degree's number to be index + 1. A minor's third degree, 3 against 4, gives -1, the
  // "b" of bIII.
  chord.alteration = scale.semitones[index] - kNatural[index];
  for (int i = 0; i < 4; ++i) chord.notes[i] = scale.notes[(index + 2 * i) % 7];
  return chord;
}

std::string_view ChiffreRomain(const DegreeChord& chord,
                               char (&out)[kNameSize]) {
  constexpr std::string_view kNumerals[7] = {"I", "II", "III", "IV",
                                             "V", "VI", "VII"};
  std::size_t size = 0;
  for (int n = std::abs(chord.alteration); n > 0; --n)
    out[size++] = chord.alteration < 0 ? 'b' : '#';
  const bool lower =
      chord.triad == Triad::kMinor || chord.triad == Triad::kDiminished;
  for (char c : kNumerals[chord.index])
    out[size++] = lower ? static_cast<char>(c - 'A' + 'a') : c;
  if (chord.triad == Triad::kDiminished)
    for (char c : std::string_view("°")) out[size++] = c;
  if (chord.triad == Triad::kAugmented) out[size++] = '+';
  return {out, size};
}

std::string_view SymboleDeTriade(const DegreeChord& chord) {
  switch (chord.triad) {
    case Triad::kMajor:
      return "";
    case Triad::kMinor:
      return "m";
    case Triad::kDiminished:
      return "dim";
    case Triad::kAugmented:
      return "aug";
  }
  return "";
}

std::string_view SymboleDeSeptieme(const DegreeChord& chord) {
  // Any seventh other than 11 reads as minor, except after a diminished triad, where 9 gives
  // "dim7".
  const bool major_seventh = chord.seventh == 11;
  switch (chord.triad) {
    case Triad::kMajor:
      return major_seventh ? "maj7" : "7";
    case Triad::kMinor:
      return major_seventh ? "mMaj7" : "m7";
    case Triad::kDiminished:
      return chord.seventh == 9 ? "dim7" : "m7b5";
    case Triad::kAugmented:
      return major_seventh ? "maj7#5" : "7#5";
  }
  return "";
}

std::string_view NomSimple(std::string_view name, std::span<char> buffer) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Checked before each byte, so a name that exactly fills the buffer still fits.
    if (size == buffer.size()) return {};
    const unsigned char c = name[i];
    // A combining accent, U+0300 to U+036F, after the letter it marks.
    if ((c == 0xcc || c == 0xcd) && i + 1 < name.size()) {
      const unsigned char next = name[i + 1];
      // 0xCC leads U+0300 to U+033F and 0xCD leads U+0340 to U+036F; both bytes of such a mark are
      // dropped.
      if (next >= 0x80 && (c == 0xcc ? next <= 0xbf : next <= 0xaf)) {
        ++i;
        continue;
      }
    }
    if (c == 0xc3 && i + 1 < name.size()) {
      const unsigned char next = name[i + 1];
      // UTF-8 è, é, ê and È, É, Ê; both bytes become one 'e'.
      if ((next >= 0xa8 && next <= 0xaa) || (next >= 0x88 && next <= 0x8a)) {
        buffer[size++] = 'e';
        ++i;
        continue;
      }
    }
    if ((c >= 0xe8 && c <= 0xea) || (c >= 0xc8 && c <= 0xca)) {
      buffer[size++] = 'e';
    } else {
      // Any other byte is copied as it is, so other accents stay.
      buffer[size++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                            : static_cast<char>(c);
    }
  }
  return {buffer.data(), size};
}

int DegreDeLaHauteur(const Scale& scale, int pitch) {
  for (int i = 0; i < scale.size; ++i)
    if (PitchOf(scale.notes[i]) == pitch) return i;
  return -1;
}

PlayedNotes NotesJouees(const Scale& scale) {
  PlayedNotes played{};
  // Puts the tonic between 60 and 71.
  const int tonic = kMiddleC + PitchOf(scale.notes[0]);
  played.scale_count = scale.size + 1;
  for (int i = 0; i <= scale.size; ++i)
    played.scale[i] = tonic + (i < scale.size ? scale.semitones[i] : 12);
  // Chords by thirds: the seven-note scales alone have them.
  played.chord_count = scale.size == 7 ? 7 : 0;
  for (int i = 0; i < played.chord_count; ++i) {
    played.chords[i][0] = tonic + scale.semitones[i];
    for (int k = 1; k < 4; ++k)
      played.chords[i][k] =
          played.chords[i][0] +
          Modulo(scale.semitones[(i + 2 * k) % 7] - scale.semitones[i], 12);
  }
  return played;
}

int OctaveDe(Spelled note, int midi) {
  // B#3 at 60 gives (60 - 11 - 1) / 12 - 1 = 3; Cb5 at 71 gives (71 + 1) / 12 - 1 = 5.
  return (midi - kNatural[note.letter] - note.alteration) / 12 - 1;
}
