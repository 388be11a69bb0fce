#include "harmony/find.h"

#include <array>
#include <cstdlib>

#include "harmony/modes.h"
#include "harmony/notes.h"

namespace {

// Each scale's notes on C, bit n for n semitones, from its intervals.
constexpr auto kScaleSets = [] {
  std::array<unsigned, kScaleCount> sets{};
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const Intervals steps(kScaleKinds[i].intervals);
    for (int n = 0; n < steps.count; ++n)
      sets[i] |= 1u << (steps.steps[n].semitones % 12);
  }
  return sets;
}();

bool IsBlackKey(int pitch) {
  return pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
}

// A spelling fit to name a key: a natural, or a black key with one sign
// (not "E#", not "Fbb").
bool NamesAKey(Spelled note) {
  return note.alteration == 0 ||
         (std::abs(note.alteration) == 1 && IsBlackKey(PitchOf(note)));
}

struct Candidate {
  FoundScale found;
  int pitch;
  unsigned notes;
  int score;
  int accidentals;
};

// Whether `a` comes before `b` in the answer.
bool Before(const Candidate& a, const Candidate& b) {
  if (a.found.held != b.found.held) return a.found.held > b.found.held;
  if (a.score != b.score) return a.score > b.score;
  if (a.accidentals != b.accidentals) return a.accidentals < b.accidentals;
  if (a.found.scale != b.found.scale) return a.found.scale < b.found.scale;
  return a.pitch < b.pitch;
}

}  // namespace

unsigned NotesDeLaGamme(std::int32_t scale, int tonic) {
  const unsigned set = kScaleSets[scale - 1];
  return ((set << tonic) | (set >> (12 - tonic))) & 0xfff;
}

int Vraisemblance(std::span<const Chord> chords, int tonic,
                  std::int32_t scale) {
  int score = chords.back().root == tonic ? 2 : 0;
  if (chords.front().root == tonic) score += 1;
  if (scale == MAJEUR || scale == MINEUR) {
    score += 3;
  } else if (scale < kFirstOutsideTheMenus || GammeMere(scale) == scale) {
    score += 1;
  }
  return score;
}

std::size_t GammesContenant(std::span<const Chord> chords,
                            std::span<FoundScale, kScalesOnTonics> out) {
  Candidate candidates[kScalesOnTonics];
  std::size_t count = 0;
  int most = 0;
  for (std::int32_t scale = 1; scale <= kScaleCount; ++scale) {
    for (int pitch = 0; pitch < 12; ++pitch) {
      const unsigned notes = NotesDeLaGamme(scale, pitch);
      int held = 0;
      for (const Chord& chord : chords)
        if ((chord.pitches & ~notes) == 0) ++held;
      if (held == 0) continue;
      if (held > most) most = held;
      candidates[count++] = {.found = {.tonic = {},
                                       .scale = scale,
                                       .held = held,
                                       .opens_a_line = true},
                             .pitch = pitch,
                             .notes = notes,
                             .score = Vraisemblance(chords, pitch, scale),
                             .accidentals = 0};
    }
  }
  const bool all_held = most == static_cast<int>(chords.size());
  // How the chart names each pitch, if it does: its roots first, then its
  // basses. Looked for once, not for each scale on that tonic.
  Spelled typed[12];
  bool named[12] = {};
  for (const bool basses : {false, true}) {
    for (const Chord& chord : chords) {
      if (basses && !chord.has_bass) continue;
      const Spelled note = basses ? chord.bass : chord.root_name;
      const int pitch = PitchOf(note);
      if (!named[pitch] && NamesAKey(note)) {
        typed[pitch] = note;
        named[pitch] = true;
      }
    }
  }
  // Only the scales that hold the most chords when none holds them all.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Candidate c = candidates[i];
    if (all_held && c.found.held != most) continue;
    c.found.tonic = named[c.pitch] ? typed[c.pitch]
                                   : ToniqueDe(DO + c.pitch, c.found.scale);
    const Scale spelled = Gamme(c.found.tonic, c.found.scale);
    for (int n = 0; n < spelled.size; ++n)
      c.accidentals += std::abs(spelled.notes[n].alteration);
    // Insertion, in the order of the answer.
    std::size_t at = kept++;
    for (; at > 0 && Before(c, candidates[at - 1]); --at)
      candidates[at] = candidates[at - 1];
    candidates[at] = c;
  }
  // The lines, each followed by the scales of the same notes.
  const std::size_t most_lines = all_held ? kScalesOnTonics : 3;
  std::size_t written = 0, lines = 0;
  bool placed[kScalesOnTonics] = {};
  for (std::size_t i = 0; i < kept && lines < most_lines; ++i) {
    if (placed[i]) continue;
    const Candidate& first = candidates[i];
    placed[i] = true;
    out[written++] = first.found;
    ++lines;
    const Scale spelled = Gamme(first.found.tonic, first.found.scale);
    for (int up = 0; up < 12; ++up) {
      for (std::size_t j = i + 1; j < kept; ++j) {
        const Candidate& other = candidates[j];
        if (placed[j] || other.notes != first.notes ||
            (other.pitch - first.pitch + 12) % 12 != up)
          continue;
        // Spelled as the first spells the note: D dorien beside C majeur.
        FoundScale joined = other.found;
        joined.tonic = spelled.notes[DegreDeLaHauteur(spelled, other.pitch)];
        joined.opens_a_line = false;
        placed[j] = true;
        out[written++] = joined;
      }
    }
  }
  return written;
}
