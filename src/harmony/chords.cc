#include "harmony/chords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "harmony/modes.h"
#include "harmony/notes.h"

namespace {

// The chords offered on each degree of a major key, in printing order.
// clang-format off
constexpr std::string_view kDegree1[] = {
    " majeur.\n",
    " majeur 7th.\n",
    " majeur 9th.\n",
    " fifth.\n",
    " fifth 9th.\n",
    " suspended 2.\n",
    " suspended 4.\n",
    " ADVANCED 6.\n",
    " ADVANCED 6add9.\n",
    " ADVANCED 6sus4.\n",
    " ADVANCED add9.\n",
    " ADVANCED Maj11.\n",
    " ADVANCED Maj13.\n",
    " ADVANCED Maj7add13.\n",
    " ADVANCED Maj9sus4.\n",
};

constexpr std::string_view kDegree2[] = {
    " mineur.\n",
    " mineur 7th.\n",
    " mineur 9th.\n",
    " fifth.\n",
    " fifth 9th.\n",
    " suspended 2.\n",
    " suspended 4.\n",
    " ADVANCED 6sus4.\n",
    " ADVANCED 7sus4.\n",
    " ADVANCED 9sus4.\n",
    " ADVANCED m11.\n",
    " ADVANCED m13.\n",
    " ADVANCED m6.\n",
    " ADVANCED m6add9.\n",
    " ADVANCED m7add11.\n",
    " ADVANCED m7add13.\n",
    " ADVANCED madd9.\n",
};

constexpr std::string_view kDegree3[] = {
    " mineur.\n",
    " mineur 7th.\n",
    " fifth.\n",
    " suspended 4.\n",
    " ADVANCED 7sus4.\n",
    " ADVANCED augsus4.\n",
    " ADVANCED m7add11.\n",
    " ADVANCED m7b9.\n",
};

constexpr std::string_view kDegree4[] = {
    " majeur.\n",
    " majeur 7th.\n",
    " majeur 9th.\n",
    " fifth.\n",
    " fifth 9th.\n",
    " suspended 2.\n",
    " ADVANCED 6.\n",
    " ADVANCED 6add9.\n",
    " ADVANCED add9.\n",
    " ADVANCED Maj13.\n",
    " ADVANCED Maj7#11.\n",
    " ADVANCED Maj7add13.\n",
    " ADVANCED Maj7b5.\n",
    " ADVANCED Maj9#11.\n",
    " ADVANCED MajB5.\n",
};

constexpr std::string_view kDegree5[] = {
    " majeur.\n",
    " fifth.\n",
    " fifth 9th.\n",
    " suspended 2.\n",
    " suspended 4.\n",
    " ADVANCED 11.\n",
    " ADVANCED 13.\n",
    " ADVANCED 6.\n",
    " ADVANCED 6add9.\n",
    " ADVANCED 6sus4.\n",
    " ADVANCED 7.\n",
    " ADVANCED 7add11.\n",
    " ADVANCED 7add13.\n",
    " ADVANCED 7sus4.\n",
    " ADVANCED 9.\n",
    " ADVANCED 9b13.\n",
    " ADVANCED 9sus4.\n",
    " ADVANCED add9.\n",
};

constexpr std::string_view kDegree6[] = {
    " mineur.\n",
    " mineur 7th.\n",
    " mineur 9th.\n",
    " fifth.\n",
    " fifth 9th.\n",
    " suspended 2.\n",
    " suspended 4.\n",
    " ADVANCED 7sus4.\n",
    " ADVANCED 9sus4.\n",
    " ADVANCED augsus4.\n",
    " ADVANCED m11.\n",
    " ADVANCED m13.\n",
    " ADVANCED m7add11.\n",
    " ADVANCED madd9.\n",
};

constexpr std::string_view kDegree7[] = {
    " diminu\x82.\n",
    " ADVANCED augsus4.\n",
    " ADVANCED m7b5.\n",
};

// clang-format on

// The meaning of each catalogue text. Where a text could be read two ways,
// the common reading: an 11th chord is the whole stack of thirds up to the
// 11th; a 13th leaves out the 11th when its third is major (it would clash)
// and keeps it on a minor third; "augsus4" is a suspended fourth with a raised
// fifth; "MajB5" is a major triad with a lowered fifth; "fifth 9th" is a
// power chord with an added ninth.
// clang-format off
constexpr Formula kFormulas[] = {
    {" majeur.\n",             "",          "1 3 5"},
    {" majeur 7th.\n",         "maj7",      "1 3 5 7"},
    {" majeur 9th.\n",         "maj9",      "1 3 5 7 9"},
    {" fifth.\n",              "5",         "1 5"},
    {" fifth 9th.\n",          "5add9",     "1 5 9"},
    {" suspended 2.\n",        "sus2",      "1 2 5"},
    {" suspended 4.\n",        "sus4",      "1 4 5"},
    {" ADVANCED 6.\n",         "6",         "1 3 5 6"},
    {" ADVANCED 6add9.\n",     "6add9",     "1 3 5 6 9"},
    {" ADVANCED 6sus4.\n",     "6sus4",     "1 4 5 6"},
    {" ADVANCED add9.\n",      "add9",      "1 3 5 9"},
    {" ADVANCED Maj11.\n",     "maj11",     "1 3 5 7 9 11"},
    {" ADVANCED Maj13.\n",     "maj13",     "1 3 5 7 9 13"},
    {" ADVANCED Maj7add13.\n", "maj7add13", "1 3 5 7 13"},
    {" ADVANCED Maj9sus4.\n",  "maj9sus4",  "1 4 5 7 9"},
    {" mineur.\n",             "m",         "1 b3 5"},
    {" mineur 7th.\n",         "m7",        "1 b3 5 b7"},
    {" mineur 9th.\n",         "m9",        "1 b3 5 b7 9"},
    {" ADVANCED 7sus4.\n",     "7sus4",     "1 4 5 b7"},
    {" ADVANCED 9sus4.\n",     "9sus4",     "1 4 5 b7 9"},
    {" ADVANCED m11.\n",       "m11",       "1 b3 5 b7 9 11"},
    {" ADVANCED m13.\n",       "m13",       "1 b3 5 b7 9 11 13"},
    {" ADVANCED m6.\n",        "m6",        "1 b3 5 6"},
    {" ADVANCED m6add9.\n",    "m6add9",    "1 b3 5 6 9"},
    {" ADVANCED m7add11.\n",   "m7add11",   "1 b3 5 b7 11"},
    {" ADVANCED m7add13.\n",   "m7add13",   "1 b3 5 b7 13"},
    {" ADVANCED madd9.\n",     "madd9",     "1 b3 5 9"},
    {" ADVANCED augsus4.\n",   "sus4#5",    "1 4 #5"},
    {" ADVANCED m7b9.\n",      "m7b9",      "1 b3 5 b7 b9"},
    {" ADVANCED Maj7#11.\n",   "maj7#11",   "1 3 5 7 #11"},
    {" ADVANCED Maj7b5.\n",    "maj7b5",    "1 3 b5 7"},
    {" ADVANCED Maj9#11.\n",   "maj9#11",   "1 3 5 7 9 #11"},
    {" ADVANCED MajB5.\n",     "(b5)",      "1 3 b5"},
    {" ADVANCED 11.\n",        "11",        "1 3 5 b7 9 11"},
    {" ADVANCED 13.\n",        "13",        "1 3 5 b7 9 13"},
    {" ADVANCED 7.\n",         "7",         "1 3 5 b7"},
    {" ADVANCED 7add11.\n",    "7add11",    "1 3 5 b7 11"},
    {" ADVANCED 7add13.\n",    "7add13",    "1 3 5 b7 13"},
    {" ADVANCED 9.\n",         "9",         "1 3 5 b7 9"},
    {" ADVANCED 9b13.\n",      "9b13",      "1 3 5 b7 9 b13"},
    {" diminu\x82.\n",         "dim",       "1 b3 b5"},
    {" ADVANCED m7b5.\n",      "m7b5",      "1 b3 b5 b7"},
};
// clang-format on

// Other ways of writing the symbols, each chord's beside it, and chords that
// the catalogue does not have but a chart may.
// clang-format off
struct OtherSymbols {
  Intervals steps;  // read once, from the names
  std::array<std::string_view, 6> symbols;

  constexpr OtherSymbols(std::string_view intervals,
                         std::array<std::string_view, 6> symbols)
      : steps(intervals), symbols(symbols) {}
};

constexpr OtherSymbols kOtherSymbols[] = {
    {"1 3 5",       {"M", "maj"}},
    {"1 b3 5",      {"min", "-"}},
    {"1 3 5 7",     {"M7", "7M", "Maj7", "ma7", "\xce\x94", "\xce\x94" "7"}},  // Δ, Δ7
    {"1 3 5 7 9",   {"M9"}},
    {"1 b3 5 b7",   {"min7", "-7"}},
    {"1 b3 b5 b7",  {"\xc3\xb8", "\xc3\xb8" "7", "-7b5", "min7b5"}},  // ø, ø7
    {"1 b3 b5",     {"\xc2\xb0", "o"}},                              // °
    {"1 b3 b5 bb7", {"dim7", "\xc2\xb0" "7"}},                       // °7
    {"1 4 5",       {"sus"}},
    {"1 3 #5",      {"aug", "+"}},
    {"1 3 5 6 9",   {"6/9", "69"}},
    {"1 b3 5 7",    {"mM7", "m(maj7)"}},
    {"1 2 3 5",     {"add2"}},
};
// clang-format on

struct DegreeGroup {
  std::span<const std::string_view> suffixes;
};

// Group n lies on degree n of the major scale, kMajorScale[n - 1] above it.
constexpr DegreeGroup kCatalogue[] = {
    {kDegree1}, {kDegree2}, {kDegree3}, {kDegree4},
    {kDegree5}, {kDegree6}, {kDegree7},
};
static_assert(std::size(kCatalogue) == std::size(kMajorScale));
static_assert(std::size(kFormulas) == kFormulaCount);

constexpr std::string_view kLineStart = "Un accord de ";
constexpr std::size_t kFieldSize = 3;  // the note-name field, at most

static_assert(
    [] {
      std::size_t size = 1;
      for (const DegreeGroup& group : kCatalogue) {
        for (std::string_view suffix : group.suffixes)
          size += kLineStart.size() + kFieldSize + suffix.size();
        size += 1;
      }
      return size;
    }() <= kListingSize,
    "the longest listing fits");

void Append(char*& to, std::string_view text) {
  if (text.empty()) return;  // a root with no name: no bytes, maybe no data
  std::memcpy(to, text.data(), text.size());
  to += text.size();
}

// The pitches of `intervals` built on `root` (0 to 11).
unsigned PitchesOf(const Intervals& intervals, int root) {
  unsigned pitches = 0;
  for (int i = 0; i < intervals.count; ++i)
    pitches |= 1u << ((root + intervals.steps[i].semitones) % 12);
  return pitches;
}

}  // namespace

std::span<const std::string_view> TextesDuGroupe(int group) {
  return kCatalogue[group - 1].suffixes;
}

std::span<const Formula, kFormulaCount> LesFormules() { return kFormulas; }

const Formula& FormuleDe(std::string_view text) {
  for (const Formula& formula : kFormulas)
    if (formula.text == text) return formula;
  return kFormulas[0];  // not reached: the tests hold every text to one
}

int NotesDeLaFormule(const Formula& formula, Spelled root,
                     Spelled (&notes)[7]) {
  for (int i = 0; i < formula.steps.count; ++i)
    notes[i] = Above(root, formula.steps.steps[i]);
  return formula.steps.count;
}

std::size_t ListeDesAccords(std::int32_t parente,
                            std::span<char, kListingSize> out) {
  char* to = out.data();
  for (int group = 0; group < kGroups; ++group) {
    const std::string_view name =
        NomDeNote(NoteAuDessus(parente, kMajorScale[group]));
    for (std::string_view suffix : kCatalogue[group].suffixes) {
      Append(to, kLineStart);
      Append(to, name);
      Append(to, suffix);
    }
    *to++ = '\n';
  }
  *to++ = '\n';
  return to - out.data();
}

namespace {

// Semitones above the root as a set, bit n for n semitones.
constexpr unsigned Bit(int semitones) { return 1u << (semitones % 12); }

// Takes `prefix` off the front of `text` if it is there.
bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a mark of a major seventh (M, maj, Maj, Δ) off the front of `text`.
bool TakeMajorMark(std::string_view& text) {
  return Take(text, "Maj") || Take(text, "maj") || Take(text, "M") ||
         Take(text, "\xce\x94");
}

// A chord's quality, as the first mark of its symbol gives it.
enum class Quality {
  kMajor,      // no mark
  kMajorMark,  // M, maj, Maj, MAJ, ma or Δ: a major triad, a major seventh
  kMinor,
  kDiminished,
  kAugmented,
  kHalfDiminished,
};

// Takes the quality mark (m, min, mi, -, M, maj, Maj, ma, Δ, dim, °, o, aug,
// +, ø) off the front of `symbol`.
Quality TakeQuality(std::string_view& symbol) {
  if (Take(symbol, "MAJ") || TakeMajorMark(symbol) || Take(symbol, "ma"))
    return Quality::kMajorMark;
  if (Take(symbol, "min") || Take(symbol, "mi") || Take(symbol, "m") ||
      Take(symbol, "-"))
    return Quality::kMinor;
  if (Take(symbol, "dim") || Take(symbol, "\xc2\xb0") || Take(symbol, "o"))
    return Quality::kDiminished;
  if (Take(symbol, "aug") || Take(symbol, "+")) return Quality::kAugmented;
  if (Take(symbol, "\xc3\xb8")) return Quality::kHalfDiminished;
  return Quality::kMajor;
}

// What a suspension, an addition or an alteration after the number does to
// the notes above the root, longer marks before those they begin with
// ("sus4" and "sus2" before "sus"): the notes it takes away, those it adds.
struct Modifier {
  std::string_view mark;
  unsigned removes;
  unsigned adds;
};
constexpr unsigned kThirds = Bit(3) | Bit(4);
// clang-format off
constexpr Modifier kModifiers[] = {
    {"sus4", kThirds, Bit(5)},  {"sus2", kThirds, Bit(2)},
    {"sus", kThirds, Bit(5)},
    {"add9", 0, Bit(2)},        {"add2", 0, Bit(2)},
    {"add11", 0, Bit(5)},       {"add4", 0, Bit(5)},
    {"add13", 0, Bit(9)},       {"add6", 0, Bit(9)},
    {"b5", Bit(7), Bit(6)},     {"#5", Bit(7), Bit(8)},
    {"b9", Bit(2), Bit(1)},     {"#9", Bit(2), Bit(3)},
    {"#11", Bit(5), Bit(6)},    {"b13", Bit(9), Bit(8)},
};
// clang-format on

// Reads a chord symbol as chord books write it, piece by piece: a quality, a
// number (5, 6, 69, 6/9, 7, 9, 11, 13), a major seventh after it (M, maj, Δ:
// "m7M", "mMaj7"), then suspensions, additions and alterations (sus, sus2,
// sus4, add2, add9, add11, add13, b5, #5, b9, #9, #11, b13), with or without
// parentheses. The notes above the root, as a set; false for anything else.
bool ReadSymbol(std::string_view symbol, unsigned& above) {
  char plain[32];
  std::size_t size = 0;
  for (char c : symbol) {
    if (c == '(' || c == ')' || c == ',') continue;
    if (size == sizeof plain) return false;
    plain[size++] = c;
  }
  std::string_view rest(plain, size);
  Quality quality = TakeQuality(rest);
  bool major_seventh = false;
  if (quality == Quality::kMajorMark) {
    quality = Quality::kMajor;
    major_seventh = true;  // as soon as a seventh comes
  } else if (quality == Quality::kMinor) {
    major_seventh = TakeMajorMark(rest);
  }
  int number = 0;  // 0: a triad
  bool sixth = false, power = false;
  bool added_ninth = false;  // 69: a sixth and a ninth, no seventh
  if (Take(rest, "6/9") || Take(rest, "69")) {
    sixth = added_ninth = true;
  } else if (Take(rest, "13")) {
    number = 13;
  } else if (Take(rest, "11")) {
    number = 11;
  } else if (Take(rest, "9")) {
    number = 9;
  } else if (Take(rest, "7")) {
    number = 7;
  } else if (Take(rest, "6")) {
    sixth = true;
  } else if (quality == Quality::kMajor && !major_seventh && Take(rest, "5")) {
    power = true;
  }
  if (number >= 7 && !major_seventh) major_seventh = TakeMajorMark(rest);
  // A bare M, maj or Δ is a major triad; with a seventh, a major seventh.
  unsigned notes = Bit(0) | Bit(7);
  switch (quality) {
    case Quality::kMajor:
    case Quality::kMajorMark:
      notes |= Bit(4);
      break;
    case Quality::kMinor:
      notes |= Bit(3);
      break;
    case Quality::kDiminished:
    case Quality::kHalfDiminished:
      notes = Bit(0) | Bit(3) | Bit(6);
      break;
    case Quality::kAugmented:
      notes = Bit(0) | Bit(4) | Bit(8);
      break;
  }
  if (power) notes = Bit(0) | Bit(7);
  if (quality == Quality::kHalfDiminished && number == 0) number = 7;
  if (number >= 7) {
    if (quality == Quality::kDiminished && !major_seventh) {
      notes |= Bit(9);  // dim7
    } else {
      notes |= major_seventh ? Bit(11) : Bit(10);
    }
  }
  if (sixth) notes |= Bit(9);
  if (added_ninth) notes |= Bit(2);
  if (number >= 9) notes |= Bit(2);
  if (number == 11) notes |= Bit(5);
  if (number == 13) {
    notes |= Bit(9);
    if (quality == Quality::kMinor) notes |= Bit(5);  // as the catalogue's m13
  }
  while (!rest.empty()) {
    const Modifier* found = nullptr;
    for (const Modifier& modifier : kModifiers)
      if (!found && Take(rest, modifier.mark)) found = &modifier;
    if (!found) return false;
    notes = (notes & ~found->removes) | found->adds;
  }
  above = notes;
  return true;
}

// The notes above the root of a symbol (the part after the root, before a
// bass): an exact alias, a symbol of the catalogue, or one read piece by
// piece.
bool SymbolAbove(std::string_view symbol, unsigned& above) {
  for (const OtherSymbols& other : kOtherSymbols) {
    for (std::string_view alias : other.symbols) {
      if (!alias.empty() && alias == symbol) {
        above = PitchesOf(other.steps, 0);
        return true;
      }
    }
  }
  for (const Formula& formula : kFormulas) {
    if (formula.symbol == symbol) {
      above = PitchesOf(formula.steps, 0);
      return true;
    }
  }
  return ReadSymbol(symbol, above);
}

}  // namespace

bool AccordDuNom(std::string_view nom, Chord& chord) {
  // The longest beginning that names a note is the root: "Bbm" is B flat
  // minor, "Dom7" C minor seventh in solfege, "fa di\xc3\xa8se m" F sharp
  // minor; counted in bytes as typed, accents and words included.
  constexpr std::size_t kLongestRoot = 16;
  for (std::size_t length = std::min(nom.size(), kLongestRoot); length > 0;
       --length) {
    char buffer[32];
    const std::string_view root_name = NomSimple({nom.data(), length}, buffer);
    Spelled root;
    if (!OrthographeDuNom(root_name, root)) continue;
    std::string_view symbol(nom.data() + length, nom.size() - length);
    while (symbol.starts_with(' ')) symbol.remove_prefix(1);
    // A bass note after a slash joins the chord's notes: "C/E", "D/F#".
    bool has_bass = false;
    Spelled bass;
    if (const std::size_t slash = symbol.rfind('/'); slash != symbol.npos) {
      char name[32];
      // Not substr, whose bounds check calls into libstdc++.
      const std::string_view after(symbol.data() + slash + 1,
                                   symbol.size() - slash - 1);
      if (OrthographeDuNom(NomSimple(after, name), bass)) {
        has_bass = true;
        symbol = {symbol.data(), slash};
      }
    }
    unsigned above = 0;
    if (!SymbolAbove(symbol, above)) continue;
    chord = {.root = PitchOf(root),
             .pitches = 0,
             .above = above,
             .root_name = root,
             .solfege = EnSolfege(root_name),
             .text = nom,
             .root_size = length,
             .symbol = symbol,
             .has_bass = has_bass,
             .bass = bass};
    for (int n = 0; n < 12; ++n)
      if (above & (1u << n)) chord.pitches |= 1u << ((chord.root + n) % 12);
    if (has_bass) chord.pitches |= 1u << PitchOf(bass);
    return true;
  }
  return false;
}

namespace {

constexpr unsigned SetOf(std::string_view intervals) {
  const Intervals steps(intervals);
  unsigned set = 0;
  for (int i = 0; i < steps.count; ++i) set |= Bit(steps.steps[i].semitones);
  return set;
}

// The qualities a numeral gives in place of the symbol: the triads' and the
// seventh chords'.
// clang-format off
constexpr struct {
  unsigned above;
  std::string_view quality;
} kNumeralQualities[] = {
    {SetOf("1 3 5"),        ""},
    {SetOf("1 b3 5"),       ""},
    {SetOf("1 b3 b5"),      "°"},
    {SetOf("1 3 #5"),       "+"},
    {SetOf("1 3 5 7"),      "maj7"},
    {SetOf("1 3 5 b7"),     "7"},
    {SetOf("1 b3 5 b7"),    "7"},
    {SetOf("1 b3 b5 b7"),   "ø7"},
    {SetOf("1 b3 b5 bb7"),  "°7"},
    {SetOf("1 b3 5 7"),     "maj7"},
    {SetOf("1 3 #5 7"),     "+maj7"},
    {SetOf("1 3 #5 b7"),    "+7"},
};

constexpr std::string_view kRoman[2][7] = {
    {"I", "II", "III", "IV", "V", "VI", "VII"},
    {"i", "ii", "iii", "iv", "v", "vi", "vii"},
};
// clang-format on

constexpr std::string_view kAccidentalSigns[5] = {"bb", "b", "", "#", "##"};

int Modulo(int value, int base) { return ((value % base) + base) % base; }

}  // namespace

Numeral ChiffreDeLAccord(const Scale& scale, const Chord& chord) {
  Numeral numeral;
  const int index = DegreDeLaHauteur(scale, chord.root);
  const int number = scale.numbers[index];
  numeral.accidental =
      kAccidentalSigns[scale.semitones[index] - kMajorScale[number - 1] + 2];
  const bool minor = !(chord.above & Bit(4)) && (chord.above & Bit(3));
  numeral.degree = kRoman[minor][number - 1];
  bool named = false;
  for (const auto& quality : kNumeralQualities) {
    if (quality.above == chord.above) {
      numeral.quality = quality.quality;
      named = true;
    }
  }
  if (!named) {
    // The rest of the symbol as typed, after a mark that the case or a sign
    // of the numeral already gives.
    std::string_view rest = chord.symbol;
    switch (TakeQuality(rest)) {
      case Quality::kMajor:
      case Quality::kMajorMark:
        rest = chord.symbol;
        break;
      case Quality::kMinor:
        break;
      case Quality::kDiminished:
        numeral.quality = "°";
        break;
      case Quality::kAugmented:
        numeral.quality = "+";
        break;
      case Quality::kHalfDiminished:
        numeral.quality = "ø";
        break;
    }
    numeral.rest = rest;
  }
  if (chord.has_bass) {
    const int letters = Modulo(chord.bass.letter - chord.root_name.letter, 7);
    const int semitones = Modulo(PitchOf(chord.bass) - chord.root, 12);
    int alteration = 0;
    if (!(chord.above & Bit(semitones))) {
      alteration = semitones - kMajorScale[letters];
      if (alteration > 5) alteration -= 12;
      if (alteration < -6) alteration += 12;
      if (alteration < -2 || alteration > 2) alteration = 0;
    }
    numeral.bass = NomDeLIntervalle(letters + 1, alteration);
  }
  return numeral;
}
