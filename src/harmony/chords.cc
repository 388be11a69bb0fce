#include "harmony/chords.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "console/console.h"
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

// Other ways of writing the symbols, beside those of the table above, each
// with the formula it stands for.
// clang-format off
constexpr struct {
  std::string_view symbol;
  std::string_view intervals;
} kOtherSymbols[] = {
    {"M",            "1 3 5"},
    {"maj",          "1 3 5"},
    {"min",          "1 b3 5"},
    {"-",            "1 b3 5"},
    {"M7",           "1 3 5 7"},
    {"7M",           "1 3 5 7"},
    {"Maj7",         "1 3 5 7"},
    {"ma7",          "1 3 5 7"},
    {"\xce\x94",     "1 3 5 7"},          // Δ
    {"\xce\x94" "7",    "1 3 5 7"},          // Δ7
    {"M9",           "1 3 5 7 9"},
    {"min7",         "1 b3 5 b7"},
    {"-7",           "1 b3 5 b7"},
    {"\xc3\xb8",     "1 b3 b5 b7"},       // ø
    {"\xc3\xb8" "7",    "1 b3 b5 b7"},       // ø7
    {"-7b5",         "1 b3 b5 b7"},
    {"min7b5",       "1 b3 b5 b7"},
    {"\xc2\xb0",     "1 b3 b5"},          // °
    {"o",            "1 b3 b5"},
    {"dim7",         "1 b3 b5 bb7"},
    {"\xc2\xb0" "7",    "1 b3 b5 bb7"},      // °7
    {"sus",          "1 4 5"},
    {"aug",          "1 3 #5"},
    {"+",            "1 3 #5"},
    {"6/9",          "1 3 5 6 9"},
    {"69",           "1 3 5 6 9"},
    {"mM7",          "1 b3 5 7"},
    {"m(maj7)",      "1 b3 5 7"},
    {"add2",         "1 2 3 5"},
};
// clang-format on

// The size of each interval number in the major scale, 1 to 13.
constexpr int kMajorSize[13] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};

struct DegreeGroup {
  std::int32_t offset;  // semitones from the major key up to the degree
  std::span<const std::string_view> suffixes;
};

constexpr DegreeGroup kCatalogue[] = {
    {0, kDegree1}, {2, kDegree2}, {4, kDegree3},  {5, kDegree4},
    {7, kDegree5}, {9, kDegree6}, {11, kDegree7},
};

constexpr std::string_view kLineStart = "Un accord de ";
constexpr std::size_t kNameSize = 3;  // the note-name field, at most

// The longest listing: every line with a whole name, a line feed after each
// degree and one more at the end.
constexpr std::size_t kListingSize = [] {
  std::size_t size = 1;
  for (const DegreeGroup& group : kCatalogue) {
    for (std::string_view suffix : group.suffixes)
      size += kLineStart.size() + kNameSize + suffix.size();
    size += 1;
  }
  return size;
}();

struct Listing {
  char text[kListingSize];
  std::size_t size = 0;  // 0 until put together
};

void Append(char*& to, std::string_view text) {
  if (text.empty()) return;  // a root with no name: no bytes, maybe no data
  std::memcpy(to, text.data(), text.size());
  to += text.size();
}

// Puts the listing of `parente` together in memory, to be written in one
// piece: 270 small writes would cost more than the bytes.
void PutTogether(std::int32_t parente, Listing& listing) {
  char* to = listing.text;
  for (const DegreeGroup& group : kCatalogue) {
    const std::string_view name =
        NomDeNote(NoteAuDessus(parente, group.offset));
    for (std::string_view suffix : group.suffixes) {
      Append(to, kLineStart);
      Append(to, name);
      Append(to, suffix);
    }
    *to++ = '\n';
  }
  *to++ = '\n';
  listing.size = to - listing.text;
}

// The listings of the keys the dialogue asks for again and again, every
// parent key of the menus among them, each put together on first use.
constexpr std::int32_t kKeysKept = 24;
Listing kept[kKeysKept];

}  // namespace

std::int32_t EcartDuGroupe(int group) { return kCatalogue[group - 1].offset; }

std::span<const std::string_view> TextesDuGroupe(int group) {
  return kCatalogue[group - 1].suffixes;
}

const Formula& FormuleDe(std::string_view text) {
  for (const Formula& formula : kFormulas)
    if (formula.text == text) return formula;
  return kFormulas[0];  // not reached: the tests hold every text to one
}

bool IntervalleDuNom(std::string_view nom, Interval& interval) {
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
  interval = {number, kMajorSize[number - 1] + alteration};
  return true;
}

int NotesDeLaFormule(const Formula& formula, Spelled root,
                     Spelled (&notes)[7]) {
  int count = 0;
  std::string_view rest = formula.intervals;
  while (!rest.empty() && count < 7) {
    const std::size_t blank = rest.find(' ');
    Interval interval{1, 0};
    IntervalleDuNom({rest.data(), std::min(blank, rest.size())}, interval);
    notes[count++] = Above(root, interval);
    rest.remove_prefix(blank == rest.npos ? rest.size() : blank + 1);
  }
  return count;
}

void EcrireLesAccords(std::int32_t parente) {
  if (parente < DO || parente >= DO + kKeysKept) {
    Listing listing;
    PutTogether(parente, listing);
    return console::Write({listing.text, listing.size});
  }
  Listing& listing = kept[parente - DO];
  if (listing.size == 0) PutTogether(parente, listing);
  console::Write({listing.text, listing.size});
}

namespace {

// The pitches of a formula built on `root` (0 to 11).
unsigned PitchesOf(std::string_view intervals, int root) {
  unsigned pitches = 0;
  while (!intervals.empty()) {
    const std::size_t blank = intervals.find(' ');
    Interval interval{1, 0};
    IntervalleDuNom({intervals.data(), std::min(blank, intervals.size())},
                    interval);
    pitches |= 1u << ((root + interval.semitones) % 12);
    intervals.remove_prefix(blank == intervals.npos ? intervals.size()
                                                    : blank + 1);
  }
  return pitches;
}

}  // namespace

bool AccordDuNom(std::string_view nom, ChordPitches& chord) {
  // The longest beginning that names a note is the root: "Bbm" is B flat
  // minor, "Dom7" C minor seventh in solfege.
  constexpr std::size_t kLongestRoot = 8;  // "sol\xe2\x99\xaf": sol and ♯
  for (std::size_t length = std::min(nom.size(), kLongestRoot); length > 0;
       --length) {
    char buffer[32];
    Spelled root;
    if (!OrthographeDuNom(NomSimple({nom.data(), length}, buffer), root))
      continue;
    const std::string_view symbol(nom.data() + length, nom.size() - length);
    chord.root = PitchOf(root);
    for (const auto& other : kOtherSymbols) {
      if (other.symbol == symbol) {
        chord.pitches = PitchesOf(other.intervals, chord.root);
        return true;
      }
    }
    for (const Formula& formula : kFormulas) {
      if (formula.symbol == symbol) {
        chord.pitches = PitchesOf(formula.intervals, chord.root);
        return true;
      }
    }
  }
  return false;
}

bool RapportContient(std::int32_t tonalite, std::int32_t mode,
                     ChordPitches chord) {
  const int parent = (tonalite - DO + kModes[mode - MAJEUR].offset) % 12;
  for (const DegreeGroup& group : kCatalogue) {
    const int root = (parent + group.offset) % 12;
    if (root != chord.root) continue;
    for (std::string_view text : group.suffixes)
      if (PitchesOf(FormuleDe(text).intervals, root) == chord.pitches)
        return true;
  }
  return false;
}
