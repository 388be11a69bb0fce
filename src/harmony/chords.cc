#include "harmony/chords.h"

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

}  // namespace

void EcrireLesAccords(std::int32_t tonalite) {
  for (const DegreeGroup& group : kCatalogue) {
    const std::int32_t root = NoteAuDessus(tonalite, group.offset);
    for (std::string_view suffix : group.suffixes) {
      console::Write("Un accord de ");
      Rapportafonda(root);
      console::Write(suffix);
    }
    console::Write("\n");
  }
  console::Write("\n");
}
