#include "harmony/chords.h"

#include <cstring>
#include <span>
#include <string_view>

#include "console/console.h"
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

// Puts the listing of `tonalite` together in memory, to be written in one
// piece: 270 small writes would cost more than the bytes.
void PutTogether(std::int32_t tonalite, Listing& listing) {
  char* to = listing.text;
  for (const DegreeGroup& group : kCatalogue) {
    const std::string_view name =
        NomDeNote(NoteAuDessus(tonalite, group.offset));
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

void EcrireLesAccords(std::int32_t tonalite) {
  if (tonalite < DO || tonalite >= DO + kKeysKept) {
    Listing listing;
    PutTogether(tonalite, listing);
    return console::Write({listing.text, listing.size});
  }
  Listing& listing = kept[tonalite - DO];
  if (listing.size == 0) PutTogether(tonalite, listing);
  console::Write({listing.text, listing.size});
}
